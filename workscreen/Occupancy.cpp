#include "workscreen/Occupancy.h"

#include "core/Zrmsub.h"
#include "placement/PlacementText.h"
#include "workscreen/WorkScreenModel.h"

namespace {

const QString kDayNames = QStringLiteral("月火水木金土");

QStringList EmptyWeek() {
  return QStringList(kSlots, QString());
}

}  // namespace

QStringList TeacherOccupancyCells(const TWorkScreenModel& model, int teacherIndex) {
  QStringList cells = EmptyWeek();
  if (teacherIndex < 0 || teacherIndex >= model.TeacherSlotMap.size()) return cells;
  const QString& row = model.TeacherSlotMap[teacherIndex];
  for (int slot = 1; slot <= kSlots; ++slot) {
    const QChar c = row.at(slot - 1);
    if (c == u'~')
      cells[slot - 1] = QStringLiteral("▼");
    else if (c != u' ')
      cells[slot - 1] = QString(c);
  }
  return cells;
}

void AddTTMarks(QStringList& cells, const TWorkScreenModel& model, const QString& teacher,
                const TTTMarkContext& context) {
  for (const QString& line : model.Tan) {
    const QStringList f = TabFields(line);
    if (f.size() < 4 || !EndsWithTT(f[1]) || !SameTrimmed(f[2], teacher)) continue;
    if (context.TTTask && !SameTrimmed(StripRTPrefix(f[1]), context.TaskSubject)) continue;
    const QString className = ZTrim(f[3]);
    for (int slot = 1; slot <= kSlots; ++slot) {
      if (!IsTTSlotSet(&model.zrmTanTT, className, f[2], slot)) continue;
      QString& cell = cells[slot - 1];
      if (!cell.isEmpty() && IsPlacedRenChar(cell.at(0)))
        cell = QStringLiteral("▼");
      else if (context.TTTask && SameText(className, context.SelectedClass))
        cell = QStringLiteral("TT");
      else if (context.TTTask || cell != u"#")
        cell = (className.isEmpty() ? QStringLiteral("?") : className.left(1)) + u't';
    }
  }
}

QStringList ClassSubjectCells(const TWorkScreenModel& model, int classIndex) {
  QStringList cells = EmptyWeek();
  if (classIndex < 0 || classIndex >= model.ClassSlotSubjects.size()) return cells;
  const QStringList& subjects = model.School().SubjectList;
  for (int slot = 1; slot <= kSlots; ++slot) {
    const int number = model.ClassSlotSubjects[classIndex][slot - 1];
    if (number == kSubjectClash)
      cells[slot - 1] = QStringLiteral("▼");
    else if (number > 0 && number <= subjects.size())
      cells[slot - 1] = ZTrim(subjects[number - 1]).left(2);
  }
  return cells;
}

int NextDayColumn(int col) {
  const int slot = std::clamp(SlotOfColumn(col), 1, kSlots);
  return ColumnOfSlot(SlotOf(DayOfSlot(slot) % kDays + 1, 1));
}

QString SlotName(int slot) {
  if (slot < 1 || slot > kSlots) return QString();
  return kDayNames.at(DayOfSlot(slot) - 1) + QString::number(PeriodOfSlot(slot));
}
