// The start-up that every screen program of the package shares: the signal rules, the end on
// an uncaught exception, the locale and the terminal console.
#pragma once

#include <functional>
#include <memory>

#include "toolkit/curses_console.h"

namespace toolkit {

// Starts the screen program `name` ("vorlane", "multrex", "prs"; the caller keeps the text):
// - SIGXFSZ is ignored, so that a write past a file-size limit fails with EFBIG and is
//   reported instead of ending the program;
// - an exception that escapes everything gives the terminal back, says "<name>: ended by an
//   unexpected error" on standard error and aborts;
// - the character set becomes UTF-8 with every other category of the locale "C"
//   (SelectUtf8Locale);
// - `beforeConsole` runs, when given (work that should not delay the first screen);
// - the terminal console starts.
// Returns the console; on a failure null, after one line "<name>: <reason>" on standard
// error, and the caller ends with status 1.
std::unique_ptr<CursesConsole> StartScreenProgram(const char* name,
                                                  const std::function<void()>& beforeConsole = {});

}  // namespace toolkit
