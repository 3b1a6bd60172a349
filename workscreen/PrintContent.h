#pragma once
// What "印刷(&P)" prints, without drawing: the class timetables as the class view shows them, or
// every teacher's week as the whole view shows it, under the stored comment. PrintLayout.h lays
// it out on pages; the work screen and zarumo-cli print share both.

#include <QList>
#include <QString>
#include <array>

#include "core/SchoolData.h"

class TWorkScreen;

enum class TPrintKind { Classes, Teachers };

struct TPrintCell {
  QString Text;
  bool Closed = false;  // a slot without lessons: drawn grey
};

// One week: a class, or a teacher with the periods a week in Count.
struct TPrintWeek {
  QString Title;  // class label, or the teacher's short name
  QString Count;
  std::array<TPrintCell, kSlots> Cells;  // by slot - 1
};

struct TTimetablePrint {
  TPrintKind Kind = TPrintKind::Classes;
  QString Heading;  // the handout comment ("××年度時間割")
  QList<TPrintWeek> Weeks;
};

// The class view's rows, refreshed first. A closed slot shows what was placed there, not the
// closed-slot mark.
TTimetablePrint ClassTimetablesToPrint(TWorkScreen& screen);
// The whole view's rows, refreshed first, under the teachers' short names; a cell reads the
// subject, a blank and the class.
TTimetablePrint TeacherTimetablesToPrint(TWorkScreen& screen);
