// The options of `vorbatch report`, read with the GNU-style parse of options.h, and its help
// text. No file I/O here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vorbatch/run.h"

namespace vorbatch {

// `vorbatch report DESIGN [--mode M] [--max-cracking P] [--max-faulting IN] [--joint]
// [--range FILE] [--paper a4|letter] -o REPORT.pdf`
struct ReportOptions {
  std::string Design;
  Mode CrackMode = Mode::Transverse;
  std::optional<double> MaxCracking;  // percent of slabs cracked
  std::optional<double> MaxFaulting;  // inches per joint
  bool Joint = false;                 // add the joint analysis's faulting table
  std::string RangeFile;              // empty: no range plot
  bool Letter = false;                // US Letter pages instead of A4
  std::string Output;
};

// The options from the arguments after the command word. On a usage error returns false
// with one line in `*error` ("vorbatch report: ..."); with --help, `*help` is set and nothing
// else is needed.
bool ParseReportOptions(const std::vector<std::string>& arguments, ReportOptions* options,
                        bool* help, std::string* error);

// The help text, its first line the usage, ended by a line feed.
extern const std::string_view ReportHelpText;

}  // namespace vorbatch
