#pragma once
// The few readings of the work screen's lists that the request builder and the response merge
// share: the subject and classes of a `Ren` line, the fixed subjects, slot identifiers.

#include <QString>
#include <QStringList>

// Subjects the solver never places; their lessons stay where they were put by hand.
inline const QStringList kFixedSolverSubjects = {QStringLiteral("学活"), QStringLiteral("道徳"),
                                                 QStringLiteral("総合"), QStringLiteral("選択")};
bool IsFixedSolverSubject(const QString& subject);

// The subject of a `Ren` line: its second tab field when the first is "R", else its first;
// trimmed. Empty for a line of one field.
QString RenLineSubject(const QString& renLine);
// The classes of a `Ren` line: its fourth tab field when the first is "R", else its third, split
// at "&", trimmed, empty parts dropped. None for a line of fewer than four fields.
QStringList RenLineClasses(const QString& renLine);

// "d" + day + "p" + period for slot 1..34 (or position 0..35 of the solver's 6 x 6 week).
QString SlotIdOfPosition(int position);
inline QString SlotIdOfSlot(int slot) {
  return SlotIdOfPosition(slot - 1);
}
// The slot 1..34 of an identifier "d<day>p<period>" with day and period 1..6; 0 for anything
// else, including Saturday periods 5 and 6.
int SlotOfSlotId(const QString& id);
