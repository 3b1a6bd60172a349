#pragma once
// How CP-SAT is run on a timetable model: placing every lesson first, then the preferences.

#include "solver/CpModelProto.h"
#include "solver/SolverModel.h"

namespace zarumo::solver {

// At most this share of the time limit goes to placing the lessons; the rest is the whole model's.
inline constexpr double kPlacementShareOfTimeLimit = 0.75;

// Solves the model within the parameters' time limit in two runs of CP-SAT with those parameters.
// The first minimises only the unplaced lessons and ends as soon as every lesson has a place; the
// second solves the whole model, objective and all, starting from the first run's timetable as a
// hint. The answer is the second run's, with the wall time of both; when the second run finds no
// timetable in its time, the first run's timetable stands, with its value under the whole
// objective.
sat::CpSolverResponse SolvePlacementFirst(const TSolverModel& model,
                                          const sat::SatParameters& params);

}  // namespace zarumo::solver
