// --help, --version and the short usage of every program of the package.
#include "common/command_line.h"

#include <cstdio>
#include <iostream>

#ifndef VORLANE_VERSION
#error "the build sets VORLANE_VERSION to the project's version"
#endif

namespace common {

std::string_view PackageVersion() { return VORLANE_VERSION; }

std::string VersionText(std::string_view program) {
  return std::string(program) + " (VORLANE) " + std::string(PackageVersion()) + "\n";
}

// The space belongs to the synopsis, so a program without one gets no blank at the end of its
// usage line.
std::string UsageLine(const ProgramUsage& usage) {
  std::string line = "Usage: " + std::string(usage.Name);
  if (!usage.Synopsis.empty()) {
    line += " " + std::string(usage.Synopsis);
  }
  return line + "\n";
}

// The pieces are joined as they come: Summary and options must bring their own line ends, or the
// next line would run on from them. Empty Details leave out their blank line too.
std::string HelpText(const ProgramUsage& usage, std::string_view options) {
  std::string text = UsageLine(usage);
  text += usage.Summary;
  text += "\nOptions:\n";
  text += options;
  text += "  --help      show this help and exit\n";
  text += "  --version   show the version and exit\n";
  if (!usage.Details.empty()) {
    text += "\n";
    text += usage.Details;
  }
  text += "\nThe manual page: man " + std::string(usage.Name) + "\n";
  return text;
}

std::string ShortUsage(const ProgramUsage& usage, std::string_view problem) {
  const std::string name(usage.Name);
  return name + ": " + std::string(problem) + "\n" + UsageLine(usage) + "Try '" + name +
         " --help' for more information.\n";
}

// The first argument settles the answer, as each branch returns: "--version --help" prints the
// version, and "ZOLT$ --help" is a wrong call. The -1 for no arguments keeps "go on" apart from 0,
// which means the answer is printed and the program is done.
int HandleProgramArguments(int argc, const char* const* argv, const ProgramUsage& usage,
                           std::ostream& out, std::ostream& err) {
  if (argc <= 1) {
    return -1;
  }
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "--version") {
      out << (arg == "--help" ? HelpText(usage) : VersionText(usage.Name));
      // Buffered text may not have reached its target yet; flushing first lets a failed write show
      // in the state tested next.
      out.flush();
      if (!out) {
        err << usage.Name << ": cannot write the standard output\n";
        return 1;
      }
      return 0;
    }
    // A lone "-" fails the length test and is reported as an argument, not as an option.
    if (arg.size() > 1 && arg[0] == '-') {
      err << ShortUsage(usage, "unrecognized option '" + std::string(arg) + "'");
    } else {
      err << ShortUsage(usage, "unexpected argument '" + std::string(arg) + "'");
    }
    return UsageStatus;
  }
  return -1;
}

// Only status 0 needs the further check: -1 and UsageStatus wrote nothing to the standard output,
// and 1 has already been reported.
int HandleProgramArguments(int argc, const char* const* argv, const ProgramUsage& usage) {
  const int status = HandleProgramArguments(argc, argv, usage, std::cout, std::cerr);
  // A stream that took the text may still fail when the standard output is flushed at exit.
  if (status == 0 && std::fflush(stdout) != 0) {
    std::cerr << usage.Name << ": cannot write the standard output\n";
    return 1;
  }
  return status;
}

}  // namespace common
