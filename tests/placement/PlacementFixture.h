#pragma once
// A small school for placement tests: classes with empty rows, requirement lines and placed
// cells added one by one, then built into a TPlacementModel.

#include <QStringList>
#include <ostream>

#include "core/SchoolData.h"
#include "placement/ZarumoAutoFill.h"

// Slots: Monday periods 1..6 are 1..6, Tuesday 7..12, Wednesday 13..18, Thursday 19..24.
constexpr int Mon(int p) {
  return SlotOf(1, p);
}
constexpr int Tue(int p) {
  return SlotOf(2, p);
}
constexpr int Wed(int p) {
  return SlotOf(3, p);
}
constexpr int Thu(int p) {
  return SlotOf(4, p);
}

// Readable texts in test failures.
inline void PrintTo(const QString& s, std::ostream* os) {
  *os << s.toStdString();
}

class TSchoolFixture {
 public:
  explicit TSchoolFixture(const QStringList& classes) {
    in.TanGakkyu = classes;
    for (const QString& cls : classes) in.zrmTan << cls + u'\t' + QString(kSlots, u'|');
    in.ClosedSlotMask = QString(kSlots, u' ');
  }

  TSchoolFixture& Task(const QString& subject, const QString& teacher, const QString& cls,
                       int periods) {
    in.Tan << QStringList{"T", subject, teacher, cls, QString::number(periods)}.join(u'\t');
    return *this;
  }
  // Places text into a class's cell at slot.
  TSchoolFixture& Cell(const QString& cls, int slot, const QString& text) {
    const int row = static_cast<int>(in.TanGakkyu.indexOf(cls));
    QString& entry = in.zrmTan[row];
    const int tab = static_cast<int>(entry.indexOf(u'\t'));
    QStringList cells = entry.mid(tab + 1).split(u'|');
    cells[slot - 1] = text;
    entry = entry.left(tab + 1) + cells.join(u'|');
    return *this;
  }
  // A consecutive-lesson line with its placement row given as (slot, char) pairs.
  TSchoolFixture& Ren(const QString& line, std::initializer_list<std::pair<int, char>> placed) {
    QString row(kSlots, u' ');
    for (const auto& [slot, c] : placed) row[slot - 1] = QLatin1Char(c);
    in.Ren << line;
    in.zrmRen << row;
    return *this;
  }
  TSchoolFixture& Kin(const QString& teacher, std::initializer_list<int> slots,
                      QChar symbol = u'x') {
    QString row(kSlots, u' ');
    for (int slot : slots) row[slot - 1] = symbol;
    in.zrmKin << teacher + u'\t' + row;
    return *this;
  }
  TSchoolFixture& Closed(std::initializer_list<int> slots) {
    for (int slot : slots) in.ClosedSlotMask[slot - 1] = u'X';
    return *this;
  }

  TPlacementModel Build(bool runInProgress = false) const {
    TPlacementModel model(in);
    model.SetRunInProgress(runInProgress);
    return model;
  }

  TPlacementInputs in;
};

// The rule check for the first task of subject/class, in slot, as the diagnosis calls it.
inline QString Explain(const TPlacementModel& model, const QString& subject, const QString& cls,
                       int slot, bool skipSoft = false) {
  const auto& tasks = model.Tasks();
  for (int t = 0; t < static_cast<int>(tasks.size()); ++t) {
    if (tasks[t].SubjectKey != subject || tasks[t].ClassName != cls) continue;
    const int row = model.TaskClassRow(t);
    return ExplainSingleReject(model, model.ClassCells(row), slot, row, model.TaskTeacherIndex(t),
                               tasks[t], skipSoft);
  }
  return QStringLiteral("no such task");
}
