// The options of sweep and reliability over the parser pieces of options.h.
#include "vorbatch/study_options.h"

#include <cerrno>
#include <cstdlib>
#include <set>

#include "vorbatch/options.h"

namespace vorbatch {
namespace {

// Turns the arguments of the sweep and reliability commands into checked option structs and builds
// their help texts. Both parsers follow one path: ParseOptions hands option codes to a callback,
// which tries ReadStudyOption for the shared options before its own switch, and checks that need
// several options run after the whole line is read. Results gather in a local struct copied to the
// caller's only at the end, so a usage error or --help leaves the caller's as it was. Codes with a
// one-letter form are that letter; the rest start at 512, above any character.
enum StudyCode {
  HelpCode = 'h',
  JobsCode = 'j',
  ModeCode = 'm',
  VaryCode = 512,
  GridCode,
  SampleCode,
  SeedCode,
  RunsCode,
  CvCode,
  SdCode,
  CsvCode,
  SensitivityCode,
  TornadoCode,
  MaxCrackingCode,
  MaxFaultingCode,
};

// A whole number from `least` to `most`, as typed (decimal digits only).
bool ReadCount(const std::string& prefix, const char* name, const char* text, uint64_t least,
               uint64_t most, uint64_t* count, std::string* error) {
  char* end = nullptr;
  // strtoull reports overflow through errno and does not clear it, so a value left by an earlier
  // call would refuse a good number.
  errno = 0;
  const unsigned long long value = std::strtoull(text, &end, 10);
  // strtoull itself would skip leading spaces and take a sign, wrapping "-1" to
  // 18446744073709551615 without an error. Requiring a digit first refuses that, and empty text as
  // well.
  const bool digits = *text >= '0' && *text <= '9';
  // The end pointer catches trailing text such as "12x". For --seed, where `most` is UINT64_MAX,
  // the range test cannot see an overflow and only errno does.
  if (!digits || *end != '\0' || errno != 0 || value < least || value > most) {
    *error = prefix + name + " must be a whole number from " + std::to_string(least) + " to " +
             std::to_string(most) + ", found \"" + text + "\"";
    return false;
  }
  *count = value;
  return true;
}

bool ReadLimit(const std::string& prefix, const char* name, const char* text,
               std::optional<double>* limit, std::string* error) {
  double number = 0.0;
  if (!ReadNumber(prefix, name, text, &number, error)) {
    return false;
  }
  *limit = number;
  return true;
}

// The one design operand, and a faulting limit only with the transverse analysis.
bool CheckDesignAndMode(const std::string& prefix, const std::vector<std::string>& operands,
                        Mode mode, bool faultingLimit, std::string* design, std::string* error) {
  if (operands.size() != 1) {
    *error = prefix + (operands.empty()
                           ? "no design file given"
                           : "one design file only, found " + std::to_string(operands.size()));
    return false;
  }
  // The default mode is Transverse, so --max-faulting alone passes. The clash needs an explicit
  // longitudinal mode and is looked for after parsing, because the two options may come in either
  // order.
  if (faultingLimit && mode == Mode::Longitudinal) {
    *error = prefix +
             "the longitudinal analysis gives no faulting; --max-faulting goes with --mode "
             "transverse";
    return false;
  }
  *design = operands[0];
  return true;
}

// An input named twice would be set twice in one run.
template <typename Item>
bool EachInputOnce(const std::string& prefix, const std::vector<Item>& items, std::string* error) {
  // Compares names rather than the typed text: SlabThickness and SlabThickness[1] both come out as
  // SlabThickness, so giving the two is a duplicate.
  std::set<std::string> seen;
  for (const Item& item : items) {
    const std::string name = models::InputName(item.Input);
    if (!seen.insert(name).second) {
      *error = prefix + name + " is given more than once";
      return false;
    }
  }
  return true;
}

// "Inputs: ModulusOfRupture, ..." from the table of the design's inputs, in lines of at most 88
// characters.
std::string InputNamesText() {
  std::string text, line = "Inputs:";
  const std::string names = models::DesignInputNames() + ".";
  size_t start = 0;
  while (start < names.size()) {
    size_t end = names.find(' ', start);
    end = end == std::string::npos ? names.size() : end;
    const std::string word = names.substr(start, end - start);
    // The 1 is the space before the word: a line of 80 characters takes a word of 7 to reach 88,
    // but a word of 8 starts the next line. Words are not split, so one longer than 88 would stand
    // on an overlong line.
    if (line.size() + 1 + word.size() > 88) {
      text += line + "\n";
      line = word;
    } else {
      line += " " + word;
    }
    start = end + 1;
  }
  return text + line + "\n";
}

// An output file's name as given; an empty one is refused.
bool ReadFileName(const std::string& prefix, const char* name, const char* value,
                  std::string* target, std::string* error) {
  *target = value;
  // The comma expression sets the message and yields false. It runs only when the name is empty,
  // so `*error` is untouched otherwise.
  return !target->empty() || (*error = prefix + name + " needs a file name", false);
}

// The options sweep and reliability share (mode, jobs, seed, limits, CSV file): true when
// `code` is one of them, with the outcome of its reading in `*ok`.
template <class Study>
bool ReadStudyOption(const std::string& prefix, int code, const char* value, Study* study,
                     bool* seeded, std::string* error, bool* ok) {
  // Two answers leave here: the return value says whether the code belongs to this group, `*ok`
  // whether its value was good. For a code outside the group `*ok` is not written, and the caller
  // goes on to its own switch.
  switch (code) {
    case ModeCode:
      *ok = ReadMode(prefix, value, &study->CrackMode, error);
      return true;
    case JobsCode:
      *ok = ReadJobs(prefix, value, &study->Jobs, error);
      return true;
    // A flag is kept beside the number because 0 is a valid seed, so Seed alone cannot show
    // whether --seed was given.
    case SeedCode:
      *seeded = true;
      *ok = ReadCount(prefix, "--seed", value, 0, UINT64_MAX, &study->Seed, error);
      return true;
    case MaxCrackingCode:
      *ok = ReadLimit(prefix, "--max-cracking", value, &study->Limits.MaxCracking, error);
      return true;
    case MaxFaultingCode:
      *ok = ReadLimit(prefix, "--max-faulting", value, &study->Limits.MaxFaulting, error);
      return true;
    case CsvCode:
      *ok = ReadFileName(prefix, "--csv", value, &study->CsvFile, error);
      return true;
    default:
      return false;
  }
}

}  // namespace

// Returns true for --help as well, with `*options` unchanged, so the caller must look at `*help`
// before using them. The checks after the parse run in a set order, and the first that fails gives
// the one message.
bool ParseSweepOptions(const std::vector<std::string>& arguments, SweepOptions* options, bool* help,
                       std::string* error) {
  const std::string prefix = "vorbatch sweep: ";
  // The table in getopt_long's form: a null third field makes the code in the fourth the result,
  // and the row of zeros marks the end, so new options go above it.
  static const option longOptions[] = {
      {"help", no_argument, nullptr, HelpCode},
      {"mode", required_argument, nullptr, ModeCode},
      {"jobs", required_argument, nullptr, JobsCode},
      {"vary", required_argument, nullptr, VaryCode},
      {"grid", no_argument, nullptr, GridCode},
      {"sample", required_argument, nullptr, SampleCode},
      {"seed", required_argument, nullptr, SeedCode},
      {"max-cracking", required_argument, nullptr, MaxCrackingCode},
      {"max-faulting", required_argument, nullptr, MaxFaultingCode},
      {"csv", required_argument, nullptr, CsvCode},
      {"sensitivity", required_argument, nullptr, SensitivityCode},
      {"tornado", required_argument, nullptr, TornadoCode},
      {nullptr, 0, nullptr, 0}};
  // Starting from defaults keeps values of an earlier parse into the same `*options` from showing
  // through, as when a sample line follows a grid line.
  SweepOptions read;
  SweepOptions& s = read;
  // --grid names the default, so it is kept only to detect a clash with --sample and is not stored
  // in the options.
  bool grid = false;
  bool seeded = false;
  std::vector<std::string> operands;
  const bool parsed = ParseOptions(
      arguments, ":hm:j:", longOptions, prefix, help, &operands, error,
      [&](int code, const char* value) {
        bool ok = true;
        if (ReadStudyOption(prefix, code, value, &s, &seeded, error, &ok)) {
          return ok;
        }
        uint64_t count = 0;
        switch (code) {
          case VaryCode: {
            Variation variation;
            std::string message;
            if (!ReadVariation(value, &variation, &message)) {
              *error = prefix + message;
              return false;
            }
            s.Variations.push_back(variation);
            return true;
          }
          case GridCode:
            grid = true;
            return true;
          case SampleCode:
            if (!ReadCount(prefix, "--sample", value, 1, MaxSampleRuns, &count, error)) {
              return false;
            }
            s.Sample = true;
            s.SampleRuns = static_cast<size_t>(count);
            return true;
          case SensitivityCode:
            return ReadFileName(prefix, "--sensitivity", value, &s.SensitivityFile, error);
          case TornadoCode:
            return ReadFileName(prefix, "--tornado", value, &s.TornadoFile, error);
          default:
            return true;
        }
      });
  // With --help the checks below are skipped, so a line with no design or --vary still succeeds.
  if (!parsed || *help) {
    return parsed;
  }
  if (!CheckDesignAndMode(prefix, operands, s.CrackMode, s.Limits.MaxFaulting.has_value(),
                          &s.Design, error)) {
    return false;
  }
  if (s.Variations.empty()) {
    *error = prefix + "give at least one --vary NAME=FROM:TO[:STEP]";
    return false;
  }
  if (!EachInputOnce(prefix, s.Variations, error)) {
    return false;
  }
  if (grid && s.Sample) {
    *error = prefix + "--grid and --sample exclude each other";
    return false;
  }
  // One comparison covers both mistakes: a sample without a seed, and a seed without a sample.
  // With both or neither given the two flags agree.
  if (s.Sample != seeded) {
    *error = prefix + (s.Sample ? "--sample needs --seed S" : "--seed goes with --sample N");
    return false;
  }
  // Only a grid needs steps. For a sample, 8:12 passes without a STEP, and so does 8:12:1e-30,
  // since the step is not looked at.
  if (!s.Sample) {
    // Each range counted before any value is made, and the product against the limit.
    uint64_t runs = 1;
    for (const Variation& v : s.Variations) {
      const std::string name = models::InputName(v.Input);
      if (!v.Step) {
        *error = prefix + "--vary " + name +
                 " needs a STEP for the grid (FROM:TO:STEP), or use --sample";
        return false;
      }
      // Comes before the count, which would otherwise answer first: 0:5000000:.25 spans about 20
      // million values, yet the message is to name the step.
      if (StepBelowPrecision(v.From, v.To, *v.Step)) {
        *error = prefix + "--vary " + name + ": the step is below the precision of the value";
        return false;
      }
      // Passing the room left, not the whole limit, avoids a product that could overflow before it
      // is compared. With the 1601 values of 4:20:.01 counted, 10000000 / 1601 leaves 6246: the
      // 1105 values of 96:1200:1 fit, the 11041 of 96:1200:.1 do not.
      const std::optional<uint64_t> count = GridCount(v.From, v.To, *v.Step, MaxSweepRuns / runs);
      if (!count) {
        *error = prefix + "the grid holds more than " + std::to_string(MaxSweepRuns) +
                 " runs; take larger steps or --sample";
        return false;
      }
      runs *= *count;
    }
  }
  *options = read;
  return true;
}

// Works like ParseSweepOptions, including success on --help with `*options` unchanged, but here
// the run count and the seed are both required.
bool ParseReliabilityOptions(const std::vector<std::string>& arguments, ReliabilityOptions* options,
                             bool* help, std::string* error) {
  const std::string prefix = "vorbatch reliability: ";
  static const option longOptions[] = {
      {"help", no_argument, nullptr, HelpCode},
      {"mode", required_argument, nullptr, ModeCode},
      {"jobs", required_argument, nullptr, JobsCode},
      {"cv", required_argument, nullptr, CvCode},
      {"sd", required_argument, nullptr, SdCode},
      {"runs", required_argument, nullptr, RunsCode},
      {"seed", required_argument, nullptr, SeedCode},
      {"max-cracking", required_argument, nullptr, MaxCrackingCode},
      {"max-faulting", required_argument, nullptr, MaxFaultingCode},
      {"csv", required_argument, nullptr, CsvCode},
      {nullptr, 0, nullptr, 0}};
  ReliabilityOptions read;
  ReliabilityOptions& r = read;
  bool seeded = false;
  std::vector<std::string> operands;
  const bool parsed = ParseOptions(
      arguments, ":hm:j:", longOptions, prefix, help, &operands, error,
      [&](int code, const char* value) {
        bool ok = true;
        if (ReadStudyOption(prefix, code, value, &r, &seeded, error, &ok)) {
          return ok;
        }
        uint64_t count = 0;
        switch (code) {
          // Both options add to one list, so the order typed is kept and a --cv and a --sd of the
          // same input are later caught as a duplicate. The flag tells ReadSpread whether the
          // number is a percentage.
          case CvCode:
          case SdCode: {
            Spread spread;
            std::string message;
            if (!ReadSpread(value, code == CvCode, &spread, &message)) {
              *error = prefix + message;
              return false;
            }
            r.Spreads.push_back(spread);
            return true;
          }
          case RunsCode:
            if (!ReadCount(prefix, "--runs", value, 1, MaxReliabilityRuns, &count, error)) {
              return false;
            }
            r.Runs = static_cast<size_t>(count);
            return true;
          default:
            return true;
        }
      });
  if (!parsed || *help) {
    return parsed;
  }
  if (!CheckDesignAndMode(prefix, operands, r.CrackMode, r.Limits.MaxFaulting.has_value(),
                          &r.Design, error)) {
    return false;
  }
  if (r.Spreads.empty()) {
    *error = prefix + "give at least one --cv NAME=PERCENT or --sd NAME=VALUE";
    return false;
  }
  if (!EachInputOnce(prefix, r.Spreads, error)) {
    return false;
  }
  for (const Spread& spread : r.Spreads) {
    if (spread.Input.Input == models::DesignInput::DesignLife) {
      *error = prefix + "DesignLife cannot be spread: the table's years would differ between runs";
      return false;
    }
  }
  // 0 can stand for "not given" in Runs because --runs refuses it, but the seed needs its own flag
  // since 0 is allowed there.
  if (r.Runs == 0 || !seeded) {
    *error = prefix + "give the number of runs and the seed: --runs N --seed S";
    return false;
  }
  *options = read;
  return true;
}

// InputNamesText supplies the input names, but the bounds, defaults and option list are plain
// text, so a change to them must be made here too. Line breaks and indentation in a raw literal
// print as typed, and a closing parenthesis directly followed by a double quote would end it.
std::string SweepHelpText() {
  return std::string(
      R"(Usage: vorbatch sweep DESIGN.def --vary NAME=FROM:TO[:STEP]... [OPTION]...
Runs one design file over ranges of several of its inputs and writes one CSV row per run:
the inputs varied, then the end-of-life cracking, faulting, spalling and PSR of each slab
case. Then the sensitivity of each result to each input varied, from runs at the design's
value one STEP either way (5 % either way with --sample):
  S = (dY / Y limit) / (dX / X base)
where Y limit is the limit given or else the design's own result.

      --vary=NAME=FROM:TO[:STEP]  an input by its name in the code and its range, in the
                       units of the design file (SlabLength in inches); SlabThickness
                       is slab case 1, SlabThickness[2] slab case 2. The range must lie
                       within the bounds the design screens allow (RuptureVariation
                       at most 97.08, which the analysis accepts). May be repeated.
      --grid           every combination of the ranges, the last --vary changing
                       fastest (the default; STEP required)
      --sample=N       a Latin hypercube sample of N runs over [FROM, TO] (STEP not used)
      --seed=S         the seed of the sample (a whole number; needed with --sample)
  -m, --mode=MODE      transverse (the default) or longitudinal cracking
      --max-cracking=P  the cracking limit of the index, percent
      --max-faulting=IN the faulting limit of the index, inches per joint
      --csv=FILE       the rows into FILE instead of standard output
      --sensitivity=FILE  the sensitivity table as CSV into FILE (it is always shown on
                       standard error)
      --tornado=FILE.png  a tornado chart of the sensitivity indices as a PNG picture
  -j, --jobs=N         run N designs at once (default: the CPUs this process may use);
                       the rows are the same for any N
  -h, --help           show this help and exit

)" + InputNamesText() +
      R"(A run the engine refuses gives a row with empty results and a line on standard error.
The progress bar shows on standard error when that is a terminal.
Exit status: 0 when every run was analysed, 1 when any failed or a file could not be
written, 2 for a usage error or when nothing could be run (the design cannot be read, it
lacks a slab case named, an output file may not be replaced, is the design file or another
output, or is given as -).

The manual page: man vorbatch
)");
}

