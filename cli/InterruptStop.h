#pragma once
// Ctrl+C (SIGINT) during a solve: the first is only noted, for the run to stop its search at its
// next wait step, so that the best timetable so far is merged and saved; a second ends the
// process at once (exit status 130) with nothing saved. One instance at a time; the previous
// handling of SIGINT comes back when it goes.

#include <signal.h>

class TInterruptStop {
 public:
  TInterruptStop();
  ~TInterruptStop();
  TInterruptStop(const TInterruptStop&) = delete;
  TInterruptStop& operator=(const TInterruptStop&) = delete;

  // A Ctrl+C came while this instance was installed.
  bool Interrupted() const;

 private:
  struct sigaction FPrevious {};
  bool FInstalled = false;
};
