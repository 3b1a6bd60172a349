/*
 * Builds the plain-text debug report in two stages and takes the snapshot that feeds its first
 * stage. TakeRunSnapshot clears the engine's run snapshot, then fills it with copies of the
 * timetable rows and texts computed right after a run. BuildDebugReport first stores the grids
 * into the lists, then writes the test notes, the solver record's block, the snapshot stage when
 * one is present, and a current stage computed from the model now. Both stages go through
 * DebugBlockLines, so their layouts match except for the parts the snapshot never holds.
 */
#include "workscreen/DebugReport.h"

#include <algorithm>
#include <utility>

#include "core/Zrmsub.h"
#include "placement/AutoFillEngine.h"
#include "placement/PlacementModel.h"
#include "placement/PlacementText.h"
#include "placement/ReportBlocks.h"
#include "placement/RunMarks.h"
#include "placement/UnplacedDiagnosis.h"
#include "solverbridge/SolverRunRecord.h"
#include "workscreen/AutoFillCommand.h"
#include "workscreen/SingleLessonTasks.h"
#include "workscreen/WorkScreenModel.h"

namespace {

// Every part of the report, the single-lesson view included, is joined with CR LF.
const QString kLineBreak = QStringLiteral("\r\n");

// The last empty entry leaves a blank line between these notes and the solver block that follows
// them.
QStringList TestNoteLines() {
  return {
      QStringLiteral("[AutoFill Debug Copy]"),
      QString(),
      QStringLiteral("[TestNote]"),
      QStringLiteral("docs=SolverClient.kelpo, 自動コマ埋め仕様書.md, 時間割の作り方.md"),
      QStringLiteral("2段構成: [自動コマ埋め完了時]=直近の自動実行直後 / "
                     "[現在]=ボタン押下時（手動編集含む）"),
      QStringLiteral("TanShortfallCurrent=当該フェーズのzrmTanから再計算した未配置週コマ数"),
      QStringLiteral("zrmTanTT=副担当TT(TT/学年+t)。手動T1編集もTanTTMarksに反映"),
      QStringLiteral("不足コマ数は TanShortfallInit/Best（週コマ単位）。"
                     "配置割合の分母=TanPlaceableCapacity（配置可能枠×学級数）"),
      QStringLiteral(
          "削除テスト: 完成→削除後 ShortfallInit が削除数に近い（例: 109削除→Init約300）"),
      QStringLiteral("手動固定: TanAutoMarkedSlots/RenAutoMarkedSlots が自動配置マーカ(C)"),
      QStringLiteral("禁止時限: KinForbiddenMask の X が GlobalForbidden"),
      QStringLiteral("Kelpo比較: 同データの所要秒があれば LastElapsedSec と比較"),
      QStringLiteral("修復優先: 単コマ多重試行6回 — RequirePracticalPerDay=True "
                     "で各曜日に実技1コマ以上（[PPD]）"),
      QStringLiteral("AvoidCoreOnlyDay=True なら5教科だけの日を実技配置で回避"),
      QStringLiteral("工程コード: ツールバー先頭 [XXX] を報告 (REN/MUL/CHN/CMP 等。"
                     "詳細=GetAutoFillStageLegend)"),
      QStringLiteral("LastTanObviousMiss>0 なら硬制約上まだ入る週コマ数（min(不足,空き枠)合計）"),
      QStringLiteral("[RejectStats]は直近自動コマ埋めの拒否集計（手動編集後フェーズでは参考値）"),
      QStringLiteral("[実技曜日]=Tan格子で授業あり・実技0の曜日(NG)。体育・技家はRen未配置時は別"),
      QStringLiteral("[教師制約]=禁コマ多い順。未配置>0または禁コマ>0の教師のみ"),
      QStringLiteral("[未配置診断]=各未配置タスクの空き枠数/硬候補/厳候補/主拒否/拒否内訳"),
      QStringLiteral("[分析メモ]=列の意味と RejectCodes 一覧"),
      QString(),
  };
}

// The placement model of the work screen's lists with the given timetable rows.
TPlacementModel PlacementModelOf(const TWorkScreenModel& model, const QStringList& zrmTan,
                                 const QStringList& zrmRen, const QString& closedSlotMask,
                                 const QStringList& definitions) {
  // The lessons, class list and forbidden rows always come from the model and school. Only the
  // timetable rows, the closed-slot mask and the definitions vary: the snapshot passes the run's
  // mask, and the current stage passes the school's mask.
  return TPlacementModel({model.Tan, model.TanGakkyu, zrmTan, model.Ren, zrmRen,
                          model.School().zrmKin, closedSlotMask, definitions});
}

// QList::value returns an empty string for an index out of range, so a class index with no entry
// gives an empty label.
QString SelectedClassLabel(const TWorkScreenModel& model) {
  return ZTrim(model.TanGakkyu.value(model.CurrentClassIndex));
}

// One stage's "[AutoFill Debug]" block. A list that is not there (nullptr) has neither its count
// line nor its section.
struct TDebugBlock {
  // A null pointer leaves out both the list's count line and its dump section. The snapshot block
  // sets only the three timetable lists.
  const QStringList* Tan = nullptr;
  const QStringList* Ren = nullptr;
  const QStringList* TanGakkyu = nullptr;
  const QStringList* zrmTan = nullptr;
  const QStringList* zrmRen = nullptr;
  const QStringList* zrmKin = nullptr;
  const QStringList* zrmTanTT = nullptr;
  QString RunInfo;
  QString EngineExtra;
  QString GridState;
  QString RejectStats;
  QString ShortfallSummary;
  QString Diagnosis;
  QString SingleLessonView;
};

// Only the text is skipped when empty. The section headers around it are still written, so every
// block keeps the same outline.
void AddText(QStringList& lines, const QString& text) {
  if (!text.isEmpty()) lines << text;
}

// The parts come in this order: count lines, RunInfo with the engine extra, GridState, the list
// dumps, RejectStats, shortfall, diagnosis, then the optional single-lesson view. zrmKin is
// counted before zrmTanTT but dumped after it.
QStringList DebugBlockLines(const TDebugBlock& b) {
  QStringList lines{QStringLiteral("[AutoFill Debug]")};
  const std::pair<const char*, const QStringList*> counted[] = {
      {"Tan", b.Tan},       {"Ren", b.Ren},       {"TanGakkyu", b.TanGakkyu}, {"zrmTan", b.zrmTan},
      {"zrmRen", b.zrmRen}, {"zrmKin", b.zrmKin}, {"zrmTanTT", b.zrmTanTT}};
  // A zrmTanTT list that is present gets a count line even when empty (Count=0), although its dump
  // section is then skipped.
  for (const auto& [name, list] : counted)
    if (list) lines << QStringLiteral("%1.Count=%2").arg(QLatin1StringView(name)).arg(list->size());
  lines << QString() << QStringLiteral("[RunInfo]");
  AddText(lines, b.RunInfo);
  AddText(lines, b.EngineExtra);
  lines << QString() << QStringLiteral("[GridState]");
  AddText(lines, b.GridState);
  lines << QString();
  const std::pair<const char*, const QStringList*> dumped[] = {
      {"[Tan]", b.Tan},       {"[Ren]", b.Ren},       {"[TanGakkyu]", b.TanGakkyu},
      {"[zrmTan]", b.zrmTan}, {"[zrmRen]", b.zrmRen}, {"[zrmTanTT]", b.zrmTanTT},
      {"[zrmKin]", b.zrmKin}};
  for (const auto& [header, list] : dumped) {
    // The team-teaching rows only when there are any.
    if (!list || (list == b.zrmTanTT && list->isEmpty())) continue;
    // The header goes first, then each row of the list as its own line.
    lines << QString::fromLatin1(header) << *list;
  }
  lines << QStringLiteral("[RejectStats]");
  AddText(lines, b.RejectStats);
  lines << QString();
  AddText(lines, b.ShortfallSummary);
  lines << QString();
  AddText(lines, b.Diagnosis);
  // This view starts with a blank line only when it has text, so stages without it end right after
  // the diagnosis.
  if (!b.SingleLessonView.isEmpty()) lines << QString() << b.SingleLessonView;
  return lines;
}

// "?" means the source does not exist (no class row, no timetable entry, no task row), and "."
// means it exists but the cell is empty. This keeps the two cases apart in the report.
QString Shown(const QString& value, bool present) {
  if (!present) return QStringLiteral("?");
  return value.isEmpty() ? QStringLiteral(".") : value;
}

// "[T1T2View]": the selected class, its class timetable row and the single-lesson grid's tasks,
// with the cells of the first task row slot by slot.
QString SingleLessonViewText(const TWorkScreenModel& model) {
  // A selected class whose label is empty, or for which the single-lesson rows find no class,
  // gives no section at all.
  const TSingleLessonRows grid = ComputeSingleLessonRows(model, SelectedClassLabel(model));
  if (grid.ClassLabel.isEmpty()) return {};
  const TGridCells& classGrid = model.StringGridT;
  const bool hasClassRow = grid.ClassIndex >= 0;
  // The class grid has two fixed header rows, so class index 0 sits in row 2. An index of -1 makes
  // row 1 a header, which is why hasClassRow guards every read of it.
  const int classRow = grid.ClassIndex + 2;
  QStringList lines{QStringLiteral("[T1T2View]"),
                    QStringLiteral("nTan=%1").arg(model.Tan.size()),
                    QStringLiteral("T1Class=") + grid.ClassLabel,
                    QStringLiteral("ClassRow=%1").arg(grid.ClassIndex),
                    QStringLiteral("xTan.Count=%1").arg(grid.Rows.size()),
                    QStringLiteral("StringGridT1.RowCount=%1").arg(grid.GridRowCount()),
                    QStringLiteral("StringGridT.ClassRowName=") +
                        Shown(classGrid.Cells(0, classRow), hasClassRow)};
  // Task rows are labelled from Row3, so the first task, grid.Rows[0], reads "Row3", as in the
  // sample heading below.
  for (int r = 0; r < static_cast<int>(grid.Rows.size()); ++r) {
    const TSingleLessonRow& row = grid.Rows[r];
    const int taskClass = model.ClassIndexOfLabel(row.ClassName);
    int digits = 0, matches = 0;
    // For the task's own class row in StringGridT, this counts the digit characters in all slot
    // cells and the slots whose cell matches the task's subject. A class that is not found leaves
    // both at 0.
    for (int slot = 1; slot <= kSlots && taskClass >= 0; ++slot) {
      const QString cell = classGrid.Cells(ColumnOfSlot(slot), taskClass + 2);
      digits += static_cast<int>(
          std::count_if(cell.begin(), cell.end(), [](QChar c) { return c.isDigit(); }));
      matches += SubjectCellMatches(cell, row.Subject);
    }
    // One call for every field: a text holding "%n" is never substituted again.
    lines << QStringLiteral(
                 "Row%1 Subj=%2 Norm=%3 Teacher=%4 Class=%5 ClassRow=%6 TVDDigits=%7 MatchSlots=%8")
                 .arg(QString::number(r + 3), row.Subject,
                      TWorkScreenModel::CellDisplayForm(row.Subject), row.Teacher, row.ClassName,
                      QString::number(taskClass), QString::number(digits),
                      QString::number(matches));
  }
  // For each slot, this lists the class's zrmTan cell, its StringGridT cell and the first task
  // row's cell side by side.
  lines << QStringLiteral("Sample slots row3 (Col=Cell|TVD|T1):");
  // A negative index means the class has no zrmTan entry, and its column then shows "?".
  const int entry = FindEntryByKey(&model.School().zrmTan, grid.ClassLabel);
  for (int slot = 1; slot <= kSlots; ++slot) {
    const int column = ColumnOfSlot(slot);
    // The column is padded to two digits: slot 1 is column 2 and prints as "C02".
    lines << QStringLiteral("  C%1 Cell=%2 TVD=%3 T1=%4")
                 .arg(column, 2, 10, QLatin1Char('0'))
                 .arg(Shown(entry < 0 ? QString() : TankomaCell(model.School().zrmTan[entry], slot),
                            entry >= 0),
                      Shown(classGrid.Cells(column, classRow), hasClassRow),
                      Shown(grid.Rows.empty() ? QString() : grid.Rows[0].Slots[slot - 1],
                            !grid.Rows.empty()));
  }
  return lines.join(kLineBreak);
}

// The counts of auto-placed marks in the Tan and Ren mark lists, with the given status text.
TGridStateMarks MarksOf(const TWorkScreenModel& model, const QString& toolbarStatus) {
  return {CountAutoMarks(model.TanAutoMarkedSlots), CountAutoMarks(model.RenAutoMarkedSlots),
          toolbarStatus};
}

}  // namespace

