// The options of vorbatch's commands: GNU-style (long options with "=" or a separate value,
// short ones, options and operands in any order, "--" ending the options) into one record per
// command, and the commands' help texts. No file I/O here.
#pragma once

#include <getopt.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vorbatch/run.h"

namespace vorbatch {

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

// The GNU-style parse every command shares: `arguments` (those after the command word) through
// getopt_long with `shortOptions` (starting with ':') and `longOptions` (ended by a zero
// entry; --help and -h must have the code 'h'). --help sets `*help`; each other option goes
// to `take(code, value)`, which returns false with `*error` set for a bad value; the operands
// are collected in order ("--" ends the options). An unknown option or a missing value gives
// false with "PREFIXunknown option --bogus" or "PREFIXthe option --jobs needs a value".
bool ParseOptions(const std::vector<std::string>& arguments, const char* shortOptions,
                  const option* longOptions, const std::string& prefix, bool* help,
                  std::vector<std::string>* operands, std::string* error,
                  const std::function<bool(int code, const char* value)>& take);

// The values the commands share, each with its message on a bad value
// ("PREFIX--jobs must be a whole number from 1 to 4096, found \"0\"").
bool ReadMode(const std::string& prefix, const char* text, Mode* mode, std::string* error);
bool ReadJobs(const std::string& prefix, const char* text, int* jobs, std::string* error);
bool ReadNumber(const std::string& prefix, const char* name, const char* text, double* number,
                std::string* error);

// A number of an option as the design files write one (common::TextToNumber): an optional
// sign, digits with an optional point, an optional exponent after "E" or "D"; blanks either
// side are let by. False for anything else: text after the number, hexadecimal, "inf",
// "nan", or a value past the range of a double.
bool ReadDecimal(std::string_view text, double* value);

// The options of each command from the arguments after its word. On a usage error (an
// unknown option, a missing or bad value, no operand where one is needed) returns false with
// one line in `*error`; with --help, `*help` is set and no operand is needed.
bool ParseRunOptions(const std::vector<std::string>& arguments, RunOptions* options, bool* help,
                     std::string* error);
bool ParseCsvOptions(const std::vector<std::string>& arguments, CsvOptions* options, bool* help,
                     std::string* error);
bool ParseThicknessOptions(const std::vector<std::string>& arguments, ThicknessOptions* options,
                           bool* help, std::string* error);

// The help texts of the commands, each beginning with its usage line and ended by a line
// feed.
extern const std::string_view RunHelpText;
extern const std::string_view CsvHelpText;
extern const std::string_view ThicknessHelpText;

}  // namespace vorbatch
