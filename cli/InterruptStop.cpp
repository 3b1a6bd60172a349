/*
 * Installs a SIGINT handler whose only effect is a flag the run polls; the constructor clears the
 * flag, so each instance starts uninterrupted.
 */
#include "cli/InterruptStop.h"

#include <unistd.h>

namespace {

constexpr int kExitInterrupted = 128 + SIGINT;

// The only state the handler touches; lock-free, so async-signal-safe.
volatile sig_atomic_t gInterrupts = 0;

void OnInterrupt(int) {
  // A second signal leaves through _exit, which skips destructors and stream flushing.
  if (gInterrupts > 0) _exit(kExitInterrupted);
  gInterrupts = 1;
}

}  // namespace

TInterruptStop::TInterruptStop() {
  gInterrupts = 0;
  struct sigaction action {};
  action.sa_handler = &OnInterrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  FInstalled = ::sigaction(SIGINT, &action, &FPrevious) == 0;
}

TInterruptStop::~TInterruptStop() {
  if (FInstalled) ::sigaction(SIGINT, &FPrevious, nullptr);
}

bool TInterruptStop::Interrupted() const {
  return gInterrupts > 0;
}
