/*
 * Runs solver requests through the library's C entry point and builds the JSON records the tests
 * feed it. CallSolver copies and frees the C buffers, and Solve adds the independent verifier
 * check on every result. Record builders prefix ids with "s_", "c_" and "t_", so records built
 * separately refer to one another by plain names. Slot helpers map between the 36-cell week
 * patterns and "dNpM" ids. The readers filter a response's assignments and unscheduled items.
 */
#include "SolverTestSupport.h"

#include <algorithm>
#include <set>

#include "TimetableVerifier.h"
#include "solver/SolverInterface.h"

namespace zarumo::solver::testing {

TCallResult CallSolver(const std::string& requestText) {
  TCallResult result;
  char* response = nullptr;
  char* error = nullptr;
  result.code = ZarumoSolveJson(requestText.c_str(), &response, &error);
  // Recorded so tests can require that a successful call leaves the error pointer unset.
  result.errorWasNull = error == nullptr;
  if (response) result.responseText = response;
  if (error) result.error = error;
  // Both pointers are passed to ZarumoSolverFree after their text is copied, whether or not they
  // were set.
  ZarumoSolverFree(response);
  ZarumoSolverFree(error);
  // Parsing happens only on code 0; nlohmann's parse throws if the text is not valid JSON.
  if (result.code == 0) result.response = json::parse(result.responseText);
  return result;
}

json SmallRequest(const json& extra) {
  json request = {{"maxTimeSeconds", 10}, {"numSearchWorkers", 1}, {"randomSeed", 7}};
  // update replaces top-level keys: extra {"maxTimeSeconds": 60} changes only that limit and keeps
  // the worker count and seed.
  request.update(extra);
  return request;
}

json Solve(const json& request) {
  const TCallResult result = CallSolver(request.dump());
  EXPECT_EQ(result.code, 0) << result.error;
  // On failure the empty object makes later lookups find nothing, and the verifier is skipped.
  if (result.code != 0) return json::object();
  // Each violation is a non-fatal failure, so every broken rule of one timetable gets reported.
  for (const auto& violation : VerifyTimetable(request, result.response))
    ADD_FAILURE() << "verifier: " << violation;
  return result.response;
}

json WithSubjects(json request) {
  // The set holds each subject id once, in sorted order. Ids without the "s_" prefix are skipped,
  // including the empty text of a record that has no subjectId.
  std::set<std::string> ids;
  for (const char* list : {"requirements", "linkedRequirements", "ttRequirements"})
    for (const auto& r : request.value(list, json::array())) ids.insert(r.value("subjectId", ""));
  for (const auto& id : ids)
    if (id.starts_with("s_")) request["subjects"].push_back(Subject(id.substr(2)));
  return request;
}

json Subject(const std::string& name) {
  return {{"id", "s_" + name}, {"name", name}};
}
json ClassGroup(const std::string& name) {
  return {{"id", "c_" + name}, {"name", name}};
}
json Teacher(const std::string& name) {
  return {{"id", "t_" + name}, {"name", name}, {"shortName", ""}};
}

json Requirement(const std::string& id, const std::string& cls, const std::string& subject,
                 const std::string& teacher, int periods) {
  return {{"id", id},
          {"classGroupId", "c_" + cls},
          {"subjectId", "s_" + subject},
          {"teacherId", "t_" + teacher},
          {"requiredPeriodsPerWeek", periods}};
}

json Linked(const std::string& id, const std::string& subject,
            std::initializer_list<std::string> classes, std::initializer_list<std::string> teachers,
            int periods) {
  json c = json::array(), t = json::array();
  for (const auto& x : classes) c.push_back("c_" + x);
  for (const auto& x : teachers) t.push_back("t_" + x);
  return {
      {"id", id},        {"subjectId", "s_" + subject},       {"classGroupIds", c},
      {"teacherIds", t}, {"requiredPeriodsPerWeek", periods}, {"linkedPositionPattern", nullptr}};
}

json Initial(const std::string& cls, const std::string& subject, const std::string& teacher,
             const std::string& slot) {
  return {{"id", "init_" + cls + "_" + slot},
          {"classGroupId", "c_" + cls},
          {"teacherId", teacher.empty() ? "" : "t_" + teacher},
          {"roomId", ""},
          {"subjectId", "s_" + subject},
          {"timeSlotId", slot}};
}

json TeamTeaching(const std::string& id, const std::string& cls, const std::string& subject,
                  const std::string& primary, const std::string& second, int periods) {
  return {{"id", id},
          {"classGroupId", "c_" + cls},
          {"subjectId", "s_" + subject},
          {"ttDisplaySubject", subject + "TT"},
          {"primaryTeacherId", "t_" + primary},
          {"ttTeacherId", "t_" + second},
          {"requiredPeriodsPerWeek", periods}};
}

json OnlyOpen(std::initializer_list<int> positions) {
  json fillable = json::array();
  // Positions must lie in 0..35; every other cell stays false.
  for (int i = 0; i < 36; ++i) fillable.push_back(false);
  for (int p : positions) fillable[p] = true;
  return fillable;
}

json OpenDays(int days) {
  json fillable = json::array();
  // Days fill in blocks of six cells: OpenDays(2) opens cells 0..11.
  for (int i = 0; i < 36; ++i) fillable.push_back(i < days * 6);
  return fillable;
}

std::string Pattern(std::initializer_list<int> positions, char mark, char fill) {
  std::string pattern(36, fill);
  for (int p : positions) pattern[p] = mark;
  return pattern;
}

std::string SlotId(int day, int period) {
  return "d" + std::to_string(day) + "p" + std::to_string(period);
}

int Position(const std::string& slotId) {
  // Reads one digit each for day and period, so it inverts SlotId only for 1..9: "d2p3" gives
  // (2-1)*6 + (3-1) = 8.
  return (slotId[1] - '1') * 6 + (slotId[3] - '1');
}

std::vector<json> AssignmentsOf(const json& response, const std::string& cls) {
  std::vector<json> out;
  for (const auto& a : response.value("assignments", json::array()))
    if (cls.empty() || a["classGroupId"] == "c_" + cls) out.push_back(a);
  return out;
}

std::vector<std::string> SlotsOf(const json& response, const std::string& cls,
                                 const std::string& subjectId) {
  std::vector<std::string> slots;
  for (const auto& a : AssignmentsOf(response, cls))
    if (a["subjectId"] == subjectId) slots.push_back(a["timeSlotId"]);
  // Sorted and deduplicated, so several assignments in one slot yield that slot once.
  std::sort(slots.begin(), slots.end());
  slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
  return slots;
}

int RemainingCount(const json& response, const std::string& kind, const std::string& cls,
                   const std::string& subjectId) {
  int count = 0;
  // Sums remainingCount over matching items; the result is 0 when none match.
  for (const auto& u : response.value("unscheduledItems", json::array()))
    if (u["kind"] == kind && u["classGroupId"] == "c_" + cls && u["subjectId"] == subjectId)
      count += u["remainingCount"].get<int>();
  return count;
}

}  // namespace zarumo::solver::testing
