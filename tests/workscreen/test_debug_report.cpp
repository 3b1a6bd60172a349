// "情報コピー": the whole report of the work screen, its two stages and the single-lesson view.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "WorkScreenFixtures.h"
#include "placement/AutoFillEngine.h"
#include "solverbridge/SolverRunRecord.h"
#include "solverbridge/ZarumoSolver.h"
#include "workscreen/AutoFillCommand.h"
#include "workscreen/DebugReport.h"
#include "workscreen/SingleLessonTasks.h"
#include "workscreen/WorkScreenModel.h"

namespace {

const QString kSolverLibrary = QStringLiteral(ZARUMO_SOLVER_LIBRARY);
const QString kSnapshotBanner = QStringLiteral("========== [自動コマ埋め完了時] ==========");
const QString kCurrentBanner = QStringLiteral("========== [現在（手動編集後）] ==========");

// The work screen with a real solver; after a successful run the screen's last post-run step.
struct TReportRig : TAutoFillRig {
  // Status keeps the toolbar text of the latest run, and Report passes it into the report.
  QString Status;

  // PostRuns is emptied first, so only a step queued by this run is taken; a failed run queues
  // none, and then no snapshot is taken.
  TAutoFillResult Run(const QString& library = kSolverLibrary) {
    View.PostRuns.clear();
    const TAutoFillResult result = RunWith(library);
    Status = result.StatusText;
    if (!View.PostRuns.empty()) TakeRunSnapshot(Model, Engine, View.PostRuns.back(), {});
    return result;
  }
  QStringList Report() {
    // The report's lines end in CR LF, so splitting on it gives one entry per line.
    return BuildDebugReport(Model, {Engine, RunRecord, Status, {}}).split(u"\r\n"_qs);
  }
};

// The lines of a block, from its header to the next empty line.
QStringList Block(const QStringList& lines, const QString& header, qsizetype from = 0) {
  // A header is found only as a whole line; when it is absent the block is empty, and otherwise it
  // runs to the first empty line or to the end.
  const qsizetype start = lines.indexOf(header, from);
  if (start < 0) return {};
  QStringList block;
  for (qsizetype i = start; i < lines.size() && !lines[i].isEmpty(); ++i) block << lines[i];
  return block;
}

// The seven lists the report could write back into the school data, compared as a whole through
// the defaulted operator==.
struct TTimetableState {
  QStringList zrmTan, zrmRen, zrmKin, RenMarkList, TanMarkList, TTPlacementList, TTMarkList;
  static TTimetableState Of(const TSchoolData& s) {
    return {s.zrmTan,      s.zrmRen,          s.zrmKin,    s.RenMarkList,
            s.TanMarkList, s.TTPlacementList, s.TTMarkList};
  }
  bool operator==(const TTimetableState&) const = default;
};

}  // namespace

