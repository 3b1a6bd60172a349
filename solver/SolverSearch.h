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
  // Minimise the missing team-teaching periods in the place-all run (else it ignores them and
  // leaves them to the whole model). Off: the run then no longer ends at its first timetable and
  // took 15 s instead of 0.8 s (3×4) and 2.7 s (3×12).
  bool placeAllTeamTeaching = false;
  // Add the rules that follow from placing every lesson (full classes and teachers).
  bool placeAllCompleteness = true;
  // CP-SAT's searches for the place-all run's workers, the first as many as there are workers;
  // none: CP-SAT's own choice. A single worker always runs CP-SAT's single search.
  std::vector<std::string> placeAllSearches = {"no_lp", "quick_restart_no_lp", "quick_restart",
                                               "default_lp"};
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

// The model of the first run: every lesson required, no objective, with the completeness rules
// when the plan asks for them.
sat::CpModelProto PlaceAllModel(const TSolverModel& model, const TSearchPlan& plan);

// Solves the model within the parameters' time limit:
//  1. with every lesson required and no objective, a pure search for a complete timetable;
//  2. only when that is proved impossible or its share runs out: fewest unplaced lessons;
//  3. the whole model with its objective and the parameters as given, from the best timetable so
//     far as a hint, until the limit or proven optimality.
// The answer is the last run's, with the wall time of the whole search. When the last run finds
// no timetable in its time, or only a worse one than its hint, the earlier timetable stands,
// with its value under the whole objective. A stop through the token ends the run under way and skips the rest.
sat::CpSolverResponse SolveInPhases(const TSolverModel& model, const sat::SatParameters& params,
                                    sat::TStopToken* stop = nullptr,
                                    const TSearchPlan& plan = {}, TSearchLog* log = nullptr);

}  // namespace zarumo::solver
