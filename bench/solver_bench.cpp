// Solver benchmark on generated schools, 2 workers: for each school and CP-SAT seed the time to
// the first complete timetable and to the final answer, with the median and the worst over the
// seeds; every answer is re-checked by the independent verifier. Not run by the tests.
//
//   bench_solver [--schools 12,36,12t80,12t95,36t80,36t95] [--request FILE]... [--seeds 1,2,3]
//                [--limit S] [--stop-after S,...] [--old] [--share X] [--lin N] [--searches A,B|auto] [--tt] [--no-completeness] [--write DIR]
//
// "12" and "36" are the generated schools of 3 grades × 4 and × 12 classes; "t80"/"t95" their
// tight variants with 80 % / 95 % of every teacher's free periods forbidden (still with a
// complete timetable by construction). --request adds a school from a request file (such as
// `zarumo-cli request` writes). --old skips the place-all run (the search as it was: fewest
// unplaced, then the whole model); --share, --lin, --searches (CP-SAT's subsolver names, "auto"
// for its own choice), --tt (team teaching minimised in it too) and --no-completeness
// change the place-all run. --write saves the requests and final responses.
//
// Figures that chose the library's search (TSearchPlan defaults); 2 workers, seeds 1..3, seconds,
// on a 2-core machine shared with other builds (load 3..7, so every figure is inflated):
//
//   time to the first complete timetable   before (--old)      after
//   3x4  (12 classes)                        7.7 / -- / --      0.39 0.62 0.70
//   3x12 (36 classes)                        none in 25 s       1.56 1.88 2.22
//   3x4  tight 80 %                          --                 0.58 0.70 0.79
//   3x4  tight 95 %                          none in 25 s       0.50 0.59 0.60
//   3x12 tight 95 %                          --                 8.1 11.2 11.7
//   3x12 tight 80 % (limit 90)               --                 18.2 31.7, one seed none in 45 s
//   sample school (limit 240)                14.7               0.39 0.48 0.53, then proved
//                                                               optimal at 11.0 14.2 20.7 s
//
// Place-all run of the tight 3x12 school alone (Python over the same CpModelProto, 2 seeds, wall
// / CPU seconds): 1 worker at linearization 0: 4.3/3.0 4.4/2.9 (95 %), 9.3/9.0 12.0/10.8 (80 %);
// 2 workers "no_lp" + "quick_restart_no_lp": 5.7..8.8 / 5.6..6.8 (95 %), 15.8/14.9 26.9/25.3
// (80 %); CP-SAT's own 2-worker choice at level 0: none in 40 s (95 %), 30 s (80 %); level 1
// or 2: none in 60 s (3x12 untight, 1 worker). Linearization 0 without LP is what finds
// timetables; the two no-LP searches use both cores as well as one search uses one.
// Minimising the missing team teaching in the place-all run (--tt) kept it from ending at its
// first timetable: 15 s instead of 0.8 s (3x4) and 2.7 s (3x12). The completeness rules (full
// classes and teachers hold exactly one lesson in each free cell) pay on the tight 3x12 school:
// 13.2 and 6.3 s with them, none within the 15 s share without (--no-completeness, seeds 1, 2);
// on 3x4, 3x4 tight 95 % and 3x12 they make no difference beyond the noise (0.43 / 0.58 s,
// 2.06 / 2.32 s median with / without).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "TimetableVerifier.h"
#include "solver/CpProtoCodec.h"
#include "solver/SolverInterface.h"
#include "solver/SolverModel.h"
#include "solver/SolverParameters.h"
#include "solver/SolverRequest.h"
#include "solver/SolverResponse.h"
#include "solver/SolverSearch.h"
#include "solver_request_generator.h"

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct TOptions {
  std::vector<std::string> schools = {"12", "36", "12t80", "12t95", "36t80", "36t95"};
  bool schoolsGiven = false;
  std::vector<std::string> requestFiles;
  std::vector<int> seeds = {1, 2, 3};
  double limit = 60;
  zarumo::solver::TSearchPlan plan;
  std::string writeDir;
  std::vector<double> stopAfter;  // seconds; stop bench instead of the search figures
};

void ReportModel(const json& request) {
  const auto start = Clock::now();
  const auto model = zarumo::solver::BuildSolverModel(zarumo::solver::ReadSolverRequest(request));
  const double ms = MillisecondsSince(start);
  std::printf(
      "  model: %zu tasks, %d placement options, %zu variables, %zu constraints, %zu full "
      "cells%s; read and built in %.1f ms\n",
      model.tasks.size(), model.TotalPlacementOptions(), model.builder.Proto().variables.size(),
      model.builder.Proto().constraints.size(), model.completeness.fullCells.size(),
      model.completeness.impossible ? ", proved incomplete" : "", ms);
}

struct TRunFigures {
  double firstComplete = -1;  // seconds; -1 none
  double final = 0;
  json response;
};

