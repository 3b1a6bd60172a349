// "自動コマ埋め" from the real work screen: the options dialog, a run through the real solver
// library with the screen painting and counting meanwhile, and the pictures of both.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "WorkScreenFixtures.h"
#include "shell/GuiTestSupport.h"
#include "workscreen/AutoFillOptionsForm.h"
#include "workscreen/AutoFillSession.h"
#include "workscreen/DebugReport.h"
#include "workscreen/WorkScreen.h"
#include "workscreen/Zarumo1.h"

namespace {

// Drives the automatic fill from the real work screen of a TForm1 built on a two-class school,
// once for each display size given as the test parameter. SetUp points the solver path at the real
// library, builds and shows the form, and opens the single-lesson tab. Each test clicks
// AutoFillButton after handing WhenModalOpens a handler that answers the options dialog. Classes()
// reads the class rows back through the model, so timetables can be compared before and after.
// Dialogs.Shown records the message boxes the form raised.
class AutoFillFormTest : public TGuiFixture, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    TGuiFixture::SetUp();
    // The path is written before the form is built, so a run started from this form uses the real
    // solver library.
    Settings->WriteSettingString(u"OrToolsSolver"_qs, u"DllPath"_qs,
                                 QStringLiteral(ZARUMO_SOLVER_LIBRARY));
    // The parameter is 0 or 2; Shoot also uses it in each picture's file name.
    Size->SetDisplaySize(GetParam());
    Form = std::make_unique<TForm1>(School, *Context, nullptr, &Session);
    Form->show();
    // Waiting until the window is exposed means the later grabs capture a painted window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    Form->resize(1400, 800);
    Form->Screen().ShowTab(TWorkTab::Single);
    Form->SyncFromScreen();
  }
  void TearDown() override {
    // The form was built with School, the fixture's Context and &Session, so it is destroyed
    // before the fixture tears down.
    Form.reset();
    TGuiFixture::TearDown();
  }
  QStringList Classes() {
    // Copies what the grids show into School.zrmTan first, so the list matches the screen.
    Form->Screen().Model().StoreGridsToLists(false);
    return School.zrmTan;
  }
  void Shoot(QWidget* widget, const QString& name) {
    const QString folder = QStringLiteral(ZRM_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    // For example, autofill_busy at size 2 is saved as autofill_busy_size2.png, so the two
    // parameter runs never overwrite each other's pictures.
    const QString file = folder + QStringLiteral("/%1_size%2.png").arg(name).arg(GetParam());
    EXPECT_TRUE(widget->grab().save(file)) << file.toStdString();
  }

  // These are declared before Form, so they outlive it even without the explicit reset in
  // TearDown.
  TSchoolData School = TwoClassSchool();
  TAutoFillSession Session;
  std::unique_ptr<TForm1> Form;
};

// The checkbox is ticked and then the dialog is cancelled: PeSplitOption must stay false, the
// class rows must not change, and no message box may appear.
TEST_P(AutoFillFormTest, CancelInTheOptionsDialogChangesNothing) {
  const QStringList before = Classes();
  WhenModalOpens([&](QWidget* modal) {
    auto* options = qobject_cast<TAutoFillOptionsForm*>(modal);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->windowTitle(), u"自動コマ埋め"_qs);
    EXPECT_FALSE(options->CheckBoxPE21->isChecked());
    Shoot(options, QStringLiteral("autofill_options"));
    options->CheckBoxPE21->setChecked(true);
    Click(options, "BitBtnCancel");
  });
  Click(Form.get(), "AutoFillButton");
  EXPECT_FALSE(School.PeSplitOption);
  EXPECT_EQ(Classes(), before);
  EXPECT_TRUE(Dialogs.Shown.empty());
}

