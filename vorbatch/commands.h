// The commands of vorbatch: one table of every command word with its line in the program's
// help and its entry, and the dispatch of a command line to it. A new command is a file of
// its own with an entry of the Subcommand form, and one more line in the table.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vorbatch {

// The streams of one command and whether the error stream is a terminal (for the progress
// bar).
struct Streams {
  std::istream& In;
  std::ostream& Out;
  std::ostream& Err;
  bool ErrIsTerminal = false;
  bool OutIsTerminal = false;  // for rows on standard output beside the bar
};

// One command: the word typed after "vorbatch", its line in `vorbatch --help`, and its
// entry, which gets the arguments after the command word and returns the exit status. The
// entry answers --help itself (ShowHelp) and a wrong call with UsageError (status 2).
struct Subcommand {
  std::string_view Name;     // "run"
  std::string_view Summary;  // one line, without the line end
  int (*Main)(const std::vector<std::string>& arguments, Streams& streams);
};

// Every command, in the order the program's help lists them.
const std::vector<Subcommand>& Subcommands();

// The program's help: its usage line, what it does and the table's commands.
std::string ProgramHelpText();

// The whole command line (without the program's name): -h or --help gives the program's
// help, --version the version; otherwise the command named by the first word runs with the
// rest. No word or an unknown command is a usage error (status 2).
int RunCommandLine(const std::vector<std::string>& arguments, Streams& streams);

// What --help of a command does: `helpText` on Out; 0, or 1 when Out cannot be written.
int ShowHelp(std::string_view helpText, Streams& streams);

// A wrong call of a command: `message` (one line, "vorbatch run: ..."), the first line of
// `helpText` (its usage line) and "Try 'vorbatch COMMAND --help' for more information." on
// Err. Returns 2.
int UsageError(std::string_view command, std::string_view helpText, const std::string& message,
               Streams& streams);

}  // namespace vorbatch
