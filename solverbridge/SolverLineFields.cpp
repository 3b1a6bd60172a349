/*
 * Reads the subject and classes from the tab fields of `Ren` lines, and converts between slot
 * numbers and the solver's "d<day>p<period>" identifiers.
 */
#include "solverbridge/SolverLineFields.h"

#include "core/SchoolData.h"
#include "core/Zrmsub.h"

bool IsFixedSolverSubject(const QString& subject) {
  return kFixedSolverSubjects.contains(subject);
}

QString RenLineSubject(const QString& renLine) {
  const QStringList f = TabFields(renLine);
  if (f.size() < 2) return QString();
  // For example, "R\tMath\t..." gives "Math", and "Math\t..." gives "Math" as well.
  return ZTrim(ZTrim(f[0]) == u"R" ? f[1] : f[0]);
}

QStringList RenLineClasses(const QString& renLine) {
  const QStringList f = TabFields(renLine);
  if (f.size() < 4) return {};
  QStringList classes;
  for (const QString& part : (ZTrim(f[0]) == u"R" ? f[3] : f[2]).split(u'&')) {
    const QString name = ZTrim(part);
    if (!name.isEmpty()) classes << name;
  }
  return classes;
}

QString SlotIdOfPosition(int position) {
  // The position counts from 0. With kPeriods at 6, position 7 gives day 2 and period 2, so
  // "d2p2".
  return QStringLiteral("d%1p%2").arg(position / kPeriods + 1).arg(position % kPeriods + 1);
}

namespace {

// The value of a text of decimal digits only; -1 for anything else.
int DigitsValue(const QString& text) {
  // At most four digits keep the value well within int.
  if (text.isEmpty() || text.size() > 4) return -1;
  int value = 0;
  for (const QChar c : text) {
    if (c < u'0' || c > u'9') return -1;
    value = value * 10 + (c.unicode() - u'0');
  }
  return value;
}

}  // namespace

int SlotOfSlotId(const QString& id) {
  const QString text = ZTrim(id);
  // "d1p1" is the shortest possible identifier, at four characters.
  if (text.size() <= 3 || !text.startsWith(u'd')) return 0;
  // The search for 'p' starts after index 1, so at least one day digit comes between 'd' and 'p'.
  const int p = text.indexOf(u'p', 2);
  if (p < 0) return 0;
  const int day = DigitsValue(text.mid(1, p - 1));
  const int period = DigitsValue(text.mid(p + 1));
  if (day < 1 || day > kDays || period < 1 || period > kPeriods) return 0;
  const int slot = SlotOf(day, period);
  // Positions past kSlots, such as Saturday's last periods, give 0.
  return slot <= kSlots ? slot : 0;
}
