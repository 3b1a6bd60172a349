#pragma once
// The CP-SAT settings a request asks for.

#include "solver/CpModelProto.h"
#include "solver/SolverRequest.h"

namespace zarumo::solver {

constexpr double kDefaultTimeLimitSeconds = 240;
constexpr int kDefaultSearchWorkers = 2;

double TimeLimitSeconds(const TSolverRequest& request);
int SearchWorkers(const TSolverRequest& request);
int RandomSeed(const TSolverRequest& request);
sat::SatParameters SolveParameters(const TSolverRequest& request);

}  // namespace zarumo::solver
