/*
 * Decides whether one lesson of a task may go into one slot of a class's cells and, if not, which
 * rule rejects it. ExplainSingleRejectCode runs fixed guards, then builds a TSlotCheck and asks
 * its rules in order, returning the first one that fails; the rules after the SkipSoftRules point
 * can be left out. TSlotCheck reads the placement model and caches the subject key of each slot
 * and the day's practical count, so rules that ask the same thing pay only once. The two tables
 * here map codes to report names and to reject counter slots. FailsFullDayTest holds the teacher
 * full-day check as a standalone function.
 */
#include "placement/PlacementRules.h"

#include <optional>
#include <ranges>

#include "core/SchoolData.h"
#include "core/Zrmsub.h"
#include "placement/PlacementText.h"
#include "placement/SubjectClassification.h"

QString RejectCodeName(TRejectCode code) {
  switch (code) {
    case TRejectCode::Ok:
      return QStringLiteral("Ok");
    case TRejectCode::OutOfRange:
      return QStringLiteral("OutOfRange");
    case TRejectCode::NoTeacher:
      return QStringLiteral("NoTeacher");
    case TRejectCode::Occupied:
      return QStringLiteral("Occupied");
    case TRejectCode::GlobalForbidden:
      return QStringLiteral("GlobalForbidden");
    case TRejectCode::RenBlocked:
      return QStringLiteral("RenBlocked");
    case TRejectCode::TeacherForbidden:
      return QStringLiteral("TeacherForbidden");
    case TRejectCode::TeacherBusy:
      return QStringLiteral("TeacherBusy");
    case TRejectCode::CoreSameDay:
      return QStringLiteral("CoreSameDay");
    case TRejectCode::SamePeriod:
      return QStringLiteral("SamePeriod");
    case TRejectCode::AfternoonLimit:
      return QStringLiteral("AfternoonLimit");
    case TRejectCode::PracticalConsecutive:
      return QStringLiteral("PracticalConsecutive");
    case TRejectCode::PracticalPerDayLimit:
      return QStringLiteral("PracticalPerDayLimit");
    case TRejectCode::PracticalRequiredPerDay:
      return QStringLiteral("PracticalRequiredPerDay");
    case TRejectCode::HealthPEConflict:
      return QStringLiteral("HealthPEConflict");
    case TRejectCode::MorningFree:
      return QStringLiteral("MorningFree");
    case TRejectCode::FullDay:
      return QStringLiteral("FullDay");
    case TRejectCode::DerivedFamily:
      return QStringLiteral("DerivedFamily");
    case TRejectCode::ScienceGradeSlot:
      return QStringLiteral("ScienceGradeSlot");
  }
  // Reached when the code matches none of the cases, and gives an empty name.
  return {};
}

// Compares by the enum's declared order: every code declared from HealthPEConflict onward counts
// as soft.
bool IsSoftRejectCode(TRejectCode code) {
  return code >= TRejectCode::HealthPEConflict;
}

// Gives an index into the RejectCounterKey table. Some names differ there, for example FullDay is
// counted as TeacherFullDay. Codes without a counter give -1, among them Ok, Occupied,
// DerivedFamily and ScienceGradeSlot. No code maps to counter 7.
int RejectCounterIndex(TRejectCode code) {
  switch (code) {
    case TRejectCode::GlobalForbidden:
      return 0;
    case TRejectCode::RenBlocked:
      return 1;
    case TRejectCode::TeacherForbidden:
      return 2;
    case TRejectCode::TeacherBusy:
      return 3;
    case TRejectCode::CoreSameDay:
      return 4;
    case TRejectCode::SamePeriod:
      return 5;
    case TRejectCode::AfternoonLimit:
      return 6;
    case TRejectCode::PracticalConsecutive:
      return 8;
    case TRejectCode::PracticalRequiredPerDay:
      return 9;
    case TRejectCode::PracticalPerDayLimit:
      return 10;
    case TRejectCode::MorningFree:
      return 11;
    case TRejectCode::FullDay:
      return 12;
    case TRejectCode::HealthPEConflict:
      return 13;
    default:
      return -1;
  }
}

