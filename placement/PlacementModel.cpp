/*
 * Builds, once at construction, every lookup that the placement rules read from the inputs: parsed
 * class schedules and their cells, tan tasks with their class rows and teacher indexes, per-class
 * lists of tasks and of covering Ren lines, per-class masks of placed consecutive lessons, the
 * teacher table with busy, forbidden and unavailable rows, and weekly loads. The build steps run
 * in a fixed order because each one reads earlier results. After construction, only the
 * run-in-progress flag can change. The accessors return shared empty fallbacks for rows out of
 * range.
 */
#include "placement/PlacementModel.h"

#include <QHash>
#include <algorithm>

#include "core/SchoolData.h"
#include "core/Zrmsub.h"
#include "placement/PlacementText.h"
#include "placement/RunMarks.h"
#include "placement/SubjectClassification.h"

namespace {

// Shared fallbacks, returned by reference, let the accessors answer any index, including rows
// outside the built tables.
const QString kBlankRow(kSlots, u' ');
const QStringList kNoCells = SplitCells(QString());
const std::vector<int> kNoRows;

QString ClassKey(const QString& className) {
  return NormalizeClassName(className).toCaseFolded();
}

// First label equal to the key, else the first that is a prefix of it or has it as prefix.
int MatchLabel(const QStringList& labelKeys, const QString& key) {
  if (key.isEmpty()) return -1;
  const int equal = static_cast<int>(labelKeys.indexOf(key));
  if (equal >= 0) return equal;
  for (int i = 0; i < labelKeys.size(); ++i) {
    const QString& label = labelKeys.at(i);
    if (!label.isEmpty() && (label.startsWith(key) || key.startsWith(label))) return i;
  }
  return -1;
}

}  // namespace

QString ClosedSlotMask(const TSchoolData& data) {
  QString mask = kBlankRow;
  for (int slot = 1; slot <= kSlots; ++slot)
    if (data.IsNoLessonSlot(slot)) mask[slot - 1] = u'X';
  return mask;
}

TPlacementModel::TPlacementModel(TPlacementInputs inputs)
    : FInputs(std::move(inputs)), FClosedMask(Row34(FInputs.ClosedSlotMask)) {
  // The order of the steps matters. Class rows need the schedules and label keys. Coverage needs
  // FClassTasks to size its tables. The teacher table needs the Ren rows and class task lists.
  // Weekly loads need the teacher indexes.
  BuildSchedules();
  FTasks = BuildTanTasks(FInputs.Tan, FInputs.zrmKin, FInputs.SubjectDefinitions);
  // Rows span the longer of the label list and the schedule list, so a class found only by
  // schedule name still gets a task list.
  const int rows =
      static_cast<int>(std::max<qsizetype>(FInputs.TanGakkyu.size(), FSchedules.size()));
  FClassTasks.assign(rows, {});
  for (int t = 0; t < static_cast<int>(FTasks.size()); ++t) {
    const int row = FindClassRow(FTasks[t].ClassName);
    // FTaskClassRows stays parallel to FTasks. Unmatched tasks keep -1 and stay out of every class
    // list.
    FTaskClassRows.push_back(row);
    if (row >= 0 && row < rows) FClassTasks[row].push_back(t);
  }
  BuildRenCoverage();
  BuildTeacherTable();
  BuildWeeklyLoads();
}

void TPlacementModel::BuildSchedules() {
  for (const QString& row : FInputs.zrmTan) {
    FSchedules.push_back(ClassScheduleOf(row));
    FScheduleCells.push_back(SplitCells(FSchedules.back().Slots));
  }
  for (const QString& label : FInputs.TanGakkyu) FLabelKeys << ClassKey(label);
}

int TPlacementModel::FindClassRow(const QString& className) const {
  const QString key = ClassKey(className);
  if (key.isEmpty()) return -1;
  int row = MatchLabel(FLabelKeys, key);
  // Retries with the other notation of the class name, so 1-1 finds a label written 1-A.
  if (row < 0) row = MatchLabel(FLabelKeys, OtherNotationClassName(key).toCaseFolded());
  // A label hit counts only if a schedule exists at that row. Otherwise the schedules are searched
  // by exact normalised name.
  if (row >= 0 && row < static_cast<int>(FSchedules.size())) return row;
  for (int i = 0; i < static_cast<int>(FSchedules.size()); ++i)
    if (ClassKey(FSchedules[i].ClassName) == key) return i;
  return -1;
}