TEST(DebugReport, BeforeAnyRunHasTheCurrentStageOnly) {
  TReportRig rig;
  const QStringList lines = rig.Report();
  const QStringList testNote{
      u"[AutoFill Debug Copy]"_qs,
      QString(),
      u"[TestNote]"_qs,
      u"docs=SolverClient.kelpo, 自動コマ埋め仕様書.md, 時間割の作り方.md"_qs,
      u"2段構成: [自動コマ埋め完了時]=直近の自動実行直後 / [現在]=ボタン押下時（手動編集含む）"_qs,
      u"TanShortfallCurrent=当該フェーズのzrmTanから再計算した未配置週コマ数"_qs,
      u"zrmTanTT=副担当TT(TT/学年+t)。手動T1編集もTanTTMarksに反映"_qs,
      u"不足コマ数は TanShortfallInit/Best（週コマ単位）。配置割合の分母=TanPlaceableCapacity"
      "（配置可能枠×学級数）"_qs,
      u"削除テスト: 完成→削除後 ShortfallInit が削除数に近い（例: 109削除→Init約300）"_qs,
      u"手動固定: TanAutoMarkedSlots/RenAutoMarkedSlots が自動配置マーカ(C)"_qs,
      u"禁止時限: KinForbiddenMask の X が GlobalForbidden"_qs,
      u"Kelpo比較: 同データの所要秒があれば LastElapsedSec と比較"_qs,
      u"修復優先: 単コマ多重試行6回 — RequirePracticalPerDay=True で各曜日に実技1コマ以上（[PPD]）"_qs,
      u"AvoidCoreOnlyDay=True なら5教科だけの日を実技配置で回避"_qs,
      u"工程コード: ツールバー先頭 [XXX] を報告 (REN/MUL/CHN/CMP 等。詳細=GetAutoFillStageLegend)"_qs,
      u"LastTanObviousMiss>0 なら硬制約上まだ入る週コマ数（min(不足,空き枠)合計）"_qs,
      u"[RejectStats]は直近自動コマ埋めの拒否集計（手動編集後フェーズでは参考値）"_qs,
      u"[実技曜日]=Tan格子で授業あり・実技0の曜日(NG)。体育・技家はRen未配置時は別"_qs,
      u"[教師制約]=禁コマ多い順。未配置>0または禁コマ>0の教師のみ"_qs,
      u"[未配置診断]=各未配置タスクの空き枠数/硬候補/厳候補/主拒否/拒否内訳"_qs,
      u"[分析メモ]=列の意味と RejectCodes 一覧"_qs,
      QString(),
  };
  // The solver block of a record that was never filled: empty texts and zeros.
  const QStringList solverBlock{
      u"[ORTools]"_qs,
      u"Engine="_qs,
      u"DllPath="_qs,
      u"DllVersion="_qs,
      u"Ok=False"_qs,
      u"ErrorMessage="_qs,
      u"RequestBytes=0"_qs,
      u"ResponseBytes=0"_qs,
      u"MtRequirementCount=0"_qs,
      u"MrRequirementCount=0"_qs,
      u"TtRequirementCount=0"_qs,
      u"NewAssignmentCount=0"_qs,
      u"NewTtCount=0"_qs,
      u"RenAmpWrites=0"_qs,
      u"UnscheduledCount=0"_qs,
      u"Feasible=False"_qs,
      u"Reason="_qs,
      QString(),
      u"[ORTools RequestJson]"_qs,
      QString(),
      QString(),
      u"[ORTools ResponseJson]"_qs,
      QString(),
      QString(),
  };
  // With no run yet the current stage follows the solver block straight away; the counts are those
  // of the two-class fixture.
  const QStringList current{
      kCurrentBanner,          u"SnapshotT1Class=1-1"_qs, QString(),
      u"[AutoFill Debug]"_qs,  u"Tan.Count=9"_qs,         u"Ren.Count=2"_qs,
      u"TanGakkyu.Count=2"_qs, u"zrmTan.Count=2"_qs,      u"zrmRen.Count=2"_qs,
      u"zrmKin.Count=8"_qs,    u"zrmTanTT.Count=0"_qs,    QString(),
      u"[RunInfo]"_qs};
  // The size check comes first so the mid calls below compare whole stretches and not shortened
  // ones.
  ASSERT_GE(lines.size(), testNote.size() + solverBlock.size() + current.size());
  EXPECT_EQ(lines.mid(0, testNote.size()), testNote);
  EXPECT_EQ(lines.mid(testNote.size(), solverBlock.size()), solverBlock);
  EXPECT_EQ(lines.mid(testNote.size() + solverBlock.size(), current.size()), current);
  EXPECT_FALSE(lines.contains(kSnapshotBanner));
  EXPECT_FALSE(lines.contains(u"[zrmTanTT]"_qs));  // no team teaching placed

  // The sections of the current stage, in order.
  qsizetype at = lines.indexOf(kCurrentBanner);
  // Each header is looked for after the previous one; a missing or misplaced one makes indexOf
  // give -1 or an earlier index, and the EXPECT_GT fails.
  for (const char16_t* header :
       {u"[RunInfo]", u"[GridState]", u"[Tan]", u"[Ren]", u"[TanGakkyu]", u"[zrmTan]", u"[zrmRen]",
        u"[zrmKin]", u"[RejectStats]", u"[実技曜日]", u"[連コマ未完成]", u"[教師制約]", u"[満杯]",
        u"[未配置診断]", u"[分析メモ]", u"[T1T2View]"}) {
    const qsizetype next = lines.indexOf(QString::fromUtf16(header), at + 1);
    EXPECT_GT(next, at) << QString::fromUtf16(header).toStdString();
    at = next;
  }
  EXPECT_EQ(Block(lines, u"[zrmTan]"_qs).mid(1, 2), rig.School.zrmTan);
  EXPECT_EQ(Block(lines, u"[Tan]"_qs).mid(1, rig.Model.Tan.size()), rig.Model.Tan);
  // Everything is still to place except the two 学活 lessons; the hand-placed 技家 double takes
  // two slots from each class.
  const QStringList grid = Block(lines, u"[GridState]"_qs);
  // 19 required periods less the two 学活 lessons already placed leave a shortfall of 17; 30 open
  // slots less the 技家 double and the 学活 leave 27 empty slots per class.
  EXPECT_TRUE(grid.contains(u"TanRequiredPeriodsTotal=19"_qs));
  EXPECT_TRUE(grid.contains(u"TanShortfallCurrent=17"_qs));
  EXPECT_TRUE(grid.contains(u"EmptyTanSlotsPerClass=1-1=27\t1-2=27"_qs));
  // The mask is thirty open slots followed by four marked X.
  EXPECT_TRUE(grid.contains(u"KinForbiddenMask="_qs + Blank(30) + u"XXXX"_qs));
}

