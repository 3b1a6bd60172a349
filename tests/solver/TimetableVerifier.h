#pragma once
// An independent check of a solver response against the request's hard rules. It shares no code
// with the library: it reads both JSON texts and recounts everything itself.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace zarumo::solver::testing {

// Every broken rule, one readable line each; empty when the timetable is sound.
std::vector<std::string> VerifyTimetable(const nlohmann::json& request,
                                         const nlohmann::json& response);

}  // namespace zarumo::solver::testing
