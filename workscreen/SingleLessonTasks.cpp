/*
 * Parses every Tan line once into tasks, indexed by trimmed, case-folded teacher. Each
 * team-teaching task carries its row from zrmTanTT, and marks are looked up in TanTTMarks. From
 * these tasks it builds a class's rows, the class where a teacher is in a slot, per-slot
 * whereabouts by subject family, and the teachers of a subject family. PlacedAt reads a
 * team-teaching task's row, or matches a class timetable cell. The cell keys are cached in
 * FCellKeys on first use, so an object reflects the model only as it was then, and the page builds
 * a new one after every change. Free functions give the subject-family rule and the consecutive
 * line of a teacher in a slot.
 */
#include "workscreen/SingleLessonTasks.h"

#include <QSet>

#include "core/Zrmsub.h"
#include "placement/PlacementText.h"
#include "placement/RunMarks.h"
#include "solverbridge/SolverLineFields.h"
#include "workscreen/Occupancy.h"
#include "workscreen/WorkScreenModel.h"

namespace {

QString FamilyBase(const QString& subject) {
  return StripRTPrefix(StripTT(subject));
}

bool IsArtsName(const QString& name) {
  return name == u"芸術" || name == u"艺術" || name.startsWith(u'芸') || name.startsWith(u'艺');
}

// Which of a few groups a subject belongs to, for the family rule.
bool StartsWithAny(const QString& text, const char16_t* firsts) {
  // True when the text's first character is any character of firsts.
  return !text.isEmpty() && QStringView(firsts).contains(text.at(0));
}

// Trimmed, case-folded class and teacher, separated by a tab.
QString TTKey(const QString& className, const QString& teacher) {
  return ZTrim(className).toCaseFolded() + u'\t' + ZTrim(teacher).toCaseFolded();
}

// The rows of a team-teaching list by class and teacher, the first entry of a pair winning as in
// FindTTEntry.
QHash<QString, QString> IndexTTRows(const QStringList& list) {
  QHash<QString, QString> rows;
  QString c, t, s, row;
  for (const QString& entry : list)
    if (ParseTTEntry(entry, c, t, s, row) && !rows.contains(TTKey(c, t)))
      rows.insert(TTKey(c, t), row);
  return rows;
}

}  // namespace

bool TSingleLessonRows::HasCountMark() const {
  for (const TSingleLessonRow& row : Rows)
    if (row.Count.contains(u'+') || row.Count.contains(u'-') || row.Count.contains(u"▼"))
      return true;
  return false;
}

int ClassIndexByLabel(const TWorkScreenModel& model, const QString& label) {
  for (int c = 0; c < model.TanGakkyu.size(); ++c)
    if (SameTrimmed(model.TanGakkyu[c], label)) return c;
  // An exact trimmed label wins; otherwise ClassIndexOfLabel tries grade and number.
  return model.ClassIndexOfLabel(label);
}

TSingleLessonTasks::TSingleLessonTasks(const TWorkScreenModel& model)
    : FModel(model), FTTRows(IndexTTRows(model.zrmTanTT)), FTTMarks(IndexTTRows(model.TanTTMarks)) {
  // ClassIndexByLabel for every line would compare each with every label.
  QHash<QString, int> classes;
  // The insert runs downwards because QHash::insert replaces, so for duplicate labels the lowest
  // index stays.
  for (int c = model.TanGakkyu.size() - 1; c >= 0; --c)
    classes.insert(ZTrim(model.TanGakkyu[c]).toCaseFolded(), c);
  for (const QString& line : model.Tan) {
    TTask task;
    QString subject;
    if (!SplitRequirementFields(line, subject, task.Teacher, task.ClassName)) continue;
    task.Line = line;
    task.Subject = StripRTPrefix(subject);
    task.TT = EndsWithTT(task.Subject);
    FArts = FArts || IsArtsName(ZTrim(subject));
    // A class field matching no label exactly falls back to ClassIndexOfLabel, and -1 means the
    // class has no timetable row.
    task.ClassIndex = classes.value(task.ClassName.toCaseFolded(), -1);
    if (task.ClassIndex < 0) task.ClassIndex = model.ClassIndexOfLabel(task.ClassName);
    task.Matcher = TSubjectCellMatcher(task.Subject);
    // TTRow stays empty when zrmTanTT has no entry, and PlacedAt then reports nothing placed.
    if (task.TT) task.TTRow = FTTRows.value(TTKey(task.ClassName, task.Teacher));
    // FByTeacher holds indexes into FTasks, in line order.
    FByTeacher[ZTrim(task.Teacher).toCaseFolded()] << static_cast<int>(FTasks.size());
    FTasks.push_back(std::move(task));
  }
  // Arts in the school make music and fine art one family.
  for (const QString& subject : model.School().SubjectList)
    FArts = FArts || IsArtsName(ZTrim(subject));
  for (const QString& line : model.Ren) FArts = FArts || IsArtsName(RenLineSubject(line));
}

