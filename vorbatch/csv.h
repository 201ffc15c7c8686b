// The rows of the results files as cells of text, and their CSV and JSON forms: the year rows
// of every slab case of an engine results file ("ZOLT.OUT", transverse and longitudinal
// layouts) and the rows of a range report. Cells keep the characters the file prints (no new
// rounding). Pure text work: no file or screen I/O here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorbatch {

// The CSV header lines of the two kinds of rows (without the line end).
constexpr const char* YearRowsHeader =
    "design,slab_case,year,esal_millions,damage,cracked_percent,faulting_in,spalling_per_mile,psr";
constexpr const char* RangeRowsHeader = "design,parameter,value,esal_millions";

// One year row. A cell the layout lacks (no ESAL column for load spectra as repetitions, no
// faulting, spalling or PSR in the longitudinal layout) or that holds only asterisks is empty.
struct YearRow {
  int SlabCase = 1;  // 1..5, in the order the cases come in the file
  std::string Year, Esal, Damage, Cracked, Faulting, Spalling, Psr;
};

// One row of a range report: the swept parameter (the report's column heading), the swept
// value and the ESALs in millions (empty for "NO ESAL VALUE").
struct RangeRow {
  std::string Parameter, Value, Esal;
};

struct ResultsRows {
  bool IsRange = false;  // a range report (RangeRows) rather than engine results (YearRows)
  std::vector<YearRow> YearRows;
  std::vector<RangeRow> RangeRows;
};

// Reads the rows of a results text (lines ended by CR LF, LF or CR) named `fileName` in
// messages. An engine results file is told by its column headings (the line with "Year";
// "(E+06)" in it gives the ESAL column and "(in/jt)" the transverse layout); every slab case
// counts, its rows taken by the columns the engine writes them in, from the line after the
// headings' empty line up to the next empty line. A range report is told by its column
// heading ("... EASL(E+06)"); "No result is obtained" is one without rows. A cell of
// asterisks (a value too wide for its field) becomes an empty cell, and a line
// "FILE, line N, column C: ..." is added to `*warnings`. On failure (a text of neither kind,
// a row that is not laid out as the headings say or holds text for a number) returns false
// with one line in `*error` naming the file and line; `*rows` is then untouched.
bool ReadResultsRows(std::string_view text, const std::string& fileName, ResultsRows* rows,
                     std::vector<std::string>* warnings, std::string* error);

// The CSV lines (each ended by LF) of `rows` with `design` in the first column: the columns
// of YearRowsHeader or RangeRowsHeader. A cell holding a comma, a double quote or a line end
// is quoted, its quotes doubled.
std::string CsvLines(const std::string& design, const ResultsRows& rows);

// One cell as a JSON number with the digits the file prints: the sign, the digits before
// the point without leading zeros ("0" when there are none), the digits after it (none, no
// point), the exponent as "E" with its sign and digits; ".63" gives 0.63, "0." gives 0,
// ".15D+01" gives 0.15E+01. An empty cell gives null. The cell is one the reader took for a
// number.
std::string JsonNumber(const std::string& cell);

// The JSON objects of `rows` (keys as the header's names, null for an empty cell, the numbers
// with the digits the file prints, written as JSON numbers: ".63" as 0.63, "0." as 0), each
// on one line, separated by ",\n". Empty for no rows. The caller puts them in an array.
std::string JsonObjects(const std::string& design, const ResultsRows& rows);

}  // namespace vorbatch
