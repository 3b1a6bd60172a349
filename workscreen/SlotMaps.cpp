// RebuildSlotMaps: who is busy when (TeacherSlotMap) and which subject each class has in each
// slot (ClassSlotSubjects), from the grids as they stand.

#include "core/Zrmsub.h"
#include "placement/PlacementText.h"
#include "solverbridge/SolverLineFields.h"
#include "workscreen/WorkScreenModel.h"

namespace {

// A slot taken twice shows "~".
void Occupy(QString& row, int slot, QChar c) {
  QChar& cell = row[slot - 1];
  cell = cell == u' ' ? c : QChar(u'~');
}

}  // namespace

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

void TWorkScreenModel::MapConsecutiveLessons() {
  for (int r = 0; r < Ren.size() && r < RenRows(); ++r) {
    for (const QString& name : LineTeacherField(Ren[r]).split(u'&')) {
      const int t = FindTeacherIndex(FSchool.TeacherList, name);
      if (t < 0 || t >= TeacherSlotMap.size()) continue;
      for (int slot = 1; slot <= kSlots; ++slot) {
        const QString cell = StringGridR1.Cells(ColumnOfSlot(slot), r + 2);
        if (!cell.isEmpty() && IsPlacedRenChar(cell.at(0)))
          Occupy(TeacherSlotMap[t], slot, cell.at(0));
      }
    }
  }
}

void TWorkScreenModel::MapSingleLessons() {
  for (const QString& line : Tan) {
    const QStringList f = TabFields(line);
    if (f.size() < 4 || EndsWithTT(f[1])) continue;
    const int t = FindTeacherIndex(FSchool.TeacherList, f[2]);
    const int c = ClassIndexOfLabel(f[3]);
    if (t < 0 || t >= TeacherSlotMap.size() || c < 0) continue;
    const QChar grade = ZTrim(f[3]).at(0);
    const QString subject = StripRTPrefix(f[1]);
    for (int slot = 1; slot <= kSlots; ++slot)
      if (SubjectCellMatchesPlain(StringGridT.Cells(ColumnOfSlot(slot), c + 2), subject))
        Occupy(TeacherSlotMap[t], slot, grade);
  }
}

void TWorkScreenModel::MapClassSubjects() {
  for (int c = 0; c < ClassSlotSubjects.size(); ++c)
    for (int slot = 1; slot <= kSlots; ++slot)
      ClassSlotSubjects[c][slot - 1] = SubjectNumber(StringGridT.Cells(ColumnOfSlot(slot), c + 2));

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

void TWorkScreenModel::RebuildSlotMaps() {
  SeedTTFromOldData();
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
  ClassSlotSubjects.fill({}, std::min(ClassRows(), kMaxSlotMapRows));
  MapConsecutiveLessons();
  MapSingleLessons();
  MapClassSubjects();
}
