#pragma once
// A stop request for one solver call, safe to make from any thread (the work screen's stop button
// on the user-interface thread while the call runs on a worker). A library with the stoppable
// call ends its search and answers with the best timetable so far; an older library without it
// runs to its time limit, and StopReachesSolver() then says so.

#include <functional>
#include <mutex>

class TSolveStop {
 public:
  TSolveStop() = default;
  TSolveStop(const TSolveStop&) = delete;
  TSolveStop& operator=(const TSolveStop&) = delete;

  void RequestStop();
  bool StopRequested() const;
  // True while a call that can be stopped is under way (and after it, once one was).
  bool StopReachesSolver() const;

  // For TSolverLibrary: the running call's way to stop; a stop already requested is passed on at
  // once. Detach before the call's token is freed.
  void Attach(std::function<void()> stopCall);
  void Detach();

 private:
  mutable std::mutex FMutex;
  bool FRequested = false;
  bool FReachable = false;
  std::function<void()> FStopCall;
};
