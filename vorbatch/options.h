// The command line of vorbatch: a command word, then GNU-style options (long options with
// "=" or a separate value, short ones, options and operands in any order, "--" ending the
// options) into one record per command, and the help texts. No file I/O here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "vorbatch/run.h"

namespace vorbatch {

enum class Command { Help, Run, Csv, Thickness };

// `vorbatch run [--mode M] [--jobs N] [--out DIR] [--csv FILE] DESIGN... | -`
struct RunOptions {
  Mode CrackMode = Mode::Transverse;
  int Jobs = 0;  // 0: the CPUs the process may use
  std::string OutFolder = ".";
  std::string CsvFile;               // empty: no CSV file
  std::vector<std::string> Designs;  // "-" reads names from standard input
};

// `vorbatch csv [--format csv|json] RESULTS...`
struct CsvOptions {
  bool Json = false;
  std::vector<std::string> Files;
};

// `vorbatch thickness DESIGN [--mode M] [--max-cracking P] [--max-faulting IN]
// [--from IN --to IN --step IN] [--jobs N]`
struct ThicknessOptions {
  std::string Design;
  Mode CrackMode = Mode::Transverse;
  std::optional<double> MaxCracking;  // percent of slabs cracked
  std::optional<double> MaxFaulting;  // inches per joint
  double From = 6.0;
  double To = 16.0;
  double Step = 0.5;
  int Jobs = 0;
};

struct CommandLine {
  Command Which = Command::Help;
  bool Help = false;  // --help for the command (or no command at all)
  bool Version = false;
  RunOptions Run;
  CsvOptions Csv;
  ThicknessOptions Thickness;
};

// Reads `arguments` (without the program name). On a usage error (an unknown command or
// option, a missing or bad value, no operand where one is needed) returns false with one line
// in `*error` ("vorbatch run: --jobs must be a whole number from 1 to 4096, found \"0\"");
// the caller adds the usage (UsageText) and exits with status 2.
bool ParseCommandLine(const std::vector<std::string>& arguments, CommandLine* line,
                      std::string* error);

// The help text of `command` (Help: the program's own), ended by a line feed.
std::string HelpText(Command command);

// The usage line of `command`, "Usage: vorbatch run [OPTION]... DESIGN.def...", with a line
// end, and "Try 'vorbatch run --help' for more information." after it.
std::string UsageText(Command command);

// The command's name as typed ("run"), "" for Help.
std::string CommandName(Command command);

}  // namespace vorbatch
