/*
 * Keeps five parallel string lists indexed by teacher: name, case-folded key, busy row, forbidden
 * row and kin row. Every row is kSlots characters, blank at the start. Add appends to all five
 * lists together so the indices stay aligned. SetBusy marks single slots, and LoadForbiddenRows
 * rebuilds the forbidden and kin rows from zrmKin.
 */
#include "placement/TeacherTable.h"

#include "core/SchoolData.h"
#include "core/Zrmsub.h"
#include "placement/PlacementText.h"

namespace {

// A row of kSlots spaces; marked slots become "X".
const QString kBlankRow(kSlots, u' ');

}  // namespace

int TTeacherTable::IndexOf(const QString& teacherName) const {
  const QString key = NormalizeTeacherName(teacherName).toCaseFolded();
  return key.isEmpty() ? -1 : static_cast<int>(FKeys.indexOf(key));
}

int TTeacherTable::Add(const QString& teacherName) {
  const QString name = NormalizeTeacherName(teacherName);
  if (name.isEmpty()) return -1;
  const int existing = IndexOf(name);
  // A name that differs only in letter case returns the existing index, and the first spelling is
  // kept.
  if (existing >= 0) return existing;
  FNames << name;
  FKeys << name.toCaseFolded();
  FBusy << kBlankRow;
  FForbidden << kBlankRow;
  FKinRows << kBlankRow;
  return Count() - 1;
}

void TTeacherTable::SetBusy(int index, int slot) {
  // Slots are 1-based, so slot 1 marks character 0. Out-of-range indexes or slots change nothing.
  if (index < 0 || index >= Count() || slot < 1 || slot > kSlots) return;
  FBusy[index][slot - 1] = u'X';
}

void TTeacherTable::LoadForbiddenRows(const QStringList& zrmKin) {
  for (int i = 0; i < Count(); ++i) {
    const int row = FindKinRow(zrmKin, FNames.at(i));
    if (row < 0) {
      // Both rows are reset even without a match, so reloading clears marks from an earlier load.
      FKinRows[i] = FForbidden[i] = kBlankRow;
      continue;
    }
    FKinRows[i] = Row34(DropThroughFirstTab(zrmKin.at(row)));
    QString forbidden = kBlankRow;
    for (int k = 0; k < kSlots; ++k)
      if (IsKinMark(FKinRows[i].at(k))) forbidden[k] = u'X';
    FForbidden[i] = forbidden;
  }
}
