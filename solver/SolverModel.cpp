/*
 * Builds the CP-SAT model of one request. The week and the lesson tasks come first, then one
 * unplaced flag per task and one flag per placement option. JoinGroups then files each option flag
 * into groups keyed by class, teacher, slot, day and subject. The rule functions read those
 * groups, so they must run after JoinGroups. The hard rules, completeness and the preferences
 * collect objective terms in the shared context, and SumObjective, run last, weighs them.
 */
#include "solver/SolverModel.h"

#include <algorithm>

#include "solver/SolverModelParts.h"
#include "solver/SolverSubjects.h"

namespace zarumo::solver {
namespace {

void CreatePlacementFlags(TModelContext& c) {
  for (TLessonTask& task : c.model.tasks) {
    task.unplaced = c.builder.NewBoolVar();
    for (TPlacementOption& option : task.options) option.flag = c.builder.NewBoolVar();
  }
}

// The grade of a class: the first character of its listed name (else of its identifier) when
// that is a digit 1..9; 0 for none.
char GradeOf(const TSolverRequest& request, const std::string& classId) {
  const auto it = request.classNameById.find(classId);
  const std::string& name = it != request.classNameById.end() ? it->second : classId;
  // A name of "3B" gives '3', "A3" gives 0, and "10B" gives '1'.
  return !name.empty() && name[0] >= '1' && name[0] <= '9' ? name[0] : 0;
}

void JoinGroups(TModelContext& c, const TLessonTask& task, const TPlacementOption& option) {
  const TSolverRequest& r = c.request;
  TModelGroups& g = c.groups;
  const auto& slots = c.model.week.slots;
  // Day-wise groups use only the day of the option's first slot.
  const int day = slots[option.slots.front()].day;
  const sat::BoolVar flag = option.flag;
  // A "…TT" subject's lessons also stand for its base subject, which team teaching looks for.
  std::string aliasSubjectId;
  if (EndsWithTT(task.subjectName)) {
    // Drops the last two characters, so "理科TT" looks up "理科". When no subject has that name, the
    // alias stays empty and nothing extra is filed.
    const auto it = r.subjectIdByName.find(task.subjectName.substr(0, task.subjectName.size() - 2));
    if (it != r.subjectIdByName.end()) aliasSubjectId = it->second;
  }
  for (int s : option.slots)
    for (const auto& teacher : task.teachers) g.teacherSlot[{teacher, s}].push_back(flag);

  for (const TPair& pair : task.pairs) {
    const std::string& cls = pair.classGroupId;
    for (int s : option.slots) {
      g.classSlot[{cls, s}].push_back(flag);
      g.lessonKey[{cls, task.subjectId, pair.teacherId, s}].push_back(flag);
      if (!aliasSubjectId.empty())
        g.lessonKey[{cls, aliasSubjectId, pair.teacherId, s}].push_back(flag);
    }
    // Keeps each flag's duration, so a day rule can weigh a longer lesson by its length.
    g.classDaySubject[{cls, day, task.subjectName}].push_back({flag, task.duration});
    if (task.core) g.classDayFamily[{cls, day, task.family}].push_back(flag);
    if (task.subjectName == kPeName) {
      g.peDay[{cls, day}].push_back(flag);
      for (int s : option.slots) g.pePeriod[{cls, day, slots[s].period}].push_back(flag);
    }
    if (task.subjectName == kHealthName) g.healthDay[{cls, day}].push_back(flag);
    if (r.avoidMusicArtGeijutsuSameDay && IsArtsSubjectName(task.subjectName))
      g.artsDay[{cls, day, task.subjectName}].push_back(flag);
    // GradeOf returns 0 when the class has no grade, and such classes are left out of the
    // grade-wide science groups.
    if (r.enforceScienceSameGradeSlotExclusion && task.science)
      if (const char grade = GradeOf(r, cls))
        for (int s : option.slots) g.gradeSlotScience[{grade, s}].push_back(flag);
    if (r.preferArtAdjacentToGeijutsu) {
      if (task.subjectName == kArtName)
        for (int s : option.slots) g.artPeriod[{cls, day, slots[s].period}].push_back(flag);
      if (task.subjectName == kGeijutsuName) g.geijutsuDay[{cls, day}].push_back(flag);
      if (task.subjectName == kMusicName) g.musicDay[{cls, day}].push_back(flag);
    }
  }
}

}  // namespace

// A flag can be filed into the same group more than once, so rules that pair or sum flags call
// this first to avoid repeated clauses or double counting.
std::vector<sat::BoolVar> Distinct(std::vector<sat::BoolVar> vars) {
  std::sort(vars.begin(), vars.end());
  vars.erase(std::unique(vars.begin(), vars.end()), vars.end());
  return vars;
}

// The first clause forces both to 1 when a and b are both 1. The other two clauses forbid both
// from being 1 unless a and b each are.
sat::BoolVar AddAndIndicator(sat::CpModelBuilder& builder, sat::BoolVar a, sat::BoolVar b) {
  const sat::BoolVar both = builder.NewBoolVar();
  builder.AddBoolOr(std::vector<sat::BoolVar>{both, Not(a), Not(b)});
  builder.AddBoolOr(std::vector<sat::BoolVar>{Not(both), a});
  builder.AddBoolOr(std::vector<sat::BoolVar>{Not(both), b});
  return both;
}

void AddNotBoth(sat::CpModelBuilder& builder, const std::vector<sat::BoolVar>& first,
                const std::vector<sat::BoolVar>& second) {
  // Skipping a == b matters: a flag found in both lists would otherwise get the clause (not a or
  // not a), which forces it to 0.
  for (sat::BoolVar a : Distinct(first))
    for (sat::BoolVar b : Distinct(second))
      if (a != b) builder.AddBoolOr(std::vector<sat::BoolVar>{Not(a), Not(b)});
}

int TSolverModel::TotalPlacementOptions() const {
  int total = 0;
  for (const auto& task : tasks) total += static_cast<int>(task.options.size());
  return total;
}

int TSolverModel::TasksWithZeroOptions() const {
  return static_cast<int>(std::count_if(tasks.begin(), tasks.end(),
                                        [](const TLessonTask& t) { return t.options.empty(); }));
}

TSolverModel BuildSolverModel(const TSolverRequest& request) {
  TSolverModel model;
  model.week = BuildWeek(request.slots, request.fillable);
  model.tasks = BuildLessonTasks(request, model.week);
  // The context holds references into the local model, so it must not outlive this function. Its
  // groups and terms start empty.
  TModelContext c{request, model, model.builder, {}, {}};

  // The flags must exist before the placement-choice rules and JoinGroups read them.
  CreatePlacementFlags(c);
  AddPlacementChoice(c);
  AddInterchangeableTaskOrder(c);
  for (const TLessonTask& task : model.tasks)
    for (const TPlacementOption& option : task.options) JoinGroups(c, task, option);

  AddClassClash(c);
  AddSameSubjectOncePerDay(c);
  AddOneCoreFamilyPerDay(c);
  AddPeAndHealthApart(c);
  AddNoPeInNeighbouringPeriods(c);
  AddArtsOnDifferentDays(c);
  AddScienceRoomExclusion(c);
  AddTeamTeaching(c);  // before the teacher clash rule, which covers the TT flags too
  AddTeacherClash(c);
  AddOneSecondTeacherPerLesson(c);
  // Runs after every hard rule and before the preferences.
  CollectCompleteness(c);

  AddMorningFree(c);
  AddSparseFree(c);
  AddJointLessonStartPreference(c);
  AddArtNextToGeijutsu(c);
  AddMusicGeijutsuSameDay(c);
  // Must stay last, because it reads every term the earlier rules pushed.
  SumObjective(c);
  return model;
}

}  // namespace zarumo::solver
