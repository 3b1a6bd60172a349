// "自動コマ埋め" end to end through the real zarumo_solver library, and its failures.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "WorkScreenFixtures.h"
#include "core/DataFile.h"
#include "core/ZrmSettings.h"
#include "placement/AutoFillEngine.h"
#include "shell/StartNavigation.h"
#include "solverbridge/SolverRunRecord.h"
#include "solverbridge/ZarumoSolver.h"
#include "workscreen/AutoFillCommand.h"
#include "workscreen/WorkScreenModel.h"

namespace {

// Built-in paths to the real solver and to the stub. The stub cannot answer a real request with
// usable JSON.
const QString kSolverLibrary = QStringLiteral(ZARUMO_SOLVER_LIBRARY);
const QString kStubLibrary = QStringLiteral(ZARUMO_STUB_LIBRARY);
// The rig with the real solver unless a test names another library.
struct TSolverRig : TAutoFillRig {
  // Runs against the real solver unless a test passes another library.
  TAutoFillResult Run(const QString& library = kSolverLibrary) { return RunWith(library); }
};

// Every lesson where it belongs: each class has each subject as often as required, nobody
// teaches twice at once, the forbidden periods are kept, and every placed cell is marked "C".
void ExpectCompleteTimetable(TSolverRig& rig) {
  const TSchoolData& s = rig.School;
  // Class rows 0 and 1 are 1-1 and 1-2. Cells are indexed from 0, hence the SlotOf(...) − 1.
  for (int c = 0; c < 2; ++c) {
    const QStringList cells = CellsOf(s.zrmTan[c]);
    EXPECT_EQ(cells.count(u"国語"_qs), 3) << c;
    EXPECT_EQ(cells.count(u"数学"_qs), 3) << c;
    EXPECT_EQ(cells.count(u"英語"_qs), 2) << c;
    EXPECT_EQ(cells.count(u"保体"_qs), 2) << c;
    EXPECT_EQ(cells[SlotOf(5, 6) - 1], u"学活"_qs) << c;
    EXPECT_EQ(cells.count(u"学活"_qs), 1) << c;
    // The hand-placed 技家 double counts: the solver places no further 技家.
    EXPECT_EQ(cells.count(u"技家"_qs), 0) << c;
    // A slot carries C exactly when it holds a lesson other than 学活. The hand-placed 学活 therefore
    // stays unmarked.
    for (int slot = 1; slot <= kSlots; ++slot) {
      const bool auto_ = !cells[slot - 1].isEmpty() && cells[slot - 1] != u"学活";
      EXPECT_EQ(s.TanMarkList[c].at(slot - 1) == u'C', auto_) << c << " slot " << slot;
    }
  }
  // The check does not rely on which linked row holds 保体. It looks that row up in the model's
  // list.
  const int peRow = rig.Model.Ren[0].contains(u"保体") ? 0 : 1;
  const int techRow = 1 - peRow;
  // 保体 needs 2, so its pattern row gets two '&' and two C marks.
  EXPECT_EQ(s.zrmRen[peRow].count(u'&'), 2);
  EXPECT_EQ(s.RenMarkList[peRow].count(u'C'), 2);
  // The 技家 row keeps its hand-placed K pair and gets no marks at all.
  EXPECT_EQ(s.zrmRen[techRow], RowWith({{SlotOf(3, 1), u'K'}, {SlotOf(3, 2), u'K'}}));
  EXPECT_EQ(s.RenMarkList[techRow], Blank(kSlots));
  // PE stands in the same slots in both classes and in its linked row.
  for (int slot = 1; slot <= kSlots; ++slot) {
    const bool pe = s.zrmRen[peRow].at(slot - 1) == u'&';
    EXPECT_EQ(CellsOf(s.zrmTan[0])[slot - 1] == u"保体", pe) << slot;
    EXPECT_EQ(CellsOf(s.zrmTan[1])[slot - 1] == u"保体", pe) << slot;
  }
  // Team teaching: one period, in a 数学 lesson of 1-1.
  ASSERT_EQ(s.TTPlacementList.size(), 1);
  const QString tt = s.TTPlacementList[0];
  EXPECT_TRUE(tt.startsWith(u"1-1\t久保八郎\t数学TT\t"_qs)) << tt.toStdString();
  // The last kSlots characters of the team-teaching row are its slot pattern.
  const QString ttRow = tt.right(kSlots);
  EXPECT_EQ(ttRow.count(u'X'), 1);
  EXPECT_EQ(CellsOf(s.zrmTan[0])[ttRow.indexOf(u'X')], u"数学"_qs);
  // Teachers: no double booking, 青木 keeps his two forbidden periods.
  rig.Model.RebuildSlotMaps();
  for (const QString& row : rig.Model.TeacherSlotMap)
    EXPECT_FALSE(row.contains(u'~')) << row.toStdString();
  EXPECT_EQ(rig.Model.TeacherSlotMap[0].left(2), u"XX"_qs);
}

// A snapshot of all six timetable lists. The defaulted comparison checks every one of them, so a
// run can be shown to have changed nothing.
struct TTimetableState {
  QStringList zrmTan, zrmRen, RenMarkList, TanMarkList, TTPlacementList, TTMarkList;
  static TTimetableState Of(const TSchoolData& s) {
    return {s.zrmTan, s.zrmRen, s.RenMarkList, s.TanMarkList, s.TTPlacementList, s.TTMarkList};
  }
  bool operator==(const TTimetableState&) const = default;
};

}  // namespace