// Texts that depend on the timetable come from a placement model built on the school's rows as
// they stand, with the mask the run handed on.
void TakeRunSnapshot(const TWorkScreenModel& model, TAutoFillEngine& engine,
                     const TAutoFillPostRun& run, const QStringList& subjectDefinitions) {
  const TSchoolData& school = model.School();
  TPlacementModel placement =
      PlacementModelOf(model, school.zrmTan, school.zrmRen, run.CapMask, subjectDefinitions);
  // Clearing comes first, so nothing from an earlier snapshot survives. EnsureRunSnapshotLists
  // must follow it, because the list assignment below writes through the Lists pointer.
  engine.ClearRunSnapshot();
  engine.EnsureRunSnapshotLists();
  TRunSnapshot& snapshot = engine.RunSnapshot();
  *snapshot.Lists = {school.zrmTan, school.zrmRen, model.zrmTanTT};
  snapshot.ToolbarStatus = run.CapStatus;
  snapshot.RunInfo = RunInfoText(engine, school.PeSplitOption, school.ArtAdjacentOption);
  snapshot.RejectStats = RejectStatsText(engine);
  snapshot.EngineExtra = engine.EngineSummary();
  // The short grid-state text is built from the run's status text, not the toolbar's current one.
  snapshot.GridState = ShortGridStateText(MarksOf(model, run.CapStatus));
  snapshot.ClassLabel = SelectedClassLabel(model);
  snapshot.ShortfallSummary = ShortfallSummaryText(placement);
  snapshot.Diagnosis = DiagnosisText(placement);
  // Set last, after every field is filled. BuildDebugReport prints the snapshot stage only when
  // this flag is true.
  snapshot.Present = true;
}

