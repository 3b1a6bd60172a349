// The rules every timetable obeys. Each family is one function; a rule is only written for a group
// of at least two distinct flags, since a single flag can never break it.
#include <set>

#include "solver/SolverModelParts.h"
#include "solver/SolverSubjects.h"

namespace zarumo::solver {
namespace {

template <typename Key>
void AtMostOnePerGroup(sat::CpModelBuilder& builder, const TGroups<Key>& groups) {
  for (const auto& [key, flags] : groups) {
    const std::vector<sat::BoolVar> distinct = Distinct(flags);
    if (distinct.size() >= 2) builder.AddAtMostOne(distinct);
  }
}

template <typename Key>
const std::vector<sat::BoolVar>& GroupOrEmpty(const TGroups<Key>& groups, const Key& key) {
  static const std::vector<sat::BoolVar> kNone;
  const auto it = groups.find(key);
  return it != groups.end() ? it->second : kNone;
}

std::set<std::string> ListedClasses(const TSolverRequest& request) {
  std::set<std::string> classes;
  for (const auto& c : request.classes) classes.insert(c.id);
  return classes;
}

}  // namespace

// Every lesson task takes exactly one of its placements, or stays unplaced (at a high cost).
void AddPlacementChoice(TModelContext& c) {
  for (const TLessonTask& task : c.model.tasks) {
    c.terms.unplaced.push_back(task.unplaced);
    if (task.options.empty()) {
      c.builder.AddEquality(task.unplaced, 1);
      continue;
    }
    std::vector<sat::BoolVar> choice{task.unplaced};
    for (const TPlacementOption& option : task.options) choice.push_back(option.flag);
    c.builder.AddExactlyOne(choice);
  }
}

// The tasks of one record with one duration are interchangeable: same pairs, options and
// groups. Taking them in the order of their start positions, and leaving the later ones
// unplaced first, excludes no timetable; it only spares the search the relabellings of one
// timetable, which on a full school week makes the first complete timetable come much sooner.
void AddInterchangeableTaskOrder(TModelContext& c) {
  const auto start = [](const TLessonTask& task) {
    sat::LinearExpr position;
    for (const TPlacementOption& option : task.options)
      position.AddTerm(option.flag, option.slots.front() + 1);
    return position;
  };
  const auto& tasks = c.model.tasks;
  for (size_t i = 0; i + 1 < tasks.size(); ++i) {
    const TLessonTask& a = tasks[i];
    const TLessonTask& b = tasks[i + 1];
    if (a.kind != b.kind || a.record != b.record || a.duration != b.duration) continue;
    c.builder.AddLessOrEqual(a.unplaced, b.unplaced);
    if (!a.options.empty())
      c.builder.AddLessOrEqual(start(a) + 1, start(b)).OnlyEnforceIf(Not(b.unplaced));
  }
}

// A class has at most one lesson in a slot.
void AddClassClash(TModelContext& c) {
  AtMostOnePerGroup(c.builder, c.groups.classSlot);
}

// A class has a subject at most once a day (a double period counts once). PE with the 2+1 option
// may fill two periods a day, as a double period or as two singles, never more.
void AddSameSubjectOncePerDay(TModelContext& c) {
  for (const auto& [key, dayFlags] : c.groups.classDaySubject) {
    const bool peTwice = c.request.peDoublePeriod && std::get<2>(key) == kPeName;
    std::map<sat::BoolVar, int> durationOf;
    for (const TDayFlag& f : dayFlags) durationOf[f.flag] = f.duration;
    if (durationOf.size() < 2) continue;
    if (!peTwice) {
      std::vector<sat::BoolVar> flags;
      for (const auto& [flag, duration] : durationOf) flags.push_back(flag);
      c.builder.AddAtMostOne(flags);
      continue;
    }
    sat::LinearExpr periods;
    for (const auto& [flag, duration] : durationOf) periods.AddTerm(flag, duration);
    c.builder.AddLessOrEqual(periods, 2);
  }
}

// At most one lesson of a core family (国語, 社会, 数学, 理科, 英語) per class and day.
void AddOneCoreFamilyPerDay(TModelContext& c) {
  AtMostOnePerGroup(c.builder, c.groups.classDayFamily);
}

// PE and health of a class never fall on the same day.
void AddPeAndHealthApart(TModelContext& c) {
  for (const auto& cls : ListedClasses(c.request))
    for (int day = 1; day <= 6; ++day)
      AddNotBoth(c.builder, GroupOrEmpty(c.groups.peDay, TClassDay{cls, day}),
                 GroupOrEmpty(c.groups.healthDay, TClassDay{cls, day}));
}

// Without the double-period option, PE never takes two neighbouring periods.
void AddNoPeInNeighbouringPeriods(TModelContext& c) {
  if (c.request.peDoublePeriod) return;
  for (const auto& cls : ListedClasses(c.request))
    for (int day = 1; day <= 6; ++day)
      for (int p = 1; p <= 5; ++p)
        AddNotBoth(c.builder, GroupOrEmpty(c.groups.pePeriod, std::tuple{cls, day, p}),
                   GroupOrEmpty(c.groups.pePeriod, std::tuple{cls, day, p + 1}));
}

// With the option: music, art and 芸術 of one class on different days.
void AddArtsOnDifferentDays(TModelContext& c) {
  const auto& groups = c.groups.artsDay;
  // Keys sort by class, day, subject: the subjects of one class and day are neighbours.
  for (auto a = groups.begin(); a != groups.end(); ++a)
    for (auto b = std::next(a); b != groups.end(); ++b) {
      if (std::get<0>(a->first) != std::get<0>(b->first) ||
          std::get<1>(a->first) != std::get<1>(b->first))
        break;
      AddNotBoth(c.builder, a->second, b->second);
    }
}

// With the option: one science lesson per grade and slot (the science rooms).
void AddScienceRoomExclusion(TModelContext& c) {
  AtMostOnePerGroup(c.builder, c.groups.gradeSlotScience);
}

// A second teacher joins a lesson of the primary teacher that is fixed in the timetable or that
// the solver places; what cannot be joined stays missing (at a high cost).
void AddTeamTeaching(TModelContext& c) {
  const TSolverRequest& r = c.request;
  std::set<TLessonKey> fixedLessons;
  for (const auto& a : r.initialAssignments)
    if (!a.classGroupId.empty() && !a.subjectId.empty() && !a.teacherId.empty())
      for (int s : r.PositionsOfSlot(a.timeSlotId))
        fixedLessons.emplace(a.classGroupId, a.subjectId, a.teacherId, s);

  for (size_t i = 0; i < r.teamTeaching.size(); ++i) {
    const TTeamTeachingRecord& tt = r.teamTeaching[i];
    TTeamTeachingVars vars;
    vars.record = i;
    for (int s : c.model.week.usable) {
      const TLessonKey baseKey{tt.classGroupId, tt.baseSubjectId, tt.primaryTeacherId, s};
      const TLessonKey ownKey{tt.classGroupId, tt.subjectId, tt.primaryTeacherId, s};
      const bool fixed = fixedLessons.contains(baseKey) || fixedLessons.contains(ownKey);
      const auto baseGroup = c.groups.lessonKey.find(baseKey);
      const auto ownGroup = c.groups.lessonKey.find(ownKey);
      const bool possible =
          baseGroup != c.groups.lessonKey.end() || ownGroup != c.groups.lessonKey.end();
      if (!fixed && !possible) continue;
      if (r.teacherBusy.contains({tt.ttTeacherId, s}) ||
          r.teacherForbidden.contains({tt.ttTeacherId, s}))
        continue;
      const sat::BoolVar flag = c.builder.NewBoolVar();
      if (!fixed) {
        const auto& lesson =
            baseGroup != c.groups.lessonKey.end() ? baseGroup->second : ownGroup->second;
        c.builder.AddGreaterOrEqual(sat::LinearExpr::Sum(Distinct(lesson)), 1).OnlyEnforceIf(flag);
      }
      c.groups.teacherSlot[{tt.ttTeacherId, s}].push_back(flag);
      c.groups.ttClassSubjectSlot[{tt.classGroupId, tt.subjectId, s}].push_back(flag);
      vars.flags.emplace_back(s, flag);
    }
    vars.missing = c.builder.NewIntVar(sat::Domain(0, tt.requiredPeriodsPerWeek));
    if (vars.flags.empty()) {
      c.builder.AddEquality(vars.missing, tt.requiredPeriodsPerWeek);
    } else {
      sat::LinearExpr joined(vars.missing);
      for (const auto& [s, flag] : vars.flags) joined.AddTerm(flag, 1);
      c.builder.AddEquality(joined, tt.requiredPeriodsPerWeek);
    }
    c.terms.ttMissing.push_back(vars.missing);
    c.model.teamTeaching.push_back(std::move(vars));
  }
}

// A teacher is in one place at a time, team teaching included.
void AddTeacherClash(TModelContext& c) {
  AtMostOnePerGroup(c.builder, c.groups.teacherSlot);
}

// A lesson has at most one second teacher of a team-teaching subject.
void AddOneSecondTeacherPerLesson(TModelContext& c) {
  AtMostOnePerGroup(c.builder, c.groups.ttClassSubjectSlot);
}

}  // namespace zarumo::solver