QString RejectCounterKey(int counter) {
  static const std::array<const char*, kRejectCounterCount> keys = {
      "GlobalForbidden",      "RenBlocked",
      "TeacherForbidden",     "TeacherBusy",
      "CoreSameDay",          "SamePeriod",
      "AfternoonLimit",       "TeacherDaySpread",
      "PracticalConsecutive", "PracticalRequiredPerDay",
      "PracticalPerDayLimit", "MorningFree",
      "TeacherFullDay",       "HealthPEConflict"};
  return counter >= 0 && counter < kRejectCounterCount ? QString::fromLatin1(keys[counter])
                                                       : QString();
}

// --- full-day test -------------------------------------------------------------------------------

bool FailsFullDayTest(const QString& busyRow, int slot, int load, const QString& unavailableRow) {
  if (slot < 1 || slot > kSlots) return false;
  std::array<bool, kSlots + 1> busy{}, available{};
  for (int s = 1; s <= kSlots; ++s) {
    busy[s] = s <= busyRow.size() && busyRow.at(s - 1) == u'X';
    available[s] = !(s <= unavailableRow.size() && unavailableRow.at(s - 1) == u'X');
  }
  // Periods of a day: available ones, and those among them not busy.
  const auto countDay = [&](int day, int& periods, int& freePeriods) {
    periods = freePeriods = 0;
    for (int period = 1; period <= PeriodsOfDay(day); ++period) {
      const int s = SlotOf(day, period);
      if (!available[s]) continue;
      ++periods;
      if (!busy[s]) ++freePeriods;
    }
  };

  // Capacity is each day's available periods less one, which is the room left if every day keeps
  // one free period. The spread step runs only when the load exceeds it. Example: three days of 6
  // available periods give a capacity of 15, so a load of 16 runs the step.
  if (load > 12) {
    int capacity = 0, periods = 0, freePeriods = 0;
    for (int day = 1; day <= kDays; ++day) {
      countDay(day, periods, freePeriods);
      if (periods > 0) capacity += periods - 1;
    }
    if (capacity < load) {
      // Placing must leave the freePeriods periods spread so that every day keeps one if it can.
      if (busy[slot]) return false;
      busy[slot] = true;
      int days = 0, freeSum = 0;
      bool spare = false, none = false;
      for (int day = 1; day <= kDays; ++day) {
        countDay(day, periods, freePeriods);
        if (periods == 0) continue;
        ++days;
        freeSum += freePeriods;
        spare = spare || freePeriods > 1;
        none = none || freePeriods == 0;
      }
      // The slot is marked busy first, so the counts describe the week after placing. If free
      // periods cannot give every day one (freeSum < days), any day left with more than one free
      // period fails the test. Otherwise failure needs both a day with spare and a day with none.
      // Example: free counts 2,0,1,1,1 over five days sum to 5, which is not below 5, and with
      // both a spare day and an empty day the test fails.
      return freeSum < days ? spare : spare && none;
    }
  }

  // Every period of a day counts here, as the day's full length.
  const auto marked = [&busy](int day) {
    int count = 0;
    for (int period = 1; period <= PeriodsOfDay(day); ++period) count += busy[SlotOf(day, period)];
    return count;
  };
  const int day = DayOfSlot(slot), periods = PeriodsOfDay(day);
  // Only a placement that fills the day's last unmarked period is tested further. Example: on a
  // 6-period day, 5 busy periods go on to the next step, while 4 or 6 pass.
  if (marked(day) >= periods || marked(day) + 1 < periods) return false;
  int freeElsewhere = 0;
  for (int other = 1; other <= kDays; ++other)
    if (other != day) freeElsewhere += std::max(0, PeriodsOfDay(other) - marked(other));
  // A day may be filled only when the load is under 13 and at least two unmarked periods remain on
  // other days. Example: load 10 with 3 free periods elsewhere passes, while load 13 fails
  // regardless.
  return load >= 13 || freeElsewhere < 2;
}

