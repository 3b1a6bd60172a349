// "自動コマ埋め" on the work screen without widgets, through the real solver library: one undo
// step per run that changed the timetable, no edits and no second run while it waits, the
// post-run steps, and closing during a run.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "WorkScreenFixtures.h"
#include "WorkScreenTestHost.h"
#include "core/ZrmSettings.h"
#include "placement/AutoFillEngine.h"
#include "workscreen/AutoFillSession.h"
#include "workscreen/WorkScreen.h"

namespace {

// Runs every post-run step at once, and whatever the test wants between the wait steps.
class TScreenView : public TRecordingView {
 public:
  explicit TScreenView(TWorkScreen& screen) : FScreen(screen) {}
  void QueueOrToolsPostComplete(const TAutoFillPostRun& run) override {
    TRecordingView::QueueOrToolsPostComplete(run);
    for (int step = 0; step < TWorkScreen::kPostRunSteps; ++step) FScreen.PostRunStep(step, run);
  }
  void Waiting() override {
    ++Waits;
    if (OnWait) OnWait();
  }
  int Waits = 0;
  std::function<void()> OnWait;

 private:
  TWorkScreen& FScreen;
};

class ScreenAutoFillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Settings =
        std::make_unique<TZrmSettings>(Dir.filePath(QStringLiteral("Zarumo.ini")), QString());
    Settings->WriteSettingString(QStringLiteral("OrToolsSolver"), QStringLiteral("DllPath"),
                                 QStringLiteral(ZARUMO_SOLVER_LIBRARY));
    Session.ProgramPath = Dir.filePath(QStringLiteral("Zarumo"));
    Screen = std::make_unique<TWorkScreen>(School, *Settings, Dialogs, Host, &Session);
    View = std::make_unique<TScreenView>(*Screen);
  }
  QStringList Classes() {
    Screen->Model().StoreGridsToLists(false);
    return School.zrmTan;
  }
  // The timetable with every mark, as the lists hold it after a store.
  QList<QStringList> Timetable() {
    Screen->Model().StoreGridsToLists(false);
    return {School.zrmTan,          School.zrmRen,     School.TanMarkList, School.RenMarkList,
            School.TTPlacementList, School.TTMarkList};
  }

  QTemporaryDir Dir;
  std::unique_ptr<TZrmSettings> Settings;
  TSchoolData School = TwoClassSchool();
  TAutoFillSession Session;
  TRecordingDialogs Dialogs;
  TRecordingHost Host;
  std::unique_ptr<TWorkScreen> Screen;
  std::unique_ptr<TScreenView> View;
};

TEST_F(ScreenAutoFillTest, ARunIsOneUndoStepAndIgnoresEditsWhileItWaits) {
  const QStringList before = Classes();
  const QList<QStringList> timetableBefore = Timetable();
  Screen->ShowTab(TWorkTab::Forbidden);
  const QString forbiddenBefore = Screen->Model().StringGridK.Cells(2, 1);
  int nested = 0;
  View->OnWait = [&] {
    EXPECT_TRUE(Screen->AutoFillBusy());
    // A key that would mark a forbidden period, a menu item, undo, and a second run: all ignored.
    EXPECT_TRUE(Screen->KeyPress(Char(u'x')));
    Screen->MenuCommand(QStringLiteral("tab:2"));
    Screen->Undo();
    TRecordingView other;
    if (Screen->AutoFill(other).Outcome == TAutoFillOutcome::Failed && other.Statuses.isEmpty())
      ++nested;
  };
  const TAutoFillResult result = Screen->AutoFill(*View);

  ASSERT_EQ(result.Outcome, TAutoFillOutcome::AllPlaced) << result.Message.toStdString();
  EXPECT_FALSE(Screen->AutoFillBusy());
  EXPECT_EQ(Screen->Model().StringGridK.Cells(2, 1), forbiddenBefore);
  EXPECT_EQ(Screen->ActiveTab(), TWorkTab::Forbidden);
  EXPECT_EQ(nested, View->Waits);
  // The dialog, the status text of the screen and the post-run snapshot for the report.
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  EXPECT_EQ(Dialogs.Messages[0].Icon, TMsgIcon::Information);
  EXPECT_TRUE(Screen->StatusText().startsWith(u"ORTools ver="_qs));
  EXPECT_EQ(View->PostRuns.size(), 1u);
  EXPECT_TRUE(Session.Engine.RunSnapshotPresent());

  const QList<QStringList> after = Timetable();
  EXPECT_NE(after[0], before);
  EXPECT_EQ(Screen->History().UndoName(), u"自動コマ埋め"_qs);
  Screen->Undo();
  EXPECT_EQ(Timetable(), timetableBefore);
  EXPECT_EQ(Screen->StatusText(), u"元に戻しました: 自動コマ埋め"_qs);
  Screen->Redo();
  EXPECT_EQ(Timetable(), after);
}

TEST_F(ScreenAutoFillTest, ClosingDuringARunMergesNothingAndAddsNoStep) {
  // An earlier run's lessons stay exactly as they were, marks included.
  ASSERT_EQ(Screen->AutoFill(*View).Outcome, TAutoFillOutcome::AllPlaced);
  Screen->Model().StoreGridsToLists(false);
  const QStringList tan = School.zrmTan, ren = School.zrmRen, marks = School.TanMarkList;
  const int steps = Screen->History().UndoCount();
  Dialogs.Messages.clear();

  View->OnWait = [&] { Screen->DiscardAutoFill(); };
  const TAutoFillResult result = Screen->AutoFill(*View);

  EXPECT_EQ(result.Outcome, TAutoFillOutcome::Discarded);
  EXPECT_TRUE(Dialogs.Messages.empty());
  EXPECT_EQ(Screen->StatusText(), kAutoFillDiscardedMessage);
  EXPECT_EQ(Screen->History().UndoCount(), steps);
  Screen->Model().StoreGridsToLists(false);
  EXPECT_EQ(School.zrmTan, tan);
  EXPECT_EQ(School.zrmRen, ren);
  EXPECT_EQ(School.TanMarkList, marks);
}

TEST_F(ScreenAutoFillTest, AFailedRunAddsNoStepAndTheGridsShowTheTimetableAsBefore) {
  Settings->WriteSettingString(QStringLiteral("OrToolsSolver"), QStringLiteral("DllPath"),
                               Dir.filePath(QStringLiteral("missing.so")));
  // An edit on screen that the run has to keep.
  TGridCells& classes = Screen->Model().StringGridT;
  const QString edited = classes.Cells(ColumnOfSlot(1), 1) == u"国語"_qs ? u"数学"_qs : u"国語"_qs;
  classes.SetCell(ColumnOfSlot(1), 1, edited);
  const int steps = Screen->History().UndoCount();

  EXPECT_EQ(Screen->AutoFill(*View).Outcome, TAutoFillOutcome::Failed);
  EXPECT_EQ(Screen->History().UndoCount(), steps);
  EXPECT_EQ(classes.Cells(ColumnOfSlot(1), 1), edited);
  EXPECT_FALSE(Screen->AutoFillBusy());
}

}  // namespace
