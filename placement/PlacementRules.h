#pragma once
// The school's placement rules for one single lesson in one slot of its class, applied in a
// fixed order; the first rule that fails names the result. Rules up to PracticalRequiredPerDay
// are hard, the rest soft (left out with SkipSoftRules).

#include <QString>
#include <QStringList>
#include <array>

#include "placement/PlacementModel.h"

enum class TRejectCode {
  Ok,
  OutOfRange,
  NoTeacher,
  Occupied,
  GlobalForbidden,
  RenBlocked,
  TeacherForbidden,
  TeacherBusy,
  CoreSameDay,
  SamePeriod,
  AfternoonLimit,
  PracticalConsecutive,
  PracticalPerDayLimit,
  PracticalRequiredPerDay,
  HealthPEConflict,
  MorningFree,
  FullDay,
  DerivedFamily,
  ScienceGradeSlot,
};

// "Ok", "OutOfRange", … as the reports print them.
QString RejectCodeName(TRejectCode code);
bool IsSoftRejectCode(TRejectCode code);

// The run statistics: 14 reject counters (0..13), then the shortfall figures (14, 15).
inline constexpr int kRejectCounterCount = 14;
inline constexpr int kShortfallInitCounter = 14;
inline constexpr int kShortfallBestCounter = 15;
inline constexpr int kRunStatisticCount = 16;
// Counter of a reject code, -1 for the codes that have none.
int RejectCounterIndex(TRejectCode code);
// Report key of counter 0..13 ("MorningFree", "TeacherFullDay", …; 7 is "TeacherDaySpread").
QString RejectCounterKey(int counter);

// The full-day test: would a lesson in slot leave the teacher's day completely full, or the
// free periods of a heavily loaded teacher badly spread? unavailableRow marks ("X") the periods
// the teacher can never teach; they are not counted as available in the capacity and spread
// steps (a blank row counts every period of a day as available).
bool FailsFullDayTest(const QString& busyRow, int slot, int load,
                      const QString& unavailableRow = QString());

// Why the task's lesson may not stand in slot of its class: cells are the class's 34 cells,
// classRow its row, teacherIndex the task's teacher in the model's teacher table.
TRejectCode ExplainSingleRejectCode(const TPlacementModel& model, const QStringList& cells,
                                    int slot, int classRow, int teacherIndex, const TTanTask& task,
                                    bool SkipSoftRules);
QString ExplainSingleReject(const TPlacementModel& model, const QStringList& cells, int slot,
                            int classRow, int teacherIndex, const TTanTask& task,
                            bool SkipSoftRules);
