#include "solver/SolverParameters.h"

#include <algorithm>

namespace zarumo::solver {

double TimeLimitSeconds(const TSolverRequest& request) {
  const double limit = request.maxSearchWallClockSeconds.value_or(
      request.maxTimeSeconds.value_or(kDefaultTimeLimitSeconds));
  return limit > 0 ? limit : kDefaultTimeLimitSeconds;
}

int SearchWorkers(const TSolverRequest& request) {
  if (!request.numSearchWorkers) return kDefaultSearchWorkers;
  // Up to 8 are accepted, but more than 4 threads only crowd an ordinary school PC.
  return std::min(std::clamp(*request.numSearchWorkers, 1, 8), 4);
}

int RandomSeed(const TSolverRequest& request) {
  return request.randomSeed >= 1 ? request.randomSeed : 1;
}

sat::SatParameters SolveParameters(const TSolverRequest& request) {
  sat::SatParameters params;
  params.max_time_in_seconds = TimeLimitSeconds(request);
  params.num_workers = SearchWorkers(request);
  params.random_seed = RandomSeed(request);
  // A single worker first mends the hint (the placement run's timetable) before its own search.
  if (*params.num_workers <= 1) params.repair_hint = true;
  params.linearization_level = 2;
  params.cp_model_presolve = true;
  return params;
}

}  // namespace zarumo::solver
