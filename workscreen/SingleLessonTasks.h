#pragma once
// The single-lesson tasks of a class as the single-lesson grid (StringGridT1) shows them, and the
// searches its keys make: where a task's teacher is at a slot, which consecutive-lesson row puts
// the teacher there, which teachers share a subject family. Computed from the work-screen model
// alone, so that the page and the report's view dump show the same rows.

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <bitset>
#include <vector>

#include "core/SchoolData.h"
#include "core/Zrmsub.h"
#include "workscreen/Occupancy.h"

class TWorkScreenModel;

struct TSingleLessonRow {
  QString Line;     // the `Tan` line without its tag field (a row of SelectedClassTasks)
  QString Subject;  // after StripRTPrefix; a team-teaching subject keeps its "TT"
  QString Teacher;
  QString ClassName;  // the class field of the task line
  bool TeamTeaching = false;
  int Need = 0;       // periods a week
  int Placed = 0;     // "#" cells, or the class's and teacher's team-teaching slots
  QString Label;      // column 0: subject (short name of the teacher)
  QString Count;      // column 1: periods a week and " ", "-" (fewer placed) or "+" (more)
  QStringList Slots;  // the 34 slot cells
  // Cells drawn blue: a "#" the auto-fill placed, a team-teaching mark it placed.
  std::bitset<kSlots> AutoPlaced;
};

struct TSingleLessonRows {
  QString ClassLabel;                  // cell (0,0): the selected class
  int ClassIndex = -1;                 // its row among the class timetables, -1 when it has none
  std::vector<TSingleLessonRow> Rows;  // grid row r (r >= 3) shows Rows[r - 3]
  int GridRowCount() const { return static_cast<int>(Rows.size()) + 3; }
  // A count shows "+", "-" or "▼": the class has too many or too few lessons of a task.
  bool HasCountMark() const;
};

// Per row and slot, the class in which the row's teacher gives a lesson of the row's subject
// family (-1 for none); what the smart jump falls back on.
using TWhereaboutsTable = std::vector<std::array<int, kSlots>>;

// The `Tan` lines of the model read once, with what the searches need of each. The model's task
// lists, grids and team-teaching rows must stay as they are while it is used.
class TSingleLessonTasks {
 public:
  explicit TSingleLessonTasks(const TWorkScreenModel& model);

  // The rows of a class (RebuildSlotMaps must be current).
  TSingleLessonRows RowsOf(const QString& classLabel) const;
  // The class in which the row's teacher gives the row's subject at the slot: first a line of
  // the same teacher and kind of subject placed there, then a line of the other kind (team
  // teaching for an ordinary task, an ordinary lesson for a team-teaching one). -1 when none.
  int ClassOfTeacherAt(const TSingleLessonRow& row, int slot) const;
  TWhereaboutsTable Whereabouts(const TSingleLessonRows& rows) const;
  // The teachers (TeacherList indices, in list order) named by a `Tan` or `Ren` line with a
  // subject of the subject's family.
  QList<int> FamilyTeachers(const QString& subject) const;
  // The teacher's team-teaching lines for AddTTMarks.
  QList<TTTLine> TTLinesOf(const QString& teacher) const;

 private:
  struct TTask {
    QString Line;
    QString Subject;  // after StripRTPrefix
    QString Teacher;
    QString ClassName;
    bool TT = false;
    int ClassIndex = -1;
    TSubjectCellMatcher Matcher{QString()};
    QString TTRow;  // team teaching: the zrmTanTT row of its class and teacher
  };
  bool PlacedAt(const TTask& task, int slot) const;
  QList<int> TasksOfTeacher(const QString& teacher) const;

  const TWorkScreenModel& FModel;
  std::vector<TTask> FTasks;
  QHash<QString, QList<int>> FByTeacher;  // case-folded teacher name -> task indices
  bool FArts = false;
  QHash<QString, QString> FTTRows;            // zrmTanTT by class and teacher
  QHash<QString, QString> FTTMarks;           // TanTTMarks by class and teacher
  mutable QHash<int, QStringList> FCellKeys;  // class index -> CellMatchKey of its 34 cells
};

// The class whose label equals the text (trimmed, any letter case), else the one its grade digit
// and class number or letter name; -1 for none.
int ClassIndexByLabel(const TWorkScreenModel& model, const QString& label);

// The rows for a class label from the model as it stands (one TSingleLessonTasks::RowsOf).
TSingleLessonRows ComputeSingleLessonRows(const TWorkScreenModel& model, const QString& classLabel);

// Two subjects of one family: the same first character, both 技/家, both 保/体, or (when the
// school has arts: some subject of SubjectList, `Tan` or `Ren` is 芸術 or 艺術 or starts with 芸
// or 艺) both arts, music or fine art.
bool SameSubjectFamily(const QString& a, const QString& b, bool artsInSchool);

// The last consecutive-lesson row (index into `Ren`) that names the teacher and is placed at the
// slot; -1 for none.
int ConsecutiveRowOfTeacherAt(const TWorkScreenModel& model, const QString& teacher, int slot);