// --- the rules ---------------------------------------------------------------------------------

namespace {

// Slots of the day's periods 1..6 that exist (Saturday has four).
auto DaySlotsOf(int day) {
  // The iota range is half-open, and the min keeps the last day's range from running past slot
  // kSlots.
  return std::views::iota(SlotOf(day, 1), std::min(SlotOf(day, kPeriods), kSlots) + 1);
}

// One evaluation: a task's lesson in one slot. Cell keys and the day's practical count are
// worked out once, when a rule first asks.
class TSlotCheck {
 public:
  // Holds references to the model, cells and task, so a check must not outlive the call that
  // builds it. FKey is held by value.
  TSlotCheck(const TPlacementModel& model, const QStringList& cells, int slot, int classRow,
             int teacherIndex, const TTanTask& task)
      : FModel(model),
        FCells(cells),
        FSlot(slot),
        FDay(DayOfSlot(slot)),
        FPeriod(PeriodOfSlot(slot)),
        FClassRow(classRow),
        FTeacher(teacherIndex),
        FTask(task),
        FKey(task.SubjectKey),
        FCore(IsCoreSubject(FKey)),
        FPractical(IsPracticalSubject(FKey)),
        FAdjacencyGroup(IsAdjacencyGroupSubject(FKey)) {}

  // Blocked by the class's own mask of placed Ren lessons, or by any Ren line covering the class
  // that has a placed character at this slot.
  bool RenBlocked() const {
    if (FModel.ClassRenMask(FClassRow).at(FSlot - 1) == u'X') return true;
    for (int line : FModel.RenLinesCovering(FClassRow))
      if (IsPlacedRenChar(FModel.RenRows()[line].Slots.at(FSlot - 1))) return true;
    return false;
  }

  bool TeacherForbidden() const {
    const TTeacherTable& t = FModel.Teachers();
    return t.ForbiddenRow(FTeacher).at(FSlot - 1) == u'X' ||
           IsKinMark(t.KinRow(FTeacher).at(FSlot - 1));
  }

  bool TeacherBusy() const { return BusyRow().at(FSlot - 1) == u'X'; }

  // Same subject that day (every subject, keys compared exactly).
  bool CoreSameDay() {
    for (int s : DaySlotsOf(FDay))
      if (HasTaskKey(s)) return true;
    return false;
  }

  // The slot's period already holds the subject on two other days.
  bool SamePeriod() {
    int days = 0;
    for (int day = 1; day <= kDays; ++day) {
      const int s = SlotOf(day, FPeriod);
      if (s <= kSlots && HasTaskKey(s)) ++days;
    }
    return days > 1;
  }

  // At most one afternoon lesson of music or art a week, two of any other subject.
  bool AfternoonLimit() {
    if (FPeriod < 5) return false;
    const int limit = IsMusicArtSubject(FKey) ? 1 : 2;
    int count = 0;
    for (int day = 1; day <= kDays; ++day)
      for (int period : {5, 6}) {
        const int s = SlotOf(day, period);
        if (s <= kSlots && HasTaskKey(s)) ++count;
      }
    return count >= limit;
  }

  // PE, tech/home and music/art never stand next to one another (4 and 5 are not neighbours).
  bool PracticalConsecutive() const {
    if (!FAdjacencyGroup) return false;
    const auto isGroupLesson = [this](int s) {
      const QString cell = CellAt(FCells, s);
      return !IsEmptyCell(cell) && IsAdjacencyGroupSubject(CleanCell(cell).left(4));
    };
    if (FPeriod > 1 && FPeriod != 5 && isGroupLesson(FSlot - 1)) return true;
    return FPeriod < kPeriods && FPeriod != 4 && FSlot + 1 <= kSlots && isGroupLesson(FSlot + 1);
  }

