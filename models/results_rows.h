// The year rows of a results file of the damage engine, read by the columns the engine writes
// them in: the fields touch when a value fills its field, so blanks do not part them. Pure:
// the callers hold the text; no file I/O here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace models {

// Which columns a row has, as its column heading line says.
struct RowLayout {
  bool Transverse = true;  // faulting, spalling and PSR follow the cracking
  bool HasEsal = true;     // the cumulative ESALs follow the year
};

// The layout a column heading line announces: the ESAL column with "(E+06)", the transverse
// columns with "(in/jt)".
RowLayout LayoutOfHeading(std::string_view heading);

// The first line at or after `from` that is a column heading of year rows ("Year" in columns
// 7 to 10, after the engine's marker); lines.size() when there is none.
size_t FindYearHeading(const std::vector<std::string_view>& lines, size_t from = 0);

// One year row; the fields that the layout has not stay 0.
struct ResultsRow {
  float Year = 0.0f;
  float Esal = 0.0f;  // cumulative, millions
  float Damage = 0.0f;
  float Cracked = 0.0f;  // percent of slabs
  float Fault = 0.0f;    // inches per joint
  float Spalled = 0.0f;  // joints per mile
  float Psr = 0.0f;
};

// How reading one row went. For every outcome but Read and Blank, Field names the field at
// fault in the user's words ("the year", "the ESALs", "the damage", "the cracking", "the
// faulting", "the spalling", "the PSR").
struct RowReading {
  enum class Kind {
    Read,        // every field of the layout held a number
    Blank,       // the line holds nothing but blanks
    Missing,     // a field holds nothing (the line ends before it); it reads as 0
    TooWide,     // a field of asterisks: the engine's value did not fit
    NotANumber,  // a field holds text that is not one number
    OutOfRange,  // a number beyond the range of a 32-bit real
  };
  Kind Outcome = Kind::Read;
  const char* Field = "";
};

// One field of a row as the file prints it: its name in the user's words ("the year"), the
// column it starts at (from 1, counting the blanks written before it), its text without the
// blanks around it ("" when the line ends before it) and where ReadResultsRow puts its number.
struct RowField {
  const char* Name = "";
  size_t Column = 1;
  std::string Text;
  float ResultsRow::*Value = nullptr;
};

// The fields of `line` in the order and by the columns of `layout` (those ReadResultsRow
// reads, below), for a reader that keeps the printed text.
std::vector<RowField> RowFields(std::string_view line, RowLayout layout);

// The columns a row of `layout` fills: 76, 66, 41 or 38 in the order listed below.
size_t RowWidth(RowLayout layout);

// Reads `line` (without its line end) as a row of `layout`, every field by its columns:
//   transverse with ESALs  year 1-9, ESALs 10-19, damage 20-30, cracking 31-40,
//                          faulting 41-53, spalling 54-63, PSR 64-76;
//   transverse             year 1-9, damage 10-20, cracking 21-30, faulting 31-43,
//                          spalling 44-53, PSR 54-66;
//   longitudinal with ESALs  year 1-9, ESALs 10-19, damage 20-31, cracking 32-41;
//   longitudinal           year 1-9, damage 10-20, cracking 21-38.
// A field is read whole, without its surrounding blanks. The first field at fault decides
// the outcome, but the fields after a Missing one are still read (a short row); `*row` holds
// what was read, with 0 for the fields not read.
RowReading ReadResultsRow(std::string_view line, RowLayout layout, ResultsRow* row);

// The problem of a row in words, for a message after "FILE, line N: ": "the damage does not
// fit its field", "the year is not a number", "the ESALs are out of range", "the cracking
// is missing"; empty for Read and Blank.
std::string RowProblem(const RowReading& reading);

// The largest cumulative ESALs (millions) in the year rows of the first slab case of a whole
// results text (rows read up to the first one that is not whole); 0 when the text has no
// "Year" heading, no ESAL column or no rows.
float LargestCumulativeEsal(std::string_view results);

}  // namespace models