// One solve as the library runs it, with the search's log.
TRunFigures SolveLogged(json request, int seed, double limit,
                        const zarumo::solver::TSearchPlan& plan, int workers = 2) {
  request["maxTimeSeconds"] = limit;
  request["numSearchWorkers"] = workers;
  request["randomSeed"] = seed;
  const auto start = Clock::now();
  const auto r = zarumo::solver::ReadSolverRequest(request);
  const auto model = zarumo::solver::BuildSolverModel(r);
  const auto params = zarumo::solver::SolveParameters(r);
  zarumo::solver::TSearchLog log;
  const auto solved = zarumo::solver::SolveInPhases(model, params, nullptr, plan, &log);
  TRunFigures figures;
  figures.response = zarumo::solver::BuildSolverResponse(r, model, solved, *params.num_workers);
  figures.final = MillisecondsSince(start) / 1000;
  if (log.firstCompleteSeconds >= 0)
    figures.firstComplete = figures.final - solved.wall_time + log.firstCompleteSeconds;
  std::string runs;
  for (const auto& run : log.runs)
    runs += " " + run.name + ":" + zarumo::sat::CpSolverStatusName(run.status) + "@" +
            std::to_string(run.seconds).substr(0, 5);
  figures.response["benchRuns"] = runs;
  return figures;
}

// Through the C interface with a stop token requested after `after` seconds: how long the call
// takes from the stop to its return, and what it returns.
void RunStopped(const std::string& label, json request, double after, double limit) {
  request["maxTimeSeconds"] = limit;
  request["numSearchWorkers"] = 2;
  request["randomSeed"] = 1;
  ZarumoStopToken* token = ZarumoStopTokenCreate();
  Clock::time_point stoppedAt;
  std::thread stopper([&] {
    std::this_thread::sleep_for(std::chrono::duration<double>(after));
    stoppedAt = Clock::now();
    ZarumoStopTokenRequest(token);
  });
  char* response = nullptr;
  char* error = nullptr;
  const int code = ZarumoSolveJsonCancellable(request.dump().c_str(), token, &response, &error);
  const Clock::time_point returnedAt = Clock::now();
  stopper.join();
  const double delay = std::chrono::duration<double, std::milli>(returnedAt - stoppedAt).count();
  if (code != 0) {
    std::printf("  %-8s stop at %5.1f s: error %d %s\n", label.c_str(), after, code,
                error ? error : "");
  } else {
    const json r = json::parse(response);
    const auto violations = zarumo::solver::testing::VerifyTimetable(request, r);
    std::printf("  %-8s stop at %5.1f s: returned %7.1f ms later, %-8s unscheduled %4d, %s\n",
                label.c_str(), after, delay, r["cpStatus"].get<std::string>().c_str(),
                r["unscheduledCount"].get<int>(),
                violations.empty() ? "verifier ok" : "verifier FAILED");
  }
  ZarumoSolverFree(response);
  ZarumoSolverFree(error);
  ZarumoStopTokenFree(token);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

void RunSchool(const std::string& label, const json& request, const TOptions& options) {
  std::printf("\n%s: %zu teachers, %zu requirements, %zu linked, %zu team-teaching\n",
              label.c_str(), request.value("teachers", json::array()).size(),
              request.value("requirements", json::array()).size(),
              request.value("linkedRequirements", json::array()).size(),
              request.value("ttRequirements", json::array()).size());
  ReportModel(request);
  std::printf("  %5s %9s %8s %10s %6s %14s %14s %8s  %s\n", "seed", "complete", "final", "status",
              "unsch", "objective", "best bound", "verifier", "runs");
  std::vector<double> firsts, finals;
  int incomplete = 0;
  json last;
  for (int seed : options.seeds) {
    const TRunFigures f = SolveLogged(request, seed, options.limit, options.plan);
    last = f.response;
    const auto violations = zarumo::solver::testing::VerifyTimetable(request, f.response);
    std::printf("  %5d %9s %8.2f %10s %6d %14.0f %14.0f %8s %s\n", seed,
                f.firstComplete < 0 ? "-" : std::to_string(f.firstComplete).substr(0, 6).c_str(),
                f.final, f.response["cpStatus"].get<std::string>().c_str(),
                f.response["unscheduledCount"].get<int>(),
                f.response["objectiveValue"].get<double>(), f.response["bestBound"].get<double>(),
                violations.empty() ? "ok" : std::to_string(violations.size()).c_str(),
                f.response["benchRuns"].get<std::string>().c_str());
    for (size_t i = 0; i < violations.size() && i < 5; ++i)
      std::printf("      %s\n", violations[i].c_str());
    if (f.firstComplete < 0)
      ++incomplete;
    else
      firsts.push_back(f.firstComplete);
    finals.push_back(f.final);
  }
  std::printf("  => first complete: median %.2f s, worst %s; final: median %.2f s, worst %.2f s\n",
              Median(firsts),
              incomplete ? ("none in " + std::to_string(incomplete) + " seed(s)").c_str()
                         : (std::to_string(*std::max_element(firsts.begin(), firsts.end()))
                                .substr(0, 6) + " s").c_str(),
              Median(finals), *std::max_element(finals.begin(), finals.end()));
  if (!options.writeDir.empty()) {
    std::ofstream(options.writeDir + "/" + label + "_request.json") << request.dump();
    std::ofstream(options.writeDir + "/" + label + "_response.json") << last.dump();
    const auto model =
        zarumo::solver::BuildSolverModel(zarumo::solver::ReadSolverRequest(request));
    std::ofstream(options.writeDir + "/" + label + "_placeall.pb", std::ios::binary)
        << zarumo::sat::EncodeCpModel(zarumo::solver::PlaceAllModel(model, options.plan));
  }
}

// "12" / "36", optionally with "t80" or "t95".
json SchoolRequest(const std::string& name) {
  const int perGrade = name.starts_with("36") ? 12 : 4;
  json request = zarumo::bench::GenerateSolverRequest({3, perGrade});
  if (name.size() <= 2) return request;
  const double share = std::stod(name.substr(3)) / 100;
  // The complete timetable the tightening keeps open; one worker makes it the same every time.
  const TRunFigures base = SolveLogged(request, 1, 60, {}, 1);
  if (base.response["unscheduledCount"].get<int>() != 0)
    std::printf("(warning: the base timetable of %s is not complete)\n", name.c_str());
  return zarumo::bench::TightenSolverRequest(request, base.response, share, 1);
}

template <typename T, typename Parse>
std::vector<T> List(const std::string& text, Parse parse) {
  std::vector<T> items;
  std::stringstream list(text);
  for (std::string item; std::getline(list, item, ',');) items.push_back(parse(item));
  return items;
}

bool ParseArguments(int argc, char** argv, TOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--old") {
      options.plan.placeAllShare = 0;
    } else if (arg == "--tt") {
      options.plan.placeAllTeamTeaching = true;
    } else if (arg == "--no-completeness") {
      options.plan.placeAllCompleteness = false;
    } else if (arg == "--schools" && hasValue) {
      options.schools = List<std::string>(argv[++i], [](const std::string& s) { return s; });
      options.schoolsGiven = true;
    } else if (arg == "--request" && hasValue) {
      options.requestFiles.push_back(argv[++i]);
    } else if (arg == "--seeds" && hasValue) {
      options.seeds = List<int>(argv[++i], [](const std::string& s) { return std::stoi(s); });
    } else if (arg == "--limit" && hasValue) {
      options.limit = std::stod(argv[++i]);
    } else if (arg == "--share" && hasValue) {
      options.plan.placeAllShare = std::stod(argv[++i]);
    } else if (arg == "--searches" && hasValue) {
      options.plan.placeAllSearches =
          List<std::string>(argv[++i], [](const std::string& s) { return s; });
      if (options.plan.placeAllSearches == std::vector<std::string>{"auto"})
        options.plan.placeAllSearches.clear();
    } else if (arg == "--lin" && hasValue) {
      options.plan.placeAllLinearization = std::stoi(argv[++i]);
    } else if (arg == "--stop-after" && hasValue) {
      options.stopAfter = List<double>(argv[++i], [](const std::string& s) { return std::stod(s); });
    } else if (arg == "--write" && hasValue) {
      options.writeDir = argv[++i];
    } else {
      return false;
    }
  }
  if (!options.requestFiles.empty() && !options.schoolsGiven) options.schools.clear();
  return !options.seeds.empty();
}

}  // namespace

