// The options of each command through getopt_long, which gives the GNU forms.
#include "vorbatch/options.h"

#include <getopt.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "models/design_inputs.h"
#include "vorbatch/sweep_plan.h"
#include "vorbatch/thickness.h"

namespace vorbatch {
namespace {

enum OptionCode {
  HelpCode = 'h',
  JobsCode = 'j',
  ModeCode = 'm',
  OutCode = 'o',
  FormatCode = 'f',
  // Options with only a long form start at 256, past any character, so they cannot be mistaken for
  // a short letter, '?' or ':'. The names below count on from here: CsvCode is 257 and StepCode
  // 262.
  VersionCode = 256,
  CsvCode,
  MaxCrackingCode,
  MaxFaultingCode,
  FromCode,
  ToCode,
  StepCode,
};

}  // namespace

// The match is exact, so "Transverse" or "trans" is refused, and `mode` keeps its old value then.
bool ReadMode(const std::string& prefix, const char* text, Mode* mode, std::string* error) {
  const std::string value = text;
  if (value == "transverse") {
    *mode = Mode::Transverse;
  } else if (value == "longitudinal") {
    *mode = Mode::Longitudinal;
  } else {
    *error = prefix + "--mode must be transverse or longitudinal, found \"" + value + "\"";
    return false;
  }
  return true;
}

bool ReadJobs(const std::string& prefix, const char* text, int* jobs, std::string* error) {
  char* end = nullptr;
  // strtol sets errno only when it fails and never clears it, so an error left by an earlier call
  // would otherwise refuse a good number.
  errno = 0;
  const long value = std::strtol(text, &end, 10);
  // strtol stops at the first character it cannot use: "8x" leaves `end` at the x and is refused,
  // as is "2.5". Leading spaces and a plus sign are skipped by strtol, so "+8" gives 8. The upper
  // bound also makes the narrowing to int below lossless.
  if (*text == '\0' || *end != '\0' || errno != 0 || value < 1 || value > 4096) {
    *error = prefix + "--jobs must be a whole number from 1 to 4096, found \"" + text + "\"";
    return false;
  }
  *jobs = static_cast<int>(value);
  return true;
}

// The number must span the whole trimmed text: if only 3 of the 5 characters of "6.5in" are used,
// 3 against 5 refuses it. Infinities and NaN are refused too, so callers can compare the result
// without a NaN slipping through. `value` is written only on success.
bool ReadDecimal(std::string_view text, double* value) {
  const std::string number = common::Trim(text);
  size_t used = 0;
  const double read = common::TextToNumber(number, &used);
  if (number.empty() || used != number.size() || !std::isfinite(read)) {
    return false;
  }
  *value = read;
  return true;
}

bool ReadNumber(const std::string& prefix, const char* name, const char* text, double* number,
                std::string* error) {
  double value = 0.0;
  // Zero passes here because it is a valid limit; a caller that needs a value above 0, as the grid
  // does for --from and --step, tests that itself.
  if (!ReadDecimal(text, &value) || value < 0.0) {
    *error = prefix + name + " must be a number not below 0, found \"" + text + "\"";
    return false;
  }
  *number = value;
  return true;
}

// Operands are appended to `operands`, and `help` is only ever set to true, so the caller starts
// with an empty list and false. When `take` returns false the scan ends at once, and `take` must
// have filled `error` itself.
bool ParseOptions(const std::vector<std::string>& arguments, const char* shortOptions,
                  const option* longOptions, const std::string& prefix, bool* help,
                  std::vector<std::string>* operands, std::string* error,
                  const std::function<bool(int code, const char* value)>& take) {
  // getopt_long takes argv[0] as the program's name: the command word stands there.
  std::vector<std::string> copies = {prefix};
  copies.insert(copies.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // getopt_long wants writable char pointers and may reorder them, so it works on copies and the
  // caller's list stays as it was. The pointers lead into the strings of `copies`, which must not
  // grow or change from here on.
  for (std::string& a : copies) {
    argv.push_back(a.data());
  }
  // argv ends in a null pointer that argc does not count, as for main: two arguments make three
  // strings, four pointers and an argc of 3.
  argv.push_back(nullptr);
  const int argc = static_cast<int>(argv.size()) - 1;
  optind = 0;  // a fresh scan (glibc), also when called again
  // Keeps getopt_long from printing its own messages; the caller gets the text through `error`
  // instead.
  opterr = 0;
  while (true) {
    const int code = getopt_long(argc, argv.data(), shortOptions, longOptions, nullptr);
    if (code == -1) {
      break;
    }
    if (code == HelpCode) {
      *help = true;
      // The scan goes on after --help, so a bad option later on the line still makes the parse
      // fail.
      continue;
    }
    // A missing value comes back as ':' only because the short option strings of the callers begin
    // with a colon; without it, both errors would arrive as '?' and read as unknown options.
    if (code == '?' || code == ':') {
      const std::string bad = argv[static_cast<size_t>(optind - 1)];
      *error =
          prefix + (code == ':' ? "the option " + bad + " needs a value" : "unknown option " + bad);
      return false;
    }
    // optarg is null for an option without a value, and building a std::string from null is
    // undefined, so `take` gets an empty text instead.
    if (!take(code, optarg ? optarg : "")) {
      return false;
    }
  }
  // getopt_long moves operands behind the options by default, so "a.def --jobs 2 b.def" ends with
  // optind at a.def, followed by b.def. Words after "--" are operands even when they begin with a
  // dash, and a lone "-" is one too.
  for (int i = optind; i < argc; ++i) {
    operands->push_back(argv[static_cast<size_t>(i)]);
  }
  return true;
}

bool ParseRunOptions(const std::vector<std::string>& arguments, RunOptions* options, bool* help,
                     std::string* error) {
  // A null flag field makes getopt_long return the code in the last column, so -j and --jobs reach
  // the same case. The row of zeros ends the table and must stay last.
  static const option longOptions[] = {{"help", no_argument, nullptr, HelpCode},
                                       {"mode", required_argument, nullptr, ModeCode},
                                       {"jobs", required_argument, nullptr, JobsCode},
                                       {"out", required_argument, nullptr, OutCode},
                                       {"csv", required_argument, nullptr, CsvCode},
                                       {nullptr, 0, nullptr, 0}};
  const std::string prefix = "vorbatch run: ";
  RunOptions run;
  bool helpAsked = false;
  std::vector<std::string> operands;
  const bool parsed = ParseOptions(
      arguments, ":hm:j:o:", longOptions, prefix, &helpAsked, &operands, error,
      [&](int code, const char* value) {
        switch (code) {
          case ModeCode:
            return ReadMode(prefix, value, &run.CrackMode, error);
          case JobsCode:
            return ReadJobs(prefix, value, &run.Jobs, error);
          case OutCode:
            run.OutFolder = value;
            // "--out=" arrives as an empty text. The comma expression then stores the message and
            // yields false, which ends the scan; for a filled name the right side is not
            // evaluated.
            return !run.OutFolder.empty() || (*error = prefix + "--out needs a folder", false);
          case CsvCode:
            run.CsvFile = value;
            return !run.CsvFile.empty() || (*error = prefix + "--csv needs a file name", false);
          default:
            return true;
        }
      });
  if (!parsed) {
    return false;
  }
  run.Designs = operands;
  // Asking for help needs no design file, so this test is skipped then.
  if (!helpAsked && run.Designs.empty()) {
    *error = prefix + "no design file given (or - to read their names from standard input)";
    return false;
  }
  *options = run;
  *help = helpAsked;
  return true;
}

bool ParseCsvOptions(const std::vector<std::string>& arguments, CsvOptions* options, bool* help,
                     std::string* error) {
  static const option longOptions[] = {{"help", no_argument, nullptr, HelpCode},
                                       {"format", required_argument, nullptr, FormatCode},
                                       {nullptr, 0, nullptr, 0}};
  const std::string prefix = "vorbatch csv: ";
  CsvOptions csv;
  bool helpAsked = false;
  std::vector<std::string> operands;
  const bool parsed =
      ParseOptions(arguments, ":hf:", longOptions, prefix, &helpAsked, &operands, error,
                   [&](int code, const char* value) {
                     if (code != FormatCode) {
                       return true;
                     }
                     const std::string format = value;
                     if (format != "csv" && format != "json") {
                       *error = prefix + "--format must be csv or json, found \"" + format + "\"";
                       return false;
                     }
                     // Assigned for both formats, so that with a repeated option the last one
                     // counts: "--format=json --format=csv" gives csv.
                     csv.Json = format == "json";
                     return true;
                   });
  if (!parsed) {
    return false;
  }
  csv.Files = operands;
  if (!helpAsked && csv.Files.empty()) {
    *error = prefix + "no results file given (or - to read their names from standard input)";
    return false;
  }
  *options = csv;
  *help = helpAsked;
  return true;
}

bool ParseThicknessOptions(const std::vector<std::string>& arguments, ThicknessOptions* options,
                           bool* help, std::string* error) {
  // getopt_long also takes a unique beginning of a long name: --max-c is enough for
  // --max-cracking, but --max fits two rows and is refused. A new name here can make a shortened
  // form ambiguous.
  static const option longOptions[] = {
      {"help", no_argument, nullptr, HelpCode},
      {"mode", required_argument, nullptr, ModeCode},
      {"jobs", required_argument, nullptr, JobsCode},
      {"max-cracking", required_argument, nullptr, MaxCrackingCode},
      {"max-faulting", required_argument, nullptr, MaxFaultingCode},
      {"from", required_argument, nullptr, FromCode},
      {"to", required_argument, nullptr, ToCode},
      {"step", required_argument, nullptr, StepCode},
      {nullptr, 0, nullptr, 0}};
  const std::string prefix = "vorbatch thickness: ";
  ThicknessOptions t;
  bool helpAsked = false;
  std::vector<std::string> operands;
  const bool parsed =
      ParseOptions(arguments, ":hm:j:", longOptions, prefix, &helpAsked, &operands, error,
                   [&](int code, const char* value) {
                     // Holds a limit while ReadNumber checks it, so the limit's field is set only
                     // from an accepted value and otherwise still counts as not given.
                     double number = 0.0;
                     switch (code) {
                       case ModeCode:
                         return ReadMode(prefix, value, &t.CrackMode, error);
                       case JobsCode:
                         return ReadJobs(prefix, value, &t.Jobs, error);
                       case MaxCrackingCode:
                         if (!ReadNumber(prefix, "--max-cracking", value, &number, error)) {
                           return false;
                         }
                         t.MaxCracking = number;
                         return true;
                       case MaxFaultingCode:
                         if (!ReadNumber(prefix, "--max-faulting", value, &number, error)) {
                           return false;
                         }
                         t.MaxFaulting = number;
                         return true;
                       case FromCode:
                         return ReadNumber(prefix, "--from", value, &t.From, error);
                       case ToCode:
                         return ReadNumber(prefix, "--to", value, &t.To, error);
                       case StepCode:
                         return ReadNumber(prefix, "--step", value, &t.Step, error);
                       default:
                         return true;
                     }
                   });
  if (!parsed) {
    return false;
  }
  // These rules compare options with one another, so they wait for the full scan, and the options
  // may come in any order.
  if (!helpAsked) {
    if (operands.size() != 1) {
      *error = prefix + (operands.empty()
                             ? "no design file given"
                             : "one design file only, found " + std::to_string(operands.size()));
      return false;
    }
    t.Design = operands[0];
    if (!t.MaxCracking && !t.MaxFaulting) {
      *error = prefix + "give a limit: --max-cracking, --max-faulting or both";
      return false;
    }
    // Refused even when --max-cracking is given too, rather than dropping the faulting limit
    // silently.
    if (t.MaxFaulting && t.CrackMode == Mode::Longitudinal) {
      *error = prefix +
               "the longitudinal analysis gives no faulting; --max-faulting goes "
               "with --mode transverse";
      return false;
    }
    // Equal ends are allowed and give a grid of one thickness. --to needs no test against 0, as it
    // is not below a --from that is above 0.
    if (t.From <= 0.0 || t.Step <= 0.0 || t.To < t.From) {
      *error = prefix +
               "the grid needs --from above 0, --to not below --from and --step "
               "above 0";
      return false;
    }
    // A slab past the screens' thickest would be written into the design text past what
    // its readers take (or as Inf past single precision).
    const float thickest = models::ScreenBounds(models::DesignInput::SlabThickness).Max;
    // Compared in double: at the limit of 20 that the help names, a --to of 20.0000001 is refused,
    // while rounded to float it would become 20 and pass.
    if (t.To > static_cast<double>(thickest)) {
      *error = prefix + "--to must not be above " + common::Trim(common::NumberText(thickest)) +
               " in., the thickest slab the design screens allow";
      return false;
    }
    // Tested before the thicknesses are counted, so GridThicknessCount gets no step under 1e-6.
    if (StepBelowPrecision(t.From, t.To, t.Step) || t.Step < 1e-6) {
      *error = prefix + "--step is below the precision of a slab thickness";
      return false;
    }
    // A false result is reported as too many thicknesses. For scale, 6 to 16 by .5 is 10 / .5 + 1
    // = 21 of them.
    if (!GridThicknessCount(t.From, t.To, t.Step, MaxGridThicknesses)) {
      *error = prefix + "the grid holds more than " + std::to_string(MaxGridThicknesses) +
               " thicknesses; take a larger --step";
      return false;
    }
  }
  *options = t;
  *help = helpAsked;
  return true;
}

// Written by hand, not built from the option table, so a change to ParseRunOptions must be
// repeated here. Quotes need no escape in the raw literal, but a closing parenthesis followed by a
// quote would end it.
const std::string_view RunHelpText = R"(Usage: vorbatch run [OPTION]... DESIGN.def...
  or:  vorbatch run [OPTION]... -
Analyses each design file (the format vorlane saves) as vorlane's "Perform Analysis,
Fixed data set" does right after start-up, and writes DIR/NAME.OUT, byte for byte the
output vorlane would save: NAME is the design file's name without its extension, in upper
case. With -, the names of the design files are read from standard input, one a line.
Two designs with the same NAME are refused before anything runs.

  -m, --mode=MODE     transverse (the default) or longitudinal cracking
  -j, --jobs=N        analyse N designs at once (default: the CPUs this process may use);
                      the files and rows are the same for any N
  -o, --out=DIR       write the NAME.OUT files into DIR (default: the current folder;
                      made when missing)
      --csv=FILE      also write the year rows of every result, in input order, to FILE
                      (the columns of vorbatch csv; a file: - is refused)
  -h, --help          show this help and exit

Load spectra given as percentages take the mean equivalency factor of the default
factors; spectra given as repetitions take 0, as vorlane does after start-up.
A design that cannot be read or analysed is named with its line on standard error and the
others go on. No output may be a design file or another output: that is refused before
anything runs. The progress bar shows on standard error when that is a terminal.
Exit status: 0 when every design was analysed, 1 when any failed or an output could not be
completed, 2 for a usage error or an output that cannot be written at all.

The manual page: man vorbatch
)";

// The column names stand here as plain text and must be changed along with the columns themselves.
const std::string_view CsvHelpText = R"(Usage: vorbatch csv [OPTION]... RESULTS...
  or:  vorbatch csv [OPTION]... -
Writes the year rows of engine results files (ZOLT.OUT or an output saved from it; every
slab case, transverse and longitudinal layouts) or the rows of range reports to standard
output, as CSV with the header
  design,slab_case,year,esal_millions,damage,cracked_percent,faulting_in,spalling_per_mile,psr
or, for range reports,
  design,parameter,value,esal_millions
The numbers are those the file prints; a value the layout does not have, a field of
asterisks and NO ESAL VALUE are empty cells (a field of asterisks is also named on standard
error). design is the file's base name. With -, the names of the files are read from
standard input, one a line, as vorbatch run reads them.