// Both JSON texts are capped at 12000 characters: the request of exactly 12000 comes out whole,
// the 20000-character response is cut to its first 12000 plus a marker, and ResponseBytes still
// reports the full size.
TEST(DebugReport, LongJsonIsCutAt12000Characters) {
  TReportRig rig;
  TZarumoOrToolsLastDebug record;
  record.RequestJson = QString(12000, u'q');
  record.ResponseJson = QString(19990, u'r') + u"0123456789"_qs;
  record.ResponseBytes = record.ResponseJson.size();
  rig.RunRecord.StoreSolverDebug(record);
  const QStringList lines = rig.Report();
  EXPECT_EQ(lines[lines.indexOf(u"[ORTools RequestJson]"_qs) + 1], QString(12000, u'q'));
  EXPECT_EQ(lines[lines.indexOf(u"[ORTools ResponseJson]"_qs) + 1],
            QString(12000, u'r') + u"...(truncated)"_qs);
  EXPECT_TRUE(lines.contains(u"ResponseBytes=20000"_qs));
}

TEST(DebugReport, SnapshotOfTheRunStaysWhileTheTimetableIsEdited) {
  TReportRig rig;
  ASSERT_EQ(rig.Run().Outcome, TAutoFillOutcome::AllPlaced);
  ASSERT_TRUE(rig.Engine.RunSnapshotPresent());
  const QStringList afterRun = rig.School.zrmTan;

  // A hand edit: the 英語 lesson of 1-1 on the first slot holding one is taken out.
  const int slot = CellsOf(rig.School.zrmTan[0]).indexOf(u"英語"_qs) + 1;
  ASSERT_GT(slot, 0);
  // Grid row 2 is class 1-1, the first row after the two header rows.
  rig.Model.StringGridT.SetCell(ColumnOfSlot(slot), 2, QString());
  const QStringList lines = rig.Report();  // stores the grids first
  EXPECT_EQ(CellsOf(rig.School.zrmTan[0])[slot - 1], QString());

  const qsizetype snapshot = lines.indexOf(kSnapshotBanner);
  const qsizetype current = lines.indexOf(kCurrentBanner);
  ASSERT_GT(snapshot, 0);
  ASSERT_GT(current, snapshot);
  // The snapshot stage opens with its banner, the class the snapshot was taken for and the counts
  // recorded at the end of the run, one team-teaching lesson among them.
  EXPECT_EQ(
      lines.mid(snapshot, 7),
      (QStringList{kSnapshotBanner, QString(), u"SnapshotT1Class=1-1"_qs, u"[AutoFill Debug]"_qs,
                   u"zrmTan.Count=2"_qs, u"zrmRen.Count=2"_qs, u"zrmTanTT.Count=1"_qs}));
  // The snapshot's lists and short grid state are those of the end of the run.
  EXPECT_EQ(Block(lines, u"[zrmTan]"_qs, snapshot).mid(1, 2), afterRun);
  // The snapshot's grid state holds only the auto marks and the toolbar status, not the full set
  // of the current stage.
  EXPECT_EQ(Block(lines, u"[GridState]"_qs, snapshot),
            (QStringList{u"[GridState]"_qs, u"TanAutoMarkedSlots=20"_qs, u"RenAutoMarkedSlots=2"_qs,
                         u"ToolbarStatus="_qs + rig.Status}));
  EXPECT_FALSE(lines.mid(snapshot, current - snapshot).contains(u"[T1T2View]"_qs));
  EXPECT_TRUE(lines.mid(snapshot, current - snapshot).contains(u"[zrmTanTT]"_qs));
  // At the end of the run nothing was missing; now the edit is.
  EXPECT_EQ(Block(lines, u"[未配置診断]"_qs, snapshot).size(), 2);
  const QStringList unplaced = Block(lines, u"[未配置診断]"_qs, current);
  ASSERT_EQ(unplaced.size(), 3);
  // 30 open slots less 10 lessons and the 技家 double.
  EXPECT_TRUE(unplaced[2].startsWith(u"1-1\t英語\t上野三郎\t1/2\t空き18\t"_qs))
      << unplaced[2].toStdString();
  // Taking out one lesson leaves a shortfall of exactly 1 in the current stage.
  EXPECT_TRUE(Block(lines, u"[GridState]"_qs, current).contains(u"TanShortfallCurrent=1"_qs));
  EXPECT_TRUE(lines.contains(u"Ok=True"_qs));
  EXPECT_TRUE(lines.contains(u"LastStageCode=---"_qs));

  // Building the report again changes nothing; a new run clears the snapshot at its start.
  const TTimetableState stored = TTimetableState::Of(rig.School);
  // A second report stores the same grids again, so the seven lists have to stay as they were.
  rig.Report();
  EXPECT_EQ(TTimetableState::Of(rig.School), stored);
  // A library path that does not exist makes the run fail, and the snapshot cleared at the start
  // of that run stays cleared.
  ASSERT_EQ(rig.Run(rig.ProgramDir.filePath(u"missing.so"_qs)).Outcome, TAutoFillOutcome::Failed);
  EXPECT_FALSE(rig.Engine.RunSnapshotPresent());
  const QStringList failed = rig.Report();
  EXPECT_FALSE(failed.contains(kSnapshotBanner));
  EXPECT_TRUE(failed.contains(u"ErrorMessage=zarumo_solver.dll が見つかりません: "_qs +
                              rig.ProgramDir.filePath(u"missing.so"_qs)));
}

