// libFuzzer target for ZarumoSolveJson: any bytes must give a return code, never a crash or an
// abort. Texts that are JSON objects get a tiny time limit, one worker and at most 40 periods
// per record, so that each input solves in milliseconds; those members' own type rules are
// covered by the unit tests.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "solver/SolverInterface.h"

namespace {

void CapPeriods(nlohmann::json& request) {
  for (const char* list : {"requirements", "linkedRequirements", "ttRequirements"}) {
    auto it = request.find(list);
    if (it == request.end() || !it->is_array()) continue;
    for (auto& record : *it) {
      if (!record.is_object()) continue;
      auto periods = record.find("requiredPeriodsPerWeek");
      if (periods != record.end() && periods->is_number() && periods->get<double>() > 40)
        *periods = 40;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The interface takes a NUL-terminated text: an embedded NUL ends it, as for any C caller.
  std::string text(reinterpret_cast<const char*>(data), size);
  auto request = nlohmann::json::parse(text.c_str(), nullptr, false);
  if (request.is_object()) {
    request["maxSearchWallClockSeconds"] = 0.02;
    request["numSearchWorkers"] = 1;
    CapPeriods(request);
    text = request.dump();
  }
  char* response = nullptr;
  char* error = nullptr;
  const int32_t code = ZarumoSolveJson(text.c_str(), &response, &error);
  if (code < 0 || code > 4 || (code == 0) != (response != nullptr)) std::abort();
  ZarumoSolverFree(response);
  ZarumoSolverFree(error);
  return 0;
}
