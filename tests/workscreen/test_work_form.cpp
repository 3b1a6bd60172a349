// The work screen as a user meets it: opened from the start screen's "コマ埋め作業" on the sample
// school, driven with keys, closed, saved and read again; and pictures of every tab.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTabWidget>

#include "core/DataFile.h"
#include "shell/GuiTestSupport.h"
#include "shell/StringGrid.h"
#include "shell/Zarumo2.h"
#include "workscreen/ForbiddenPage.h"
#include "workscreen/WorkScreen.h"
#include "workscreen/Zarumo1.h"

namespace {

class WorkFormTest : public TGuiFixture {
 protected:
  void SetUp() override {
    TGuiFixture::SetUp();
    Sample = Path(QStringLiteral("sample_school.zrm"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZARUMO_SAMPLE_SCHOOL), Sample));
    QFile::setPermissions(Sample, QFile::ReadOwner | QFile::WriteOwner);
    Main = std::make_unique<TMainForm>(*Context);
    Main->SetWorkingScreens({nullptr,
                             [this](QWidget* parent) {
                               return CreateWorkScreen(Main->Data(), Main->Context(), parent);
                             },
                             {}});
    Main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Main.get()));
    Main->StartUp(Sample);
    ASSERT_EQ(Main->Data().CurrentFileName, Sample);
  }
  void TearDown() override {
    Main.reset();
    TGuiFixture::TearDown();
  }
  // Opens the work screen and runs the step on it; the step closes it.
  void OnWorkScreen(const std::function<void(TForm1&)>& step) {
    bool ran = false;
    WhenModalOpens([&](QWidget* modal) {
      auto* form = qobject_cast<TForm1*>(modal);
      ASSERT_NE(form, nullptr);
      form->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(form));
      ran = true;
      step(*form);
      form->close();
    });
    Click(Main.get(), "WorkButton");
    EXPECT_TRUE(ran);
  }
  static TStringGrid* Grid(TForm1& form, const char* name) {
    return Child<TStringGrid>(&form, name);
  }
  static void Press(TForm1& form, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(form.focusWidget() ? form.focusWidget() : &form, static_cast<Qt::Key>(key),
                    modifiers);
  }

  QString Sample;
  std::unique_ptr<TMainForm> Main;
};

