#include "solver/SolverSearch.h"

#include <algorithm>

#include "solver/CpSatSolver.h"

namespace zarumo::solver {
namespace {

// On a packed week the preferences pull the whole-model search away from filling the last gaps
// (its lower bound stays near 0, so it proves nothing); with the unplaced lessons as the only
// goal, a complete timetable comes several times sooner.
sat::CpModelProto PlacementOnly(const TSolverModel& model) {
  sat::CpModelProto proto = model.builder.Proto();
  sat::CpObjectiveProto objective;
  for (const TLessonTask& task : model.tasks) {
    objective.vars.push_back(task.unplaced.index());
    objective.coeffs.push_back(1);
  }
  proto.objective = std::move(objective);
  return proto;
}

bool HasTimetable(const sat::CpSolverResponse& response) {
  return response.status == sat::CpSolverStatus::kOptimal ||
         response.status == sat::CpSolverStatus::kFeasible;
}

double ObjectiveValueOf(const sat::CpModelProto& model, const std::vector<int64_t>& solution) {
  if (!model.objective) return 0;
  double value = model.objective->offset;
  for (size_t i = 0; i < model.objective->vars.size(); ++i)
    value += static_cast<double>(model.objective->coeffs[i]) *
             static_cast<double>(solution.at(static_cast<size_t>(model.objective->vars[i])));
  return value;
}

}  // namespace

sat::CpSolverResponse SolvePlacementFirst(const TSolverModel& model,
                                          const sat::SatParameters& params) {
  sat::CpModelProto whole = model.builder.Proto();
  if (model.tasks.empty() || !params.max_time_in_seconds)
    return sat::SolveWithParameters(whole, params);
  const double limit = *params.max_time_in_seconds;

  sat::SatParameters placementParams = params;
  placementParams.max_time_in_seconds = limit * kPlacementShareOfTimeLimit;
  const sat::CpSolverResponse placed =
      sat::SolveWithParameters(PlacementOnly(model), placementParams);
  // Both runs share every rule, so a model without any timetable is answered by the first.
  if (placed.status == sat::CpSolverStatus::kInfeasible ||
      placed.status == sat::CpSolverStatus::kModelInvalid)
    return placed;

  const bool hinted = HasTimetable(placed) && placed.solution.size() == whole.variables.size();
  if (hinted) {
    sat::PartialVariableAssignment hint;
    for (size_t i = 0; i < placed.solution.size(); ++i) {
      hint.vars.push_back(static_cast<int32_t>(i));
      hint.values.push_back(placed.solution[i]);
    }
    whole.solution_hint = std::move(hint);
  }
  sat::SatParameters wholeParams = params;
  wholeParams.max_time_in_seconds =
      std::max(limit - placed.wall_time, limit * (1 - kPlacementShareOfTimeLimit));
  sat::CpSolverResponse solved = sat::SolveWithParameters(whole, wholeParams);
  solved.wall_time += placed.wall_time;
  if (!HasTimetable(solved) && hinted) {
    solved.status = sat::CpSolverStatus::kFeasible;
    solved.solution = placed.solution;
    solved.objective_value = ObjectiveValueOf(whole, placed.solution);
  }
  return solved;
}

}  // namespace zarumo::solver
