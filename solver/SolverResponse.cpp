/*
 * Turns a CP-SAT result into the response object, and SolveTimetableRequest chains read, model
 * build, parameters, phased solve and response. Each model task counts as one unit: it is
 * unscheduled when the status is not a solution or its unplaced flag is set, and otherwise it
 * gives one record per slot of its chosen option and per pair. Team-teaching records count in
 * periods, taken from the solver's missing variable. Unscheduled units are merged under a (kind,
 * class, subject, teacher) key, and the required, placed and fill figures are derived from those
 * merged counts.
 */
#include "solver/SolverResponse.h"

#include <map>
#include <tuple>

#include "solver/SolverParameters.h"
#include "solver/SolverSearch.h"

namespace zarumo::solver {
namespace {

// (kind, class, subject, teacher) of what stayed unplaced.
using TUnscheduledKey = std::tuple<std::string, std::string, std::string, std::string>;

// Only optimal and feasible count as a solution. For any other status, every task and every
// team-teaching period is reported unscheduled.
bool IsGoodStatus(sat::CpSolverStatus status) {
  return status == sat::CpSolverStatus::kOptimal || status == sat::CpSolverStatus::kFeasible;
}

// Only the first pair goes into the key, so tasks sharing kind, first class, subject and first
// teacher merge into one unscheduled item with their counts summed.
TUnscheduledKey KeyOf(const TLessonTask& task) {
  const TPair& first = task.pairs.front();
  return {TaskKindText(task.kind), first.classGroupId, task.subjectId, first.teacherId};
}

TUnscheduledKey KeyOf(const TTeamTeachingRecord& tt) {
  return {"tt", tt.classGroupId, tt.subjectId, tt.ttTeacherId};
}

Json LessonRecord(const TLessonTask& task, const TPair& pair, const TSlot& slot) {
  // The id joins the task id, class, teacher and slot id with '-'.
  return {{"id", task.id + "-" + pair.classGroupId + "-" + pair.teacherId + "-" + slot.id},
          {"classGroupId", pair.classGroupId},
          {"teacherId", pair.teacherId},
          {"roomId", ""},
          {"subjectId", task.subjectId},
          {"timeSlotId", slot.id}};
}

Json TeamTeachingRecord(const TTeamTeachingRecord& tt, const TSlot& slot) {
  // The class field stays empty; the class being joined is carried in ttPrimaryClassGroupId.
  return {{"id", "tt-" + tt.id + "-" + slot.id},
          {"classGroupId", ""},
          {"teacherId", tt.ttTeacherId},
          {"roomId", ""},
          {"subjectId", tt.subjectId},
          {"timeSlotId", slot.id},
          {"ttPrimaryClassGroupId", tt.classGroupId}};
}

}  // namespace

Json BuildSolverResponse(const TSolverRequest& request, const TSolverModel& model,
                         const sat::CpSolverResponse& solved, int searchWorkers) {
  const bool good = IsGoodStatus(solved.status);
  const auto& slots = model.week.slots;
  Json assignments = Json::array(), ttAssignments = Json::array();
  std::map<TUnscheduledKey, int> unscheduled;

  for (const TLessonTask& task : model.tasks) {
    if (!good || sat::SolutionBooleanValue(solved, task.unplaced)) {
      ++unscheduled[KeyOf(task)];
      continue;
    }
    for (const TPlacementOption& option : task.options) {
      // Only the first option whose flag is true is written, because of the break.
      if (!sat::SolutionBooleanValue(solved, option.flag)) continue;
      for (int s : option.slots)
        for (const TPair& pair : task.pairs)
          assignments.push_back(LessonRecord(task, pair, slots[s]));
      break;
    }
  }
  int ttPeriods = 0;
  for (const TTeamTeachingVars& vars : model.teamTeaching) {
    const TTeamTeachingRecord& tt = request.teamTeaching[vars.record];
    ttPeriods += tt.requiredPeriodsPerWeek;
    // Without a solution, all required periods of the record count as missing.
    const int missing = good ? static_cast<int>(sat::SolutionIntegerValue(solved, vars.missing))
                             : tt.requiredPeriodsPerWeek;
    if (missing > 0) unscheduled[KeyOf(tt)] += missing;
    if (!good) continue;
    for (const auto& [s, flag] : vars.flags)
      if (sat::SolutionBooleanValue(solved, flag))
        ttAssignments.push_back(TeamTeachingRecord(tt, slots[s]));
  }

  Json unscheduledItems = Json::array();
  int unscheduledCount = 0;
  // The map is ordered, so the items come out sorted by kind, class, subject and teacher.
  for (const auto& [key, count] : unscheduled) {
    const auto& [kind, cls, subject, teacher] = key;
    unscheduledItems.push_back({{"kind", kind},
                                {"classGroupId", cls},
                                {"subjectId", subject},
                                {"teacherId", teacher},
                                {"remainingCount", count}});
    unscheduledCount += count;
  }
  const int taskCount = static_cast<int>(model.tasks.size());
  // Each task counts once and each team-teaching record counts all its periods. For example, 20
  // tasks plus two team-teaching records of 3 periods give 26.
  const int requiredCount = taskCount + ttPeriods;
  const int placedCount = requiredCount - unscheduledCount;
  const std::string status = sat::CpSolverStatusName(solved.status);
  std::string reason;
  if (!good)
    reason = "求解失敗: " + status;
  else if (unscheduledCount == 0)
    reason = "全コマを配置できました";
  else
    reason = "partial: unscheduled=" + std::to_string(unscheduledCount);

  const TSolverCounters& n = model.counters;
  Json response = Json::object();
  response["engine"] = "ortools-dll";
  response["solverVersion"] = kSolverVersion;
  // The lists are copied into the first key before being moved into the second, so this order
  // keeps both keys filled.
  response["assignments"] = assignments;
  response["newAssignments"] = std::move(assignments);
  response["ttAssignments"] = ttAssignments;
  response["newTtAssignments"] = std::move(ttAssignments);
  response["unscheduledItems"] = std::move(unscheduledItems);
  response["teacherMorningFreeAppliedDays"] = n.morningDaysApplied;
  response["teacherMorningFreeSkippedTeachers"] = n.morningTeachersSkipped;
  response["teacherMorningFreeSoft"] = true;
  response["teacherSparseFreeTeachers"] = n.sparseTeachers;
  response["teacherSparseFreeDayConstraints"] = n.sparseDayRules;
  response["artAdjGeijutsuHard"] = request.preferArtAdjacentToGeijutsu;
  response["artAdjHardConstraints"] = n.adjacencyRules;
  response["artAdjHardForbiddenOptions"] = n.adjacencyForbiddenOptions;
  response["geijutsuInteriorSoft"] = n.geijutsuInteriorOptions;
  response["geijutsuBadPeriodSoft"] = n.geijutsuBadPeriodOptions;
  response["musicGeijutsuSameDaySoftPairs"] = n.musicGeijutsuPairs;
  response["cpStatus"] = status;
  response["objectiveValue"] = solved.objective_value;
  response["bestBound"] = solved.best_objective_bound;
  response["taskCount"] = taskCount;
  response["ttTaskCount"] = static_cast<int>(model.teamTeaching.size());
  response["tasksWithZeroOptions"] = model.TasksWithZeroOptions();
  response["totalPlacementOptions"] = model.TotalPlacementOptions();
  response["slotCount"] = static_cast<int>(model.week.usable.size());
  response["wallTimeSec"] = solved.wall_time;
  response["numSearchWorkers"] = searchWorkers;
  response["feasible"] = good && unscheduledCount == 0;
  response["requiredCount"] = requiredCount;
  response["placedCount"] = placedCount;
  response["unscheduledCount"] = unscheduledCount;
  // With nothing required, the rate is 1.0. For example, 26 required with 2 unscheduled gives
  // 24/26, about 0.923.
  response["fillRate"] = requiredCount < 1 ? 1.0 : static_cast<double>(placedCount) / requiredCount;
  response["reason"] = reason;
  return response;
}

Json SolveTimetableRequest(const Json& request, sat::TStopToken* stop) {
  const TSolverRequest r = ReadSolverRequest(request);
  const TSolverModel model = BuildSolverModel(r);
  const sat::SatParameters params = SolveParameters(r);
  // The stop token goes to the phased search, and the worker count reported is the one in the
  // parameters.
  const sat::CpSolverResponse solved = SolveInPhases(model, params, stop);
  return BuildSolverResponse(r, model, solved, *params.num_workers);
}

}  // namespace zarumo::solver
