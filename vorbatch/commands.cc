// The table of commands and the entries of run, csv and thickness: their options read, then
// the work of batch.h.
#include "vorbatch/commands.h"

#include <algorithm>

#include "common/command_line.h"
#include "vorbatch/batch.h"
#include "vorbatch/options.h"
#include "vorbatch/report.h"
#include "vorbatch/studies.h"

namespace vorbatch {
namespace {

// Parsing comes first, so a wrong option starts no work and ends in UsageError. Help is looked at
// only after a successful parse, and `options` then goes unused. CsvEntry and ThicknessEntry
// follow the same path with their own options record, help text and worker.
int RunEntry(const std::vector<std::string>& arguments, Streams& streams) {
  RunOptions options;
  bool help = false;
  std::string error;
  if (!ParseRunOptions(arguments, &options, &help, &error)) {
    return UsageError("run", RunHelpText, error, streams);
  }
  return help ? ShowHelp(RunHelpText, streams) : RunDesigns(options, streams);
}

int CsvEntry(const std::vector<std::string>& arguments, Streams& streams) {
  CsvOptions options;
  bool help = false;
  std::string error;
  if (!ParseCsvOptions(arguments, &options, &help, &error)) {
    return UsageError("csv", CsvHelpText, error, streams);
  }
  return help ? ShowHelp(CsvHelpText, streams) : ExportRows(options, streams);
}

int ThicknessEntry(const std::vector<std::string>& arguments, Streams& streams) {
  ThicknessOptions options;
  bool help = false;
  std::string error;
  if (!ParseThicknessOptions(arguments, &options, &help, &error)) {
    return UsageError("thickness", ThicknessHelpText, error, streams);
  }
  return help ? ShowHelp(ThicknessHelpText, streams) : FindRequiredThickness(options, streams);
}

// Keeps the line end, so UsageError adds none after it. The text must hold a '\n': without one,
// npos + 1 wraps to 0 and the result is empty.
std::string FirstLine(std::string_view text) {
  return std::string(text.substr(0, text.find('\n') + 1));
}

// "run, csv or thickness"
std::string CommandNames() {
  // Built from the table, so usage errors name a new command without a change here. The present
  // entries give "run, csv, thickness, sweep, reliability or report".
  const std::vector<Subcommand>& commands = Subcommands();
  std::string names;
  for (size_t i = 0; i < commands.size(); ++i) {
    if (i > 0) {
      names += i + 1 == commands.size() ? " or " : ", ";
    }
    names += commands[i].Name;
  }
  return names;
}

}  // namespace

const std::vector<Subcommand>& Subcommands() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid; the names and summaries are views of string literals. The order here is also the order
  // in usage errors.
  static const std::vector<Subcommand> commands = {
      {"run", "analyse design files as \"Perform Analysis, Fixed data set\" does; NAME.OUT each",
       RunEntry},
      {"csv", "the year rows of results files and range reports as CSV or JSON", CsvEntry},
      {"thickness", "the thinnest slab on a grid that meets cracking and faulting limits",
       ThicknessEntry},
      {"sweep", "one design over ranges of several inputs: its rows and a sensitivity table",
       SweepEntry},
      {"reliability", "percentiles of cracking and faulting by Monte Carlo over spread inputs",
       ReliabilityEntry},
      {"report", "a design report as PDF: the inputs with units, the results, the graphs",
       ReportEntry},
  };
  return commands;
}

std::string ProgramHelpText() {
  std::string text =
      "Usage: vorbatch COMMAND [OPTION]... [ARGUMENT]...\n"
      "Batch work over the damage analysis of VORLANE's design files, in this process.\n"
      "\n"
      "Commands:\n";
  // The summaries in one column, two blanks after the longest name.
  size_t width = 0;
  for (const Subcommand& command : Subcommands()) {
    // "reliability" has 11 letters, which makes the width 13: "run" is then padded with ten
    // blanks.
    width = std::max(width, command.Name.size() + 2);
  }
  for (const Subcommand& command : Subcommands()) {
    std::string name(command.Name);
    name.resize(width, ' ');
    text += "  " + name + std::string(command.Summary) + "\n";
  }
  text +=
      "\n"
      "'vorbatch COMMAND --help' describes each command and its options.\n"
      "  -h, --help     show this help and exit\n"
      "      --version  show the version and exit\n"
      "\n"
      "The manual page: man vorbatch\n";
  return text;
}

int ShowHelp(std::string_view helpText, Streams& streams) {
  streams.Out << helpText;
  // The flush pushes buffered text out, so that a failed write shows in the stream's state here,
  // while it can still become the exit status.
  return streams.Out.flush() ? 0 : 1;
}

int UsageError(std::string_view command, std::string_view helpText, const std::string& message,
               Streams& streams) {
  // The blank goes with the name: "run" gives 'vorbatch run --help', and the empty command
  // RunCommandLine passes gives 'vorbatch --help' with a single blank.
  const std::string name = command.empty() ? "" : std::string(command) + " ";
  streams.Err << message << '\n'
              << FirstLine(helpText) << "Try 'vorbatch " << name
              << "--help' for more information.\n";
  return common::UsageStatus;
}

int RunCommandLine(const std::vector<std::string>& arguments, Streams& streams) {
  // Must stay ahead of the other checks, which read arguments[0], and of the copy from begin() +
  // 1.
  if (arguments.empty()) {
    return UsageError("", ProgramHelpText(), "vorbatch: no command given (" + CommandNames() + ")",
                      streams);
  }
  // Only the first word is tested: in `vorbatch run --help` the option reaches run's entry, which
  // answers it.
  if (arguments[0] == "-h" || arguments[0] == "--help") {
    return ShowHelp(ProgramHelpText(), streams);
  }
  if (arguments[0] == "--version") {
    return ShowHelp(common::VersionText("vorbatch"), streams);
  }
  const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
  for (const Subcommand& command : Subcommands()) {
    // The whole word must match, case included; an abbreviation falls through to the usage error.
    if (command.Name == arguments[0]) {
      return command.Main(rest, streams);
    }
  }
  return UsageError("", ProgramHelpText(),
                    "vorbatch: unknown command \"" + arguments[0] + "\" (" + CommandNames() + ")",
                    streams);
}

}  // namespace vorbatch