QList<int> TSingleLessonTasks::TasksOfTeacher(const QString& teacher) const {
  return FByTeacher.value(ZTrim(teacher).toCaseFolded());
}

QList<TTTLine> TSingleLessonTasks::TTLinesOf(const QString& teacher) const {
  QList<TTTLine> lines;
  for (const int t : TasksOfTeacher(teacher))
    if (FTasks[t].TT) lines << TTTLine{FTasks[t].Subject, FTasks[t].ClassName, FTasks[t].TTRow};
  return lines;
}

bool TSingleLessonTasks::PlacedAt(const TTask& task, int slot) const {
  // An "X" at position slot - 1 of the task's team-teaching row marks a placement.
  if (task.TT) return !task.TTRow.isEmpty() && task.TTRow.at(slot - 1) == u'X';
  // A team-teaching subject never matches plainly; a class outside the timetable has nothing.
  const int c = task.ClassIndex;
  // The class's timetable row is c + 2, after the grid's two header rows.
  if (task.Matcher.IsTT() || c < 0 || c + 2 >= FModel.StringGridT.RowCount()) return false;
  auto keys = FCellKeys.constFind(c);
  if (keys == FCellKeys.cend()) {
    QStringList cells;
    for (int s = 1; s <= kSlots; ++s)
      cells << CellMatchKey(FModel.StringGridT.Cells(ColumnOfSlot(s), c + 2));
    // Each class's cells are keyed once and reused for every slot and task of that class.
    keys = FCellKeys.insert(c, cells);
  }
  return task.Matcher.Matches(keys->at(slot - 1));
}

TSingleLessonRows TSingleLessonTasks::RowsOf(const QString& classLabel) const {
  TSingleLessonRows grid;
  grid.ClassLabel = ZTrim(classLabel);
  grid.ClassIndex = ClassIndexByLabel(FModel, grid.ClassLabel);
  const QStringList& teachers = FModel.School().TeacherList;

  for (const TTask& task : FTasks) {
    if (!SameText(task.ClassName, grid.ClassLabel)) continue;
    TSingleLessonRow row;
    row.Line = DropThroughFirstTab(task.Line);
    row.Subject = task.Subject;
    row.Teacher = task.Teacher;
    row.ClassName = task.ClassName;
    row.TeamTeaching = task.TT;
    row.Label = row.Subject + QStringLiteral(" (") + TeacherShortName(teachers, row.Teacher) + u')';
    row.Slots = TeacherOccupancyCells(FModel, FindTeacherIndex(teachers, row.Teacher));
    for (int slot = 1; slot <= kSlots; ++slot) {
      if (!PlacedAt(task, slot)) continue;
      ++row.Placed;
      if (task.TT) continue;
      row.Slots[slot - 1] = QStringLiteral("#");
      // Only plain placements take their blue from the auto-fill marks here.
      row.AutoPlaced[slot - 1] = IsAutoMarked(FModel.TanAutoMarkedSlots, grid.ClassIndex, slot);
    }
    AddTTMarks(row.Slots, TTLinesOf(row.Teacher), {grid.ClassLabel, row.TeamTeaching, row.Subject});
    // A team-teaching mark is blue when the placement under it was the auto-fill's.
    for (const int t : TasksOfTeacher(row.Teacher)) {
      const TTask& other = FTasks[t];
      if (!other.TT || other.TTRow.isEmpty()) continue;
      const QString marks = FTTMarks.value(TTKey(other.ClassName, other.Teacher));
      for (int slot = 1; slot <= kSlots && !marks.isEmpty(); ++slot) {
        const QString& cell = row.Slots[slot - 1];
        // A "TT" or "…t" mark is blue when another team-teaching task of the teacher is placed
        // there. Its mark character in TanTTMarks must also be "C".
        if ((cell == u"TT" || cell.endsWith(u't')) && PlacedAt(other, slot) &&
            marks.at(slot - 1) == u'C')
          row.AutoPlaced[slot - 1] = true;
      }
    }
    row.Need = ReadCount(task.Line);
    // Example: Need 2 with Placed 2 gives "2 ".
    row.Count = QString::number(row.Need) + (row.Placed == row.Need  ? u' '
                                             : row.Placed < row.Need ? u'-'
                                                                     : u'+');
    grid.Rows.push_back(std::move(row));
  }
  return grid;
}

