/*
 * Builds the diagnosis text of a placement model: six sections joined by CR LF, with a blank line
 * between them. The sections cover school days without a practical lesson, unfinished
 * consecutive-lesson (Ren) lines, teachers with forbidden slots or unplaced lessons, teachers with
 * a full day, unplaced tasks with per-slot reject counts, and fixed notes. Each section returns
 * its header lines and then tab-separated rows. Three sections print "OK" when they have no rows.
 * DiagnosisText holds a TRunInProgressScope while it builds the sections, so the model's run flag
 * is set and then restored. ShortfallSummaryText separately totals the missing lessons per subject
 * key.
 */
#include "placement/UnplacedDiagnosis.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "core/SchoolData.h"
#include "core/Zrmsub.h"
#include "placement/PlacementModel.h"
#include "placement/PlacementRules.h"
#include "placement/PlacementText.h"
#include "placement/ReportBlocks.h"
#include "placement/RunMarks.h"
#include "placement/SubjectClassification.h"

namespace {

const QString kLineBreak = QStringLiteral("\r\n");
// Indexed by day - 1.
const QString kDayNames = QStringLiteral("月火水木金土");

QString Tabbed(const QStringList& fields) {
  return fields.join(u'\t');
}

QString Num(int value) {
  return QString::number(value);
}

QString Ratio(int placed, int need) {
  return Num(placed) + u'/' + Num(need);
}

// Rows sorted as text, or "OK" when there is none.
QStringList RowsOrOk(QStringList rows, bool sorted) {
  // An empty list always becomes the single line "OK". The sorted flag only affects a non-empty
  // list.
  if (rows.isEmpty()) return {QStringLiteral("OK")};
  if (sorted) rows.sort();
  return rows;
}

// --- [実技曜日] ---------------------------------------------------------------------------------

QStringList PracticalDaySection(const TPlacementModel& model) {
  QStringList rows;
  for (int row = 0; row < static_cast<int>(model.ClassSchedules().size()); ++row) {
    const QStringList& cells = model.ClassCells(row);
    for (int day = 1; day <= kDays; ++day) {
      int lessons = 0, practical = 0, free = 0, core = 0;
      for (int period = 1; period <= PeriodsOfDay(day); ++period) {
        const int slot = SlotOf(day, period);
        const QString cell = CellAt(cells, slot);
        // Free slots are counted before the empty-cell test, and the bool adds 0 or 1.
        free += IsFreeSlot(model, row, slot);
        if (IsEmptyCell(cell)) continue;
        ++lessons;
        practical += IsPracticalLesson(cell);
        core += IsCoreSubject(CleanCell(cell));
      }
      // A day is reported only when it has lessons and none of them is practical. For example, 6
      // lessons and 0 practical give an "NG" row.
      if (lessons == 0 || practical > 0) continue;
      rows << Tabbed({ZTrim(model.ClassLabel(row)), kDayNames.at(day - 1),
                      QStringLiteral("授業") + Num(lessons),
                      QStringLiteral("実技") + Num(practical), QStringLiteral("空き") + Num(free),
                      QStringLiteral("五教") + Num(core), QStringLiteral("NG")});
    }
  }
  // The TanViolations figure equals the number of NG rows.
  return QStringList{QStringLiteral("[実技曜日]"),
                     QStringLiteral("TanViolations=%1 (Tan格子=音楽・美術・保健等。体育・技家は"
                                    "連コマ未配置時は含まない)")
                         .arg(rows.size()),
                     QStringLiteral("学級\t曜\t授業数\t実技数\t空き\t五教\t状態")} +
         RowsOrOk(rows, true);
}

// --- [連コマ未完成] -----------------------------------------------------------------------------

QStringList IncompleteRenSection(const TPlacementModel& model) {
  QStringList rows;
  const QStringList& ren = model.Inputs().Ren;
  for (int i = 0; i < ren.size(); ++i) {
    if (IsNonRenSubject(ren.at(i))) continue;
    const int need = RenNeed(ren.at(i));
    // RenRows is read at the same index as the Ren line.
    const int placed = RenPlacedCount(model.RenRows()[i].Slots);
    // Lines with no need, or already complete, are skipped. need 3 with 2 placed gives "2/3".
    if (need <= 0 || placed >= need) continue;
    rows << Tabbed({RenSubject(ren.at(i)), Ratio(placed, need),
                    QStringLiteral("週") + Num(ReadCount(ren.at(i))), QStringLiteral("未完成")});
  }
  return QStringList{QStringLiteral("[連コマ未完成]"),
                     QStringLiteral("教科\t&数/目標\t週時数\t状態")} +
         RowsOrOk(rows, false);
}

// --- [教師制約] ---------------------------------------------------------------------------------

QStringList TeacherSection(const TPlacementModel& model) {
  const std::vector<TTanTask>& tasks = model.Tasks();
  QHash<QString, int> unplacedByTeacher;  // case-folded name
  for (int t = 0; t < static_cast<int>(tasks.size()); ++t)
    unplacedByTeacher[tasks[t].TeacherName.toCaseFolded()] += model.Shortfall(t);

  struct TRow {
    qint64 Rank;
    QString Text;
  };
  std::vector<TRow> rows;
  QSet<QString> seen;
  for (const TTanTask& task : tasks) {
    const QString key = task.TeacherName.toCaseFolded();
    // Each teacher gets one row. The first task met in model order supplies the score and grade
    // span shown.
    if (key.isEmpty() || seen.contains(key)) continue;
    seen.insert(key);
    const int unplaced = unplacedByTeacher.value(key);
    const int forbidden = ForbiddenSlotCount(model.Inputs().zrmKin, task.TeacherName);
    // Teachers with neither forbidden slots nor unplaced lessons are left out.
    if (forbidden == 0 && unplaced == 0) continue;
    const QString text =
        Tabbed({task.TeacherName, QStringLiteral("禁コマ") + Num(forbidden),
                QStringLiteral("制約スコア") + Num(task.TeacherConstraintScore),
                QStringLiteral("週負マ") + Num(model.TeacherWeeklyLoad(task.TeacherName)),
                QStringLiteral("学年数") + Num(task.TeacherGradeSpan),
                QStringLiteral("未配置") + Num(unplaced)});
    rows.push_back(
        {qint64(task.TeacherConstraintScore) * 1000000 + qint64(forbidden) * 1000 + unplaced,
         text});
  }
  // Descending rank. stable_sort keeps the order of first appearance among equal ranks. This
  // section has no "OK" line and lists only its headers when empty.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const TRow& a, const TRow& b) { return a.Rank > b.Rank; });
  QStringList lines{QStringLiteral("[教師制約]"),
                    QStringLiteral("教師\t禁コマ/制約スコア/週負マ/学年数/未配置")};
  for (const TRow& row : rows) lines << row.Text;
  return lines;
}

// --- [満杯] -------------------------------------------------------------------------------------

QStringList FullDaySection(const TPlacementModel& model) {
  QStringList rows;
  const TTeacherTable& teachers = model.Teachers();
  for (int i = 0; i < teachers.Count(); ++i) {
    const QString& busy = teachers.BusyRow(i);
    for (int day = 1; day <= kDays; ++day) {
      int count = 0;
      for (int period = 1; period <= PeriodsOfDay(day); ++period)
        count += busy.at(SlotOf(day, period) - 1) == u'X';
      // Only days where every period is busy are reported.
      if (count < PeriodsOfDay(day)) continue;
      rows << Tabbed({teachers.Name(i), QStringLiteral("週") + Num(model.TeacherWeeklyLoad(i)),
                      kDayNames.at(day - 1), Ratio(count, PeriodsOfDay(day))});
    }
  }
  return QStringList{QStringLiteral("[満杯]"),
                     QStringLiteral("FullDayCount=%1 (単+連のみ。TT副担当の拘束は別。数学TT→数学誤"
                                    "マッチ修正済)")
                         .arg(rows.size()),
                     QStringLiteral("教師\t週合計\t曜\t忙負/上限")} +
         RowsOrOk(rows, false);
}

// --- [未配置診断] -------------------------------------------------------------------------------

// Reject codes counted in the order they first occur.
class TRejectTally {
 public:
  void Add(const QString& code) {
    // Linear search, so codes keep the order in which they first appeared.
    const int i = static_cast<int>(FCodes.indexOf(code));
    if (i >= 0) {
      ++FCounts[i];
      return;
    }
    FCodes << code;
    FCounts.push_back(1);
  }
  // "code=count" of the most frequent code (the first met among equals), "-" when none.
  QString Main() const {
    if (FCodes.isEmpty()) return QStringLiteral("-");
    // max_element returns the first largest count, so ties go to the code met earliest.
    const auto top = std::max_element(FCounts.begin(), FCounts.end());  // first of the largest
    const int i = static_cast<int>(top - FCounts.begin());
    return FCodes.at(i) + u'=' + Num(FCounts[i]);
  }
  QString All() const {
    if (FCodes.isEmpty()) return QStringLiteral("-");
    QStringList pairs;
    for (int i = 0; i < FCodes.size(); ++i) pairs << FCodes.at(i) + u'=' + Num(FCounts[i]);
    return pairs.join(u',');
  }

