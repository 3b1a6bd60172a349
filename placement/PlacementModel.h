#pragma once
// The placement model of one moment of the timetable: tasks, class schedules, the teacher table,
// the class REN masks and the counts built on them. It is built from the work screen's working
// lists and changes none of them; the placement rules read it.

#include <QString>
#include <QStringList>
#include <vector>

#include "placement/TaskModel.h"
#include "placement/TeacherTable.h"

class TSchoolData;

// 34 characters, "X" at every slot that holds no lessons (授業がないコマ).
QString ClosedSlotMask(const TSchoolData& data);

struct TPlacementInputs {
  QStringList Tan;        // single-lesson requirement lines
  QStringList TanGakkyu;  // class labels in class order
  QStringList zrmTan;     // one row per class: label, tab, 34 cells each followed by "|"
  QStringList Ren;        // consecutive-lesson requirement lines
  QStringList zrmRen;     // one 34-character placement row per `Ren` line
  QStringList zrmKin;     // teacher, tab, 34-character forbidden row
  QString ClosedSlotMask;
  QStringList SubjectDefinitions;  // "subject+grade\tperiods" entries of the definition file
};

class TPlacementModel {
 public:
  explicit TPlacementModel(TPlacementInputs inputs);

  const TPlacementInputs& Inputs() const { return FInputs; }
  const std::vector<TTanTask>& Tasks() const { return FTasks; }
  const std::vector<TRenRow>& RenRows() const { return FRenRows; }
  const std::vector<TClassSchedule>& ClassSchedules() const { return FSchedules; }
  const TTeacherTable& Teachers() const { return FTeachers; }
  const QString& ClosedMask() const { return FClosedMask; }

  // Set by a caller that evaluates the rules over a whole run (the diagnosis); the science-room
  // rule looks at the other classes only then.
  bool RunInProgress() const { return FRunInProgress; }
  void SetRunInProgress(bool on) { FRunInProgress = on; }

  // Row of a class in `TanGakkyu` (1-1 and 1-A name the same class), else its row among the
  // class schedules by name; -1 when not found.
  int FindClassRow(const QString& className) const;
  int TaskClassRow(int taskIndex) const { return FTaskClassRows.at(taskIndex); }
  int TaskTeacherIndex(int taskIndex) const { return FTaskTeachers.at(taskIndex); }
  // Indexes of the tasks of a class row, in task order.
  const std::vector<int>& TasksOfClass(int classRow) const;

  // The 34 cells of a class schedule (empty cells beyond the schedules).
  const QStringList& ClassCells(int classRow) const;
  const QString& ClassLabel(int classRow) const;
  // "X" where a placed consecutive lesson of the class lies.
  const QString& ClassRenMask(int classRow) const;
  // `Ren` lines that cover a class, and those among them whose subject is practical-like.
  const std::vector<int>& RenLinesCovering(int classRow) const;
  const std::vector<int>& PracticalRenLinesCovering(int classRow) const;
  // Not closed and not taken by a consecutive lesson of the class.
  bool IsPlaceableSlot(int classRow, int slot) const;

  // Non-empty cells of the task's class matching its subject key.
  int PlacedCount(int taskIndex) const;
  // max(0, need - placed); 0 for a task without subject, teacher, class row or need.
  int Shortfall(int taskIndex) const;
  int RunShortfall() const;
  // Task periods of the teacher plus the periods of every `Ren` line that lists the teacher.
  int TeacherWeeklyLoad(const QString& teacherName) const;
  int TeacherWeeklyLoad(int teacherIndex) const;
  // "X" where the teacher can never teach: closed slots and the teacher's forbidden periods.
  const QString& TeacherUnavailableRow(int teacherIndex) const;

 private:
  void BuildSchedules();
  void BuildRenCoverage();
  void BuildTeacherTable();
  void BuildWeeklyLoads();

  TPlacementInputs FInputs;
  QString FClosedMask;
  bool FRunInProgress = false;
  std::vector<TTanTask> FTasks;
  std::vector<int> FTaskClassRows;
  std::vector<int> FTaskTeachers;
  std::vector<std::vector<int>> FClassTasks;
  std::vector<TRenRow> FRenRows;
  std::vector<TClassSchedule> FSchedules;
  std::vector<QStringList> FScheduleCells;
  QStringList FLabelKeys;  // normalised, case-folded `TanGakkyu` labels
  QStringList FClassRenMasks;
  std::vector<std::vector<int>> FRenCoverage;
  std::vector<std::vector<int>> FPracticalRenCoverage;
  TTeacherTable FTeachers;
  std::vector<int> FWeeklyLoads;
  QStringList FUnavailableRows;
};
