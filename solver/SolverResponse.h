#pragma once
// Solving one request and the response object: what was placed, what stayed unplaced, the rule
// counters and the solver's figures.

#include "solver/CpModelProto.h"
#include "solver/SolverJson.h"
#include "solver/SolverModel.h"
#include "solver/SolverRequest.h"
#include "solver/SolverStop.h"

namespace zarumo::solver {

inline constexpr const char* kSolverVersion = "0.4.21-oaf-hard";

Json BuildSolverResponse(const TSolverRequest& request, const TSolverModel& model,
                         const sat::CpSolverResponse& solved, int searchWorkers);

// Reads the request, builds the model, runs CP-SAT and returns the response object. A stop through
// the token ends the search early with the best timetable found so far.
Json SolveTimetableRequest(const Json& request, sat::TStopToken* stop = nullptr);

}  // namespace zarumo::solver