TEST(DebugReport, SingleLessonViewShowsTheGridOfTheSelectedClass) {
  TReportRig rig;
  TSchoolData& s = rig.School;
  // Cells takes 1-based slots, so 数学 is on slot 3 and 国語 on slot 4 of 1-1, and 1-2 has 国語 on slot
  // 5.
  s.zrmTan[0] = u"1-1\t"_qs + Cells({{3, u"数学"_qs}, {4, u"国語"_qs}, {SlotOf(5, 6), u"学活"_qs}});
  s.zrmTan[1] = u"1-2\t"_qs + Cells({{5, u"国語"_qs}, {SlotOf(5, 6), u"学活"_qs}});
  // The team-teaching row marks slot 3 with X, the slot of 1-1's 数学.
  s.TTPlacementList = {u"1-1\t久保八郎\t数学TT\t"_qs + RowWith({{3, u'X'}})};
  // The lists are loaded into the grids and stored back, so the model and the school data agree
  // before the view is computed.
  rig.Model.LoadListsToGrids();
  rig.Model.StoreGridsToLists(true);

  const TSingleLessonRows grid = ComputeSingleLessonRows(rig.Model, u"1-1"_qs);
  EXPECT_EQ(grid.ClassIndex, 0);
  // A subject missing from the rows gives a static empty row, so the checks that follow fail
  // instead of reading past the list.
  const auto row = [&grid](const QString& subject) -> const TSingleLessonRow& {
    for (const TSingleLessonRow& r : grid.Rows)
      if (r.Subject == subject) return r;
    static const TSingleLessonRow none;
    return none;
  };
  // 国語 (青木): forbidden on Monday 1 and 2, placed on 4, teaching 1-2 on 5.
  const TSingleLessonRow& japanese = row(u"国語"_qs);
  EXPECT_EQ(japanese.Label, u"国語 (青木)"_qs);
  // X marks the forbidden slots, # the slot placed in the selected class and 1 the teacher's
  // lesson in another class.
  EXPECT_EQ(japanese.Count, u"3-"_qs);
  EXPECT_EQ(japanese.Slots.mid(0, 5), (QStringList{u"X"_qs, u"X"_qs, QString(), u"#"_qs, u"1"_qs}));
  EXPECT_EQ(japanese.Slots[SlotOf(5, 6) - 1], u"1"_qs);  // his 学活
  EXPECT_EQ(row(u"数学"_qs).Slots[2], u"#"_qs);
  // Team teaching in the selected class shows "TT" and counts its placed slots.
  const TSingleLessonRow& tt = row(u"数学TT"_qs);
  EXPECT_TRUE(tt.TeamTeaching);
  EXPECT_EQ(tt.Slots[2], u"TT"_qs);
  EXPECT_EQ(tt.Count, u"1 "_qs);

  const QStringList lines = rig.Report();
  const QStringList view = Block(lines, u"[T1T2View]"_qs);
  ASSERT_GE(view.size(), 7 + int(grid.Rows.size()) + 1 + kSlots);
  // The view's row count is the number of lesson rows plus 3.
  EXPECT_EQ(view.mid(1, 6), (QStringList{u"nTan=9"_qs, u"T1Class=1-1"_qs, u"ClassRow=0"_qs,
                                         u"xTan.Count=%1"_qs.arg(grid.Rows.size()),
                                         u"StringGridT1.RowCount=%1"_qs.arg(grid.Rows.size() + 3),
                                         u"StringGridT.ClassRowName=1-1"_qs}));
  // Lesson rows are numbered from 3, so the 国語 line carries 3 plus that row's position in Rows,
  // found by subtracting pointers.
  EXPECT_TRUE(
      view.contains(u"Row%1 Subj=国語 Norm=国語 Teacher=青木一郎 Class=1-1 ClassRow=0 "
                    "TVDDigits=0 MatchSlots=1"_qs.arg(3 + &japanese - grid.Rows.data())));
  // The fourth sample line is column C05, slot 4; its T1 field shows the first row's text for that
  // slot, or "." when that text is empty.
  EXPECT_EQ(view[view.indexOf(u"Sample slots row3 (Col=Cell|TVD|T1):"_qs) + 4],
            u"  C05 Cell=国語 TVD=国語 T1=%1"_qs.arg(
                grid.Rows[0].Slots[3].isEmpty() ? u"."_qs : grid.Rows[0].Slots[3]));
  // The last sample line is C35, the column of the last slot, and it is empty in all three fields.
  EXPECT_EQ(view.last(), u"  C35 Cell=. TVD=. T1=."_qs);
}
