#pragma once
// The solver call of one auto-fill run on a worker thread, while the calling thread waits in
// steps and keeps its elapsed-time display current.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

#include "solverbridge/ZarumoSolverTypes.h"

class TSolverLibrary;
class TSolveStop;

// An event that stays signalled once set, until reset.
class TManualResetEvent {
 public:
  void Set();
  void Reset();
  // True when the event is (or becomes) signalled within the time.
  bool WaitFor(std::chrono::milliseconds timeout);

 private:
  std::mutex FMutex;
  std::condition_variable FChanged;
  bool FSignalled = false;
};

// Steps of the wait between two updates of the elapsed time.
inline constexpr std::chrono::milliseconds kSolveWaitStep{400};

// Calls the solver with a private copy of the request on a worker thread that frees itself, and
// waits for it in steps (kSolveWaitStep unless given), calling onWaitStep after each step that
// timed out. The library object must not be used by anyone else meanwhile. With a stop (which must
// outlive the call), RequestStop on it — from onWaitStep or any other thread — ends the search
// early; the result then holds the best timetable found so far.
TZarumoSolverResult SolveInBackground(TSolverLibrary& library, const QString& dllPath,
                                      const QString& requestJson,
                                      const std::function<void()>& onWaitStep,
                                      std::chrono::milliseconds waitStep = kSolveWaitStep,
                                      TSolveStop* stop = nullptr);
