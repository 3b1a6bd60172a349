/*
 * Turns each Tan requirement line into a TTanTask holding subject, key, teacher, class, need count
 * and priority. BuildTanTasks then adds teacher figures and sorts the tasks twice. Figures are
 * grouped by case-folded teacher name: the total need count, the set of grade prefixes, and the
 * set of leading grade digits of the teacher's classes. The first sort uses priority and the load
 * figures. The constraint score, which adds the teacher's zrmKin forbidden-slot count, is computed
 * only after that sort. The second sort reorders by the score, and pairs of core tasks use their
 * own comparison.
 */
#include "placement/TaskModel.h"

#include <QHash>
#include <QSet>
#include <utility>

#include "core/SchoolData.h"
#include "core/Zrmsub.h"
#include "placement/PlacementText.h"
#include "placement/SubjectClassification.h"

TClassSchedule ClassScheduleOf(const QString& zrmTanRow) {
  TClassSchedule schedule;
  SplitKeyedRow(zrmTanRow, schedule.ClassName, schedule.Slots);
  return schedule;
}

bool IsTeamTeachingTask(const TTanTask& task) {
  return EndsWithTT(task.Subject);
}

QString ExtractSubject(const QString& line, const QStringList& definitions) {
  const QStringList fields = TabFields(line);
  // When the first field is a marker and a second field exists, the second field is the subject if
  // the line has five or more fields or if it passes a subject test. Otherwise the scans below
  // decide.
  if (IsLineMarkerField(fields.at(0)) && fields.size() >= 2) {
    const QString subject = ZTrim(fields.at(1));
    if (fields.size() >= 5 || IsPracticalLikeSubject(subject) || IsCoreSubject(subject) ||
        IsGeijutsuWide(subject, definitions))
      return subject;
  }
  // This pass skips marker fields and strips a leading marker before testing. Unlike the first
  // branch, it does not use the wider 芸術 test.
  for (const QString& field : fields) {
    if (IsLineMarkerField(field)) continue;
    const QString candidate = DropLeadingMarker(field);
    if (IsPracticalLikeSubject(candidate) || IsCoreSubject(candidate)) return candidate;
  }
  // Fallback: the first non-marker field, even if no test accepts it. An empty string comes back
  // when every field is a marker.
  for (const QString& field : fields)
    if (!IsLineMarkerField(field)) return DropLeadingMarker(field);
  return {};
}

