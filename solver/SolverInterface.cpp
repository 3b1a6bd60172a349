#include "solver/SolverInterface.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <string>

#include "solver/SolverJson.h"
#include "solver/SolverResponse.h"

namespace {

enum class TReturnCode : int32_t {
  kSolved = 0,
  kNullPointer = 1,
  kOutOfMemory = 2,
  kStandardException = 3,
  kUnknownException = 4,
};

// A malloc'ed copy, or null when memory is short.
char* CopyText(const std::string& text) noexcept {
  char* copy = static_cast<char*>(std::malloc(text.size() + 1));
  if (copy) std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

int32_t Fail(TReturnCode code, const char* message, char** errorMessage) noexcept {
  if (errorMessage) {
    try {
      *errorMessage = CopyText(message);
    } catch (...) {  // std::string could not be made: the message stays null
    }
  }
  return static_cast<int32_t>(code);
}

// Serialises compactly with UTF-8 output; keys come out sorted, as the JSON object keeps them.
std::string Serialise(const zarumo::solver::Json& response) {
  return response.dump(-1, ' ', false, zarumo::solver::Json::error_handler_t::replace);
}

int32_t Solve(const char* requestJson, zarumo::sat::TStopToken* stop, char** responseJson,
              char** errorMessage) {
  if (responseJson) *responseJson = nullptr;
  if (errorMessage) *errorMessage = nullptr;
  if (!requestJson || !responseJson)
    return Fail(TReturnCode::kNullPointer, "request or response pointer is null", errorMessage);
  // The one exception barrier: nothing thrown below leaves the library.
  try {
    const auto request = zarumo::solver::Json::parse(requestJson);
    const std::string text = Serialise(zarumo::solver::SolveTimetableRequest(request, stop));
    char* copy = CopyText(text);
    if (!copy) return Fail(TReturnCode::kOutOfMemory, "out of memory", errorMessage);
    *responseJson = copy;
    return static_cast<int32_t>(TReturnCode::kSolved);
  } catch (const std::exception& e) {
    return Fail(TReturnCode::kStandardException, e.what(), errorMessage);
  } catch (...) {
    return Fail(TReturnCode::kUnknownException, "unknown error", errorMessage);
  }
}

}  // namespace

struct ZarumoStopToken {
  zarumo::sat::TStopToken token;
};

extern "C" {

int32_t ZarumoSolveJson(const char* requestJson, char** responseJson, char** errorMessage) {
  return Solve(requestJson, nullptr, responseJson, errorMessage);
}

int32_t ZarumoSolveJsonCancellable(const char* requestJson, ZarumoStopToken* stopToken,
                                   char** responseJson, char** errorMessage) {
  return Solve(requestJson, stopToken ? &stopToken->token : nullptr, responseJson, errorMessage);
}

ZarumoStopToken* ZarumoStopTokenCreate(void) {
  return new (std::nothrow) ZarumoStopToken;
}

void ZarumoStopTokenRequest(ZarumoStopToken* stopToken) {
  if (!stopToken) return;
  try {
    stopToken->token.Request();
  } catch (...) {  // a failed lock: the solve then simply runs to its limit
  }
}

void ZarumoStopTokenFree(ZarumoStopToken* stopToken) {
  delete stopToken;
}

void ZarumoSolverFree(void* p) {
  std::free(p);
}

const char* ZarumoSolverVersion(void) {
  return zarumo::solver::kSolverVersion;
}

}  // extern "C"
