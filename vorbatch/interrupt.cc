// The noted signal: one lock-free atomic, the only thing the handler touches.
#include "vorbatch/interrupt.h"

#include <signal.h>

#include <atomic>

namespace vorbatch {
namespace {

std::atomic<int> interruptSignal{0};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs a lock-free flag");

void NoteInterrupt(int signal) { interruptSignal.store(signal, std::memory_order_relaxed); }

}  // namespace

void CatchInterrupts() {
  struct sigaction action {};
  action.sa_handler = NoteInterrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    // A signal ignored at start (nohup, a background job of a script) stays ignored.
    struct sigaction old {};
    if (sigaction(signal, nullptr, &old) == 0 && old.sa_handler != SIG_IGN) {
      sigaction(signal, &action, nullptr);
    }
  }
}

int InterruptSignal() { return interruptSignal.load(std::memory_order_relaxed); }

int StopInterrupted(ProgressBar* progress, std::ostream& err) {
  if (progress != nullptr) {
    progress->Finish();
  }
  err << "vorbatch: interrupted\n" << std::flush;
  return 128 + InterruptSignal();
}

}  // namespace vorbatch
