// vorbatch: batch work over the damage analysis. Reads the command line, runs the command.
#include <signal.h>
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "common/command_line.h"
#include "vorbatch/batch.h"
#include "vorbatch/options.h"

int main(int argc, char** argv) {
  // A write past a file-size limit fails with EFBIG and is reported, instead of ending
  // the program.
  signal(SIGXFSZ, SIG_IGN);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  vorbatch::CommandLine line;
  std::string error;
  if (!vorbatch::ParseCommandLine(arguments, &line, &error)) {
    std::cerr << error << '\n' << vorbatch::UsageText(line.Which);
    return 2;
  }
  if (line.Version) {
    std::cout << common::VersionText("vorbatch");
    return std::cout.flush() ? 0 : 1;
  }
  if (line.Help) {
    std::cout << vorbatch::HelpText(line.Which);
    return std::cout.flush() ? 0 : 1;
  }
  vorbatch::Streams streams{std::cin, std::cout, std::cerr, isatty(STDERR_FILENO) == 1};
  switch (line.Which) {
    case vorbatch::Command::Run:
      return vorbatch::RunDesigns(line.Run, streams);
    case vorbatch::Command::Csv:
      return vorbatch::ExportRows(line.Csv, streams);
    case vorbatch::Command::Thickness:
      return vorbatch::FindRequiredThickness(line.Thickness, streams);
    case vorbatch::Command::Help:
    default:
      std::cout << vorbatch::HelpText(line.Which);
      return 0;
  }
}