  -f, --format=FORMAT  csv (the default) or json: an array of objects with the header's
                       names as keys and null for an empty cell
  -h, --help           show this help and exit

Results files and range reports go in separate runs. Exit status: 0 when every file was
read, 1 when any could not be, 2 for a usage error.

The manual page: man vorbatch
)";

// The defaults and the limit of 20 are plain text too, while the parser takes them from
// ThicknessOptions and models::ScreenBounds; a change there does not reach this text.
const std::string_view ThicknessHelpText = R"(Usage: vorbatch thickness DESIGN.def [OPTION]...
Finds the thinnest slab on a grid of thicknesses whose cracking and faulting at the end of
the design's own life and traffic stay within the limits. Slab case 1 takes each trial
thickness; a design with more than one slab case is refused. The grid is searched by
bisection while the results fall with thickness, and every value is run once a result
breaks that trend. A table of the runs goes to standard output (values not run are marked
skipped; a thickness the analysis refuses is marked not analysed, with the reason below the
table, and the search goes on), then as its last line the required thickness.

  -m, --mode=MODE        transverse (the default) or longitudinal cracking
      --max-cracking=P   the most slabs cracked, percent
      --max-faulting=IN  the most faulting per joint, inches (transverse only)
      --from=IN          the thinnest slab of the grid (default 6)
      --to=IN            the thickest slab of the grid (default 16, at most 20); it is
                         tried also when the step does not reach it
      --step=IN          the grid's step (default .5)
  -j, --jobs=N           run N thicknesses at once when every value is run
                         (default: the CPUs this process may use)
  -h, --help             show this help and exit

Exit status: 0 when a thickness meets the limits, 1 when none does, the design cannot
be analysed or the table cannot be written, 2 for a usage error.

The manual page: man vorbatch
)";

}  // namespace vorbatch