TEST(AutoFill, FillsTheTimetableThroughTheSolverLibrary) {
  TSolverRig rig;
  const TAutoFillResult result = rig.Run();
  ASSERT_EQ(result.Outcome, TAutoFillOutcome::AllPlaced) << result.Message.toStdString();
  EXPECT_EQ(result.Stats.NewAssignmentCount, 20);  // 国語 6, 数学 6, 英語 4, 保体 4
  // 保体 needs two periods, so two linked pattern writes result.
  EXPECT_EQ(result.Stats.RenAmpWrites, 2);
  EXPECT_EQ(result.Stats.NewTtCount, 1);
  EXPECT_EQ(result.Stats.UnscheduledCount, 0);
  // The eight plain T lines are 国語, 数学, 英語 and 学活 for each class. The two R lines give mr 2, and
  // the single W line gives tt 1.
  EXPECT_EQ(result.Stats.MtRequirementCount, 8);
  EXPECT_EQ(result.Stats.MrRequirementCount, 2);
  EXPECT_EQ(result.Stats.TtRequirementCount, 1);
  ExpectCompleteTimetable(rig);

  ASSERT_EQ(rig.Dialogs.Messages.size(), 1u);
  EXPECT_EQ(rig.Dialogs.Messages[0].Icon, TMsgIcon::Information);
  EXPECT_TRUE(rig.Dialogs.Messages[0].Text.startsWith(
      u"自動コマ埋めを実行しました。連: 2 コマ / 単: 20 コマ（未配置なし） (経過 "_qs));
  EXPECT_TRUE(result.StatusText.startsWith(
      u"ORTools ver=0.4.21-oaf-hard mt/mr/tt=8/2/1 new=20 ttNew=1 unsched=0 全コマを配置できました [経過 "_qs))
      << result.StatusText.toStdString();
  // The fill commands are disabled for the run and enabled again afterwards.
  EXPECT_EQ(rig.View.Enabled, (QList<bool>{false, true}));
  EXPECT_EQ(rig.View.Statuses.first(), u"コマ埋め計算中… [経過 0秒]"_qs);
  ASSERT_EQ(rig.View.PostRuns.size(), 1u);
  // The post-run mask leaves the first 30 slots open and closes the last four.
  EXPECT_EQ(rig.View.PostRuns[0].CapMask, Blank(30) + u"XXXX"_qs);

  const TZarumoOrToolsLastDebug& last = rig.RunRecord.LastRun();
  EXPECT_TRUE(last.Ok);
  EXPECT_EQ(last.Engine, u"ORTools"_qs);
  EXPECT_EQ(last.DllPath, kSolverLibrary);
  EXPECT_EQ(last.RequestBytes, last.RequestJson.size());
  EXPECT_EQ(last.Stats.NewAssignmentCount, 20);
  EXPECT_EQ(rig.Engine.TanPlacedLastRun(), 20);
  EXPECT_EQ(rig.Engine.RenPlacedLastRun(), 2);
}

