// Starting child programs by a command text, the way the package's programs start each
// other, and the one command done in-house ("copy"). No shell is involved: no typed text is
// ever interpreted by one.
#pragma once

#include <string>

#include "toolkit/console.h"
#include "toolkit/screen_slots.h"

namespace toolkit {

// Runs `commandText` and waits until it has ended. The first word names the program; the
// rest is passed to nobody, except for "copy SOURCE TARGET" (any case), which this
// function does itself: SOURCE is found without regard to case ("zolt.out" copies
// "ZOLT.OUT"), TARGET (or an existing file whose name differs only in case) is replaced
// only once the copy is complete, and a copy that fails changes no file. Both names are
// taken as typed on the screens (PC character codes) and found as their UTF-8 form.
//
// The package's programs (zolt, zolto, multrex, dm, prs) are looked for in the folder of
// the running program first, then on PATH; any other program on PATH only. The child works
// in the current folder with the same environment and no arguments.
// - zolt and zolto are batch programs: their standard output and error lines are printed
//   at the cursor in colour 7 on 0 as they arrive (carriage returns dropped, the screen
//   scrolling), so they stay on the screen after the child ends. Their input is empty.
// - Every other program is handed the terminal (console.Suspend, then Resume, which shows
//   the cells again once it has ended).
// A program that cannot be found or started, or a copy that fails, says so in one line
// ("prs: program not found", "File not found - zolt.out") and waits for one key: for zolt
// and zolto the line is printed at the cursor in 7 on 0 with the help line "Enter any key
// to continue", otherwise it is shown with ShowMessage (over the caller's menu or form).
//
// Returns the child's exit status (0 when it ended well), 128 plus the signal number when a
// signal ended it, NotFoundStatus when there is no such program and CannotStartStatus when
// it could not be started. A copy returns 0 when the target was replaced, else 1; an empty
// command text returns 0. Callers that only start a utility may ignore it.
int RunCommand(Console& console, ScreenSlots& slots, const std::string& commandText);

// The same, with the package's programs looked for in `programFolder` (then on PATH)
// instead of the running program's folder. An empty folder means PATH only.
int RunCommand(Console& console, ScreenSlots& slots, const std::string& commandText,
               const std::string& programFolder);

// The statuses RunCommand gives for a program it could not run, as a shell does.
constexpr int NotFoundStatus = 127;
constexpr int CannotStartStatus = 126;

// The full path of `program` as RunCommand finds it: for the package's programs in
// `programFolder` first, then on PATH; empty when there is none. For a caller that starts
// the program itself (without a shell, as RunCommand does).
std::string ProgramPath(const std::string& program, const std::string& programFolder);

// The folder that holds the running program, without a trailing "/"; empty when it cannot
// be told.
std::string RunningProgramFolder();

}  // namespace toolkit
