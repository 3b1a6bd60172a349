#include "workscreen/SingleLessonTasks.h"

#include <QSet>

#include "core/Zrmsub.h"
#include "placement/PlacementText.h"
#include "placement/RunMarks.h"
#include "solverbridge/SolverLineFields.h"
#include "workscreen/Occupancy.h"
#include "workscreen/WorkScreenModel.h"

namespace {

// The subject, teacher and class of a `Tan` line; false for a malformed one.
struct TTaskFields {
  QString Subject;  // after StripRTPrefix
  QString Teacher;
  QString ClassName;
  bool TT = false;
};

bool ReadTask(const QString& line, TTaskFields& task) {
  QString subject;
  if (!SplitRequirementFields(line, subject, task.Teacher, task.ClassName)) return false;
  task.Subject = StripRTPrefix(subject);
  task.TT = EndsWithTT(task.Subject);
  return true;
}

// The class timetable cell of a class (by label) at a slot.
QString ClassCell(const TWorkScreenModel& model, int classIndex, int slot) {
  return classIndex < 0 ? QString() : model.StringGridT.Cells(ColumnOfSlot(slot), classIndex + 2);
}

// The task's lesson is placed at the slot: its class holds the subject, or, for team teaching,
// the class and teacher are marked.
bool PlacedAt(const TWorkScreenModel& model, const TTaskFields& task, int classIndex, int slot) {
  if (task.TT) return IsTTSlotSet(&model.zrmTanTT, task.ClassName, task.Teacher, slot);
  return SubjectCellMatchesPlain(ClassCell(model, classIndex, slot), task.Subject);
}

QString FamilyBase(const QString& subject) {
  return StripRTPrefix(StripTT(subject));
}

bool IsArtsName(const QString& name) {
  return name == u"芸術" || name == u"艺術" || name.startsWith(u'芸') || name.startsWith(u'艺');
}

// Which of a few groups a subject belongs to, for the family rule.
bool StartsWithAny(const QString& text, const char16_t* firsts) {
  return !text.isEmpty() && QStringView(firsts).contains(text.at(0));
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
  return model.ClassIndexOfLabel(label);
}

TSingleLessonRows ComputeSingleLessonRows(const TWorkScreenModel& model,
                                          const QString& classLabel) {
  TSingleLessonRows grid;
  grid.ClassLabel = ZTrim(classLabel);
  grid.ClassIndex = ClassIndexByLabel(model, grid.ClassLabel);
  const bool inTimetable = grid.ClassIndex >= 0 && grid.ClassIndex + 2 < model.StringGridT.RowCount();
  const QStringList& teachers = model.School().TeacherList;

  for (const QString& line : model.Tan) {
    TTaskFields task;
    if (!ReadTask(line, task) || !SameText(task.ClassName, grid.ClassLabel)) continue;
    TSingleLessonRow row;
    row.Line = DropThroughFirstTab(line);
    row.Subject = task.Subject;
    row.Teacher = task.Teacher;
    row.ClassName = task.ClassName;
    row.TeamTeaching = task.TT;
    row.Label = row.Subject + QStringLiteral(" (") + TeacherShortName(teachers, row.Teacher) + u')';
    row.Slots = TeacherOccupancyCells(model, FindTeacherIndex(teachers, row.Teacher));
    for (int slot = 1; slot <= kSlots; ++slot) {
      if (row.TeamTeaching) {
        row.Placed += IsTTSlotSet(&model.zrmTanTT, grid.ClassLabel, row.Teacher, slot);
      } else if (inTimetable && PlacedAt(model, task, grid.ClassIndex, slot)) {
        row.Slots[slot - 1] = QStringLiteral("#");
        row.AutoPlaced[slot - 1] = IsAutoMarked(model.TanAutoMarkedSlots, grid.ClassIndex, slot);
        ++row.Placed;
      }
    }
    AddTTMarks(row.Slots, model, row.Teacher, {grid.ClassLabel, row.TeamTeaching, row.Subject});
    // A team-teaching mark is blue when the placement under it was the auto-fill's.
    for (const QString& other : model.Tan) {
      TTaskFields tt;
      if (!other.contains(u"TT", Qt::CaseInsensitive) || !ReadTask(other, tt) || !tt.TT ||
          !SameText(tt.Teacher, row.Teacher))
        continue;
      for (int slot = 1; slot <= kSlots; ++slot) {
        const QString& cell = row.Slots[slot - 1];
        if ((cell == u"TT" || cell.endsWith(u't')) &&
            IsTTSlotSet(&model.zrmTanTT, tt.ClassName, tt.Teacher, slot) &&
            IsTTMarked(&model.TanTTMarks, tt.ClassName, tt.Teacher, slot))
          row.AutoPlaced[slot - 1] = true;
      }
    }
    row.Need = ReadCount(line);
    row.Count = QString::number(row.Need) +
                (row.Placed == row.Need ? u' ' : row.Placed < row.Need ? u'-' : u'+');
    grid.Rows.push_back(std::move(row));
  }
  return grid;
}

bool SameSubjectFamily(const QString& a, const QString& b, bool artsInSchool) {
  const QString x = FamilyBase(a), y = FamilyBase(b);
  if (x.isEmpty() || y.isEmpty()) return false;
  if (x.at(0) == y.at(0)) return true;
  if (StartsWithAny(x, u"技家") && StartsWithAny(y, u"技家")) return true;
  if (StartsWithAny(x, u"保体") && StartsWithAny(y, u"保体")) return true;
  const auto arts = [](const QString& s) { return IsArtsName(s) || StartsWithAny(s, u"音美"); };
  return artsInSchool && arts(x) && arts(y);
}

bool SchoolHasArts(const TWorkScreenModel& model) {
  for (const QString& subject : model.School().SubjectList)
    if (IsArtsName(ZTrim(subject))) return true;
  for (const QString& line : model.Tan)
    if (IsArtsName(ZTrim(TabFields(line).value(1)))) return true;
  for (const QString& line : model.Ren)
    if (IsArtsName(RenLineSubject(line))) return true;
  return false;
}

int ClassOfTeacherAt(const TWorkScreenModel& model, const TSingleLessonRow& row, int slot) {
  // First the lines of the same kind as the row, then those of the other kind.
  for (const bool sameKind : {true, false}) {
    for (const QString& line : model.Tan) {
      TTaskFields task;
      if (!ReadTask(line, task) || !SameText(task.Teacher, row.Teacher)) continue;
      if (sameKind) {
        // Both team teaching or both not (StripTT then changes neither), with one subject.
        if (task.TT != row.TeamTeaching || !SameText(StripTT(task.Subject), StripTT(row.Subject)))
          continue;
      } else if (task.TT == row.TeamTeaching) {
        continue;
      }
      const int c = ClassIndexByLabel(model, task.ClassName);
      if (PlacedAt(model, task, c, slot)) return c;
    }
  }
  return -1;
}

TWhereaboutsTable TeacherWhereabouts(const TWorkScreenModel& model,
                                     const TSingleLessonRows& rows) {
  TWhereaboutsTable table(rows.Rows.size());
  const bool arts = SchoolHasArts(model);
  for (size_t r = 0; r < rows.Rows.size(); ++r) {
    const TSingleLessonRow& row = rows.Rows[r];
    table[r].fill(-1);
    for (const QString& line : model.Tan) {
      TTaskFields task;
      if (!ReadTask(line, task) || !SameText(task.Teacher, row.Teacher) ||
          !SameSubjectFamily(task.Subject, row.Subject, arts))
        continue;
      const int c = ClassIndexByLabel(model, task.ClassName);
      for (int slot = 1; slot <= kSlots; ++slot)
        if (table[r][slot - 1] < 0 && PlacedAt(model, task, c, slot)) table[r][slot - 1] = c;
    }
  }
  return table;
}

int ConsecutiveRowOfTeacherAt(const TWorkScreenModel& model, const QString& teacher, int slot) {
  for (int r = std::min<int>(model.Ren.size(), model.StringGridR1.RowCount() - 2) - 1; r >= 0;
       --r) {
    const QString cell = model.StringGridR1.Cells(ColumnOfSlot(slot), r + 2);
    if (cell.isEmpty() || !IsPlacedRenChar(cell.at(0))) continue;
    for (const QString& name : LineTeacherField(model.Ren[r]).split(u'&'))
      if (SameTrimmed(name, teacher)) return r;
  }
  return -1;
}

QList<int> FamilyTeachers(const TWorkScreenModel& model, const QString& subject) {
  const bool arts = SchoolHasArts(model);
  QSet<QString> names;
  for (const QString& line : model.Tan) {
    TTaskFields task;
    if (ReadTask(line, task) && SameSubjectFamily(task.Subject, subject, arts))
      names.insert(ZTrim(task.Teacher).toCaseFolded());
  }
  for (const QString& line : model.Ren) {
    if (!SameSubjectFamily(RenLineSubject(line), subject, arts)) continue;
    for (const QString& name : LineTeacherField(line).split(u'&'))
      names.insert(ZTrim(name).toCaseFolded());
  }
  QList<int> teachers;
  const QStringList& list = model.School().TeacherList;
  for (int t = 0; t < list.size(); ++t)
    if (names.contains(ZTrim(TeacherKey(list[t])).toCaseFolded())) teachers << t;
  return teachers;
}
