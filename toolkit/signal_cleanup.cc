// The one cleanup function of an ending signal; process-wide because signals are.
#include "toolkit/signal_cleanup.h"

namespace toolkit {
namespace {

void (*volatile signalCleanup)() = nullptr;

}  // namespace

void SetSignalCleanup(void (*cleanup)()) { signalCleanup = cleanup; }

void RunSignalCleanup() {
  if (void (*cleanup)() = signalCleanup) {
    cleanup();
  }
}

}  // namespace toolkit
