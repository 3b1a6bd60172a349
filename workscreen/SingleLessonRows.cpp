/*
 * Builds one class's task rows for the single-lesson grid from the model. Each Tan line whose
 * class field matches the label becomes a row. The row starts from the teacher's occupancy in
 * TeacherSlotMap and gets "#" where the class timetable holds the subject. Team-teaching marks are
 * laid over that, and a count compares the periods needed with those placed. It reads
 * TeacherSlotMap, StringGridT and zrmTanTT as they stand.
 */
#include "workscreen/SingleLessonRows.h"

#include "core/Zrmsub.h"
#include "placement/PlacementText.h"
#include "workscreen/WorkScreenModel.h"

namespace {

const QString kDoubleBooked = QStringLiteral("▼");

// Layer 1: the teacher's occupancy row, "▼" where the teacher is booked twice.
QStringList TeacherLayer(const TWorkScreenModel& model, const QString& teacher) {
  QStringList slots(kSlots);
  const int t = FindTeacherIndex(model.School().TeacherList, teacher);
  if (t < 0 || t >= model.TeacherSlotMap.size()) return slots;
  const QString& row = model.TeacherSlotMap.at(t);
  for (int slot = 1; slot <= kSlots; ++slot) {
    const QChar c = row.at(slot - 1);
    // A space in the slot map is a free slot and "~" a double booking; any other character is
    // copied as it is.
    if (c != u' ') slots[slot - 1] = c == u'~' ? kDoubleBooked : QString(c);
  }
  return slots;
}

// Layer 3: the placements of the teacher's team-teaching lines.
void MarkTeamTeaching(const TWorkScreenModel& model, const QString& classLabel,
                      TSingleLessonRow& row) {
  for (const QString& line : model.Tan) {
    QString subject, teacher, cls;
    if (!SplitRequirementFields(line, subject, teacher, cls) || !EndsWithTT(subject) ||
        !SameText(teacher, row.Teacher))
      continue;
    if (row.TeamTeaching && !SameText(StripRTPrefix(subject), row.Subject)) continue;
    for (int slot = 1; slot <= kSlots; ++slot) {
      if (!IsTTSlotSet(&model.zrmTanTT, cls, teacher, slot)) continue;
      QString& cell = row.Slots[slot - 1];
      // A plain row keeps its own "#" rather than showing another line's team teaching over it.
      if (!row.TeamTeaching && cell == u"#") continue;
      // The cell becomes "▼" over a placed consecutive lesson and "TT" for this task in its own
      // class. Otherwise it is the class's first character plus "t", so class "2-1" gives "2t"; an
      // empty class gives "?t".
      if (!cell.isEmpty() && IsPlacedRenChar(cell.at(0)))
        cell = kDoubleBooked;
      else if (row.TeamTeaching && SameTrimmed(cls, classLabel))
        cell = QStringLiteral("TT");
      else
        cell = (cls.isEmpty() ? QStringLiteral("?") : cls.left(1)) + u't';
    }
  }
}

}  // namespace

TSingleLessonRows ComputeSingleLessonRows(const TWorkScreenModel& model,
                                          const QString& classLabel) {
  TSingleLessonRows grid;
  grid.ClassLabel = ZTrim(classLabel);
  // As the page selects a class by label: an equal label, else grade and class number.
  grid.ClassIndex = -1;
  for (int i = 0; i < model.TanGakkyu.size() && grid.ClassIndex < 0; ++i)
    if (SameTrimmed(model.TanGakkyu.at(i), grid.ClassLabel)) grid.ClassIndex = i;
  if (grid.ClassIndex < 0) grid.ClassIndex = model.ClassIndexOfLabel(grid.ClassLabel);
  // gridRow is used only when ClassIndex >= 0.
  const int gridRow = grid.ClassIndex + 2;

  for (const QString& line : model.Tan) {
    TSingleLessonRow row;
    QString subject;
    if (!SplitRequirementFields(line, subject, row.Teacher, row.ClassName) ||
        !SameText(row.ClassName, grid.ClassLabel))
      continue;
    row.Subject = StripRTPrefix(subject);
    row.TeamTeaching = EndsWithTT(row.Subject);
    row.Label = row.Subject + QStringLiteral(" (") +
                TeacherShortName(model.School().TeacherList, row.Teacher) + u')';
    row.Slots = TeacherLayer(model, row.Teacher);
    int placed = 0;
    for (int slot = 1; slot <= kSlots; ++slot) {
      if (row.TeamTeaching) {
        placed += IsTTSlotSet(&model.zrmTanTT, grid.ClassLabel, row.Teacher, slot);
      } else if (grid.ClassIndex >= 0 &&
                 SubjectCellMatchesPlain(model.StringGridT.Cells(ColumnOfSlot(slot), gridRow),
                                         row.Subject)) {
        row.Slots[slot - 1] = QStringLiteral("#");
        ++placed;
      }
    }
    MarkTeamTeaching(model, grid.ClassLabel, row);
    const int need = ReadCount(line);
    // Example: need 3 with 2 placed gives "3-"; 3 placed gives "3 ", and 4 gives "3+".
    row.Count = QString::number(need) + (placed == need ? u' ' : placed < need ? u'-' : u'+');
    grid.Rows.push_back(std::move(row));
  }
  return grid;
}
