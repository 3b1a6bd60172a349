#pragma once
// The single-lesson tasks of the placement model: one `TTanTask` per `Tan` line, with the
// teacher figures that rank how hard each lesson is to place, and the two records read beside
// them (`TRenRow`, `TClassSchedule`).

#include <QString>
#include <QStringList>
#include <vector>

struct TTanTask {
  QString Subject;      // the extracted subject, trimmed (tells team-teaching variants apart)
  QString SubjectKey;   // its first 4 characters
  QString TeacherName;  // trimmed, blanks and full-width blanks removed
  QString ClassName;    // the first class of the class field
  int NeedCount = 0;
  int Priority = 10;
  int TeacherLoad = 0;
  int TeacherGradeSpan = 0;
  int TeacherConstraintScore = 0;
};

struct TRenRow {
  int NeedCount = 0;  // `RenNeed` of the row's `Ren` line
  QString Slots;      // the 34-character `zrmRen` row
};

struct TClassSchedule {
  QString ClassName;  // text before the first tab of the `zrmTan` row
  QString Slots;      // the rest: 34 cells joined by "|"
};

// A `zrmTan` row as schedule; a row without a tab gives an empty name and empty slots.
TClassSchedule ClassScheduleOf(const QString& zrmTanRow);

// A team-teaching variant ("…TT") never makes its teacher busy.
bool IsTeamTeachingTask(const TTanTask& task);

// Subject of a requirement line: field 2 after a "T"/"R" field, else the first field that is
// practical-like or core, else the first field; a leading "R"/"T" removed. definitions widen
// the 芸術 test (see IsGeijutsuWide).
QString ExtractSubject(const QString& line, const QStringList& definitions);
// Task fields read from one line; the teacher figures are left at 0.
TTanTask TaskFromLine(const QString& line, const QStringList& definitions);

// Number of `zrmKin` slots marked for a teacher (first row whose normalised name matches).
int ForbiddenSlotCount(const QStringList& zrmKin, const QString& teacherName);
// Index of that `zrmKin` row, -1 when there is none.
int FindKinRow(const QStringList& zrmKin, const QString& teacherName);

// Grade prefix of a class name for the grade span: the text before "-" (from the second
// character on), or the whole normalised name.
QString GradePrefix(const QString& className);

// Builds the tasks of the `Tan` lines in line order, fills the teacher figures and scores, and
// orders them as the placement and the diagnosis visit them.
std::vector<TTanTask> BuildTanTasks(const QStringList& tan, const QStringList& zrmKin,
                                    const QStringList& definitions);

// The two orderings (exchange sorts). Exposed for tests: "a before b" with positions in the list.
bool RanksBeforeByLoad(const TTanTask& a, const TTanTask& b);
bool CoreRanksBefore(const TTanTask& a, int posA, const TTanTask& b, int posB, bool multiGradeA,
                     bool multiGradeB);
