#pragma once
// Small helpers shared by the assignment-store tests: a school of a given shape and compact text
// pictures of a store's state, so cases can be written as tables.

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <ostream>

#include "assignments/ZrmAssignmentModel.h"
#include "core/SchoolData.h"

// A school whose grade g (1-based) has counts[g - 1] classes; Saturday is closed as usual.
inline TSchoolData MakeSchool(std::initializer_list<int> counts, int notation = 0) {
  TSchoolData school;
  int grade = 1;
  for (int c : counts) school.ClassCounts[grade++] = c;
  school.ClassNotation = notation;
  return school;
}

// The lines the store writes for an empty MochiList, joined by "\n".
inline QString SavedLines(TAssignmentStore& store) {
  QStringList mochi;
  store.SaveToMochi(mochi);
  return mochi.join(u'\n');
}

// Team-teaching requirements as "row:class:subject:primary>second:periods", joined by ", ".
inline QString TTSummary(const TAssignmentStore& store) {
  QStringList parts;
  for (const TTRequirement& t : store.TTRequirements())
    parts << QStringLiteral("%1:%2:%3:%4>%5:%6")
                 .arg(t.RowNumber)
                 .arg(t.ClassName, t.SubjectName, t.PrimaryTeacherName, t.TTTeacherName)
                 .arg(t.PeriodsPerWeek);
  return parts.join(QStringLiteral(", "));
}

inline QStringList L(std::initializer_list<const char*> lines) {
  QStringList list;
  for (const char* line : lines) list << QString::fromUtf8(line);
  return list;
}

// gtest prints QStrings as UTF-8.
inline void PrintTo(const QString& s, std::ostream* os) {
  *os << s.toStdString();
}