void TPlacementModel::BuildRenCoverage() {
  const int rows = static_cast<int>(FClassTasks.size());
  FRenCoverage.assign(rows, {});
  FPracticalRenCoverage.assign(rows, {});
  FClassRenMasks = QStringList(rows, kBlankRow);
  for (int i = 0; i < FInputs.Ren.size(); ++i) {
    const QString& line = FInputs.Ren.at(i);
    // Adds one Ren row per Ren line, even when the line covers no class. A missing zrmRen row
    // hands an empty string to Row34.
    FRenRows.push_back({RenNeed(line), Row34(FInputs.zrmRen.value(i))});
    const bool practical = IsPracticalLikeSubject(RenSubject(line));
    std::vector<int> covered;
    for (const QString& cls : RenClassNames(line)) {
      const int row = FindClassRow(cls);
      // Skips a class named twice on one line, so each line is listed at most once per class.
      if (row < 0 || row >= rows || std::find(covered.begin(), covered.end(), row) != covered.end())
        continue;
      covered.push_back(row);
      FRenCoverage[row].push_back(i);
      if (practical) FPracticalRenCoverage[row].push_back(i);
      for (int k = 0; k < kSlots; ++k)
        if (IsPlacedRenChar(FRenRows.back().Slots.at(k))) FClassRenMasks[row][k] = u'X';
    }
  }
}

void TPlacementModel::BuildTeacherTable() {
  for (const TTanTask& task : FTasks) FTeachers.Add(task.TeacherName);
  for (int i = 0; i < static_cast<int>(FRenRows.size()); ++i) {
    const QStringList teachers = RenTeacherNames(FInputs.Ren.at(i));
    for (int k = 0; k < kSlots; ++k) {
      if (!IsPlacedRenChar(FRenRows[i].Slots.at(k))) continue;
      // Ren teachers enter the table only through placed slots, so a Ren line with no placed slot
      // adds none of its teachers. Slots are passed 1-based.
      for (const QString& teacher : teachers) FTeachers.SetBusy(FTeachers.Add(teacher), k + 1);
    }
  }
  for (const TTanTask& task : FTasks) FTaskTeachers.push_back(FTeachers.IndexOf(task.TeacherName));
  for (int row = 0; row < static_cast<int>(FScheduleCells.size()); ++row) {
    const QStringList& cells = FScheduleCells[row];
    for (int k = 0; k < kSlots; ++k) {
      if (IsEmptyCell(cells.at(k))) continue;
      // Each filled cell marks at most one teacher busy: the teacher of the first
      // non-team-teaching task of the class whose subject the cell matches.
      for (int t : TasksOfClass(row)) {
        if (IsTeamTeachingTask(FTasks[t]) || !CellMatchesSubject(cells.at(k), FTasks[t].SubjectKey))
          continue;
        FTeachers.SetBusy(FTaskTeachers[t], k + 1);
        break;
      }
    }
  }
  FTeachers.LoadForbiddenRows(FInputs.zrmKin);
  for (int i = 0; i < FTeachers.Count(); ++i) {
    // Starts from the closed slots, then adds the teacher's forbidden periods and kin marks.
    QString row = FClosedMask;
    for (int k = 0; k < kSlots; ++k)
      if (FTeachers.ForbiddenRow(i).at(k) == u'X' || IsKinMark(FTeachers.KinRow(i).at(k)))
        row[k] = u'X';
    FUnavailableRows << row;
  }
}

void TPlacementModel::BuildWeeklyLoads() {
  FWeeklyLoads.assign(FTeachers.Count(), 0);
  for (int t = 0; t < static_cast<int>(FTasks.size()); ++t)
    if (FTaskTeachers[t] >= 0) FWeeklyLoads[FTaskTeachers[t]] += FTasks[t].NeedCount;
  for (const QString& line : FInputs.Ren) {
    // Each Ren line adds its periods once per listed teacher. Example: a 2-period line that lists
    // one teacher twice, in different case, adds 2 to that teacher once. Teachers missing from the
    // table are skipped.
    const int periods = ReadCount(line);
    QStringList counted;
    for (const QString& teacher : RenTeacherNames(line)) {
      const int index = FTeachers.IndexOf(teacher);
      if (index < 0 || counted.contains(teacher, Qt::CaseInsensitive)) continue;
      counted << teacher;
      FWeeklyLoads[index] += periods;
    }
  }
}