  // Refuses a practical lesson when the day already counts three or more, so a day can reach three
  // but not four.
  bool PracticalPerDayLimit() { return FPractical && PracticalCountOfDay() > 2; }

  // A day without a practical lesson must keep room for one.
  bool PracticalRequiredPerDay() {
    if (FPractical || PracticalCountOfDay() != 0) return false;
    int core = 0, empty = 0;
    for (int s : DaySlotsOf(FDay)) {
      const QString cell = CellAt(FCells, s);
      if (IsEmptyCell(cell))
        ++empty;
      else if (IsCoreSubject(CleanCell(cell)))
        ++core;
    }
    return (FCore && core > 3) || empty < 2;
  }

  bool HealthPEConflict() const {
    if (!IsHealthOrPESubject(FKey)) return false;
    for (int s : DaySlotsOf(FDay)) {
      const QString cell = CellAt(FCells, s);
      if (!IsEmptyCell(cell) && IsHealthOrPESubject(CleanCell(cell))) return true;
    }
    return false;
  }

  // A teacher keeps at least one free morning period a day.
  bool MorningFree() const {
    if (FPeriod > 4) return false;
    int busy = 0;
    for (int period = 1; period <= 4; ++period)
      if (BusyRow().at(SlotOf(FDay, period) - 1) == u'X') ++busy;
    return busy > 2;
  }

  // Periods the teacher can never teach (closed or forbidden) are not counted as available in
  // the capacity and spread steps of the full-day test, so a teacher with many forbidden periods
  // is judged on the days and periods really left to them.
  bool FullDay() const {
    return FailsFullDayTest(BusyRow(), FSlot, FModel.TeacherWeeklyLoad(FTeacher),
                            FModel.TeacherUnavailableRow(FTeacher));
  }

  // Two different subjects of one family (数学 and 数学A) on one day.
  bool DerivedFamily() {
    if (FKey.isEmpty()) return false;
    for (int s : DaySlotsOf(FDay)) {
      const std::optional<QString>& key = KeyAt(s);
      if (key && !key->isEmpty() && key->at(0) == FKey.at(0) && *key != FKey) return true;
    }
    return false;
  }

  // Science rooms are shared by a grade: another class of the grade having science in this slot
  // with another teacher blocks it.
  bool ScienceGradeSlot() const {
    if (!FModel.RunInProgress() || !IsScienceSubject(FKey)) return false;
    QString label = FModel.ClassLabel(FClassRow);
    if (label.isEmpty()) label = FTask.ClassName;
    const QChar grade = ZTrim(label).isEmpty() ? QChar() : ZTrim(label).at(0);
    if (!grade.isDigit()) return false;
    const int rows = static_cast<int>(FModel.ClassSchedules().size());
    for (int row = 0; row < rows; ++row) {
      const QString other = ZTrim(FModel.ClassLabel(row));
      if (row == FClassRow || other.isEmpty() || other.at(0) != grade) continue;
      const QString cell = CellAt(FModel.ClassCells(row), FSlot);
      if (IsEmptyCell(cell) || !IsScienceSubject(CleanCell(cell))) continue;
      const QString teacher = TeacherOfLesson(row, cell);
      if (!teacher.isEmpty() && !SameText(teacher, FTask.TeacherName)) return true;
    }
    return false;
  }

 private:
  const QString& BusyRow() const { return FModel.Teachers().BusyRow(FTeacher); }

  // Subject key of a non-empty cell; nothing for an empty one.
  const std::optional<QString>& KeyAt(int s) {
    if (!FKeyKnown[s - 1]) {
      FKeyKnown[s - 1] = true;
      const QString cell = CellAt(FCells, s);
      if (!IsEmptyCell(cell)) FKeys[s - 1] = SubjectKey(cell);
    }
    return FKeys[s - 1];
  }