TEST(AutoFill, SecondRunReplacesTheFirstRunsPlacements) {
  TSolverRig rig;
  ASSERT_EQ(rig.Run().Outcome, TAutoFillOutcome::AllPlaced);
  // A 国語 placed by hand (no mark) is placed anew like every other single lesson.
  QStringList cells = CellsOf(rig.School.zrmTan[1]);
  const int free = cells.indexOf(QString());
  cells[free] = u"国語"_qs;
  const int old = cells.indexOf(u"国語"_qs);
  cells[old].clear();
  // The row is rebuilt in list form: the class, a tab, and every cell followed by '|'.
  rig.School.zrmTan[1] = u"1-2\t"_qs + cells.join(u'|') + u'|';
  // The moved 国語 loses its mark, so it counts as placed by hand.
  rig.School.TanMarkList[1][free] = u' ';
  // The grids are reloaded so the model sees the edited lists.
  rig.Model.LoadListsToGrids();

  const TAutoFillResult second = rig.Run();
  ASSERT_EQ(second.Outcome, TAutoFillOutcome::AllPlaced) << second.Message.toStdString();
  EXPECT_EQ(second.Stats.NewAssignmentCount, 20);
  ExpectCompleteTimetable(rig);
}

// The filled timetable is saved and loaded back through the data file and PrepareWork.
TEST(AutoFill, TheResultReopensWithEveryLessonWhereTheSolverPutIt) {
  TSolverRig rig;
  ASSERT_EQ(rig.Run().Outcome, TAutoFillOutcome::AllPlaced);
  TZrmSettings settings(rig.ProgramDir.filePath(u"settings.ini"_qs), QString());
  TSilentDialogs dialogs;
  const QString file = rig.ProgramDir.filePath(u"filled.zrm"_qs);
  ASSERT_TRUE(SaveDataFile(rig.School, file, settings, dialogs));

  TSchoolData reopened;
  ASSERT_TRUE(LoadDataFile(reopened, file, settings, dialogs));
  ASSERT_TRUE(PrepareWork(reopened, dialogs));
  TWorkScreenModel model(reopened);
  model.LoadListsToGrids();
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < kSlotGridColumns; ++col) {
      EXPECT_EQ(model.StringGridT.Cells(col, row), rig.Model.StringGridT.Cells(col, row));
      EXPECT_EQ(model.StringGridR1.Cells(col, row), rig.Model.StringGridR1.Cells(col, row));
    }
  EXPECT_EQ(model.TanAutoMarkedSlots, rig.Model.TanAutoMarkedSlots);
  EXPECT_EQ(model.RenAutoMarkedSlots, rig.Model.RenAutoMarkedSlots);
  EXPECT_EQ(model.zrmTanTT, rig.Model.zrmTanTT);
  // The reopened grids are written back into the lists, and these must then equal the original
  // run's lists.
  model.StoreGridsToLists(true);
  EXPECT_EQ(TTimetableState::Of(reopened), TTimetableState::Of(rig.School));
}

TEST(AutoFill, MissingLibraryLeavesEverythingAsItWas) {
  TSolverRig rig;
  ASSERT_EQ(rig.Run().Outcome, TAutoFillOutcome::AllPlaced);
  const TTimetableState before = TTimetableState::Of(rig.School);
  // The dialog from the first run is cleared, so only the failure's message is counted.
  rig.Dialogs.Messages.clear();

  const QString missing = rig.ProgramDir.filePath(u"libzarumo_solver.so"_qs);
  const TAutoFillResult failed = rig.Run(missing);
  EXPECT_EQ(failed.Outcome, TAutoFillOutcome::Failed);
  EXPECT_EQ(TTimetableState::Of(rig.School), before);
  rig.Model.StoreGridsToLists(true);  // the grids show the same
  EXPECT_EQ(TTimetableState::Of(rig.School), before);
  // The model's team-teaching rows still match the stored list from the first run.
  EXPECT_EQ(rig.Model.zrmTanTT, before.TTPlacementList);

  const QString error = u"zarumo_solver.dll が見つかりません: "_qs + missing;
  ASSERT_EQ(rig.Dialogs.Messages.size(), 1u);
  EXPECT_EQ(rig.Dialogs.Messages[0].Caption, u"Zarumo OR-Tools"_qs);
  // The message puts the error first, then a blank line, the library path and a note, separated by
  // CRLF.
  EXPECT_EQ(rig.Dialogs.Messages[0].Text,
            error + u"\r\n\r\nDll="_qs + missing + u"\r\n情報コピーに [ORTools] を出力します"_qs);
  EXPECT_EQ(failed.StatusText, u"ORTools 失敗: "_qs + error);
  EXPECT_FALSE(rig.RunRecord.LastRun().Ok);
  EXPECT_EQ(rig.RunRecord.LastRun().ErrorMessage, error);
  // A run that cannot load the library records no requirement counts and no placed lessons.
  EXPECT_EQ(rig.RunRecord.LastRun().Stats.MtRequirementCount, 0);
  EXPECT_EQ(rig.Engine.TanPlacedLastRun(), 0);
}