namespace {

bool LooksLikeClassField(const QString& field) {
  for (QChar c : field)
    if (QStringView(u"-&/,－＆／，").contains(c)) return true;
  return false;
}

QString ClassOfLine(const QString& line) {
  const QString classField = LineClassField(line);
  if (!classField.isEmpty()) return FirstClassOf(classField);
  const QStringList fields = TabFields(line);
  // The scan starts at the second-to-last field and walks backwards, so the last field is never
  // read as a class.
  for (int i = fields.size() - 2; i >= 0; --i)
    if (LooksLikeClassField(fields.at(i))) return FirstClassOf(fields.at(i));
  return {};
}

// Teachers are one group whatever the letter case of their names.
QString TeacherGroupKey(const QString& teacherName) {
  return teacherName.toCaseFolded();
}

// Load sums NeedCount. GradePrefixes gives TeacherGradeSpan. GradeDigits holds the leading digit
// 1–9 of each class, so classes "1-1" and "2-3" make a teacher multi-grade.
struct TTeacherFigures {
  int Load = 0;
  QSet<QString> GradePrefixes;
  QSet<QChar> GradeDigits;
  bool MultiGrade() const { return GradeDigits.size() >= 2; }
};

QHash<QString, TTeacherFigures> FiguresByTeacher(const std::vector<TTanTask>& tasks) {
  QHash<QString, TTeacherFigures> figures;
  for (const TTanTask& task : tasks) {
    // Tasks without a teacher get no figures, and their figure fields stay at 0.
    if (task.TeacherName.isEmpty()) continue;
    TTeacherFigures& f = figures[TeacherGroupKey(task.TeacherName)];
    f.Load += task.NeedCount;
    const QString cls = NormalizeClassName(task.ClassName);
    // The load has already been counted, so a task with an empty class still adds to Load but not
    // to the grade sets.
    if (cls.isEmpty()) continue;
    f.GradePrefixes.insert(GradePrefix(cls));
    if (cls.at(0) >= u'1' && cls.at(0) <= u'9') f.GradeDigits.insert(cls.at(0));
  }
  return figures;
}

// for i, for j > i: swap when j ranks before i. Equal items keep no guaranteed order.
template <typename T, typename RanksBefore>
void ExchangeSort(std::vector<T>& items, RanksBefore ranksBefore) {
  // The comparator receives the current positions, which change as swaps happen. CoreRanksBefore
  // uses them as its last tie-break.
  const int n = static_cast<int>(items.size());
  for (int i = 0; i + 1 < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (ranksBefore(items[j], j, items[i], i)) std::swap(items[i], items[j]);
}

// A task with the flags its second ordering asks for, worked out once before sorting.
struct TRankedTask {
  TTanTask Task;
  bool Core = false;
  bool MultiGrade = false;
};

// Larger first, field by field; false on a tie.
bool RanksBeforeByScores(const TTanTask& a, const TTanTask& b) {
  if (a.TeacherConstraintScore != b.TeacherConstraintScore)
    return a.TeacherConstraintScore > b.TeacherConstraintScore;
  if (a.TeacherGradeSpan != b.TeacherGradeSpan) return a.TeacherGradeSpan > b.TeacherGradeSpan;
  if (a.TeacherLoad != b.TeacherLoad) return a.TeacherLoad > b.TeacherLoad;
  return a.NeedCount > b.NeedCount;
}

}  // namespace

TTanTask TaskFromLine(const QString& line, const QStringList& definitions) {
  TTanTask task;
  task.Subject = ExtractSubject(line, definitions);
  // Priority is taken from the four-character key, not from the full subject.
  task.SubjectKey = SubjectKey(task.Subject);
  task.TeacherName = NormalizeTeacherName(LineTeacherField(line));
  task.ClassName = ClassOfLine(line);
  task.NeedCount = ReadCount(line);
  task.Priority = TaskPriority(task.SubjectKey);
  return task;
}

int FindKinRow(const QStringList& zrmKin, const QString& teacherName) {
  const QString wanted = NormalizeTeacherName(teacherName);
  // A blank name returns -1 before the scan, so it can never match a zrmKin row whose name is
  // blank.
  if (wanted.isEmpty()) return -1;
  QString name, row;
  for (int i = 0; i < zrmKin.size(); ++i)
    if (SplitKeyedRow(zrmKin.at(i), name, row) && SameText(NormalizeTeacherName(name), wanted))
      return i;
  return -1;
}

int ForbiddenSlotCount(const QStringList& zrmKin, const QString& teacherName) {
  const int row = FindKinRow(zrmKin, teacherName);
  if (row < 0) return 0;
  // Only the 34 cells after the first tab are counted, one for each character that IsKinMark
  // accepts.
  const QString slots = Row34(DropThroughFirstTab(zrmKin.at(row)));
  return static_cast<int>(std::count_if(slots.begin(), slots.end(), IsKinMark));
}

QString GradePrefix(const QString& className) {
  const QString name = NormalizeClassName(className);
  // The search starts at index 1, so a leading '-' is not taken as the separator. "1-2" gives "1",
  // and "3" stays "3".
  const int dash = name.indexOf(u'-', 1);
  return dash < 0 ? name : name.left(dash);
}

bool RanksBeforeByLoad(const TTanTask& a, const TTanTask& b) {
  if (a.Priority != b.Priority) return a.Priority < b.Priority;
  return RanksBeforeByScores(a, b);
}

bool CoreRanksBefore(const TTanTask& a, int posA, const TTanTask& b, int posB, bool multiGradeA,
                     bool multiGradeB) {
  const bool coreA = IsCoreSubject(a.SubjectKey), coreB = IsCoreSubject(b.SubjectKey);
  // Core tasks come before non-core ones. The fields after that are compared largest first, except
  // class name, which goes in ascending order and only for the same teacher.
  if (coreA != coreB) return coreA;
  if (a.TeacherConstraintScore != b.TeacherConstraintScore)
    return a.TeacherConstraintScore > b.TeacherConstraintScore;
  if (a.TeacherLoad != b.TeacherLoad) return a.TeacherLoad > b.TeacherLoad;
  if (multiGradeA != multiGradeB) return multiGradeA;
  if (a.TeacherGradeSpan != b.TeacherGradeSpan) return a.TeacherGradeSpan > b.TeacherGradeSpan;
  if (SameText(a.TeacherName, b.TeacherName) && a.ClassName != b.ClassName)
    return a.ClassName < b.ClassName;
  if (a.NeedCount != b.NeedCount) return a.NeedCount > b.NeedCount;
  // ExchangeSort passes the later item as a, so posA > posB and complete ties never swap.
  return posA < posB;
}

std::vector<TTanTask> BuildTanTasks(const QStringList& tan, const QStringList& zrmKin,
                                    const QStringList& definitions) {
  std::vector<TTanTask> tasks;
  tasks.reserve(tan.size());
  for (const QString& line : tan) tasks.push_back(TaskFromLine(line, definitions));

  // Figures are computed once over all tasks before any sort, and both loops below read them.
  const QHash<QString, TTeacherFigures> figures = FiguresByTeacher(tasks);
  for (TTanTask& task : tasks) {
    if (task.TeacherName.isEmpty()) continue;
    const TTeacherFigures& f = figures[TeacherGroupKey(task.TeacherName)];
    task.TeacherLoad = f.Load;
    task.TeacherGradeSpan = static_cast<int>(f.GradePrefixes.size());
  }
  // This sort runs before TeacherConstraintScore is set, so score comparisons here see 0 for every
  // task.
  ExchangeSort(tasks, [](const TTanTask& a, int, const TTanTask& b, int) {
    return RanksBeforeByLoad(a, b);
  });

  QHash<QString, int> forbidden;
  for (TTanTask& task : tasks) {
    if (task.TeacherName.isEmpty()) continue;
    const QString key = TeacherGroupKey(task.TeacherName);
    // ForbiddenSlotCount is run once per case-folded teacher and cached.
    if (!forbidden.contains(key))
      forbidden.insert(key, ForbiddenSlotCount(zrmKin, task.TeacherName));
    const bool multiGrade = figures[key].MultiGrade();
    // Example: 2 forbidden slots, span 2, multi-grade and load 20 give 10*2 + 3*2 + 8 + 20 = 54.
    task.TeacherConstraintScore =
        10 * forbidden[key] + 3 * task.TeacherGradeSpan + (multiGrade ? 8 : 0) + task.TeacherLoad;
  }

  std::vector<TRankedTask> ranked;
  ranked.reserve(tasks.size());
  for (TTanTask& task : tasks) {
    // Here multi-grade is also true when the span exceeds 1, even if every class shares one
    // leading digit.
    const bool multiGrade =
        task.TeacherGradeSpan > 1 ||
        (!task.TeacherName.isEmpty() && figures[TeacherGroupKey(task.TeacherName)].MultiGrade());
    const bool core = IsCoreSubject(task.SubjectKey);
    // Each task is moved into ranked. tasks keeps its size and is refilled by index after the
    // sort.
    ranked.push_back({std::move(task), core, multiGrade});
  }
  ExchangeSort(ranked, [](const TRankedTask& a, int posA, const TRankedTask& b, int posB) {
    if (a.Task.Priority != b.Task.Priority) return a.Task.Priority < b.Task.Priority;
    // The core comparison runs only when both tasks are core. Mixed pairs and non-core pairs fall
    // back to the score order.
    if (a.Core && b.Core)
      return CoreRanksBefore(a.Task, posA, b.Task, posB, a.MultiGrade, b.MultiGrade);
    return RanksBeforeByScores(a.Task, b.Task);
  });
  for (std::size_t i = 0; i < ranked.size(); ++i) tasks[i] = std::move(ranked[i].Task);
  return tasks;
}