int main(int argc, char** argv) {
  TOptions options;
  try {
    if (!ParseArguments(argc, argv, options)) throw std::invalid_argument("arguments");
  } catch (const std::exception&) {
    std::cerr << "usage: bench_solver [--schools 12,36,12t80,12t95,36t80,36t95] [--request FILE]"
                 " [--seeds 1,2,3] [--limit S] [--old] [--share X] [--lin N] [--searches A,B|auto] [--tt] "
                 "[--no-completeness] [--write DIR] [--stop-after S,...]\n";
    return 64;
  }
  std::printf("solver %s, 2 workers, limit %g s, place-all share %g, linearization %d%s\n",
              ZarumoSolverVersion(), options.limit, options.plan.placeAllShare,
              options.plan.placeAllLinearization,
              options.plan.placeAllCompleteness ? "" : ", no completeness rules");
  if (!options.stopAfter.empty()) {
    std::printf("\nstop through the token (limit %g s): time from the stop to the response\n",
                options.limit);
    for (const auto& name : options.schools) {
      const json request = SchoolRequest(name);
      for (double after : options.stopAfter) RunStopped(name, request, after, options.limit);
    }
    for (const auto& file : options.requestFiles) {
      std::ifstream in(file);
      const json request = json::parse(in);
      for (double after : options.stopAfter) RunStopped(file, request, after, options.limit);
    }
    return 0;
  }
  for (const auto& name : options.schools) RunSchool(name, SchoolRequest(name), options);
  for (const auto& file : options.requestFiles) {
    std::ifstream in(file);
    RunSchool(file, json::parse(in), options);
  }
  return 0;
}
