#pragma once
// A realistic Japanese lower-secondary school of any size from 1 to 12 classes per grade, for the
// sample file and for benchmarks: the usual curriculum of 29 periods a week on 29 fillable periods
// (Saturday closed, Wednesday period 6 without lessons), PE for two classes at once by two
// teachers and 技家 as linked double periods, team teaching in 数学 and 英語, forbidden periods
// for several teachers, and 学活, 道徳 and 総合 placed by hand in every class. The same shape
// always gives the same school.

#include <QString>
#include <QStringList>

#include "core/SchoolData.h"

struct TSampleSchoolShape {
  int Grades = 3;           // 1..6; the curriculum repeats the grade-3 column beyond grade 3
  int ClassesPerGrade = 4;  // 1..12
  int TeacherCount = 0;     // 0: the usual staffing for the size; at most 101
  // Places one 技家 double period of the last grade by hand ("K"), as a teacher would before
  // running the auto-fill.
  bool HandPlacedLinkedLesson = true;
};

// The school with its requirement lines ordered as the work screen orders them
// (OrderMochiBySubject), so that its linked rows line up with them.
TSchoolData GenerateSampleSchool(const TSampleSchoolShape& shape);

// A worked week without a solver, to look at and to time: every open period of every class takes
// the class's own single lessons in turn, spread over the week by a fixed stride. Teachers may be
// booked twice; it is not a valid timetable.
void FillOpenPeriods(TSchoolData& school);

// The lines of the curriculum's subject-definition file: a comment, then "国語1<TAB>4" and so on.
QStringList SampleSubjectDefinitionLines(int grades = 3);

// The usual number of teachers of a school with that many classes per grade (25 for 3 x 4).
int UsualTeacherCount(int grades, int classesPerGrade);
// The fewest teachers the curriculum can be given with (one per subject, two for PE).
int MinimumTeacherCount();
