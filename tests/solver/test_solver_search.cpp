// Placing first and then solving the whole model must end where one run on the whole model ends.
#include <gtest/gtest.h>

#include "SolverTestSupport.h"
#include "solver/CpSatSolver.h"
#include "solver/SolverParameters.h"
#include "solver/SolverSearch.h"

namespace zarumo::solver::testing {
namespace {

TEST(SolverSearch, EndsWithTheWholeModelsOptimum) {
  struct {
    const char* name;
    int lessons;
    std::string freeCells;  // of teacher A
  } cases[] = {
      // The morning-free and sparse-free slacks decide where A's lessons go.
      {"preferences decide", 5, Pattern({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, '.', 'X')},
      // Seven lessons on six open cells: one stays unplaced in both runs.
      {"one lesson cannot be placed", 7, Pattern({0, 1, 2, 3, 4, 5}, '.', 'X')},
  };
  for (const auto& c : cases) {
    json requirements = json::array();
    for (int i = 1; i <= c.lessons; ++i)
      requirements.push_back(
          Requirement("r" + std::to_string(i), "1-" + std::to_string(i), "数学", "A", 1));
    const TSolverRequest request =
        ReadSolverRequest(SmallRequest({{"teachers", {Teacher("A")}},
                                        {"requirements", requirements},
                                        {"teacherForbiddenPatterns", {{"A", c.freeCells}}},
                                        {"enforceTeacherMorningFree", true}}));
    const TSolverModel model = BuildSolverModel(request);
    const sat::SatParameters params = SolveParameters(request);

    const sat::CpSolverResponse twoRuns = SolveInPhases(model, params);
    const sat::CpSolverResponse oneRun = sat::SolveWithParameters(model.builder.Proto(), params);
    EXPECT_EQ(twoRuns.status, sat::CpSolverStatus::kOptimal) << c.name;
    EXPECT_EQ(oneRun.status, sat::CpSolverStatus::kOptimal) << c.name;
    EXPECT_EQ(twoRuns.objective_value, oneRun.objective_value) << c.name;
    EXPECT_EQ(twoRuns.best_objective_bound, twoRuns.objective_value) << c.name;
  }
}

}  // namespace
}  // namespace zarumo::solver::testing
