#pragma once
// Writing the rows of the timetable lists in tests: blank runs, 34-character rows with marks,
// single-lesson rows with texts at given slots.

#include <QStringList>
#include <initializer_list>
#include <utility>

#include "core/SchoolData.h"

inline QString Blank(int n) {
  return QString(n, u' ');
}

// A 34-character row with the given characters at the given slots.
inline QString RowWith(std::initializer_list<std::pair<int, QChar>> marks) {
  QString row = Blank(kSlots);
  for (const auto& [slot, c] : marks) row[slot - 1] = c;
  return row;
}

// The cell part of a single-lesson row: 34 cells each followed by "|".
inline QString Cells(std::initializer_list<std::pair<int, QString>> cells) {
  QStringList list(kSlots);
  for (const auto& [slot, text] : cells) list[slot - 1] = text;
  return list.join(u'|') + u'|';
}

// The 34 trimmed cell texts of a single-lesson row.
inline QStringList CellsOf(const QString& entry) {
  QStringList cells = entry.mid(entry.indexOf(u'\t') + 1).split(u'|').mid(0, kSlots);
  for (QString& c : cells) c = c.trimmed();
  while (cells.size() < kSlots) cells << QString();
  return cells;
}