const std::vector<int>& TPlacementModel::TasksOfClass(int classRow) const {
  return classRow >= 0 && classRow < static_cast<int>(FClassTasks.size()) ? FClassTasks[classRow]
                                                                          : kNoRows;
}

const QStringList& TPlacementModel::ClassCells(int classRow) const {
  return classRow >= 0 && classRow < static_cast<int>(FScheduleCells.size())
             ? FScheduleCells[classRow]
             : kNoCells;
}

// Prefers the TanGakkyu label, then the schedule's own name. An unknown row gives an empty string.
const QString& TPlacementModel::ClassLabel(int classRow) const {
  if (classRow >= 0 && classRow < FInputs.TanGakkyu.size()) return FInputs.TanGakkyu.at(classRow);
  if (classRow >= 0 && classRow < static_cast<int>(FSchedules.size()))
    return FSchedules[classRow].ClassName;
  static const QString none;
  return none;
}

const QString& TPlacementModel::ClassRenMask(int classRow) const {
  return classRow >= 0 && classRow < FClassRenMasks.size() ? FClassRenMasks.at(classRow)
                                                           : kBlankRow;
}

const std::vector<int>& TPlacementModel::RenLinesCovering(int classRow) const {
  return classRow >= 0 && classRow < static_cast<int>(FRenCoverage.size()) ? FRenCoverage[classRow]
                                                                           : kNoRows;
}

const std::vector<int>& TPlacementModel::PracticalRenLinesCovering(int classRow) const {
  return classRow >= 0 && classRow < static_cast<int>(FPracticalRenCoverage.size())
             ? FPracticalRenCoverage[classRow]
             : kNoRows;
}

bool TPlacementModel::IsPlaceableSlot(int classRow, int slot) const {
  if (slot < 1 || slot > kSlots) return false;
  return FClosedMask.at(slot - 1) != u'X' && ClassRenMask(classRow).at(slot - 1) != u'X';
}

int TPlacementModel::PlacedCount(int taskIndex) const {
  const QString& key = FTasks.at(taskIndex).SubjectKey;
  const QStringList& cells = ClassCells(FTaskClassRows.at(taskIndex));
  return static_cast<int>(std::count_if(cells.begin(), cells.end(), [&key](const QString& cell) {
    return CellMatchesSubject(cell, key);
  }));
}

// Example: need 4 with 3 matching cells gives 1, and with 5 matching cells gives 0. A surplus in
// one task therefore never offsets another task's shortfall in RunShortfall.
int TPlacementModel::Shortfall(int taskIndex) const {
  const TTanTask& task = FTasks.at(taskIndex);
  if (task.SubjectKey.isEmpty() || task.TeacherName.isEmpty() || task.ClassName.isEmpty() ||
      task.NeedCount <= 0 || FTaskClassRows.at(taskIndex) < 0)
    return 0;
  return std::max(0, task.NeedCount - PlacedCount(taskIndex));
}

int TPlacementModel::RunShortfall() const {
  int sum = 0;
  for (int t = 0; t < static_cast<int>(FTasks.size()); ++t) sum += Shortfall(t);
  return sum;
}

int TPlacementModel::TeacherWeeklyLoad(const QString& teacherName) const {
  return TeacherWeeklyLoad(FTeachers.IndexOf(teacherName));
}

// An unknown teacher index falls back to the closed mask, so only closed slots count as
// unavailable.
const QString& TPlacementModel::TeacherUnavailableRow(int teacherIndex) const {
  return teacherIndex >= 0 && teacherIndex < FUnavailableRows.size()
             ? FUnavailableRows.at(teacherIndex)
             : FClosedMask;
}

int TPlacementModel::TeacherWeeklyLoad(int teacherIndex) const {
  return teacherIndex >= 0 && teacherIndex < static_cast<int>(FWeeklyLoads.size())
             ? FWeeklyLoads[teacherIndex]
             : 0;
}
