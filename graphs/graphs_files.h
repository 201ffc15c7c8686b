// The two files the graphs read: a saved results file of the damage engine (plotted against
// age) and the range report of the range program (plotted against ESALs). Pure text
// parsers; the screens read the file and hand its text over.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace graphs {

constexpr int HeaderLines = 14;      // header lines of a results file
constexpr int MaxDistress = 5;       // damage, cracking, faulting, spalling, PSR
constexpr int RangeHeaderLines = 5;  // header lines of a range report

// A results file as the age plot uses it: the header of the first slab case and its rows.
// Vectors indexed by row 1..Rows(), with an unused 0 at index 0 (Year[0] stays 0).
struct AgeResults {
  // HeaderTexts[1..14]: line 1, the labels of lines 2, 3, 8 and 9, lines 4 to 7 and 10 to
  // 14 whole. HeaderValues[k] the numbers of lines 2, 3, 8 and 9 (slab length in feet,
  // thickness, modulus of rupture, k).
  std::array<std::string, HeaderLines + 1> HeaderTexts;
  std::array<float, HeaderLines + 1> HeaderValues{};
  bool HasEsal = false;     // the heading holds "(E+06)"
  int DistressColumns = 2;  // 5 when the heading holds "(in/jt)"
  std::vector<float> Year{0.0f};
  std::vector<float> Esal{0.0f};
  // Distress[g][i], g 1..5: fatigue damage, % cracked slabs, faulting, spalling, PSR.
  std::array<std::vector<float>, MaxDistress + 1> Distress;

  int Rows() const { return static_cast<int>(Year.size()) - 1; }
};

// Reads the header and the rows of the first slab case from the text of a results file
// (lines end at LF, CR LF or CR). Lines 1 to 14 are the header; then lines are passed
// until one has "Year" in columns 7 to 10, the line after it is passed too, and every
// further line is one row, read by the engine's columns (models::ReadResultsRow: the year,
// the ESALs when the heading has "(E+06)", then 2 or 5 distress values, 5 when it has
// "(in/jt)"; a missing value reads as 0) up to the first whose year reads as 0 (the empty
// line after the case) or the end of the text. The items of the labelled header lines are
// free-form: blanks and commas separate them, a number is the leading numeric part of its
// item, a text in double quotes runs to the next one. On failure (no "Year" heading, no
// rows, a field of asterisks: "R.OUT, line 21: the damage does not fit its field", a field
// that is not a number or beyond the range of a 32-bit real) returns false, sets `*error` to
// one line led by `fileName` (and the line, where one is at fault) and leaves `*results`
// untouched.
bool ReadAgeResults(std::string_view text, const std::string& fileName, AgeResults* results,
                    std::string* error);

// A range report as the range plot uses it. Vectors indexed by data line 1..Values() with an
// unused 0 at index 0.
struct RangeResults {
  // The first line holds "result": the report of a sweep without any result.
  bool NoResult = false;
  std::array<std::string, RangeHeaderLines + 1> HeaderTexts;  // [1..5]: lines 1 to 5
  std::string ParameterName;                                  // from the column heading
  std::vector<float> Value{0.0f};                             // the swept value of each data line
  std::vector<float> LogEsal{0.0f};  // log10 of its ESALs (the file gives millions); 0 for 0
  float First = 0.0f;                // the value of the first data line
  float Last = 0.0f;                 // the value of the last line from the first data line on

  int Values() const { return static_cast<int>(Value.size()) - 1; }
};

// Reads a range report: lines 1 to 5 the header, the parameter name the first item of line
// 7, then every line from line 8 on: columns 1 to 12 hold the swept value; a line that holds
// "ESAL" ("NO ESAL VALUE") has no result and only counts for Last; any other line is a data
// line whose columns 13 to 70 hold the ESALs in millions. Blank lines are passed over. A
// first line holding "result" gives NoResult and nothing more is read. On failure (the text
// ends before line 8, a value or ESAL text that is not a number, a negative ESAL, no data
// line) returns false, sets `*error` to one line led by `fileName` and the line at fault,
// and leaves `*results` untouched.
bool ReadRangeResults(std::string_view text, const std::string& fileName, RangeResults* results,
                      std::string* error);

// What a text is as a range report, judged strictly (the screens' reader above is lenient,
// as the range plot always was): NoResult when its first line is "No result is obtained",
// Report when a line ends in the quoted column heading "         EASL(E+06)", else Other.
// For a Report, `*headingLine` (when given) is the heading's index among the text's lines
// (common::SplitLines).
enum class RangeReportForm { NoResult, Report, Other };
RangeReportForm RangeReportFormOf(std::string_view text, size_t* headingLine = nullptr);

// The message for a text of the form Other: "R.PRN: not a range report (no ... heading)".
std::string NotARangeReport(const std::string& fileName);

}  // namespace graphs
