// The command line every program of the package shares: --help and --version, and the short
// usage of a wrong call, after the GNU conventions. A program that takes no arguments calls
// HandleProgramArguments first thing in main; one with options of its own builds its answers
// from the pieces below.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace common {

// The package's version as the build sets it, "1.0.0".
std::string_view PackageVersion();

// What one program says about its command line.
struct ProgramUsage {
  std::string_view Name;      // the program's name, "zolt"
  std::string_view Synopsis;  // the arguments after the name in the usage line; "" for none
  std::string_view Summary;   // what the program does, whole lines ending in "\n"
  std::string_view Details;   // files, environment and exit status, whole lines; may be ""
};

// The status of a wrong call: an unknown option or an unexpected argument.
inline constexpr int UsageStatus = 2;

// "zolt (VORLANE) 1.0.0" and a line end: what --version prints.
std::string VersionText(std::string_view program);

// "Usage: zolt\n", or with a synopsis "Usage: climtab [OPTION]... SITEFILE\n".
std::string UsageLine(const ProgramUsage& usage);

// What --help prints: the usage line, the summary, the options --help and --version (after
// `options`, the lines of the program's own options, when it has any), the details and the
// line naming the manual page.
std::string HelpText(const ProgramUsage& usage, std::string_view options = "");

// What a wrong call prints on the standard error: "NAME: PROBLEM", the usage line and
// "Try 'NAME --help' for more information.", each on a line of its own.
std::string ShortUsage(const ProgramUsage& usage, std::string_view problem);

// The command line of a program that takes no arguments. With none (argc 1) returns -1: the
// program goes on as it always has. Otherwise the arguments are taken in order: --help writes
// HelpText to `out` and returns 0, --version writes VersionText to `out` and returns 0, and
// the first other one (an unknown option, or an argument such as "design.def") writes
// ShortUsage to `err` and returns UsageStatus. When `out` cannot be written (a full disk, a
// closed pipe) a line says so on `err` and 1 is returned.
int HandleProgramArguments(int argc, const char* const* argv, const ProgramUsage& usage,
                           std::ostream& out, std::ostream& err);

// The same on the standard output and error.
int HandleProgramArguments(int argc, const char* const* argv, const ProgramUsage& usage);

}  // namespace common
