#pragma once
// The CP-SAT model of one request: lesson tasks with their placement flags, the hard rules,
// team teaching, the preferences and the objective.

#include <utility>
#include <vector>

#include "solver/CpModelBuilder.h"
#include "solver/SolverRequest.h"
#include "solver/SolverTasks.h"
#include "solver/SolverWeek.h"

namespace zarumo::solver {

// How often the preference rules applied; the response reports them.
struct TSolverCounters {
  int morningDaysApplied = 0;
  int morningTeachersSkipped = 0;
  int sparseTeachers = 0;
  int sparseDayRules = 0;
  int adjacencyRules = 0;
  int adjacencyForbiddenOptions = 0;
  int geijutsuInteriorOptions = 0;
  int geijutsuBadPeriodOptions = 0;
  int musicGeijutsuPairs = 0;
};

struct TTeamTeachingVars {
  size_t record = 0;                                // index into TSolverRequest::teamTeaching
  std::vector<std::pair<int, sat::BoolVar>> flags;  // (position, TT flag), in slot order
  sat::IntVar missing;
};

// What follows from placing every lesson (SolverCompleteness.cpp); the placement search's own.
struct TCompleteness {
  // Some lesson has no option, or some class or teacher has more periods than free cells.
  bool impossible = false;
  // Cells of classes and teachers whose periods fill all their free cells: each holds exactly
  // one placement (TT flags included for teachers).
  std::vector<std::vector<sat::BoolVar>> fullCells;
};

struct TSolverModel {
  TWeek week;
  std::vector<TLessonTask> tasks;
  std::vector<TTeamTeachingVars> teamTeaching;
  TSolverCounters counters;
  TCompleteness completeness;
  sat::CpModelBuilder builder;

  int TotalPlacementOptions() const;
  int TasksWithZeroOptions() const;
};

TSolverModel BuildSolverModel(const TSolverRequest& request);

}  // namespace zarumo::solver