// All fixed text: the input names are left to the sweep help, and a new option needs a row here as
// well as one in the longOptions of ParseReliabilityOptions and a case that stores its value.
std::string ReliabilityHelpText() {
  return R"(Usage: vorbatch reliability DESIGN.def --cv NAME=PERCENT... --runs N --seed S [OPTION]...
Monte Carlo over the named inputs of one design file: each is drawn from a normal
distribution around the design's value, truncated at the bounds the design screens allow
(RuptureVariation at most 97.08, which the analysis accepts).
Run k takes draws k x (number of inputs) onward of the 64-bit Mersenne Twister seeded with
S, so the numbers are the same on every machine and for any --jobs. Shows per year the
50th, 90th and 95th percentiles (nearest rank) of cracking and faulting of slab case 1,
and with limits the share of runs meeting them at the end of life.

      --cv=NAME=PERCENT  spread an input by its coefficient of variation, percent
      --sd=NAME=VALUE    spread an input by its standard deviation, in its units
                         (names as for vorbatch sweep; each may be repeated)
      --runs=N           the number of runs
      --seed=S           the seed (a whole number)
  -m, --mode=MODE        transverse (the default) or longitudinal cracking
      --max-cracking=P   the most slabs cracked, percent
      --max-faulting=IN  the most faulting per joint, inches (transverse only)
      --csv=FILE         the table also as CSV into FILE, with the share of runs meeting
                         the limits in each year
  -j, --jobs=N           run N designs at once (default: the CPUs this process may use)
  -h, --help             show this help and exit

The progress bar shows on standard error when that is a terminal.
Exit status: 0 when every run was analysed, 1 when any failed (no table then) or the CSV
file could not be written, 2 for a usage error or when nothing could be run (the design
cannot be read, a spread input lies outside the screens' bounds, the CSV file may not be
replaced, is the design file or is given as -).

The manual page: man vorbatch
)";
}

}  // namespace vorbatch
