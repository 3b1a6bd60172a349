/*
 * Runs one solver call on a detached worker thread while the calling thread waits in timed steps.
 * The caller and the worker share one TSolveRun through a shared_ptr, so it is freed by whichever
 * of them lets go last. The worker stores its result or an error message and then sets the event.
 * The caller's loop returns that stored result once it sees the event. TManualResetEvent keeps its
 * flag under a mutex, so a Set that comes before WaitFor is not lost.
 */
#include "solverbridge/BackgroundSolve.h"

#include <exception>
#include <memory>
#include <thread>

#include "solverbridge/ZarumoSolver.h"

void TManualResetEvent::Set() {
  {
    std::lock_guard lock(FMutex);
    FSignalled = true;
  }
  // Notifying after the lock is released means a woken waiter does not block again on the mutex.
  FChanged.notify_all();
}

void TManualResetEvent::Reset() {
  std::lock_guard lock(FMutex);
  FSignalled = false;
}

bool TManualResetEvent::WaitFor(std::chrono::milliseconds timeout) {
  std::unique_lock lock(FMutex);
  // The predicate covers spurious wakeups and also a Set made before this wait began, since the
  // flag stays true until Reset.
  return FChanged.wait_for(lock, timeout, [this] { return FSignalled; });
}

namespace {

// Shared by the waiting thread and the worker; whichever finishes last frees it.
struct TSolveRun {
  TManualResetEvent SolveEvent;
  QString SolveReqCopy;
  TZarumoSolverResult SolveLocal;
};

}  // namespace

TZarumoSolverResult SolveInBackground(TSolverLibrary& library, const QString& dllPath,
                                      const QString& requestJson,
                                      const std::function<void()>& onWaitStep,
                                      std::chrono::milliseconds waitStep, TSolveStop* stop) {
  auto run = std::make_shared<TSolveRun>();
  // A deep copy: the worker shares no text with the caller's lists.
  run->SolveReqCopy = QString(requestJson.constData(), requestJson.size());
  // The path is copied in the same way, because the worker may outlive the caller's string.
  const QString path(dllPath.constData(), dllPath.size());
  std::thread([run, &library, path, stop] {
    TZarumoSolverResult local;
    try {
      local = library.CallSolver(path, run->SolveReqCopy, stop);
    } catch (const std::exception& e) {
      local.ErrorMessage = QString::fromLocal8Bit(e.what());
    } catch (...) {
      local.ErrorMessage = QStringLiteral("ZarumoSolveJson の呼び出しで例外が発生しました");
    }
    // The result is stored before Set, so the caller reads it only after the event, through the
    // event's mutex.
    run->SolveLocal = local;
    run->SolveEvent.Set();
  }).detach();

  while (!run->SolveEvent.WaitFor(waitStep))
    if (onWaitStep) onWaitStep();
  return run->SolveLocal;
}
