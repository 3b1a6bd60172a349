/*
 * Reads typed members out of request records, which are JSON objects. Every member reader goes
 * through Find, which first requires the record to be an object, so a non-object record is a type
 * error whichever member is asked for. A missing member gives an empty text, std::nullopt or a
 * null pointer. A present member of the wrong type throws the JSON library's type_error, and an
 * integer outside the int range throws std::out_of_range.
 */
#include "solver/SolverJson.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace zarumo::solver {
namespace {

// Raises the library's own type_error kind with id 302, so these failures read like the library's
// conversion errors.
[[noreturn]] void ThrowTypeError(const char* expected, const Json& value) {
  throw Json::type_error::create(
      302, std::string("type must be ") + expected + ", but is " + value.type_name(), &value);
}

const Json* Find(const Json& record, const char* key) {
  RequireObject(record);
  const auto it = record.find(key);
  return it == record.end() ? nullptr : &*it;
}

[[noreturn]] void ThrowOutOfRange(const char* key, const Json& value) {
  throw std::out_of_range(std::string("数値が範囲外です: \"") + key + "\" = " + value.dump());
}

}  // namespace

void RequireObject(const Json& record) {
  if (!record.is_object()) ThrowTypeError("object", record);
}

std::string TextValue(const Json& value) {
  return value.get<std::string>();
}

std::string TextMember(const Json& record, const char* key) {
  const Json* value = Find(record, key);
  // A present member that is not a string, null included, makes get<std::string> throw a
  // type_error.
  return value ? TextValue(*value) : std::string();
}

std::optional<int> IntMember(const Json& record, const char* key) {
  const Json* value = Find(record, key);
  if (!value) return std::nullopt;
  // The library would turn true into 1; a flag is not a number here.
  if (!value->is_number()) ThrowTypeError("number", *value);
  constexpr auto kMin = std::numeric_limits<int>::min();
  constexpr auto kMax = std::numeric_limits<int>::max();
  // Unsigned numbers come first, because they can only overflow upwards.
  if (value->is_number_unsigned()) {
    const auto v = value->get<uint64_t>();
    if (v > static_cast<uint64_t>(kMax)) ThrowOutOfRange(key, *value);
    return static_cast<int>(v);
  }
  if (value->is_number_integer()) {
    const auto v = value->get<int64_t>();
    if (v < kMin || v > kMax) ThrowOutOfRange(key, *value);
    return static_cast<int>(v);
  }
  // A fraction is cut toward zero, so 2.7 gives 2 and -2.7 gives -2. The test is written as a
  // negation so that a NaN also fails it.
  const double v = std::trunc(value->get<double>());
  if (!(v >= kMin && v <= kMax)) ThrowOutOfRange(key, *value);
  return static_cast<int>(v);
}

std::optional<double> NumberMember(const Json& record, const char* key) {
  const Json* value = Find(record, key);
  if (!value) return std::nullopt;
  if (!value->is_number()) ThrowTypeError("number", *value);
  return value->get<double>();
}

std::optional<bool> FlagMember(const Json& record, const char* key) {
  const Json* value = Find(record, key);
  if (!value) return std::nullopt;
  // Only a JSON boolean converts here; a number such as 1 makes get<bool> throw a type_error.
  return value->get<bool>();
}

const Json* ArrayMember(const Json& record, const char* key) {
  const Json* value = Find(record, key);
  // A member of another kind gives null, as a missing one does, rather than throwing.
  return value && value->is_array() ? value : nullptr;
}

const Json* ObjectMember(const Json& record, const char* key) {
  const Json* value = Find(record, key);
  return value && value->is_object() ? value : nullptr;
}

}  // namespace zarumo::solver
