// Solver benchmark on generated schools: model-building time, and for 2 workers and a fixed seed
// the smallest time limit on a ladder at which every lesson is placed, with the objective and
// best bound at each step. Not run by the tests; it takes minutes.
//
//   bench_solver [--classes 12|36|all] [--ladder 2,5,10,30,60] [--full] [--write DIR]
//
// --full runs every rung instead of stopping at the first that places everything; --write saves
// the generated requests, their CP-SAT models (CpModelProto bytes) and the last response of
// each school.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "TimetableVerifier.h"
#include "solver/CpProtoCodec.h"
#include "solver/SolverInterface.h"
#include "solver/SolverModel.h"
#include "solver/SolverRequest.h"
#include "solver_request_generator.h"

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct TOptions {
  std::vector<int> classesPerGrade = {4, 12};
  std::vector<double> ladder = {2, 5, 10, 30, 60};
  bool full = false;
  std::string writeDir;
};

void ReportModelBuilding(const json& request, const std::string& modelFile) {
  constexpr int kRuns = 7;
  std::vector<double> readMs, buildMs, encodeMs;
  size_t variables = 0, constraints = 0, bytes = 0, tasks = 0, options = 0;
  for (int i = 0; i < kRuns; ++i) {
    auto start = Clock::now();
    const auto r = zarumo::solver::ReadSolverRequest(request);
    readMs.push_back(MillisecondsSince(start));
    start = Clock::now();
    const auto model = zarumo::solver::BuildSolverModel(r);
    buildMs.push_back(MillisecondsSince(start));
    start = Clock::now();
    bytes = zarumo::sat::EncodeCpModel(model.builder.Proto()).size();
    encodeMs.push_back(MillisecondsSince(start));
    variables = model.builder.Proto().variables.size();
    constraints = model.builder.Proto().constraints.size();
    tasks = model.tasks.size();
    options = static_cast<size_t>(model.TotalPlacementOptions());
    if (i == 0 && !modelFile.empty())
      std::ofstream(modelFile, std::ios::binary)
          << zarumo::sat::EncodeCpModel(model.builder.Proto());
  }
  const auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  std::printf(
      "  model: %zu tasks, %zu placement options, %zu variables, %zu constraints, "
      "%.1f MB encoded\n",
      tasks, options, variables, constraints, bytes / 1e6);
  std::printf(
      "  model building (median of %d): read %.1f ms + build %.1f ms = %.1f ms; "
      "encoding %.1f ms\n",
      kRuns, median(readMs), median(buildMs), median(readMs) + median(buildMs), median(encodeMs));
}

json SolveOnce(json request, double seconds) {
  request["maxTimeSeconds"] = seconds;
  request["numSearchWorkers"] = 2;
  request["randomSeed"] = 1;
  char* response = nullptr;
  char* error = nullptr;
  const int code = ZarumoSolveJson(request.dump().c_str(), &response, &error);
  json result = code == 0 ? json::parse(response) : json{{"error", error ? error : "?"}};
  ZarumoSolverFree(response);
  ZarumoSolverFree(error);
  return result;
}

void RunLadder(const json& request, const TOptions& options, const std::string& label) {
  std::printf("  %8s %10s %12s %8s %16s %16s %9s %9s\n", "limit s", "status", "unscheduled",
              "placed", "objective", "best bound", "wall s", "verifier");
  json last;
  bool reached = false;
  for (double limit : options.ladder) {
    const auto start = Clock::now();
    last = SolveOnce(request, limit);
    const double elapsed = MillisecondsSince(start) / 1000;
    if (last.contains("error")) {
      std::printf("  %8g error: %s\n", limit, last["error"].get<std::string>().c_str());
      return;
    }
    const auto violations = zarumo::solver::testing::VerifyTimetable(request, last);
    const int unscheduled = last["unscheduledCount"];
    std::printf("  %8g %10s %12d %4d/%-4d %16.0f %16.0f %9.2f %9s\n", limit,
                last["cpStatus"].get<std::string>().c_str(), unscheduled,
                last["placedCount"].get<int>(), last["requiredCount"].get<int>(),
                last["objectiveValue"].get<double>(), last["bestBound"].get<double>(), elapsed,
                violations.empty() ? "ok" : std::to_string(violations.size()).c_str());
    for (size_t i = 0; i < violations.size() && i < 5; ++i)
      std::printf("      %s\n", violations[i].c_str());
    if (unscheduled == 0 && !reached) {
      reached = true;
      std::printf("  -> everything placed at the %g s limit\n", limit);
      if (!options.full) break;
    }
  }
  if (!reached) std::printf("  -> not everything placed within the ladder\n");
  if (!options.writeDir.empty())
    std::ofstream(options.writeDir + "/" + label + "_response.json") << last.dump();
}

bool ParseArguments(int argc, char** argv, TOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--full") {
      options.full = true;
    } else if (arg == "--classes" && hasValue) {
      const std::string v = argv[++i];
      if (v == "12")
        options.classesPerGrade = {4};
      else if (v == "36")
        options.classesPerGrade = {12};
      else if (v != "all")
        return false;
    } else if (arg == "--ladder" && hasValue) {
      options.ladder.clear();
      std::stringstream list(argv[++i]);
      for (std::string item; std::getline(list, item, ',');)
        options.ladder.push_back(std::stod(item));
    } else if (arg == "--write" && hasValue) {
      options.writeDir = argv[++i];
    } else {
      return false;
    }
  }
  return !options.ladder.empty();
}

}  // namespace

int main(int argc, char** argv) {
  TOptions options;
  if (!ParseArguments(argc, argv, options)) {
    std::cerr << "usage: bench_solver [--classes 12|36|all] [--ladder 2,5,10,30,60] [--full] "
                 "[--write DIR]\n";
    return 64;
  }
  std::printf("solver %s, 2 workers, seed 1\n", ZarumoSolverVersion());
  for (int perGrade : options.classesPerGrade) {
    const json request = zarumo::bench::GenerateSolverRequest({3, perGrade});
    const std::string label = std::to_string(3 * perGrade) + "_classes";
    std::printf(
        "\n%d-class school: %zu teachers, %zu requirements, %zu linked, %zu team-teaching, "
        "%zu bytes of request\n",
        3 * perGrade, request["teachers"].size(), request["requirements"].size(),
        request["linkedRequirements"].size(), request["ttRequirements"].size(),
        request.dump().size());
    if (!options.writeDir.empty())
      std::ofstream(options.writeDir + "/" + label + "_request.json") << request.dump();
    ReportModelBuilding(request, options.writeDir.empty()
                                     ? std::string()
                                     : options.writeDir + "/" + label + "_model.pb");
    RunLadder(request, options, label);
  }
  return 0;
}
