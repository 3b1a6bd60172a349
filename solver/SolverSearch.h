#pragma once
// How CP-SAT is run on a timetable model: a complete timetable first, then the preferences.

#include <string>
#include <vector>

#include "solver/CpModelProto.h"
#include "solver/SolverModel.h"
#include "solver/SolverStop.h"

namespace zarumo::solver {

// The time shares and settings of the runs; the defaults are what the library uses (the figures
// that chose them are in bench/solver_bench.cpp).
struct TSearchPlan {
  // Share of the time limit for looking for a timetable that places every lesson.
  double placeAllShare = 0.5;
  // Share of the time limit always left to the whole model, whatever the earlier runs take.
  double wholeModelReserve = 0.15;
  // CP-SAT's linearization level of the place-all run (the whole model keeps its own).
  int placeAllLinearization = 0;
  // Add the rules that follow from placing every lesson (full classes and teachers).
  bool placeAllCompleteness = true;
};

// What each run did, for benchmarks.
struct TSearchRun {
  std::string name;  // "place-all", "fewest-unplaced" or "whole"
  sat::CpSolverStatus status = sat::CpSolverStatus::kUnknown;
  double seconds = 0;  // from the start of the search to the end of this run
  bool complete = false;  // its timetable places every lesson
};
struct TSearchLog {
  std::vector<TSearchRun> runs;
  double firstCompleteSeconds = -1;  // -1: no complete timetable
};

// Solves the model within the parameters' time limit:
//  1. with every lesson required and no objective, a pure search for a complete timetable;
//  2. only when that is proved impossible or its share runs out: fewest unplaced lessons;
//  3. the whole model with its objective and the parameters as given, from the best timetable so
//     far as a hint, until the limit or proven optimality.
// The answer is the last run's, with the wall time of the whole search. When the last run finds
// no timetable in its time, the best earlier one stands, with its value under the whole
// objective. A stop through the token ends the run under way and skips the rest.
sat::CpSolverResponse SolveInPhases(const TSolverModel& model, const sat::SatParameters& params,
                                    sat::TStopToken* stop = nullptr,
                                    const TSearchPlan& plan = {}, TSearchLog* log = nullptr);

}  // namespace zarumo::solver
