#include "solver/SolverStop.h"

// Exported by libortools.so.9 (ortools/sat/c_api/cp_solver_c.h). An environment belongs to one
// solve; stopping it is thread-safe and lasts, so every run gets a fresh one.
extern "C" {
void* SolveCpNewEnv();
void SolveCpDestroyEnv(void* cenv);
void SolveCpStopSearch(void* cenv);
}

namespace zarumo::sat {

void TStopToken::Request() {
  const std::lock_guard lock(FMutex);
  FRequested = true;
  if (FRunning) SolveCpStopSearch(FRunning);
}

bool TStopToken::Requested() const {
  const std::lock_guard lock(FMutex);
  return FRequested;
}

TStoppableRun::TStoppableRun(TStopToken* token) : FToken(token) {
  if (!FToken) {
    FEnvironment = SolveCpNewEnv();
    return;
  }
  const std::lock_guard lock(FToken->FMutex);
  if (FToken->FRequested) return;
  FEnvironment = SolveCpNewEnv();
  FToken->FRunning = FEnvironment;
}

TStoppableRun::~TStoppableRun() {
  if (!FEnvironment) return;
  if (FToken) {
    const std::lock_guard lock(FToken->FMutex);
    FToken->FRunning = nullptr;
  }
  SolveCpDestroyEnv(FEnvironment);
}

}  // namespace zarumo::sat
