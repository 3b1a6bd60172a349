// RebuildSlotMaps: who is busy when (TeacherSlotMap) and which subject each class has in each
// slot (ClassSlotSubjects), from the grids as they stand.

#include <QHash>

#include "core/Zrmsub.h"
#include "placement/PlacementText.h"
#include "solverbridge/SolverLineFields.h"
#include "workscreen/WorkScreenModel.h"

namespace {

// A slot taken twice shows "~".
void Occupy(QString& row, int slot, QChar c) {
  // The slot is 1-based and the row holds one character per slot. A blank cell takes the
  // character, and any second write turns the cell into "~", even one with the same character:
  // writing '3' twice at slot 5 gives ' ' → '3' → '~'.
  QChar& cell = row[slot - 1];
  cell = cell == u' ' ? c : QChar(u'~');
}

}  // namespace

// Returns a 1-based index into SubjectList, or 0 for an empty or unmatched text. It tries three
// passes in order and the first hit wins: the whole text without its TT suffix, then the first two
// characters, then a subject that starts with the text. So an exact name found at index 9 beats a
// two-character match at index 2.
int TWorkScreenModel::SubjectNumber(const QString& cellText) const {
  const QString text = ZTrim(cellText);
  if (text.isEmpty()) return 0;
  const QStringList& subjects = FSchool.SubjectList;
  const QString base = StripTT(text);
  for (int i = 0; i < subjects.size(); ++i)
    if (SameTrimmed(subjects[i], base)) return i + 1;
  for (int i = 0; i < subjects.size(); ++i)
    if (SameText(ZTrim(subjects[i]).left(2), text.left(2))) return i + 1;
  for (int i = 0; i < subjects.size(); ++i)
    if (ZTrim(subjects[i]).startsWith(text, Qt::CaseInsensitive)) return i + 1;
  return 0;
}

// Reads the hash that IndexTeachers fills, so IndexTeachers must have run since TeacherList last
// changed; -1 for an unknown name.
int TWorkScreenModel::TeacherIndex(const QString& name) const {
  return FTeacherIndex.value(ZTrim(name).toCaseFolded(), -1);
}

void TWorkScreenModel::IndexTeachers() {
  // FindTeacherIndex for every requirement line would scan the whole list each time; the first
  // entry of a name wins, as it does there.
  FTeacherIndex.clear();
  const QStringList& teachers = FSchool.TeacherList;
  // Walks the list from the end, so an earlier entry overwrites a later one with the same key.
  // Names at 2 and 7 both end up as index 2.
  for (int i = teachers.size() - 1; i >= 0; --i) {
    const QString key = ZTrim(TeacherKey(teachers[i]));
    if (!key.isEmpty()) FTeacherIndex.insert(key.toCaseFolded(), i);
  }
}

void TWorkScreenModel::MapConsecutiveLessons() {
  // Ren row r is grid row r + 2, and the loop stops at the shorter of Ren and the grid. Each
  // teacher in an "&"-joined field is marked. Teachers beyond the capped TeacherSlotMap are
  // skipped.
  for (int r = 0; r < Ren.size() && r < RenRows(); ++r) {
    for (const QString& name : LineTeacherField(Ren[r]).split(u'&')) {
      const int t = TeacherIndex(name);
      if (t < 0 || t >= TeacherSlotMap.size()) continue;
      for (int slot = 1; slot <= kSlots; ++slot) {
        const QString cell = StringGridR1.Cells(ColumnOfSlot(slot), r + 2);
        // Only cells that start with a placed consecutive-lesson character count, and that
        // character goes into the teacher's row.
        if (!cell.isEmpty() && IsPlacedRenChar(cell.at(0)))
          Occupy(TeacherSlotMap[t], slot, cell.at(0));
      }
    }
  }
}

