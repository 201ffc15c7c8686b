// The options of report over the parser pieces of options.h.
#include "vorbatch/report_options.h"

#include "vorbatch/options.h"

namespace vorbatch {
namespace {

enum ReportCode {
  HelpCode = 'h',
  ModeCode = 'm',
  OutputCode = 'o',
  MaxCrackingCode = 768,
  MaxFaultingCode,
  JointCode,
  RangeCode,
  PaperCode,
};

}  // namespace

bool ParseReportOptions(const std::vector<std::string>& arguments, ReportOptions* options,
                        bool* help, std::string* error) {
  const std::string prefix = "vorbatch report: ";
  static const option longOptions[] = {
      {"help", no_argument, nullptr, HelpCode},
      {"mode", required_argument, nullptr, ModeCode},
      {"max-cracking", required_argument, nullptr, MaxCrackingCode},
      {"max-faulting", required_argument, nullptr, MaxFaultingCode},
      {"joint", no_argument, nullptr, JointCode},
      {"range", required_argument, nullptr, RangeCode},
      {"paper", required_argument, nullptr, PaperCode},
      {"output", required_argument, nullptr, OutputCode},
      {nullptr, 0, nullptr, 0}};
  ReportOptions r;
  std::vector<std::string> operands;
  const bool parsed = ParseOptions(
      arguments, ":hm:o:", longOptions, prefix, help, &operands, error,
      [&](int code, const char* value) {
        double number = 0.0;
        const std::string text = value;
        switch (code) {
          case ModeCode:
            return ReadMode(prefix, value, &r.CrackMode, error);
          case MaxCrackingCode:
            if (!ReadNumber(prefix, "--max-cracking", value, &number, error)) {
              return false;
            }
            r.MaxCracking = number;
            return true;
          case MaxFaultingCode:
            if (!ReadNumber(prefix, "--max-faulting", value, &number, error)) {
              return false;
            }
            r.MaxFaulting = number;
            return true;
          case JointCode:
            r.Joint = true;
            return true;
          case RangeCode:
            r.RangeFile = text;
            return !text.empty() || (*error = prefix + "--range needs a file name", false);
          case PaperCode:
            if (text != "a4" && text != "letter") {
              *error = prefix + "--paper must be a4 or letter, found \"" + text + "\"";
              return false;
            }
            r.Letter = text == "letter";
            return true;
          case OutputCode:
            r.Output = text;
            return !text.empty() || (*error = prefix + "-o needs a file name", false);
          default:
            return true;
        }
      });
  if (!parsed) {
    return false;
  }
  if (*help) {
    return true;
  }
  if (operands.size() != 1) {
    *error = prefix + (operands.empty()
                           ? "no design file given"
                           : "one design file only, found " + std::to_string(operands.size()));
    return false;
  }
  r.Design = operands[0];
  if (r.Output.empty()) {
    *error = prefix + "no report file given (-o REPORT.pdf)";
    return false;
  }
  if (r.MaxFaulting && r.CrackMode == Mode::Longitudinal) {
    *error = prefix +
             "the longitudinal analysis gives no faulting; --max-faulting goes with --mode "
             "transverse";
    return false;
  }
  *options = r;
  return true;
}

const std::string_view ReportHelpText =
    R"(Usage: vorbatch report DESIGN.def [OPTION]... -o REPORT.pdf
Makes a design report of one design file as a PDF file: every input, grouped as the design
menu groups them, with its value and unit; the derived values (cumulative ESALs, the mean
equivalency factor of load spectra, the daily traffic of the first and last year, the design
modulus of rupture, the radius of relative stiffness); per slab case the year table of the
analysis with the end-of-life values in bold and, with limits, pass or fail per limit; the
graphs against age; and on every page a footer with the page number, the program version,
the design file's name, its modification date and the start of its SHA-256.
The same design file gives the same bytes.

  -m, --mode=MODE        transverse (the default) or longitudinal cracking
      --max-cracking=P   the most slabs cracked at the end of the life, percent
      --max-faulting=IN  the most faulting per joint, inches (transverse only)
      --joint            add the joint analysis's faulting table (undoweled and the four
                         dowel diameters) for the design's traffic
      --range=FILE       add the range plot of a range report (a ZOLT.OUT of multrex)
      --paper=SIZE       a4 (the default) or letter
  -o, --output=FILE      the PDF file to write (required; a file: - is refused)
  -h, --help             show this help and exit

The report file may not be the design file or the range report. Exit status: 0 when the
report was written, 1 when a file cannot be read, the design cannot be analysed or the
report cannot be completed (the old file is kept), 2 for a usage error or a report file
that cannot be written at all (nothing is written then).

The manual page: man vorbatch
)";
;

}  // namespace vorbatch