TEST(AutoFill, UnreadableResponseLeavesEverythingAsItWas) {
  TSolverRig rig;
  ASSERT_EQ(rig.Run().Outcome, TAutoFillOutcome::AllPlaced);
  const TTimetableState before = TTimetableState::Of(rig.School);
  rig.Dialogs.Messages.clear();

  // The stub answers any real request with text that is not JSON.
  const TAutoFillResult failed = rig.Run(kStubLibrary);
  EXPECT_EQ(failed.Outcome, TAutoFillOutcome::Failed);
  EXPECT_EQ(TTimetableState::Of(rig.School), before);
  rig.Model.StoreGridsToLists(true);
  EXPECT_EQ(TTimetableState::Of(rig.School), before);

  ASSERT_EQ(rig.Dialogs.Messages.size(), 1u);
  EXPECT_EQ(rig.Dialogs.Messages[0].Caption, u"Zarumo OR-Tools"_qs);
  EXPECT_EQ(rig.Dialogs.Messages[0].Text, u"Response JSON の解析に失敗しました"_qs);
  EXPECT_EQ(failed.StatusText, u"ORTools 応答マージ失敗: Response JSON の解析に失敗しました"_qs);
  // The merge error also becomes the recorded Reason. The stub's version is still recorded,
  // because its call succeeded.
  EXPECT_EQ(rig.RunRecord.LastRun().Stats.Reason, u"Response JSON の解析に失敗しました"_qs);
  EXPECT_EQ(rig.RunRecord.LastRun().DllVersion, u"stub-1"_qs);
}

TEST(AutoFill, RequestHasNothingLeftOfEarlierRuns) {
  TSolverRig rig;
  ASSERT_EQ(rig.Run().Outcome, TAutoFillOutcome::AllPlaced);
  rig.Model.LoadListsToGrids();
  const TPreparedSolverRun prepared = PrepareSolverRun(rig.Model, 240);
  // Only the two 学活 cells stand; the hand-placed 技家 double reaches the solver through its
  // linked row's pattern.
  EXPECT_EQ(prepared.RequestJson.count(u"\"id\":\"init_"_qs), 2);
  EXPECT_TRUE(prepared.RequestJson.contains(u"\"linkedPositionPattern\":\""_qs));
  // The same closed mask as in the post-run: the first 30 slots open and the last four closed.
  EXPECT_EQ(prepared.ClosedSlotMask, Blank(30) + u"XXXX"_qs);
  EXPECT_TRUE(prepared.GridsReloaded);
}

TEST(AutoFill, FailedRunKeepsAnEditTheGridHeldButNoListYet) {
  TSolverRig rig;
  ASSERT_EQ(rig.Run().Outcome, TAutoFillOutcome::AllPlaced);
  // A class cell changed on screen and not stored yet; the run is what first stores it.
  const int column = ColumnOfSlot(SlotOf(1, 1));
  // The cell must differ beforehand, otherwise the later checks would prove nothing.
  ASSERT_NE(rig.Model.StringGridT.Cells(column, 2), u"理科"_qs);
  rig.Model.StringGridT.SetCell(column, 2, u"理科"_qs);

  const QString missing = rig.ProgramDir.filePath(u"libzarumo_solver.so"_qs);
  ASSERT_EQ(rig.Run(missing).Outcome, TAutoFillOutcome::Failed);
  EXPECT_EQ(rig.Model.StringGridT.Cells(column, 2), u"理科"_qs);
  // The failed run still stored the edit into 1-1's list row.
  EXPECT_EQ(CellsOf(rig.School.zrmTan[0])[SlotOf(1, 1) - 1], u"理科"_qs);
  // Nothing else of the run's removals stays behind either.
  const QStringList shown = rig.School.zrmTan;
  rig.Model.StoreGridsToLists(true);
  EXPECT_EQ(rig.School.zrmTan, shown);
  // 1-2 still has its three 国語, so nothing the run removed before failing stays missing.
  EXPECT_EQ(CellsOf(shown[1]).count(u"国語"_qs), 3);
}
