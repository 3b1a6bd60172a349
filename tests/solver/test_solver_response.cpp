// Solve parameters and the response: records, unscheduled items, counts and reasons.
#include <gtest/gtest.h>

#include "SolverTestSupport.h"
#include "solver/SolverParameters.h"
#include "solver/SolverRequest.h"

namespace zarumo::solver::testing {
namespace {

// SolveParameters fills in defaults of 240 seconds, 2 workers and seed 1. Worker counts are held
// to 1..4, and a single worker also turns on repair_hint; a seed of zero or below becomes 1. A
// positive maxSearchWallClockSeconds overrides maxTimeSeconds and a zero one is ignored. A
// non-positive maxTimeSeconds falls back to 240.
TEST(SolverParameters, FromRequest) {
  struct {
    json request;
    double seconds;
    int workers;
    bool repairHint;
    int seed;
  } cases[] = {
      {json::object(), 240, 2, false, 1},
      {{{"numSearchWorkers", 6}}, 240, 4, false, 1},
      {{{"numSearchWorkers", 1}}, 240, 1, true, 1},
      {{{"numSearchWorkers", 0}}, 240, 1, true, 1},
      {{{"numSearchWorkers", 99}}, 240, 4, false, 1},
      {{{"numSearchWorkers", 3}}, 240, 3, false, 1},
      {{{"randomSeed", 0}}, 240, 2, false, 1},
      {{{"randomSeed", -4}}, 240, 2, false, 1},
      {{{"randomSeed", 5}}, 240, 2, false, 5},
      {{{"maxTimeSeconds", 30}}, 30, 2, false, 1},
      {{{"maxTimeSeconds", 0.5}}, 0.5, 2, false, 1},
      {{{"maxTimeSeconds", 30}, {"maxSearchWallClockSeconds", 12}}, 12, 2, false, 1},
      {{{"maxTimeSeconds", 30}, {"maxSearchWallClockSeconds", 0}}, 240, 2, false, 1},
      {{{"maxTimeSeconds", -1}}, 240, 2, false, 1},
  };
  for (const auto& c : cases) {
    const sat::SatParameters p = SolveParameters(ReadSolverRequest(c.request));
    EXPECT_EQ(*p.max_time_in_seconds, c.seconds) << c.request.dump();
    EXPECT_EQ(*p.num_workers, c.workers) << c.request.dump();
    EXPECT_EQ(p.repair_hint.value_or(false), c.repairHint) << c.request.dump();
    EXPECT_EQ(*p.random_seed, c.seed) << c.request.dump();
    // Linearization level 2 and presolve are set in every case, whatever the request holds.
    EXPECT_EQ(*p.linearization_level, 2);
    EXPECT_EQ(*p.cp_model_presolve, true);
  }
}

TEST(SolverResponse, WorkersActuallyUsed) {
  // The response reports the worker count after clamping: asking for 6 gives 4, and asking for
  // none gives the default 2.
  for (const auto& [asked, used] : {std::pair{json(6), 4}, {json(1), 1}, {json(nullptr), 2}}) {
    json request = {{"maxTimeSeconds", 5}};
    if (!asked.is_null()) request["numSearchWorkers"] = asked;
    const TCallResult r = CallSolver(request.dump());
    ASSERT_EQ(r.code, 0);
    EXPECT_EQ(r.response["numSearchWorkers"], used);
  }
}

// Only d2p3 and d2p4 (positions 8 and 9) are open, so the 2-period joint lesson is placed once, as
// a double period. Each of its two pairs gets a record in each slot, 2 × 2 = 4, ordered by slot
// and then by pair.
TEST(SolverResponse, DoublePeriodOfTwoPairsGivesFourRecords) {
  const json response = Solve(WithSubjects(
      SmallRequest({{"linkedRequirements", {Linked("L", "技家", {"1-1", "1-2"}, {"A", "B"}, 2)}},
                    {"fillablePattern", OnlyOpen({8, 9})}})));
  // Record ids read mr:<linked id>:<task index>-<class>-<teacher>-<slot>, and roomId is left
  // empty.
  const json expected = {{{"id", "mr:L:0-c_1-1-t_A-d2p3"},
                          {"classGroupId", "c_1-1"},
                          {"teacherId", "t_A"},
                          {"roomId", ""},
                          {"subjectId", "s_技家"},
                          {"timeSlotId", "d2p3"}},
                         {{"id", "mr:L:0-c_1-2-t_B-d2p3"},
                          {"classGroupId", "c_1-2"},
                          {"teacherId", "t_B"},
                          {"roomId", ""},
                          {"subjectId", "s_技家"},
                          {"timeSlotId", "d2p3"}},
                         {{"id", "mr:L:0-c_1-1-t_A-d2p4"},
                          {"classGroupId", "c_1-1"},
                          {"teacherId", "t_A"},
                          {"roomId", ""},
                          {"subjectId", "s_技家"},
                          {"timeSlotId", "d2p4"}},
                         {{"id", "mr:L:0-c_1-2-t_B-d2p4"},
                          {"classGroupId", "c_1-2"},
                          {"teacherId", "t_B"},
                          {"roomId", ""},
                          {"subjectId", "s_技家"},
                          {"timeSlotId", "d2p4"}}};
  EXPECT_EQ(response["assignments"], expected);
  EXPECT_EQ(response["newAssignments"], expected);
  // taskCount and placedCount count the double period as a single task.
  EXPECT_EQ(response["taskCount"], 1);
  EXPECT_EQ(response["placedCount"], 1);
}

TEST(SolverResponse, RequirementWithoutTeacher) {
  const json response = Solve(SmallRequest({{"requirements",
                                             {{{"id", "r"},
                                               {"classGroupId", "c_1-1"},
                                               {"subjectId", "s_数学"},
                                               {"requiredPeriodsPerWeek", 1}}}},
                                            {"fillablePattern", OnlyOpen({0})}}));
  ASSERT_EQ(response["assignments"].size(), 1u);
  // With no teacher, the teacher part of the id is empty, which gives the double dash.
  EXPECT_EQ(response["assignments"][0]["id"], "mt:r:0-c_1-1--d1p1");
  EXPECT_EQ(response["assignments"][0]["teacherId"], "");
}

TEST(SolverResponse, UnplacedTasksOfOneRecordGiveOneItem) {
  const json response =
      Solve(SmallRequest({{"requirements", {Requirement("r", "1-1", "数学", "A", 3)}},
                          {"fillablePattern", OnlyOpen({0, 1, 2})}}));
  // The two unplaced periods of r are reported as one item with remainingCount 2, not as two
  // items.
  EXPECT_EQ(response["unscheduledItems"], json::array({{{"kind", "mt"},
                                                        {"classGroupId", "c_1-1"},
                                                        {"subjectId", "s_数学"},
                                                        {"teacherId", "t_A"},
                                                        {"remainingCount", 2}}}));
  EXPECT_EQ(response["requiredCount"], 3);
  EXPECT_EQ(response["placedCount"], 1);
  EXPECT_EQ(response["unscheduledCount"], 2);
  // fillRate is placed over required, 1 / 3. A partial result is not feasible even when the status
  // is OPTIMAL, and the objective charges 100,000,000 per unplaced period, 2 × 100,000,000 here.
  EXPECT_DOUBLE_EQ(response["fillRate"].get<double>(), 1.0 / 3);
  EXPECT_EQ(response["feasible"], false);
  EXPECT_EQ(response["reason"], "partial: unscheduled=2");
  EXPECT_EQ(response["cpStatus"], "OPTIMAL");
  EXPECT_NEAR(response["objectiveValue"].get<double>(), 2 * 100'000'000.0, 1e-6);
  EXPECT_NEAR(response["bestBound"].get<double>(), 2 * 100'000'000.0, 1e-6);
}

TEST(SolverResponse, TeamTeachingRecordsAndMissingPeriods) {
  const json response =
      Solve(SmallRequest({{"requirements", {Requirement("r", "1-1", "数学", "A", 1)}},
                          {"ttRequirements", {TeamTeaching("T", "1-1", "数学", "A", "B", 2)}},
                          {"fillablePattern", OnlyOpen({0})}}));
  // Team-teaching records carry an empty classGroupId and name the main class in
  // ttPrimaryClassGroupId. Their id reads tt-<id>-<slot>.
  const json tt = {{{"id", "tt-T-d1p1"},
                    {"classGroupId", ""},
                    {"teacherId", "t_B"},
                    {"roomId", ""},
                    {"subjectId", "s_数学"},
                    {"timeSlotId", "d1p1"},
                    {"ttPrimaryClassGroupId", "c_1-1"}}};
  EXPECT_EQ(response["ttAssignments"], tt);
  EXPECT_EQ(response["newTtAssignments"], tt);
  EXPECT_EQ(RemainingCount(response, "tt", "1-1", "s_数学"), 1);
  EXPECT_EQ(response["unscheduledItems"][0]["teacherId"], "t_B");
  // requiredCount adds the main lesson's 1 period to the 2 team-teaching periods. placedCount
  // counts the main lesson plus one team-teaching period.
  EXPECT_EQ(response["requiredCount"], 1 + 2);
  EXPECT_EQ(response["placedCount"], 2);
  EXPECT_EQ(response["ttTaskCount"], 1);
  // The one missing team-teaching period costs 50,000,000, half the charge for a missing main
  // period.
  EXPECT_NEAR(response["objectiveValue"].get<double>(), 50'000'000.0, 1e-6);
}

TEST(SolverResponse, TeamTeachingWithoutAnyLesson) {
  // With no main lesson for 1-1 数学, none of the 3 team-teaching periods is placed.
  const json response =
      Solve(SmallRequest({{"ttRequirements", {TeamTeaching("T", "1-1", "数学", "A", "B", 3)}}}));
  EXPECT_EQ(response["ttAssignments"], json::array());
  EXPECT_EQ(RemainingCount(response, "tt", "1-1", "s_数学"), 3);
  EXPECT_EQ(response["reason"], "partial: unscheduled=3");
}

// With no time to find any solution everything is reported unplaced.
TEST(SolverResponse, NoSolutionInTime) {
  // A limit of 1e-9 seconds with one worker is expected to leave no time for any solution. The
  // nine requirements of 4 periods give 36 main periods, which with 2 team-teaching periods makes
  // 38 unscheduled.
  json request = {{"maxTimeSeconds", 1e-9}, {"numSearchWorkers", 1}};
  for (const char* cls : {"1-1", "1-2", "1-3"})
    for (const char* subject : {"国語", "数学", "英語"})
      request["requirements"].push_back(
          Requirement(std::string(cls) + subject, cls, subject, subject, 4));
  request["ttRequirements"] = {TeamTeaching("T", "1-1", "数学", "数学", "B", 2)};
  const TCallResult r = CallSolver(request.dump());
  ASSERT_EQ(r.code, 0) << r.error;
  // If a run still ends with a status other than UNKNOWN, the test is skipped instead of failed.
  if (r.response["cpStatus"] != "UNKNOWN") GTEST_SKIP() << "solved within 1 ns";
  EXPECT_EQ(r.response["reason"], "求解失敗: UNKNOWN");
  EXPECT_EQ(r.response["feasible"], false);
  EXPECT_EQ(r.response["assignments"], json::array());
  EXPECT_EQ(r.response["ttAssignments"], json::array());
  EXPECT_EQ(r.response["unscheduledCount"], 36 + 2);
  EXPECT_EQ(r.response["placedCount"], 0);
  EXPECT_EQ(RemainingCount(r.response, "mt", "1-2", "s_英語"), 4);
  EXPECT_EQ(RemainingCount(r.response, "tt", "1-1", "s_数学"), 2);
}

}  // namespace
}  // namespace zarumo::solver::testing