  bool HasTaskKey(int s) {
    const std::optional<QString>& key = KeyAt(s);
    return key && !FKey.isEmpty() && *key == FKey;
  }

  // Practical lessons of the day plus the day's slots taken by practical consecutive lessons.
  int PracticalCountOfDay() {
    if (FPracticalCount) return *FPracticalCount;
    int count = 0;
    for (int s : DaySlotsOf(FDay)) {
      if (IsPracticalLesson(CellAt(FCells, s))) ++count;
      for (int line : FModel.PracticalRenLinesCovering(FClassRow))
        if (IsPlacedRenChar(FModel.RenRows()[line].Slots.at(s - 1))) {
          ++count;
          break;
        }
    }
    FPracticalCount = count;
    return count;
  }

  // Uses the same lookup as the teacher table's busy marking: the first non-team-teaching task of
  // the row whose subject matches the cell.
  QString TeacherOfLesson(int classRow, const QString& cell) const {
    for (int t : FModel.TasksOfClass(classRow)) {
      const TTanTask& task = FModel.Tasks()[t];
      if (!IsTeamTeachingTask(task) && CellMatchesSubject(cell, task.SubjectKey))
        return task.TeacherName;
    }
    return {};
  }

  const TPlacementModel& FModel;
  const QStringList& FCells;
  const int FSlot, FDay, FPeriod, FClassRow, FTeacher;
  const TTanTask& FTask;
  const QString FKey;
  const bool FCore, FPractical, FAdjacencyGroup;
  std::array<bool, kSlots> FKeyKnown{};
  std::array<std::optional<QString>, kSlots> FKeys;
  std::optional<int> FPracticalCount;
};

}  // namespace

TRejectCode ExplainSingleRejectCode(const TPlacementModel& model, const QStringList& cells,
                                    int slot, int classRow, int teacherIndex, const TTanTask& task,
                                    bool SkipSoftRules) {
  using R = TRejectCode;
  // These guards come first so that every later index (slot - 1, the teacher's rows) is in range
  // and the slot is known to be empty.
  if (slot < 1 || slot > kSlots) return R::OutOfRange;
  if (teacherIndex < 0 || teacherIndex >= model.Teachers().Count()) return R::NoTeacher;
  if (!IsEmptyCell(CellAt(cells, slot))) return R::Occupied;
  if (model.ClosedMask().at(slot - 1) == u'X') return R::GlobalForbidden;

  TSlotCheck check(model, cells, slot, classRow, teacherIndex, task);
  if (check.RenBlocked()) return R::RenBlocked;
  if (check.TeacherForbidden()) return R::TeacherForbidden;
  if (check.TeacherBusy()) return R::TeacherBusy;
  if (check.CoreSameDay()) return R::CoreSameDay;
  if (check.SamePeriod()) return R::SamePeriod;
  if (check.AfternoonLimit()) return R::AfternoonLimit;
  if (check.PracticalConsecutive()) return R::PracticalConsecutive;
  if (check.PracticalPerDayLimit()) return R::PracticalPerDayLimit;
  if (check.PracticalRequiredPerDay()) return R::PracticalRequiredPerDay;
  // The rules above always apply. Those below are skipped when SkipSoftRules is set.
  if (SkipSoftRules) return R::Ok;

  if (check.HealthPEConflict()) return R::HealthPEConflict;
  if (check.MorningFree()) return R::MorningFree;
  if (check.FullDay()) return R::FullDay;
  if (check.DerivedFamily()) return R::DerivedFamily;
  if (check.ScienceGradeSlot()) return R::ScienceGradeSlot;
  return R::Ok;
}

QString ExplainSingleReject(const TPlacementModel& model, const QStringList& cells, int slot,
                            int classRow, int teacherIndex, const TTanTask& task,
                            bool SkipSoftRules) {
  return RejectCodeName(
      ExplainSingleRejectCode(model, cells, slot, classRow, teacherIndex, task, SkipSoftRules));
}
