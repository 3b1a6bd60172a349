/*
 * Turns a request's linked records and requirements into lesson tasks. For each record, the
 * periods already met by initial lessons are subtracted. The remainder is split into single
 * lessons and double periods. Each piece becomes a task with every slot, or slot pair, that its
 * classes and teachers leave open. Classification is done once on the record's prototype, and each
 * task copies it. Task ids join the kind text, record id and piece index, so they are unique
 * within a record and kind.
 */
#include "solver/SolverTasks.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "solver/SolverSubjects.h"

namespace zarumo::solver {
namespace {

// (class, subject, teacher, slot id) of the initial lessons that count toward requirements.
using TLessonSlot = std::tuple<std::string, std::string, std::string, std::string>;

// Lessons that name a class in ttPrimaryClassGroupId are left out; the set counts duplicate class,
// subject, teacher and slot entries once.
std::set<TLessonSlot> CountingInitialLessons(const TSolverRequest& request) {
  std::set<TLessonSlot> lessons;
  for (const auto& a : request.initialAssignments)
    if (a.ttPrimaryClassGroupId.empty())
      lessons.emplace(a.classGroupId, a.subjectId, a.teacherId, a.timeSlotId);
  return lessons;
}

// A position is closed when any of the task's classes is busy there, or any of its teachers is
// busy or forbidden there.
bool IsOpen(const TSolverRequest& request, const TLessonTask& task, int position) {
  for (const TPair& p : task.pairs)
    if (request.classBusy.contains({p.classGroupId, position})) return false;
  for (const auto& t : task.teachers)
    if (request.teacherBusy.contains({t, position}) ||
        request.teacherForbidden.contains({t, position}))
      return false;
  return true;
}

void AddOptions(const TSolverRequest& request, const TWeek& week, TLessonTask& task) {
  // A single lesson may take any open usable position. A double period may take only a doublePairs
  // entry whose two positions are both open. A task with no open option keeps an empty list.
  if (task.duration == 1) {
    for (int s : week.usable)
      if (IsOpen(request, task, s)) task.options.push_back({{s}, {}});
  } else {
    for (const auto& [first, second] : week.doublePairs)
      if (IsOpen(request, task, first) && IsOpen(request, task, second))
        task.options.push_back({{first, second}, {}});
  }
}

// A subject is core when its name or family is a core name or a science name, so a subject derived
// into 理科's family is both core and science.
void Classify(const TSolverRequest& request, TLessonTask& task) {
  task.family = SubjectFamily(task.subjectName, request.subjectDerivations);
  const bool scienceName = IsScienceName(task.subjectName);
  task.core = IsCoreSubjectName(task.subjectName) || IsCoreSubjectName(task.family) ||
              task.family == "理科" || scienceName;
  task.science = task.family == "理科" || scienceName;
}

// Keeps first-seen order, pair teachers first, each teacher once: pairs with A, A and extra B give
// A, B.
std::vector<std::string> DistinctTeachers(const std::vector<TPair>& pairs,
                                          const std::vector<std::string>& more) {
  std::vector<std::string> teachers;
  auto add = [&](const std::string& t) {
    if (std::find(teachers.begin(), teachers.end(), t) == teachers.end()) teachers.push_back(t);
  };
  for (const TPair& p : pairs) add(p.teacherId);
  for (const auto& t : more) add(t);
  return teachers;
}

void AddTasks(const TSolverRequest& request, const TWeek& week, TLessonTask prototype,
              int remaining, bool mayDouble, std::vector<TLessonTask>& tasks) {
  // A record already met, or over-met, by initial lessons adds no task.
  if (remaining <= 0) return;
  Classify(request, prototype);
  // Linked records may be split into double periods; requirements are always single lessons.
  const std::vector<int> durations =
      mayDouble ? TaskDurations(prototype.subjectName, remaining, request.peDoublePeriod)
                : std::vector<int>(static_cast<size_t>(remaining), 1);
  const std::string prefix =
      std::string(TaskKindText(prototype.kind)) + ":" + prototype.recordId + ":";
  // Pieces differ only in id, index, duration and options. For example, linked record R with three
  // remaining 技家 periods yields mr:R:0 (2 periods) and mr:R:1 (1 period).
  for (size_t k = 0; k < durations.size(); ++k) {
    TLessonTask task = prototype;
    task.id = prefix + std::to_string(k);
    task.index = static_cast<int>(k);
    task.duration = durations[k];
    AddOptions(request, week, task);
    tasks.push_back(std::move(task));
  }
}

}  // namespace

const char* TaskKindText(TTaskKind kind) {
  return kind == TTaskKind::kLinked ? "mr" : "mt";
}

// Any double period comes first in the list, and task indices follow this order.
std::vector<int> TaskDurations(const std::string& subjectName, int remaining, bool peDoublePeriod) {
  std::vector<int> durations;
  // 技家 takes as many doubles as fit, plus one single for an odd count: 5 gives 2, 2, 1. Exactly 1
  // falls to the last branch.
  if (subjectName == kTechHomeName && remaining > 1) {
    durations.assign(static_cast<size_t>(remaining / 2), 2);
    if (remaining % 2 == 1) durations.push_back(1);
  } else if (subjectName == kPeName && peDoublePeriod && remaining > 2) {
    durations.assign(static_cast<size_t>(remaining - 1), 1);
    durations.front() = 2;
  } else if (remaining > 0) {
    durations.assign(static_cast<size_t>(remaining), 1);
  }
  return durations;
}

// The initial-lesson set is rebuilt on every call, that is, once per linked record.
int LinkedMetCount(const TSolverRequest& request, const TLinkedRecord& record) {
  const std::set<TLessonSlot> lessons = CountingInitialLessons(request);
  std::set<std::string> metSlots;
  for (const auto& lesson : lessons) {
    // Candidate slots come from the first pair's lessons, and front() needs at least one pair. A
    // slot counts only when every pair has its own lesson of the record's subject there.
    const TPair& first = record.pairs.front();
    const std::string& slotId = std::get<3>(lesson);
    if (std::get<0>(lesson) != first.classGroupId || std::get<1>(lesson) != record.subjectId ||
        std::get<2>(lesson) != first.teacherId)
      continue;
    const bool everyPair =
        std::all_of(record.pairs.begin(), record.pairs.end(), [&](const TPair& p) {
          return lessons.contains({p.classGroupId, record.subjectId, p.teacherId, slotId});
        });
    if (everyPair) metSlots.insert(slotId);
  }
  // A lesson placed by hand reaches the request only through the record's own pattern.
  if (record.linkedPositionPattern) {
    // Pattern marks line up with request.slots by index. A slot already counted from initial
    // lessons goes into the set only once.
    const auto marks = PatternCharacters(*record.linkedPositionPattern);
    for (size_t i = 0; i < marks.size(); ++i)
      if (IsPlacedLessonMark(marks[i])) metSlots.insert(request.slots[i].id);
  }
  return static_cast<int>(metSlots.size());
}

// No position pattern applies here, and several lessons in one slot count once.
int RequirementMetCount(const TSolverRequest& request, const TRequirement& requirement) {
  std::set<std::string> metSlots;
  for (const auto& a : request.initialAssignments)
    if (a.ttPrimaryClassGroupId.empty() && a.classGroupId == requirement.classGroupId &&
        a.subjectId == requirement.subjectId && a.teacherId == requirement.teacherId)
      metSlots.insert(a.timeSlotId);
  return static_cast<int>(metSlots.size());
}

// Each task keeps its record's index in request.linked or request.requirements.
std::vector<TLessonTask> BuildLessonTasks(const TSolverRequest& request, const TWeek& week) {
  std::vector<TLessonTask> tasks;
  for (size_t i = 0; i < request.linked.size(); ++i) {
    const TLinkedRecord& record = request.linked[i];
    TLessonTask prototype;
    prototype.kind = TTaskKind::kLinked;
    prototype.record = static_cast<int>(i);
    prototype.subjectId = record.subjectId;
    prototype.subjectName = request.SubjectName(record.subjectId);
    prototype.pairs = record.pairs;
    // Teachers named on the record beyond its pairs also occupy the lesson, so they must be free
    // in every option.
    prototype.teachers = DistinctTeachers(record.pairs, record.teacherIds);
    prototype.recordId = record.id;
    AddTasks(request, week, std::move(prototype),
             record.requiredPeriodsPerWeek - LinkedMetCount(request, record), true, tasks);
  }
  for (size_t i = 0; i < request.requirements.size(); ++i) {
    const TRequirement& requirement = request.requirements[i];
    TLessonTask prototype;
    prototype.kind = TTaskKind::kSingle;
    prototype.record = static_cast<int>(i);
    prototype.subjectId = requirement.subjectId;
    prototype.subjectName = request.SubjectName(requirement.subjectId);
    // A requirement becomes a one-pair task for its teacher and class.
    prototype.pairs = {{requirement.teacherId, requirement.classGroupId}};
    prototype.teachers = {requirement.teacherId};
    prototype.recordId = requirement.id;
    AddTasks(request, week, std::move(prototype),
             requirement.requiredPeriodsPerWeek - RequirementMetCount(request, requirement), false,
             tasks);
  }
  return tasks;
}

}  // namespace zarumo::solver
