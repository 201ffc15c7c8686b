// Ctrl-C, kill and a closed terminal ask a batch to stop: the signal is only noted, the work
// stops at the next design or run, and the command leaves every output it was writing as it
// was (its unfinished replacements removed, the old files kept).
#pragma once

#include <ostream>

#include "vorbatch/progress.h"

namespace vorbatch {

// Catches SIGINT, SIGTERM and SIGHUP with a handler that only notes the signal (system calls
// it breaks are restarted); one ignored at start stays ignored. Called once at start-up.
void CatchInterrupts();

// The signal that asked the program to stop, or 0 while none has.
int InterruptSignal();

// Ends a command that stopped for InterruptSignal(): clears `progress` (when not null), says
// "vorbatch: interrupted" on `err` and gives the exit status, 128 + the signal.
int StopInterrupted(ProgressBar* progress, std::ostream& err);

}  // namespace vorbatch