 private:
  QStringList FCodes;
  std::vector<int> FCounts;
};

// Scans every slot that is free in the task's class row. Each free slot is checked twice. The pass
// with the last argument true counts toward the hard candidates and supplies the tallied reject
// codes. The pass with false counts toward the full candidates only.
QStringList UnplacedSection(const TPlacementModel& model) {
  QStringList rows;
  const std::vector<TTanTask>& tasks = model.Tasks();
  for (int t = 0; t < static_cast<int>(tasks.size()); ++t) {
    const int shortfall = model.Shortfall(t);
    if (shortfall <= 0) continue;
    const TTanTask& task = tasks[t];
    const int row = model.TaskClassRow(t);
    const int teacher = model.TaskTeacherIndex(t);
    const QStringList& cells = model.ClassCells(row);
    int free = 0, hard = 0, full = 0;
    TRejectTally rejects;
    for (int slot = 1; slot <= kSlots; ++slot) {
      if (!IsFreeSlot(model, row, slot)) continue;
      ++free;
      const TRejectCode hardCode =
          ExplainSingleRejectCode(model, cells, slot, row, teacher, task, true);
      if (hardCode == TRejectCode::Ok)
        ++hard;
      else
        rejects.Add(RejectCodeName(hardCode));
      full +=
          ExplainSingleRejectCode(model, cells, slot, row, teacher, task, false) == TRejectCode::Ok;
    }
    rows << Tabbed({task.ClassName, task.SubjectKey, task.TeacherName,
                    Ratio(model.PlacedCount(t), task.NeedCount), QStringLiteral("空き") + Num(free),
                    QStringLiteral("硬候補") + Num(hard), QStringLiteral("図完候") + Num(full),
                    QStringLiteral("主拒") + rejects.Main(),
                    QStringLiteral("制約スコア") + Num(task.TeacherConstraintScore),
                    QStringLiteral("拒否") + rejects.All()});
  }
  // Plain text sort, so rows group by class name first.
  rows.sort();
  return QStringList{QStringLiteral("[未配置診断]"),
                     QStringLiteral("学級\t教科\t教師\t配置/需要\t空き/硬候/図完候/主拒/"
                                    "制約スコア\t拒否")} +
         rows;
}

// --- [分析メモ] ---------------------------------------------------------------------------------

QStringList AnalysisNotes() {
  return {QStringLiteral("[分析メモ]"),
          QStringLiteral("硬候=SkipSoftRules(午前空き等オフ)で置ける空き枠数"),
          QStringLiteral("図完候=硬+ソフト込みで置ける空き枠数(0ならスワップ必要)"),
          QStringLiteral("主拒=空き枠走査での最多拒否理由"),
          QStringLiteral("拒否=空き枠ごとの拒否理由集計(カンマ区切り)"),
          QStringLiteral("制約スコア=禁コマ*10+学年数*3+複学年+8+週コマ"),
          QStringLiteral("RejectCodes=GlobalForbidden RenBlocked TeacherForbidden TeacherBusy "
                         "CoreSameDay SamePeriod AfternoonLimit PracticalConsecutive "
                         "PracticalRequiredPerDay PracticalPerDayLimit MorningFree FullDay "
                         "HealthPEConflict DerivedFamily ScienceGradeSlot")};
}

}  // namespace

