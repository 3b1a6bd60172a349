#include "cli/InterruptStop.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "solverbridge/SolveStop.h"

namespace {

constexpr int kExitInterrupted = 128 + SIGINT;
constexpr char kInterrupt = 1, kQuit = 0;

// Only what a signal handler may touch.
volatile sig_atomic_t gInterrupts = 0;
volatile sig_atomic_t gPipeWrite = -1;
struct sigaction gPrevious;

// Async-signal-safe only: the stop itself (a mutex, the solver's call) happens on the watcher.
void OnInterrupt(int) {
  if (gInterrupts > 0) _exit(kExitInterrupted);
  gInterrupts = 1;
  const int savedErrno = errno;
  const char byte = kInterrupt;
  if (gPipeWrite >= 0) (void)!write(gPipeWrite, &byte, 1);
  errno = savedErrno;
}

}  // namespace

TInterruptStop::TInterruptStop(TSolveStop& stop) : FStop(stop) {
  if (::pipe2(FPipe, O_CLOEXEC) != 0) return;  // no Ctrl+C handling: the default stays
  gInterrupts = 0;
  gPipeWrite = FPipe[1];
  FWatcher = std::thread([this] {
    char byte = kQuit;
    for (;;) {
      const ssize_t n = ::read(FPipe[0], &byte, 1);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0 || byte == kQuit) return;
      FStop.RequestStop();
    }
  });
  struct sigaction action {};
  action.sa_handler = &OnInterrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  FInstalled = ::sigaction(SIGINT, &action, &gPrevious) == 0;
}

TInterruptStop::~TInterruptStop() {
  if (FInstalled) ::sigaction(SIGINT, &gPrevious, nullptr);
  gPipeWrite = -1;
  if (FWatcher.joinable()) {
    const char byte = kQuit;
    while (::write(FPipe[1], &byte, 1) < 0 && errno == EINTR) {
    }
    FWatcher.join();
  }
  for (int fd : FPipe)
    if (fd >= 0) ::close(fd);
}

bool TInterruptStop::Interrupted() const {
  return gInterrupts > 0;
}
