// Stopping a solve through the library's stop token: the call returns soon with the best
// timetable found so far as an ordinary response, or with every lesson unscheduled when none was
// found yet.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "SolverTestSupport.h"
#include "TimetableVerifier.h"
#include "solver/SolverInterface.h"
#include "solver_request_generator.h"

namespace zarumo::solver::testing {
namespace {

using Clock = std::chrono::steady_clock;

struct TStoppedCall {
  int code = -1;
  json response;
  double secondsAfterStop = 0;
};

// Solves with a token that is stopped after `after` (at once when zero, before the call starts).
TStoppedCall SolveStoppedAfter(const json& request, std::chrono::milliseconds after) {
  ZarumoStopToken* token = ZarumoStopTokenCreate();
  EXPECT_NE(token, nullptr);
  Clock::time_point stoppedAt;
  std::thread stopper;
  if (after.count() == 0) {
    ZarumoStopTokenRequest(token);
    stoppedAt = Clock::now();
  } else {
    stopper = std::thread([&] {
      std::this_thread::sleep_for(after);
      stoppedAt = Clock::now();
      ZarumoStopTokenRequest(token);
    });
  }
  char* response = nullptr;
  char* error = nullptr;
  TStoppedCall call;
  call.code = ZarumoSolveJsonCancellable(request.dump().c_str(), token, &response, &error);
  const Clock::time_point returnedAt = Clock::now();
  if (stopper.joinable()) stopper.join();
  call.secondsAfterStop = std::chrono::duration<double>(returnedAt - stoppedAt).count();
  if (call.code == 0) call.response = json::parse(response);
  ZarumoSolverFree(response);
  ZarumoSolverFree(error);
  ZarumoStopTokenFree(token);
  return call;
}

// The generated 12-class school with 95 % of every teacher's free periods forbidden, and a limit
// far beyond what any test waits for.
json LongRequest() {
  const json school = bench::GenerateSolverRequest({3, 4});
  json base = school;
  base.update({{"maxTimeSeconds", 4}, {"numSearchWorkers", 1}, {"randomSeed", 1}});
  const json solved = Solve(base);
  for (const auto& item : solved.value("unscheduledItems", json::array()))
    EXPECT_EQ(item["kind"], "tt") << "a lesson stayed unplaced: " << item.dump();
  json request = bench::TightenSolverRequest(school, solved, 0.95, 1);
  request.update({{"maxTimeSeconds", 600}, {"numSearchWorkers", 2}, {"randomSeed", 1}});
  return request;
}

TEST(SolverStop, StoppedSolveReturnsTheBestTimetableSoFar) {
  const json request = LongRequest();
  const TStoppedCall call = SolveStoppedAfter(request, std::chrono::milliseconds(1500));
  ASSERT_EQ(call.code, 0);
  // Far below the limit: the stop ended the search (the bench prints the actual delay).
  EXPECT_LT(call.secondsAfterStop, 60);
  EXPECT_LT(call.response["wallTimeSec"].get<double>(), 120);
  for (const auto& violation : VerifyTimetable(request, call.response))
    ADD_FAILURE() << "verifier: " << violation;
  const std::string status = call.response["cpStatus"];
  EXPECT_TRUE(status == "FEASIBLE" || status == "OPTIMAL" || status == "UNKNOWN") << status;
  const int unscheduled = call.response["unscheduledCount"];
  int remaining = 0;
  for (const auto& item : call.response["unscheduledItems"])
    remaining += item["remainingCount"].get<int>();
  EXPECT_EQ(unscheduled, remaining);
  EXPECT_EQ(call.response["placedCount"].get<int>() + unscheduled,
            call.response["requiredCount"].get<int>());
  if (status != "UNKNOWN") {
    EXPECT_GT(call.response["assignments"].size(), 0u);
  }
}

TEST(SolverStop, StoppedBeforeAnyTimetableListsEveryLesson) {
  const json request = bench::GenerateSolverRequest({3, 4});
  const TStoppedCall call = SolveStoppedAfter(request, std::chrono::milliseconds(0));
  ASSERT_EQ(call.code, 0);
  EXPECT_EQ(call.response["cpStatus"], "UNKNOWN");
  EXPECT_FALSE(call.response["feasible"]);
  EXPECT_EQ(call.response["assignments"].size(), 0u);
  EXPECT_EQ(call.response["placedCount"], 0);
  EXPECT_EQ(call.response["unscheduledCount"], call.response["requiredCount"]);
  EXPECT_EQ(call.response["reason"], "求解失敗: UNKNOWN");
}

TEST(SolverStop, TokenEdgeCases) {
  // Null tokens are accepted: a plain solve, and no-ops.
  ZarumoStopTokenRequest(nullptr);
  ZarumoStopTokenFree(nullptr);
  char* response = nullptr;
  char* error = nullptr;
  ASSERT_EQ(ZarumoSolveJsonCancellable("{}", nullptr, &response, &error), 0);
  EXPECT_EQ(json::parse(response)["reason"], "全コマを配置できました");
  ZarumoSolverFree(response);
  // The plain call's errors, unchanged.
  ZarumoStopToken* token = ZarumoStopTokenCreate();
  EXPECT_EQ(ZarumoSolveJsonCancellable(nullptr, token, &response, &error), 1);
  EXPECT_STREQ(error, "request or response pointer is null");
  ZarumoSolverFree(error);
  EXPECT_EQ(ZarumoSolveJsonCancellable("{", token, &response, &error), 3);
  EXPECT_EQ(response, nullptr);
  ZarumoSolverFree(error);
  // Requesting twice, and after the call, is harmless.
  ZarumoStopTokenRequest(token);
  ZarumoStopTokenRequest(token);
  ZarumoStopTokenFree(token);
}

}  // namespace
}  // namespace zarumo::solver::testing
