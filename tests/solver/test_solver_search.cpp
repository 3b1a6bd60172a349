// The phased search: it must end where one run on the whole model ends, prove a school
// incomplete where it is, and still give the best partial timetable.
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

namespace zarumo::solver::testing {
namespace {

// Six periods of one class on Monday's six cells, two of them 国語: each fits alone, never both
// (once a day), which no count shows; only the place-all run can prove it.
json OneLessonCannotBePlaced() {
  return WithSubjects(SmallRequest(
      {{"classGroups", {ClassGroup("1-1")}},
       {"teachers", {Teacher("A"), Teacher("B")}},
       {"requirements",
        {Requirement("r1", "1-1", "国語", "A", 2), Requirement("r2", "1-1", "数学", "B", 1),
         Requirement("r3", "1-1", "英語", "B", 1), Requirement("r4", "1-1", "音楽", "B", 1),
         Requirement("r5", "1-1", "美術", "B", 1)}},
       {"fillablePattern", OpenDays(1)}}));
}

int PlacedLessons(const TSolverModel& model, const sat::CpSolverResponse& solved) {
  int placed = 0;
  for (const TLessonTask& task : model.tasks)
    placed += sat::SolutionBooleanValue(solved, task.unplaced) ? 0 : 1;
  return placed;
}

TEST(SolverSearch, PlaceAllAndFallbackAgreeWhenOneLessonCannotBePlaced) {
  const TSolverRequest request = ReadSolverRequest(OneLessonCannotBePlaced());
  const TSolverModel model = BuildSolverModel(request);
  const sat::SatParameters params = SolveParameters(request);
  ASSERT_FALSE(model.completeness.impossible);

  TSearchLog log;
  const sat::CpSolverResponse phased = SolveInPhases(model, params, nullptr, {}, &log);
  ASSERT_GE(log.runs.size(), 3u);
  EXPECT_EQ(log.runs[0].name, "place-all");
  EXPECT_EQ(log.runs[0].status, sat::CpSolverStatus::kInfeasible);
  EXPECT_EQ(log.runs[1].name, "fewest-unplaced");
  EXPECT_EQ(log.runs[1].status, sat::CpSolverStatus::kOptimal);
  EXPECT_EQ(log.firstCompleteSeconds, -1);

  TSearchPlan fallbackOnly;
  fallbackOnly.placeAllShare = 0;
  const sat::CpSolverResponse fallback = SolveInPhases(model, params, nullptr, fallbackOnly);
  EXPECT_EQ(phased.status, sat::CpSolverStatus::kOptimal);
  EXPECT_EQ(fallback.status, sat::CpSolverStatus::kOptimal);
  EXPECT_EQ(PlacedLessons(model, phased), 5);
  EXPECT_EQ(PlacedLessons(model, fallback), 5);
  EXPECT_EQ(phased.objective_value, fallback.objective_value);
}

TEST(SolverSearch, SchoolWithoutCompleteTimetableGetsTheBestPartialOne) {
  for (const bool countsShowIt : {false, true}) {
    json request = OneLessonCannotBePlaced();
    // A seventh period on six open cells: the counts alone rule out a full week.
    if (countsShowIt) {
      request["requirements"].push_back(Requirement("r6", "1-1", "社会", "B", 1));
      request["subjects"].push_back(Subject("社会"));
    }
    const json response = Solve(request);
    EXPECT_EQ(response["cpStatus"], "OPTIMAL") << countsShowIt;
    EXPECT_FALSE(response["feasible"]);
    EXPECT_EQ(response["unscheduledCount"], 1);
    EXPECT_EQ(response["reason"], "partial: unscheduled=1");
    EXPECT_EQ(AssignmentsOf(response).size(), countsShowIt ? 6u : 5u);
    ASSERT_EQ(response["unscheduledItems"].size(), 1u);
    EXPECT_EQ(response["unscheduledItems"][0]["subjectId"], "s_国語");
    EXPECT_EQ(response["unscheduledItems"][0]["remainingCount"], 1);
  }
}

TEST(SolverSearch, FullClassesAndTeachersFillEveryFreeCell) {
  // Class 1-1 has six periods on Monday's six cells; teacher A teaches four of them on four free
  // cells; teacher B has room to spare.
  const TSolverRequest request = ReadSolverRequest(WithSubjects(SmallRequest(
      {{"classGroups", {ClassGroup("1-1")}},
       {"teachers", {Teacher("A"), Teacher("B")}},
       {"requirements",
        {Requirement("r1", "1-1", "国語", "A", 1), Requirement("r2", "1-1", "数学", "A", 1),
         Requirement("r3", "1-1", "英語", "A", 1), Requirement("r4", "1-1", "理科", "A", 1),
         Requirement("r5", "1-1", "音楽", "B", 1), Requirement("r6", "1-1", "美術", "B", 1)}},
       {"teacherForbiddenPatterns", {{"A", Pattern({4, 5}, 'X')}}},
       {"fillablePattern", OpenDays(1)}})));
  const TSolverModel model = BuildSolverModel(request);
  EXPECT_FALSE(model.completeness.impossible);
  EXPECT_EQ(model.completeness.fullCells.size(), 6u + 4u);

  TSearchLog log;
  const sat::CpSolverResponse solved =
      SolveInPhases(model, SolveParameters(request), nullptr, {}, &log);
  EXPECT_EQ(solved.status, sat::CpSolverStatus::kOptimal);
  EXPECT_EQ(PlacedLessons(model, solved), 6);
  EXPECT_GE(log.firstCompleteSeconds, 0);
}

}  // namespace
}  // namespace zarumo::solver::testing