TEST_F(WorkFormTest, KeysChangeTabsAndTheMenuOpensWithEsc) {
  OnWorkScreen([](TForm1& form) {
    EXPECT_EQ(form.windowTitle(), u"Zarumo for Windows - コマ埋め作業"_qs);
    QTabWidget* tabs = form.Tabs();
    ASSERT_EQ(tabs->count(), 7);
    EXPECT_EQ(tabs->tabText(2), u"単コマ入力"_qs);
    const std::pair<Qt::Key, int> shortcuts[] = {{Qt::Key_R, 1}, {Qt::Key_T, 2}, {Qt::Key_I, 3},
                                                 {Qt::Key_F, 4}, {Qt::Key_G, 5}, {Qt::Key_Z, 6},
                                                 {Qt::Key_K, 0}};
    for (const auto& [key, index] : shortcuts) {
      Press(form, key, Qt::ControlModifier);
      EXPECT_EQ(tabs->currentIndex(), index) << key;
    }
    Press(form, Qt::Key_Backspace);
    EXPECT_EQ(tabs->currentIndex(), 6);
    Press(form, Qt::Key_Backspace);
    EXPECT_EQ(tabs->currentIndex(), 0);

    Press(form, Qt::Key_Escape);
    auto* menu = form.findChild<QMenu*>(QStringLiteral("CommandMenu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(form.isVisible());  // Escape opens the menu, never closes the screen
    menu->close();
  });
}

TEST_F(WorkFormTest, TypedSymbolAndPlacedLessonSurviveSaveAndReload) {
  const int symbolSlot = SlotOf(2, 2), renSlot = SlotOf(5, 1);
  OnWorkScreen([&](TForm1& form) {
    TStringGrid* k = Grid(form, "StringGridK");
    k->SetCurrentCell(ColumnOfSlot(symbolSlot), 4);
    k->setFocus();
    QTest::keyClick(k, Qt::Key_K, Qt::NoModifier);
    EXPECT_EQ(k->Cells()->Cells(ColumnOfSlot(symbolSlot), 4), u"K"_qs);

    QTest::keyClick(k, Qt::Key_R, Qt::ControlModifier);
    TStringGrid* r1 = Grid(form, "StringGridR1");
    EXPECT_EQ(form.focusWidget(), r1);  // the shown tab's upper grid takes the keys
    r1->SetCurrentCell(ColumnOfSlot(renSlot), 2);
    QTest::keyClick(r1, Qt::Key_Return);
    EXPECT_EQ(r1->Cells()->Cells(ColumnOfSlot(renSlot), 2), u"&"_qs);
    // The arrow keys move the current cell as in any grid.
    QTest::keyClick(r1, Qt::Key_Down);
    EXPECT_EQ(r1->Row(), 3);
  });
  TSchoolData& data = Main->Data();
  const QString teacher = TeacherKey(data.TeacherList[2]);
  EXPECT_EQ(data.zrmKin[2], teacher + u'\t' + Row34(QString(symbolSlot - 1, u' ') + u'K'));
  EXPECT_EQ(data.zrmRen[0].at(renSlot - 1), u'K');

  ASSERT_TRUE(SaveDataFile(data, Sample, *Settings, Dialogs, ProgramDir()));
  TSchoolData reloaded;
  ASSERT_TRUE(LoadDataFile(reloaded, Sample, *Settings, Dialogs, ProgramDir()));
  EXPECT_EQ(reloaded.zrmKin[2], data.zrmKin[2]);
  EXPECT_EQ(reloaded.zrmRen[0].at(renSlot - 1), u'K');
}

TEST_F(WorkFormTest, RightClickMakesTheCellCurrentAndClosingStoresTheSettings) {
  OnWorkScreen([](TForm1& form) {
    TStringGrid* k = Grid(form, "StringGridK");
    const QRect cell = k->visualRect(k->model()->index(3, 5));
    QTest::mouseClick(k->viewport(), Qt::RightButton, {}, cell.center());
    EXPECT_EQ(k->Row(), 5);
    EXPECT_EQ(k->Col(), 7);
    EXPECT_EQ(form.Screen().Forbidden().StringGridK2.Cells(0, 2), k->Cells()->Cells(0, 5));
    if (auto* menu = form.findChild<QMenu*>(QStringLiteral("CommandMenu"))) menu->close();
    Press(form, Qt::Key_G, Qt::ControlModifier);
  });
  ReopenSettings();
  EXPECT_EQ(Settings->ReadSettingInt(u"Settings"_qs, u"PageControl1"_qs, -1), 5);
  EXPECT_GT(Settings->ReadSettingInt(u"Settings"_qs, u"Split3"_qs, -1), 0);
}

class WorkScreenshotTest : public WorkFormTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    Settings_UiScale = GetParam();
    WorkFormTest::SetUp();
  }
  int Settings_UiScale = 0;
};

TEST_P(WorkScreenshotTest, EveryTab) {
  const QString folder = QStringLiteral(ZRM_SCREENSHOT_DIR);
  ASSERT_TRUE(QDir().mkpath(folder));
  Size->SetDisplaySize(GetParam());
  OnWorkScreen([&](TForm1& form) {
    form.resize(1600, 1000);
    for (int tab = 0; tab < kWorkTabCount; ++tab) {
      form.Tabs()->setCurrentIndex(tab);
      QTest::qWait(20);
      const QString file = folder + QStringLiteral("/work_tab%1_size%2.png").arg(tab).arg(GetParam());
      EXPECT_TRUE(form.grab().save(file)) << file.toStdString();
    }
  });
}

INSTANTIATE_TEST_SUITE_P(DisplaySizes, WorkScreenshotTest, ::testing::Values(0, 2));

}  // namespace
