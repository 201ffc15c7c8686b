// The program's own cleanup when a signal ends it: one function, named at start-up, that the
// console's signal handlers call before they put the terminal back.
#pragma once

namespace toolkit {

// Names a function that a signal which ends the program calls first, before the full-screen
// child of the console (SetTerminalChild) is ended and the terminal is put back (null:
// none): the program's own cleanup, such as ending its batch children and removing their
// scratch files. It runs with the ending signals blocked and may use only async-signal-safe
// calls.
void SetSignalCleanup(void (*cleanup)());

// Calls the function named by SetSignalCleanup, when there is one. Safe in a signal handler.
void RunSignalCleanup();

}  // namespace toolkit
