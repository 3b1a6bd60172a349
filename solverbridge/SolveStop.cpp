/*
 * Keeps the stop request and the running call's stop callback under one mutex. A request made
 * before Attach is passed on by Attach, and one made after it is passed on by RequestStop itself.
 */
#include "solverbridge/SolveStop.h"

void TSolveStop::RequestStop() {
  const std::lock_guard lock(FMutex);
  FRequested = true;
  if (FStopCall) FStopCall();
}

bool TSolveStop::StopRequested() const {
  const std::lock_guard lock(FMutex);
  return FRequested;
}

bool TSolveStop::StopReachesSolver() const {
  const std::lock_guard lock(FMutex);
  return FReachable;
}

void TSolveStop::Attach(std::function<void()> stopCall) {
  const std::lock_guard lock(FMutex);
  FStopCall = std::move(stopCall);
  FReachable = true;
  if (FRequested && FStopCall) FStopCall();
}

void TSolveStop::Detach() {
  const std::lock_guard lock(FMutex);
  FStopCall = nullptr;
}
