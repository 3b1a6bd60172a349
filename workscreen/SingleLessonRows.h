#pragma once
// The task rows of the single-lesson grid (StringGridT1) for one class, computed from the
// work-screen model in the three layers the grid shows: where the task's teacher is busy or
// forbidden, "#" where the class has the task's subject, and the team-teaching marks.
//
// A stand-in for the report's single-lesson view dump until the single-lesson page exists: that
// page will own StringGridT1, and ComputeSingleLessonRows should then give way to its rows.

#include <QString>
#include <QStringList>
#include <vector>

class TWorkScreenModel;

struct TSingleLessonRow {
  QString Subject;  // the task's subject; a team-teaching subject keeps its "T…TT"
  QString Teacher;
  QString ClassName;  // the class field of the task line
  bool TeamTeaching = false;
  QString Label;      // column 0: subject (short name of the teacher)
  QString Count;      // column 1: periods a week and " ", "-" (fewer placed) or "+" (more)
  QStringList Slots;  // the 34 slot cells
};

struct TSingleLessonRows {
  QString ClassLabel;                  // cell (0,0): the selected class
  int ClassIndex = -1;                 // its row among the class timetables, -1 when it has none
  std::vector<TSingleLessonRow> Rows;  // grid row r (r >= 3) shows Rows[r - 3]
  int GridRowCount() const { return static_cast<int>(Rows.size()) + 3; }
};

// The rows for a class label from the model as it stands: its `Tan` lines, TeacherSlotMap,
// the class timetable grid and zrmTanTT (RebuildSlotMaps must be current).
TSingleLessonRows ComputeSingleLessonRows(const TWorkScreenModel& model, const QString& classLabel);
