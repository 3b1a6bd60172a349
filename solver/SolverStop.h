#pragma once
// A stop request that reaches whichever CP-SAT run of a search is under way. Any thread may
// request the stop, once or many times; the search checks it between its runs, and a run in
// progress ends as CP-SAT ends on its time limit, with the best solution it has.

#include <mutex>

namespace zarumo::sat {

class TStopToken {
 public:
  TStopToken() = default;
  TStopToken(const TStopToken&) = delete;
  TStopToken& operator=(const TStopToken&) = delete;

  void Request();
  bool Requested() const;

 private:
  friend class TStoppableRun;
  mutable std::mutex FMutex;
  bool FRequested = false;
  void* FRunning = nullptr;  // CP-SAT's solve environment of the run under way
};

// One CP-SAT solve environment, known to the token while it lives.
class TStoppableRun {
 public:
  explicit TStoppableRun(TStopToken* token);
  ~TStoppableRun();
  TStoppableRun(const TStoppableRun&) = delete;
  TStoppableRun& operator=(const TStoppableRun&) = delete;

  void* Environment() const { return FEnvironment; }
  // False when the stop came before the run could start.
  bool Started() const { return FEnvironment != nullptr; }

 private:
  TStopToken* FToken;
  void* FEnvironment = nullptr;
};

}  // namespace zarumo::sat