TEST_P(AutoFillFormTest, ARunShowsItsTimeThenThePlacedLessonsAndTheDialog) {
  const QStringList before = Classes();
  WhenModalOpens([&](QWidget* modal) {
    auto* options = qobject_cast<TAutoFillOptionsForm*>(modal);
    ASSERT_NE(options, nullptr);
    options->CheckBoxArtAdj->setChecked(true);
    Click(options, "BitBtnRun");
  });
  // While the run is busy the screen keeps handling timers: its status text and buttons are
  // looked at (and pictured) from one.
  QStringList busyTexts;
  // Each flag keeps the last value seen while the run is busy.
  bool stopShown = false, autoFillDisabled = false;
  QTimer watch;
  watch.setInterval(30);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    // Ticks outside a run do nothing, including any that fire while the options dialog is open.
    if (!Form->Screen().AutoFillBusy()) return;
    const QString text = Form->StatusLabel()->text();
    // Only the first busy tick takes the busy picture.
    if (busyTexts.isEmpty()) Shoot(Form.get(), QStringLiteral("autofill_busy"));
    if (!busyTexts.contains(text)) busyTexts << text;
    stopShown = Form->StopButton()->isVisible();
    autoFillDisabled = !Child<QPushButton>(Form.get(), "AutoFillButton")->isEnabled();
  });
  watch.start();
  // The click returns only after the run ends; the timer firing inside it shows that the screen
  // keeps handling events meanwhile.
  Click(Form.get(), "AutoFillButton");
  watch.stop();

  EXPECT_TRUE(School.ArtAdjacentOption);
  ASSERT_FALSE(busyTexts.isEmpty());
  EXPECT_TRUE(busyTexts[0].startsWith(u"コマ埋め計算中… [経過"_qs)) << busyTexts[0].toStdString();
  EXPECT_TRUE(stopShown);
  EXPECT_TRUE(autoFillDisabled);
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_TRUE(Dialogs.Shown[0].Text.startsWith(u"自動コマ埋めを実行しました。"_qs))
      << Dialogs.Shown[0].Text.toStdString();
  EXPECT_TRUE(Form->StatusLabel()->text().startsWith(u"ORTools ver="_qs));
  EXPECT_FALSE(Form->StopButton()->isVisible());
  EXPECT_TRUE(Child<QPushButton>(Form.get(), "AutoFillButton")->isEnabled());
  EXPECT_TRUE(Child<QPushButton>(Form.get(), "UndoButton")->isEnabled());
  // The class row of the single-lesson page shows the placed lessons.
  const QStringList after = Classes();
  EXPECT_NE(after, before);
  const TGridCells& grid = Form->Screen().Model().StringGridT;
  // The first slot of the class row on screen is empty exactly when the first stored cell of the
  // first class is empty.
  EXPECT_EQ(grid.Cells(ColumnOfSlot(1), 1).isEmpty(), CellsOf(after[0])[0].isEmpty());
  QTest::qWait(50);  // the queued post-run steps
  EXPECT_TRUE(Session.Engine.RunSnapshotPresent());
  Shoot(Form.get(), QStringLiteral("autofill_done"));

  // "情報コピー" now has both stages: the run's snapshot and the state after it.
  Click(Form.get(), "CopyInfoButton");
  const QString report = QApplication::clipboard()->text();
  EXPECT_TRUE(report.contains(u"========== [自動コマ埋め完了時] =========="_qs));
  EXPECT_TRUE(report.contains(u"========== [現在（手動編集後）] =========="_qs));
  EXPECT_TRUE(report.contains(u"\r\n"_qs));
  // The run's result dialog plus the copy confirmation make two.
  ASSERT_EQ(Dialogs.Shown.size(), 2u);
  EXPECT_EQ(Dialogs.Shown[1].Text, kDebugReportCopiedMessage);
}

// A close request arrives mid-run. The form asks, stays open until the run returns, then closes
// with no result dialog and without the run's placements.
TEST_P(AutoFillFormTest, ClosingDuringARunAsksThenClosesWithTheTimetableAsBefore) {
  const QStringList before = Classes();
  WhenModalOpens([](QWidget* modal) { Click(modal, "BitBtnRun"); });
  bool asked = false;
  QTimer closer;
  closer.setInterval(5);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    // asked makes the close happen once; later ticks return early.
    if (!Form->Screen().AutoFillBusy() || asked) return;
    asked = true;
    Form->close();  // the scripted answer to the question is "はい"
    EXPECT_TRUE(Form->isVisible());  // not before the run is back
  });
  closer.start();
  Click(Form.get(), "AutoFillButton");
  closer.stop();

  ASSERT_TRUE(asked);
  EXPECT_FALSE(Form->isVisible());
  ASSERT_EQ(Dialogs.Shown.size(), 1u);  // the question, no result dialog
  EXPECT_TRUE(Dialogs.Shown[0].Text.startsWith(u"自動コマ埋めを実行中です。"_qs));
  EXPECT_EQ(Dialogs.Shown[0].Buttons, TMsgButtons::YesNo);
  EXPECT_EQ(Classes(), before);
}

// Each test runs twice, at display sizes 0 and 2.
INSTANTIATE_TEST_SUITE_P(DisplaySizes, AutoFillFormTest, ::testing::Values(0, 2));

}  // namespace
