// The preferences that shape a good timetable once every lesson fits, and the objective. The 芸術
// adjacency rules are hard but belong to the same option, so they live here too.
#include <climits>
#include <set>

#include "solver/SolverModelParts.h"
#include "solver/SolverSubjects.h"

namespace zarumo::solver {
namespace {

constexpr int64_t kUnplacedWeight = 100'000'000;
constexpr int64_t kTtMissingWeight = 50'000'000;
constexpr int64_t kSparseSlackWeight = 250;
constexpr int64_t kMorningSlackWeight = 8'000;
constexpr int64_t kPreferredStartWeight = -80;
constexpr int64_t kGeijutsuInteriorWeight = -5'000;
constexpr int64_t kGeijutsuBadPeriodWeight = 12'000;
constexpr int64_t kMusicGeijutsuSameDayWeight = 800;

// The teachers the per-teacher rules visit: listed ones with an identifier, in request order.
std::vector<std::string> RuleTeachers(const TSolverRequest& request) {
  std::vector<std::string> ids;
  std::set<std::string> seen;
  for (const auto& t : request.teachers)
    if (!t.id.empty() && seen.insert(t.id).second) ids.push_back(t.id);
  return ids;
}

// Periods a teacher teaches: each lesson task once (a joint lesson of several classes is one
// period of work), plus the cells where the teacher is already busy. Team teaching is left out.
int TeacherLoad(const TModelContext& c, const std::string& teacher) {
  int load = 0;
  for (const TLessonTask& task : c.model.tasks)
    for (const auto& t : task.teachers)
      if (t == teacher) load += task.duration;
  for (auto it = c.request.teacherBusy.lower_bound({teacher, INT_MIN});
       it != c.request.teacherBusy.end() && it->first == teacher; ++it)
    ++load;
  return load;
}

struct TTeacherDay {
  std::vector<int> free;     // usable, not forbidden
  std::vector<int> morning;  // the free cells of periods 1..4
};

std::vector<TTeacherDay> TeacherDays(const TModelContext& c, const std::string& teacher) {
  std::vector<TTeacherDay> days;
  for (const auto& [day, positions] : c.model.week.usableByDay) {
    TTeacherDay d;
    for (int s : positions) {
      if (c.request.teacherForbidden.contains({teacher, s})) continue;
      d.free.push_back(s);
      if (IsMorningPeriod(c.model.week.slots[s].period)) d.morning.push_back(s);
    }
    days.push_back(std::move(d));
  }
  return days;
}

// How many of the cells the teacher is already busy in, and the sum of the teacher's flags over
// the others.
struct TOccupancy {
  int busy = 0;
  sat::LinearExpr flags;
  bool hasFlags = false;
};

TOccupancy Occupancy(TModelContext& c, const std::string& teacher, const std::vector<int>& cells) {
  TOccupancy o;
  for (int s : cells) {
    if (c.request.teacherBusy.contains({teacher, s})) {
      ++o.busy;
      continue;
    }
    const auto it = c.groups.teacherSlot.find({teacher, s});
    if (it == c.groups.teacherSlot.end()) continue;
    for (sat::BoolVar flag : Distinct(it->second)) {
      o.flags.AddTerm(flag, 1);
      o.hasFlags = true;
    }
  }
  return o;
}

std::vector<sat::BoolVar> ArtFlags(const TModelContext& c, const std::string& cls, int day,
                                   int period) {
  const auto it = c.groups.artPeriod.find({cls, day, period});
  return it != c.groups.artPeriod.end() ? Distinct(it->second) : std::vector<sat::BoolVar>{};
}

}  // namespace

// Each teacher keeps one morning period free every day, softly; skipped for a teacher whose week
// leaves too little room for it.
void AddMorningFree(TModelContext& c) {
  if (!c.request.enforceTeacherMorningFree) return;
  for (const auto& teacher : RuleTeachers(c.request)) {
    const std::vector<TTeacherDay> days = TeacherDays(c, teacher);
    int capacity = 0;
    for (const TTeacherDay& d : days)
      capacity += static_cast<int>(d.free.size()) - (d.morning.size() > 1 ? 1 : 0);
    if (capacity < TeacherLoad(c, teacher) + 2) {
      ++c.model.counters.morningTeachersSkipped;
      continue;
    }
    for (const TTeacherDay& d : days) {
      const int size = static_cast<int>(d.morning.size());
      if (size <= 1) continue;
      TOccupancy o = Occupancy(c, teacher, d.morning);
      if (o.busy >= size || !o.hasFlags) continue;
      const sat::IntVar slack = c.builder.NewIntVar(sat::Domain(0, size));
      c.builder.AddLessOrEqual(o.flags + o.busy, sat::LinearExpr(slack) + (size - 1));
      c.terms.morningSlack.push_back(slack);
      ++c.model.counters.morningDaysApplied;
    }
  }
}

// A teacher who cannot keep a free period every day keeps at most one free period a day, softly.
void AddSparseFree(TModelContext& c) {
  for (const auto& teacher : RuleTeachers(c.request)) {
    std::vector<TTeacherDay> days = TeacherDays(c, teacher);
    std::erase_if(days, [](const TTeacherDay& d) { return d.free.empty(); });
    int capacity = 0;
    for (const TTeacherDay& d : days) capacity += static_cast<int>(d.free.size()) - 1;
    if (capacity >= TeacherLoad(c, teacher)) continue;
    ++c.model.counters.sparseTeachers;
    for (const TTeacherDay& d : days) {
      const int size = static_cast<int>(d.free.size());
      TOccupancy o = Occupancy(c, teacher, d.free);
      if (o.busy >= size - 1 || !o.hasFlags) continue;
      const sat::IntVar slack = c.builder.NewIntVar(sat::Domain(0, size));
      c.builder.AddGreaterOrEqual(sat::LinearExpr(slack) + o.flags + o.busy, size - 1);
      c.terms.sparseSlack.push_back(slack);
      ++c.model.counters.sparseDayRules;
    }
  }
}

// A joint lesson preferably starts where its position pattern shows it.
void AddJointLessonStartPreference(TModelContext& c) {
  std::map<std::string, std::string> patterns;
  for (const TLinkedRecord& record : c.request.linked)
    if (record.linkedPositionPattern) patterns[record.id] = *record.linkedPositionPattern;
  for (const auto& [id, pattern] : c.request.linkedFixedPatterns) patterns[id] = pattern;

  for (const TLessonTask& task : c.model.tasks) {
    if (task.kind != TTaskKind::kLinked) continue;
    const auto it = patterns.find(task.recordId);
    if (it == patterns.end() || it->second.empty()) continue;
    const auto marks = PatternCharacters(it->second);
    for (const TPlacementOption& option : task.options) {
      const auto first = static_cast<size_t>(option.slots.front());
      if (first < marks.size() && IsPlacedLessonMark(marks[first]))
        c.terms.preferredStart.push_back(option.flag);
    }
  }
}

// With the option, a 芸術 lesson stands next to an art lesson of its class in the same half-day
// (hard), preferably in period 2 or 3. A 芸術 lesson of two classes sits between art of the one
// class before it and art of the other after it.
void AddArtNextToGeijutsu(TModelContext& c) {
  if (!c.request.preferArtAdjacentToGeijutsu) return;
  TSolverCounters& n = c.model.counters;
  for (const TLessonTask& task : c.model.tasks) {
    if (task.subjectName != kGeijutsuName || task.duration != 1) continue;
    std::vector<std::string> classes;
    for (const TPair& p : task.pairs)
      if (std::find(classes.begin(), classes.end(), p.classGroupId) == classes.end())
        classes.push_back(p.classGroupId);
    if (classes.empty()) continue;
    for (const TPlacementOption& option : task.options) {
      const TSlot& slot = c.model.week.slots[option.slots.front()];
      const int day = slot.day;
      const int64_t p = slot.period;
      const bool previousUsable = p - 1 >= 1 && SameHalfDay(static_cast<int>(p - 1), slot.period);
      const bool nextUsable = p + 1 <= 6 && SameHalfDay(static_cast<int>(p + 1), slot.period);
      const bool interior = p == 2 || p == 3;
      if (interior) {
        c.terms.geijutsuInterior.push_back(option.flag);
        ++n.geijutsuInteriorOptions;
      } else {
        c.terms.geijutsuBadPeriod.push_back(option.flag);
        ++n.geijutsuBadPeriodOptions;
      }
      std::vector<sat::BoolVar> candidates;
      if (classes.size() == 1) {
        const auto add = [&](int period) {
          for (sat::BoolVar art : ArtFlags(c, classes[0], day, period)) candidates.push_back(art);
        };
        if (previousUsable) add(static_cast<int>(p - 1));
        if (nextUsable) add(static_cast<int>(p + 1));
      } else if (interior && previousUsable && nextUsable) {
        const int before = static_cast<int>(p - 1), after = static_cast<int>(p + 1);
        const auto addBoth = [&](int firstPeriod, int secondPeriod) {
          for (sat::BoolVar a : ArtFlags(c, classes[0], day, firstPeriod))
            for (sat::BoolVar b : ArtFlags(c, classes[1], day, secondPeriod))
              candidates.push_back(AddAndIndicator(c.builder, a, b));
        };
        addBoth(before, after);
        addBoth(after, before);
      }
      if (candidates.empty()) {
        c.builder.AddEquality(option.flag, 0);
        ++n.adjacencyForbiddenOptions;
      } else {
        candidates.push_back(Not(option.flag));
        c.builder.AddBoolOr(candidates);
        ++n.adjacencyRules;
      }
    }
  }
}

// With the option, music and 芸術 of one class on the same day cost a little.
void AddMusicGeijutsuSameDay(TModelContext& c) {
  if (!c.request.preferArtAdjacentToGeijutsu) return;
  for (const auto& [classDay, musicFlags] : c.groups.musicDay) {
    const auto geijutsu = c.groups.geijutsuDay.find(classDay);
    if (geijutsu == c.groups.geijutsuDay.end()) continue;
    for (sat::BoolVar m : Distinct(musicFlags))
      for (sat::BoolVar g : Distinct(geijutsu->second)) {
        c.terms.musicGeijutsuSameDay.push_back(AddAndIndicator(c.builder, m, g));
        ++c.model.counters.musicGeijutsuPairs;
      }
  }
}

// Placing every lesson outweighs everything else; team teaching comes next; then the teachers'
// free periods and the placement of joint lessons and 芸術.
void SumObjective(TModelContext& c) {
  const TObjectiveTerms& t = c.terms;
  sat::LinearExpr objective;
  const auto add = [&](const auto& vars, int64_t weight) {
    for (const auto& v : vars) objective.AddTerm(v, weight);
  };
  add(t.unplaced, kUnplacedWeight);
  add(t.ttMissing, kTtMissingWeight);
  add(t.sparseSlack, kSparseSlackWeight);
  add(t.morningSlack, kMorningSlackWeight);
  add(t.preferredStart, kPreferredStartWeight);
  add(t.geijutsuInterior, kGeijutsuInteriorWeight);
  add(t.geijutsuBadPeriod, kGeijutsuBadPeriodWeight);
  add(t.musicGeijutsuSameDay, kMusicGeijutsuSameDayWeight);
  c.builder.Minimize(objective);
}

}  // namespace zarumo::solver