void TWorkScreenModel::MapSingleLessons() {
  // The compared part of every class cell, once.
  QList<QStringList> cellKeys(ClassRows());
  // Each class cell's match key is computed once, rather than once for every `Tan` line of the
  // class.
  for (int c = 0; c < ClassRows(); ++c)
    for (int slot = 1; slot <= kSlots; ++slot)
      cellKeys[c] << CellMatchKey(StringGridT.Cells(ColumnOfSlot(slot), c + 2));
  for (const QString& line : Tan) {
    const QStringList f = TabFields(line);
    // Needs subject, teacher and class fields (1 to 3). Team-teaching lines are left out because
    // their slots do not come from the class cells.
    if (f.size() < 4 || EndsWithTT(f[1])) continue;
    const int t = TeacherIndex(f[2]);
    const int c = ClassIndexOfLabel(f[3]);
    if (t < 0 || t >= TeacherSlotMap.size() || c < 0) continue;
    // The teacher's busy slot shows the first character of the class field.
    const QChar grade = ZTrim(f[3]).at(0);
    const TSubjectCellMatcher subject(StripRTPrefix(f[1]));
    if (subject.IsTT()) continue;  // a TT subject never matches plainly
    for (int slot = 1; slot <= kSlots; ++slot)
      if (subject.Matches(cellKeys[c][slot - 1])) Occupy(TeacherSlotMap[t], slot, grade);
  }
}

void TWorkScreenModel::MapClassSubjects() {
  // The same few subject texts fill the whole timetable: number each text once.
  QHash<QString, int> numbers;
  for (int c = 0; c < ClassSlotSubjects.size(); ++c) {
    for (int slot = 1; slot <= kSlots; ++slot) {
      const QString cell = StringGridT.Cells(ColumnOfSlot(slot), c + 2);
      auto known = numbers.constFind(cell);
      // insert returns an iterator to the new entry, so *known works whether the text was new or
      // cached.
      if (known == numbers.cend()) known = numbers.insert(cell, SubjectNumber(cell));
      ClassSlotSubjects[c][slot - 1] = *known;
    }
  }

  // Consecutive lessons write their subject number over each class they name. A slot that already
  // holds a different nonzero number becomes kSubjectClash: single-lesson 3 plus consecutive 5
  // gives a clash, while 3 plus 3 stays 3.
  for (int r = 0; r < Ren.size() && r < RenRows(); ++r) {
    const int number = SubjectNumber(StripRTPrefix(TabFields(Ren[r]).value(1)));
    for (const QString& className : RenLineClasses(Ren[r])) {
      int c = 0;
      while (c < ClassSlotSubjects.size() && !SameTrimmed(TanGakkyu.value(c), className)) ++c;
      if (c >= ClassSlotSubjects.size()) continue;
      for (int slot = 1; slot <= kSlots; ++slot) {
        const QString cell = StringGridR1.Cells(ColumnOfSlot(slot), r + 2);
        if (cell.isEmpty() || !IsPlacedRenChar(cell.at(0))) continue;
        quint8& held = ClassSlotSubjects[c][slot - 1];
        held = held != 0 && held != number ? kSubjectClash : number;
      }
    }
  }
}

// IndexTeachers must come before the Map steps, because they look teachers up by name. Each
// teacher row starts from the first characters of the forbidden grid, so a lesson on a forbidden
// slot turns into "~".
void TWorkScreenModel::RebuildSlotMaps() {
  SeedTTFromOldData();
  IndexTeachers();
  const int teachers = std::min(TeacherRows(), kMaxSlotMapRows);
  TeacherSlotMap.clear();
  for (int t = 0; t < teachers; ++t) {
    QString row;
    for (int slot = 1; slot <= kSlots; ++slot)
      row += StringGridK.Cells(ColumnOfSlot(slot), t + 2).isEmpty()
                 ? QChar(u' ')
                 : StringGridK.Cells(ColumnOfSlot(slot), t + 2).at(0);
    TeacherSlotMap << row;
  }
  // Sized to the class rows, capped like the teacher map, and each entry reset to {} before the
  // grids are mapped into it.
  ClassSlotSubjects.fill({}, std::min(ClassRows(), kMaxSlotMapRows));
  MapConsecutiveLessons();
  MapSingleLessons();
  MapClassSubjects();
}
