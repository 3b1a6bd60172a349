#pragma once
// Ctrl+C (SIGINT) during a solve: the first stops the search, so that the best timetable so far is
// merged and saved; a second ends the process at once (exit status 130) with nothing saved. One
// instance at a time; the previous handling of SIGINT comes back when it goes.

#include <thread>

class TSolveStop;

class TInterruptStop {
 public:
  explicit TInterruptStop(TSolveStop& stop);
  ~TInterruptStop();
  TInterruptStop(const TInterruptStop&) = delete;
  TInterruptStop& operator=(const TInterruptStop&) = delete;

  // A Ctrl+C came while this instance was installed.
  bool Interrupted() const;

 private:
  TSolveStop& FStop;
  int FPipe[2] = {-1, -1};
  std::thread FWatcher;
  bool FInstalled = false;
};
