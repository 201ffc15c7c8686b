// The shared start-up of the screen programs.
#include "toolkit/program_start.h"

#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace toolkit {
namespace {

const char* programName = "";  // for the terminate handler

// An exception that escapes everything still gives the terminal back before the report.
[[noreturn]] void EndOnUncaughtException() {
  RestoreTerminalNow();
  std::fprintf(stderr, "%s: ended by an unexpected error\n", programName);
  std::abort();
}

}  // namespace

std::unique_ptr<CursesConsole> StartScreenProgram(const char* name,
                                                  const std::function<void()>& beforeConsole) {
  programName = name;
  signal(SIGXFSZ, SIG_IGN);
  std::set_terminate(EndOnUncaughtException);
  std::string error;
  if (!SelectUtf8Locale(&error)) {
    std::fprintf(stderr, "%s: %s\n", name, error.c_str());
    return nullptr;
  }
  if (beforeConsole) {
    beforeConsole();
  }
  std::unique_ptr<CursesConsole> console = CursesConsole::Start(&error);
  if (!console) {
    std::fprintf(stderr, "%s: %s\n", name, error.c_str());
  }
  return console;
}

}  // namespace toolkit