QString BuildDebugReport(TWorkScreenModel& model, const TDebugReportSources& sources) {
  // Hand edits still only in the grids reach the lists here, so the current stage reflects them.
  model.StoreGridsToLists(true);
  const TSchoolData& school = model.School();
  const TAutoFillEngine& engine = sources.Engine;

  QStringList lines = TestNoteLines();
  // The solver run's block goes right after the notes and before both stages.
  sources.RunRecord.AppendSolverDebugBlock(&lines);

  const TRunSnapshot& snapshot = engine.RunSnapshot();
  // Without a snapshot, the report has only the current stage. The snapshot block holds only the
  // three copied lists and stored texts, so it lacks the Tan, Ren, TanGakkyu and zrmKin sections
  // and the single-lesson view.
  if (snapshot.Present) {
    lines << QStringLiteral("========== [自動コマ埋め完了時] ==========") << QString();
    if (!snapshot.ClassLabel.isEmpty())
      lines << QStringLiteral("SnapshotT1Class=") + snapshot.ClassLabel;
    TDebugBlock block;
    // With no list storage, the block has neither count lines nor dumps for these lists.
    if (snapshot.Lists) {
      block.zrmTan = &snapshot.Lists->zrmTan;
      block.zrmRen = &snapshot.Lists->zrmRen;
      block.zrmTanTT = &snapshot.Lists->zrmTanTT;
    }
    block.RunInfo = snapshot.RunInfo;
    block.EngineExtra = snapshot.EngineExtra;
    block.GridState = snapshot.GridState;
    block.RejectStats = snapshot.RejectStats;
    block.ShortfallSummary = snapshot.ShortfallSummary;
    block.Diagnosis = snapshot.Diagnosis;
    lines << DebugBlockLines(block) << QString();
  }

  // Unlike the snapshot, this uses the school's closed-slot mask, and the grid-state text is the
  // full form built from this model and the engine.
  TPlacementModel current = PlacementModelOf(model, school.zrmTan, school.zrmRen,
                                             ClosedSlotMask(school), sources.SubjectDefinitions);
  const TDebugBlock block{
      .Tan = &model.Tan,
      .Ren = &model.Ren,
      .TanGakkyu = &model.TanGakkyu,
      .zrmTan = &school.zrmTan,
      .zrmRen = &school.zrmRen,
      .zrmKin = &school.zrmKin,
      .zrmTanTT = &model.zrmTanTT,
      .RunInfo = RunInfoText(engine, school.PeSplitOption, school.ArtAdjacentOption),
      .EngineExtra = engine.EngineSummary(),
      .GridState = GridStateText(current, engine, MarksOf(model, sources.ToolbarStatus)),
      .RejectStats = RejectStatsText(engine),
      .ShortfallSummary = ShortfallSummaryText(current),
      .Diagnosis = DiagnosisText(current),
      .SingleLessonView = SingleLessonViewText(model),
  };
  // The current stage names the selected class the same way the snapshot stage does, so the two
  // can be compared.
  lines << QStringLiteral("========== [現在（手動編集後）] ==========")
        << QStringLiteral("SnapshotT1Class=") + SelectedClassLabel(model) << QString()
        << DebugBlockLines(block);
  return lines.join(kLineBreak);
}
