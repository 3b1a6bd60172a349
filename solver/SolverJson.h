#pragma once
// Typed reading of request members. A member of the wrong JSON type throws the JSON library's own
// type_error (its message begins "[json.exception."); ZarumoSolveJson turns that into code 3.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace zarumo::solver {

using Json = nlohmann::json;

// Records are JSON objects; anything else in their place is a type error.
void RequireObject(const Json& record);

// A text member; the empty text when missing.
std::string TextMember(const Json& record, const char* key);
// A JSON string element (of an array of texts).
std::string TextValue(const Json& value);
// An integer member: any JSON number, a fraction cut toward zero; missing gives std::nullopt.
// Throws std::out_of_range for values outside the 32-bit range.
std::optional<int> IntMember(const Json& record, const char* key);
// A number member kept as a double; missing gives std::nullopt.
std::optional<double> NumberMember(const Json& record, const char* key);
// A true/false member; missing gives std::nullopt.
std::optional<bool> FlagMember(const Json& record, const char* key);

// Top-level containers count as missing unless they are of the expected kind.
const Json* ArrayMember(const Json& record, const char* key);
const Json* ObjectMember(const Json& record, const char* key);

}  // namespace zarumo::solver
