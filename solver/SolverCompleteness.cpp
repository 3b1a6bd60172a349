// What every timetable that places all lessons must look like, derived from the counts alone: a
// class (or teacher) with as many lesson periods as free cells fills every free cell, and one
// with more can never be complete. The placement search adds these rules to its own model only;
// they exclude no complete timetable.
#include <map>
#include <set>

#include "solver/SolverModelParts.h"

namespace zarumo::solver {
namespace {

// periods: lesson periods per owner; free: whether the owner may hold a lesson in a usable slot.
template <typename IsFree>
void AddFullOwners(TModelContext& c, const std::map<std::string, int>& periods,
                   const TGroups<TCell>& groups, IsFree isFree) {
  for (const auto& [owner, count] : periods) {
    std::vector<int> freeSlots;
    for (int s : c.model.week.usable)
      if (isFree(owner, s)) freeSlots.push_back(s);
    const int free = static_cast<int>(freeSlots.size());
    if (count > free) c.model.completeness.impossible = true;
    if (count != free) continue;
    for (int s : freeSlots) {
      const auto it = groups.find({owner, s});
      if (it == groups.end())
        c.model.completeness.impossible = true;  // a cell that must be filled and cannot be
      else
        c.model.completeness.fullCells.push_back(Distinct(it->second));
    }
  }
}

}  // namespace

void CollectCompleteness(TModelContext& c) {
  const TSolverRequest& r = c.request;
  std::map<std::string, int> classPeriods, teacherPeriods;
  for (const TLessonTask& task : c.model.tasks) {
    if (task.options.empty()) c.model.completeness.impossible = true;
    std::set<std::string> classes;
    for (const TPair& pair : task.pairs) classes.insert(pair.classGroupId);
    for (const auto& cls : classes) classPeriods[cls] += task.duration;
    for (const auto& teacher : task.teachers) teacherPeriods[teacher] += task.duration;
  }
  AddFullOwners(c, classPeriods, c.groups.classSlot, [&](const std::string& cls, int s) {
    return !r.classBusy.contains({cls, s});
  });
  AddFullOwners(c, teacherPeriods, c.groups.teacherSlot, [&](const std::string& teacher, int s) {
    return !r.teacherBusy.contains({teacher, s}) && !r.teacherForbidden.contains({teacher, s});
  });
}

}  // namespace zarumo::solver