// The earlier flag is saved so that nested scopes each restore what they found.
TRunInProgressScope::TRunInProgressScope(TPlacementModel& model)
    : FModel(model), FEarlier(model.RunInProgress()) {
  FModel.SetRunInProgress(true);
}

TRunInProgressScope::~TRunInProgressScope() {
  FModel.SetRunInProgress(FEarlier);
}

QString ShortfallSummaryText(const TPlacementModel& model) {
  QMap<QString, int> bySubject;  // sorted by subject
  QStringList rows;
  const std::vector<TTanTask>& tasks = model.Tasks();
  for (int t = 0; t < static_cast<int>(tasks.size()); ++t) {
    const TTanTask& task = tasks[t];
    // Tasks with no need or without a class row are skipped.
    if (task.NeedCount <= 0 || model.TaskClassRow(t) < 0) continue;
    const int placed = model.PlacedCount(t);
    const int shortfall = task.NeedCount - placed;
    if (shortfall <= 0) continue;
    // Tasks with an empty key are totalled under "?".
    const QString subject = task.SubjectKey.isEmpty() ? QStringLiteral("?") : task.SubjectKey;
    bySubject[subject] += shortfall;
    rows << Tabbed({task.ClassName, subject, task.TeacherName, Ratio(placed, task.NeedCount),
                    QStringLiteral("不足") + Num(shortfall)});
  }
  QStringList lines;
  // QMap iterates in key order, so the totals come out sorted by subject, for example "数学=3".
  for (auto it = bySubject.cbegin(); it != bySubject.cend(); ++it)
    lines << it.key() + u'=' + Num(it.value());
  // The task list, after a blank line and "[任務]", appears only when some task is short.
  if (!rows.isEmpty()) {
    rows.sort();
    lines << QString() << QStringLiteral("[任務]") << rows;
  }
  return lines.join(kLineBreak);
}

QString DiagnosisText(TPlacementModel& model) {
  // The scope sets the run flag for the whole build and restores the earlier value when the
  // function returns.
  const TRunInProgressScope run(model);
  QStringList lines;
  for (const QStringList& section :
       {PracticalDaySection(model), IncompleteRenSection(model), TeacherSection(model),
        FullDaySection(model), UnplacedSection(model), AnalysisNotes()}) {
    // A blank line separates sections; none goes before the first.
    if (!lines.isEmpty()) lines << QString();
    lines << section;
  }
  return lines.join(kLineBreak);
}