int TSingleLessonTasks::ClassOfTeacherAt(const TSingleLessonRow& row, int slot) const {
  const QList<int> tasks = TasksOfTeacher(row.Teacher);
  // First the lines of the same kind as the row, then those of the other kind.
  for (const bool sameKind : {true, false}) {
    for (const int t : tasks) {
      const TTask& task = FTasks[t];
      if (sameKind) {
        // Both team teaching or both not (StripTT then changes neither), with one subject.
        if (task.TT != row.TeamTeaching || !SameText(StripTT(task.Subject), StripTT(row.Subject)))
          continue;
      } else if (task.TT == row.TeamTeaching) {
        continue;
      }
      if (PlacedAt(task, slot)) return task.ClassIndex;
    }
  }
  return -1;
}

TWhereaboutsTable TSingleLessonTasks::Whereabouts(const TSingleLessonRows& rows) const {
  // A slot with no placement stays -1; otherwise the teacher's first task in line order that is
  // placed there fills it.
  TWhereaboutsTable table(rows.Rows.size());
  for (size_t r = 0; r < rows.Rows.size(); ++r) {
    const TSingleLessonRow& row = rows.Rows[r];
    table[r].fill(-1);
    for (const int t : TasksOfTeacher(row.Teacher)) {
      const TTask& task = FTasks[t];
      if (!SameSubjectFamily(task.Subject, row.Subject, FArts)) continue;
      for (int slot = 1; slot <= kSlots; ++slot)
        if (table[r][slot - 1] < 0 && PlacedAt(task, slot)) table[r][slot - 1] = task.ClassIndex;
    }
  }
  return table;
}

// Teachers come from the Tan tasks of the family and from the "&"-separated teacher fields of
// consecutive lines. They are returned as TeacherList indexes, in list order.
QList<int> TSingleLessonTasks::FamilyTeachers(const QString& subject) const {
  QSet<QString> names;
  for (const TTask& task : FTasks)
    if (SameSubjectFamily(task.Subject, subject, FArts))
      names.insert(ZTrim(task.Teacher).toCaseFolded());
  for (const QString& line : FModel.Ren) {
    if (!SameSubjectFamily(RenLineSubject(line), subject, FArts)) continue;
    for (const QString& name : LineTeacherField(line).split(u'&'))
      names.insert(ZTrim(name).toCaseFolded());
  }
  QList<int> teachers;
  const QStringList& list = FModel.School().TeacherList;
  for (int t = 0; t < list.size(); ++t)
    if (names.contains(ZTrim(TeacherKey(list[t])).toCaseFolded())) teachers << t;
  return teachers;
}

TSingleLessonRows ComputeSingleLessonRows(const TWorkScreenModel& model,
                                          const QString& classLabel) {
  return TSingleLessonTasks(model).RowsOf(classLabel);
}

bool SameSubjectFamily(const QString& a, const QString& b, bool artsInSchool) {
  const QString x = FamilyBase(a), y = FamilyBase(b);
  if (x.isEmpty() || y.isEmpty()) return false;
  // Subjects with the same first character (after the TT and RT prefixes are stripped) are one
  // family; the listed character pairs also join.
  if (x.at(0) == y.at(0)) return true;
  if (StartsWithAny(x, u"技家") && StartsWithAny(y, u"技家")) return true;
  if (StartsWithAny(x, u"保体") && StartsWithAny(y, u"保体")) return true;
  const auto arts = [](const QString& s) { return IsArtsName(s) || StartsWithAny(s, u"音美"); };
  // Arts names, and names starting with either listed character, form one family only when the
  // school has arts at all.
  return artsInSchool && arts(x) && arts(y);
}

int ConsecutiveRowOfTeacherAt(const TWorkScreenModel& model, const QString& teacher, int slot) {
  // Searches from the last line backwards, up to the lesser of the Ren size and the R1 rows below
  // its two headers. So the last matching line wins, and -1 means none.
  for (int r = std::min<int>(model.Ren.size(), model.StringGridR1.RowCount() - 2) - 1; r >= 0;
       --r) {
    const QString cell = model.StringGridR1.Cells(ColumnOfSlot(slot), r + 2);
    if (cell.isEmpty() || !IsPlacedRenChar(cell.at(0))) continue;
    for (const QString& name : LineTeacherField(model.Ren[r]).split(u'&'))
      if (SameTrimmed(name, teacher)) return r;
  }
  return -1;
}
