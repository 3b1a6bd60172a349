#pragma once
// Helpers for the solver tests: small requests, a call through the library's C interface, and
// the check of every produced timetable by the independent verifier.

#include <gtest/gtest.h>

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace zarumo::solver::testing {

using nlohmann::json;

struct TCallResult {
  int code = -1;
  std::string responseText;  // as returned, before parsing
  std::string error;
  bool errorWasNull = true;
  json response;  // parsed when code is 0
};

// ZarumoSolveJson on the text, freeing both buffers through ZarumoSolverFree.
TCallResult CallSolver(const std::string& requestText);

// A request with a short time limit and one worker, so that every test stays fast and
// reproducible; members given in extra replace or add to it.
json SmallRequest(const json& extra = json::object());

// Solves through the C interface, expects code 0 and a timetable the verifier accepts.
json Solve(const json& request);

// The request with a "subjects" list naming every subject its records use ("s_" + name).
json WithSubjects(json request);

// Request records.
json Subject(const std::string& name);     // "s_" + name
json ClassGroup(const std::string& name);  // "c_" + name
json Teacher(const std::string& name);     // "t_" + name
json Requirement(const std::string& id, const std::string& cls, const std::string& subject,
                 const std::string& teacher, int periods);
json Linked(const std::string& id, const std::string& subject,
            std::initializer_list<std::string> classes, std::initializer_list<std::string> teachers,
            int periods);
json Initial(const std::string& cls, const std::string& subject, const std::string& teacher,
             const std::string& slot);
json TeamTeaching(const std::string& id, const std::string& cls, const std::string& subject,
                  const std::string& primary, const std::string& second, int periods);

// A "fillablePattern" open only at the given positions, or on the first n days.
json OnlyOpen(std::initializer_list<int> positions);
json OpenDays(int days);

// A 36-character pattern: mark at the given positions, fill elsewhere.
std::string Pattern(std::initializer_list<int> positions, char mark, char fill = ' ');
// "d<day>p<period>".
std::string SlotId(int day, int period);
int Position(const std::string& slotId);

// The assignments (or TT assignments) of the response, optionally only one class's.
std::vector<json> AssignmentsOf(const json& response, const std::string& cls = "");
// Slot ids of the assignments of one task-id prefix ("mt:r1:"), or of a class and subject.
std::vector<std::string> SlotsOf(const json& response, const std::string& cls,
                                 const std::string& subjectId);
int RemainingCount(const json& response, const std::string& kind, const std::string& cls,
                   const std::string& subjectId);

}  // namespace zarumo::solver::testing
