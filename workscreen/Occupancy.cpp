/*
 * Builds the 34-cell week rows that several pages share: a teacher's occupancy from TeacherSlotMap
 * with team-teaching marks laid over it, a class's week from ClassSlotSubjects or from its
 * timetable grid with consecutive-lesson rows overlaid, the class-week window, and helpers that
 * step and name slots. Each cell list starts from EmptyWeek, so an out-of-range index yields blank
 * cells rather than a failure. AddTTMarks either reads the teacher's lines from `Tan` itself or
 * takes a list read beforehand, and both paths share one marking loop.
 */
#include "workscreen/Occupancy.h"

#include "core/Zrmsub.h"
#include "placement/PlacementText.h"
#include "solverbridge/SolverLineFields.h"
#include "workscreen/WorkInput.h"
#include "workscreen/WorkScreenModel.h"

namespace {

const QString kDayNames = QStringLiteral("月火水木金土");

QStringList EmptyWeek() {
  return QStringList(kSlots, QString());
}

}  // namespace

QStringList TeacherOccupancyCells(const TWorkScreenModel& model, int teacherIndex) {
  QStringList cells = EmptyWeek();
  // Each row is read by slot - 1 with no length check, so a TeacherSlotMap row must hold at least
  // kSlots characters.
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
  QList<TTTLine> lines;
  // Each kept line needs at least four tab fields: field 1 is the subject ending in TT, field 2
  // the teacher, and field 3 the class.
  for (const QString& line : model.Tan) {
    // Most lines are no team teaching; they are passed over before being split.
    if (!line.contains(u"TT", Qt::CaseInsensitive)) continue;
    const QStringList f = TabFields(line);
    if (f.size() < 4 || !EndsWithTT(f[1]) || !SameTrimmed(f[2], teacher)) continue;
    const QString className = ZTrim(f[3]);
    lines << TTTLine{StripRTPrefix(f[1]), className, TTRowOf(&model.zrmTanTT, className, f[2])};
  }
  // The read lines then go through the same marking loop that callers with prepared lists use.
  AddTTMarks(cells, lines, context);
}

// Later lines overwrite earlier marks in the same slot. The only exception is a slot whose first
// character is a placed consecutive-lesson character, which turns into "▼" and stays that way.
void AddTTMarks(QStringList& cells, const QList<TTTLine>& lines, const TTTMarkContext& context) {
  for (const TTTLine& line : lines) {
    // An empty PlacedRow means the class and teacher pair has no placement, so it marks nothing.
    if (line.PlacedRow.isEmpty()) continue;
    if (context.TTTask && !SameTrimmed(line.Subject, context.TaskSubject)) continue;
    for (int slot = 1; slot <= kSlots; ++slot) {
      // Only slots marked 'X' in the placement row count as placed.
      if (line.PlacedRow.at(slot - 1) != u'X') continue;
      QString& cell = cells[slot - 1];
      if (!cell.isEmpty() && IsPlacedRenChar(cell.at(0)))
        cell = QStringLiteral("▼");
      else if (context.TTTask && SameText(line.ClassName, context.SelectedClass))
        cell = QStringLiteral("TT");
      else if (context.TTTask || cell != u"#")
        cell = (line.ClassName.isEmpty() ? QStringLiteral("?") : line.ClassName.left(1)) + u't';
    }
  }
}

QStringList ClassSubjectCells(const TWorkScreenModel& model, int classIndex) {
  QStringList cells = EmptyWeek();
  if (classIndex < 0 || classIndex >= model.ClassSlotSubjects.size()) return cells;
  const QStringList& subjects = model.School().SubjectList;
  for (int slot = 1; slot <= kSlots; ++slot) {
    // Subject numbers are 1-based into SubjectList. Zero or any number past the list's end leaves
    // the cell blank.
    const int number = model.ClassSlotSubjects[classIndex][slot - 1];
    if (number == kSubjectClash)
      cells[slot - 1] = QStringLiteral("▼");
    else if (number > 0 && number <= subjects.size())
      cells[slot - 1] = ZTrim(subjects[number - 1]).left(2);
  }
  return cells;
}

QStringList ClassWeekCells(const TWorkScreenModel& model, int classIndex,
                           const QString& closedText) {
  QStringList cells = EmptyWeek();
  // The two fixed header rows of StringGridT put class 0 on grid row 2. StringGridR1 uses the same
  // offset for Ren row r at r + 2.
  const int row = classIndex + 2;
  if (classIndex < 0 || row >= model.StringGridT.RowCount()) return cells;
  const QString label = model.StringGridT.Cells(0, row);
  for (int slot = 1; slot <= kSlots; ++slot) {
    cells[slot - 1] = model.StringGridT.Cells(ColumnOfSlot(slot), row);
    // The closed-slot text replaces whatever the grid holds in that slot, before any
    // consecutive-lesson overlay runs.
    if (!closedText.isEmpty() && model.School().IsNoLessonSlot(slot)) cells[slot - 1] = closedText;
  }
  // A class with a blank label can match no Ren line's class, so the overlay is skipped.
  if (ZTrim(label).isEmpty()) return cells;
  // The loop stops at whichever runs out first: the Ren lines or the rows of StringGridR1.
  for (int r = 0; r < model.Ren.size() && r + 2 < model.StringGridR1.RowCount(); ++r) {
    bool ofClass = false;
    for (const QString& name : RenLineClasses(model.Ren[r]))
      ofClass = ofClass || SameTrimmed(name, label);
    if (!ofClass) continue;
    const QString subject = ZTrim(TabFields(model.Ren[r]).value(1));
    for (int slot = 1; slot <= kSlots; ++slot) {
      const QString placed = model.StringGridR1.Cells(ColumnOfSlot(slot), r + 2);
      if (placed.isEmpty() || !IsPlacedRenChar(placed.at(0))) continue;
      QString& cell = cells[slot - 1];
      // An empty cell, or one that already shows this subject, takes the subject. A conflicting
      // text becomes "▼".
      cell =
          cell.isEmpty() || SubjectCellMatchesPlain(cell, subject) ? subject : QStringLiteral("▼");
    }
  }
  return cells;
}

TListWindowContent ClassListWindow(const TWorkScreenModel& model, int classIndex) {
  TListWindowContent content;
  // value() gives an empty caption for an index outside TanGakkyu.
  content.Caption = model.TanGakkyu.value(classIndex);
  content.Label = content.Caption + QStringLiteral(" の時間割");
  // No closedText is passed here, so closed slots keep their placed text.
  const QStringList cells = ClassWeekCells(model, classIndex);
  for (int slot = 1; slot <= kSlots; ++slot)
    content.Cells[DayOfSlot(slot) - 1][PeriodOfSlot(slot) - 1] = cells[slot - 1];
  return content;
}

int NextDayColumn(int col) {
  // A column whose slot falls outside 1..kSlots is treated as the first or last slot.
  const int slot = std::clamp(SlotOfColumn(col), 1, kSlots);
  // The modulo wraps the last day back to day 1, and day 2 moves on to day 3, each at period 1.
  return ColumnOfSlot(SlotOf(DayOfSlot(slot) % kDays + 1, 1));
}

QString SlotName(int slot) {
  if (slot < 1 || slot > kSlots) return QString();
  // For example, day 1 period 3 gives the first day name followed by "3". Out-of-range slots give
  // an empty string.
  return kDayNames.at(DayOfSlot(slot) - 1) + QString::number(PeriodOfSlot(slot));
}
