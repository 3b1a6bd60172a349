// A stand-in for zarumo_solver with the same three exports, for the binding tests: what it answers
// is chosen by a marker in the request. Built once as is and once without ZarumoSolverVersion.

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "solver/SolverInterface.h"

namespace {

char* Copy(const std::string& text) {
  char* p = static_cast<char*>(std::malloc(text.size() + 1));
  std::memcpy(p, text.c_str(), text.size() + 1);
  return p;
}

// Calls since the library was loaded: a reload starts again at 1.
int gCalls = 0;

}  // namespace

extern "C" {

int32_t ZarumoSolveJson(const char* requestJson, char** responseJson, char** errorMessage) {
  *responseJson = nullptr;
  if (errorMessage) *errorMessage = nullptr;
  const std::string request = requestJson;
  const auto has = [&request](const char* marker) {
    return request.find(marker) != std::string::npos;
  };
  ++gCalls;
  if (has("\"stub\":\"empty\"")) {
    *responseJson = Copy("");
    return 0;
  }
  if (has("\"stub\":\"error\"")) {
    if (errorMessage) *errorMessage = Copy("[json.exception.type_error.302] stub failure");
    return 3;
  }
  if (has("\"stub\":\"code\"")) return 4;
  if (has("\"stub\":\"slow\"")) std::this_thread::sleep_for(std::chrono::milliseconds(1000));
  if (has("\"stub\"")) {
    *responseJson = Copy("{\"calls\":" + std::to_string(gCalls) + "}");
    return 0;
  }
  // Any real request gets an answer that is not JSON.
  *responseJson = Copy("{\"feasible\":true,\"newAssignments\":[");
  return 0;
}

void ZarumoSolverFree(void* p) {
  std::free(p);
}

#ifndef ZARUMO_STUB_WITHOUT_VERSION
const char* ZarumoSolverVersion(void) {
  return "stub-1";
}
#endif

}  // extern "C"
