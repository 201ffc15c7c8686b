// Year rows taken by the engine's columns (models/results_rows) and range rows by the range
// report's print zone, put out as CSV and JSON cells.
#include "vorbatch/csv.h"

#include <cstdio>

#include "common/number_text.h"
#include "common/utf8_text.h"
#include "graphs/graphs_files.h"
#include "models/results_rows.h"

namespace vorbatch {
namespace {

// Compared with the trimmed text behind the first print zone, so it must match in full; other text
// there has to be asterisks or a number.
constexpr std::string_view NoEsalValue = "NO ESAL VALUE";

// `line` counts from 1, so callers add 1 to their index into the lines.
std::string LineName(const std::string& fileName, size_t line) {
  return fileName + ", line " + std::to_string(line);
}

// The test for empty is needed because find_first_not_of also gives npos for an empty cell, which
// would then pass as asterisks.
bool IsStars(std::string_view cell) {
  return !cell.empty() && cell.find_first_not_of('*') == std::string_view::npos;
}

// True when `cell` is one number of the engine's forms (".63", "-1.5", ".31E+00", "0.", "12").
bool IsNumber(const std::string& cell) {
  // The conversion must use up the whole cell, which refuses "12x". The digit is asked for
  // separately, so that a cell of signs or points alone cannot pass whatever the conversion makes
  // of it.
  size_t used = 0;
  common::TextToNumber(cell, &used);
  return used == cell.size() && cell.find_first_of("0123456789") != std::string::npos;
}

// The cell of `row` that holds the field ReadResultsRow puts into `value`.
std::string* CellOf(YearRow& row, float models::ResultsRow::*value) {
  using models::ResultsRow;
  // The engine's field list names its target by member pointer, so comparing pointers ties each
  // column to its text cell without relying on column order. Psr is what remains at the end: a
  // field newly read into ResultsRow needs a branch here, or its text would land in the Psr cell.
  if (value == &ResultsRow::Year) {
    return &row.Year;
  }
  if (value == &ResultsRow::Esal) {
    return &row.Esal;
  }
  if (value == &ResultsRow::Damage) {
    return &row.Damage;
  }
  if (value == &ResultsRow::Cracked) {
    return &row.Cracked;
  }
  if (value == &ResultsRow::Fault) {
    return &row.Faulting;
  }
  if (value == &ResultsRow::Spalled) {
    return &row.Spalling;
  }
  return &row.Psr;
}

// Takes one row line into its cells by the engine's columns. False with `*error` when a
// field is missing, holds text that is not a number, or text follows the last column.
bool ReadYearRow(std::string_view line, models::RowLayout layout, const std::string& where,
                 YearRow* row, std::vector<std::string>* warnings, std::string* error) {
  // Text beyond the layout's width is checked before the fields, so it is the error reported when
  // a row has both faults. The column given is the first one past the width, not that of the text
  // itself: with a width of 76, a stray 7 in column 80 is reported at column 77.
  const size_t width = models::RowWidth(layout);
  if (line.size() > width && !common::Trim(line.substr(width)).empty()) {
    *error = where + ", column " + std::to_string(width + 1) +
             ": text after the last column of the year row, found \"" +
             common::PrintableText(common::Trim(line.substr(width))) + "\"";
    return false;
  }
  for (const models::RowField& field : models::RowFields(line, layout)) {
    const std::string at = where + ", column " + std::to_string(field.Column) + ": ";
    // A blank field is an error, unlike one of asterisks: the layout says the column exists, so a
    // blank means the row was cut short or shifted. The wording comes from models::RowProblem.
    if (field.Text.empty()) {
      models::RowReading missing;
      missing.Outcome = models::RowReading::Kind::Missing;
      missing.Field = field.Name;
      *error = at + models::RowProblem(missing);
      return false;
    }
    // Tested before IsNumber, which would refuse asterisks. The cell keeps its initial empty
    // string, and the row goes on to its next field.
    if (IsStars(field.Text)) {
      warnings->push_back(at +
                          "a field of asterisks (a value too wide to print); the cell is left "
                          "empty");
    } else if (!IsNumber(field.Text)) {
      *error = at + "expected a number for " + field.Name + ", found \"" +
               common::PrintableText(field.Text) + "\"";
      return false;
    } else {
      *CellOf(*row, field.Value) = field.Text;
    }
  }
  return true;
}

bool ReadYearRows(const std::vector<std::string_view>& lines, const std::string& fileName,
                  std::vector<YearRow>* rows, std::vector<std::string>* warnings,
                  std::string* error) {
  // Counts column headings, not rows, so a heading without rows still uses up a number. It also
  // tells at the end whether the text was an engine results file at all.
  int slabCase = 0;
  size_t i = 0;
  while (i < lines.size()) {
    const std::string_view heading = lines[i];
    ++i;
    // The quotes and the blanks are part of the match, so an ordinary mention of a year is passed
    // over. Everything up to a heading, and between a case's last row and the next heading, is
    // skipped here.
    if (heading.find("\"    Year\"") == std::string_view::npos) {
      continue;
    }
    ++slabCase;
    const models::RowLayout layout = models::LayoutOfHeading(heading);
    // The empty line under the headings, then the rows up to the next empty line.
    if (i < lines.size() && common::Trim(lines[i]).empty()) {
      // Steps over one empty line at most. Without this step the row loop would stop at once and
      // the case would give no rows; a second empty line does end the case.
      ++i;
    }
    // Leaves `i` on the empty line that ends the case, or at the end of the text; the outer loop
    // goes on from there to look for the next heading.
    for (; i < lines.size() && !common::Trim(lines[i]).empty(); ++i) {
      YearRow row;
      row.SlabCase = slabCase;
      const std::string where = LineName(fileName, i + 1);
      const bool read = ReadYearRow(lines[i], layout, where, &row, warnings, error);
      // Rows of earlier lines may already be in `*rows`; ReadResultsRows passes local lists, so
      // its caller sees none of them after a failure.
      if (!read) {
        return false;
      }
      rows->push_back(row);
    }
  }
  if (slabCase == 0) {
    *error = fileName + ": neither engine results (no \"Year\" column heading) nor a range report";
    return false;
  }
  return true;
}

bool ReadRangeRows(const std::vector<std::string_view>& lines, size_t headingLine,
                   const std::string& fileName, std::vector<RangeRow>* rows,
                   std::vector<std::string>* warnings, std::string* error) {
  // `headingLine` is an index from 0 and must lie within `lines`; the caller takes it from
  // graphs::RangeReportFormOf.
  const std::string_view heading = lines[headingLine];
  // The search starts behind the opening quote. In "Joint Spacing" in quotes the closing one is at
  // index 14, and the 13 characters between them become the parameter of every row.
  const size_t close = heading.find('"', 1);
  if (heading.empty() || heading[0] != '"' || close == std::string_view::npos) {
    *error = LineName(fileName, headingLine + 1) + ": expected the quoted name of the parameter";
    return false;
  }
  const std::string parameter(heading.substr(1, close - 1));
  for (size_t i = headingLine + 1; i < lines.size() && !common::Trim(lines[i]).empty(); ++i) {
    const std::string_view line = lines[i];
    const std::string where = LineName(fileName, i + 1);
    RangeRow row;
    row.Parameter = parameter;
    // The swept value fills the first print zone; the ESALs follow behind blanks.
    const size_t zone = std::min(line.size(), static_cast<size_t>(common::PrintZoneWidth));
    row.Value = common::Trim(line.substr(0, zone));
    const std::string esal = common::Trim(line.substr(zone));
    if (!IsNumber(row.Value)) {
      *error = where + ", column 1: expected the swept value, found \"" +
               common::PrintableText(row.Value) + "\"";
      return false;
    }
    if (IsStars(esal)) {
      // The value has passed IsNumber by now, so the first asterisk of the line belongs to the
      // ESAL field.
      const size_t column = line.find('*') + 1;
      warnings->push_back(where + ", column " + std::to_string(column) +
                          ": a field of asterisks (a value too wide to print); the cell is "
                          "left empty");
    } else if (esal != NoEsalValue) {
      if (!IsNumber(esal)) {
        *error = where + ", column " + std::to_string(zone + 1) +
                 ": expected the ESALs or NO ESAL VALUE, found \"" + common::PrintableText(esal) +
                 "\"";
        return false;
      }
      row.Esal = esal;
    }
    rows->push_back(row);
  }
  return true;
}

std::string CsvCell(const std::string& cell) {
  // A cell without separators, quotes or line ends goes out as it is; a"b becomes "a""b".
  if (cell.find_first_of(",\"\r\n") == std::string::npos) {
    return cell;
  }
  std::string quoted = "\"";
  for (const char c : cell) {
    quoted += c;
    if (c == '"') {
      quoted += '"';
    }
  }
  return quoted + "\"";
}

// JSON text is UTF-8: a byte of a name that is not (a file name in another encoding) is
// given as U+FFFD.
std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : common::ValidUtf8(text)) {
    // char may be signed, and a byte of a UTF-8 sequence would then be negative and be taken for a
    // control character in the test below.
    const unsigned char u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20 || u == 0x7f) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace

bool ReadResultsRows(std::string_view text, const std::string& fileName, ResultsRows* rows,
                     std::vector<std::string>* warnings, std::string* error) {
  // Rows and warnings are gathered in locals and handed over only at the end, which keeps the
  // caller's `*rows` and `*warnings` unchanged on each failing path. Earlier warnings of the
  // caller are kept, as the new ones are appended.
  const std::vector<std::string_view> lines = common::SplitLines(text);
  ResultsRows read;
  std::vector<std::string> found;
  // A range report is told as the report command tells it (graphs' judgement of the form).
  size_t rangeHeading = 0;
  const graphs::RangeReportForm form = graphs::RangeReportFormOf(text, &rangeHeading);
  // The report without a result is a success with no rows; only the flag tells it from empty
  // engine results.
  if (form == graphs::RangeReportForm::NoResult) {
    read.IsRange = true;
  } else if (form == graphs::RangeReportForm::Report) {
    read.IsRange = true;
    if (!ReadRangeRows(lines, rangeHeading, fileName, &read.RangeRows, &found, error)) {
      return false;
    }
  } else if (!ReadYearRows(lines, fileName, &read.YearRows, &found, error)) {
    return false;
  }
  *rows = std::move(read);
  warnings->insert(warnings->end(), found.begin(), found.end());
  return true;
}

std::string JsonNumber(const std::string& cell) {
  if (cell.empty()) {
    return "null";
  }
  size_t i = 0;
  std::string sign;
  if (i < cell.size() && (cell[i] == '+' || cell[i] == '-')) {
    // JSON has no leading plus, so "+.5" drops its sign and "-.5" keeps it.
    sign = cell[i] == '-' ? "-" : "";
    ++i;
  }
  // Reads the run of digits at `i` and moves `i` behind it; the calls for whole part, fraction and
  // exponent therefore depend on their order. The result may be empty, as before the point in
  // ".63".
  auto digits = [&cell, &i] {
    const size_t start = i;
    while (i < cell.size() && cell[i] >= '0' && cell[i] <= '9') {
      ++i;
    }
    return cell.substr(start, i - start);
  };
  std::string whole = digits();
  std::string fraction;
  if (i < cell.size() && cell[i] == '.') {
    ++i;
    fraction = digits();
  }
  std::string exponent;
  // The D of a Fortran double precision exponent is read like E and written as E: "1.5D+03" gives
  // "1.5E+03".
  if (i < cell.size() && (cell[i] == 'E' || cell[i] == 'e' || cell[i] == 'D' || cell[i] == 'd')) {
    ++i;
    std::string exponentSign;
    if (i < cell.size() && (cell[i] == '+' || cell[i] == '-')) {
      exponentSign = cell[i];
      ++i;
    }
    const std::string power = digits();
    // JSON needs digits in an exponent, so a letter without them adds nothing.
    if (!power.empty()) {
      exponent = "E" + exponentSign + power;
    }
  }
  // JSON allows no leading zero but the one before the point.
  const size_t firstDigit = whole.find_first_not_of('0');
  // "007" becomes "7", while "00" and the empty whole part of ".63" become "0".
  whole = firstDigit == std::string::npos ? "0" : whole.substr(firstDigit);
  // The point is written only with digits behind it, so "0." gives "0". Fraction digits are kept
  // to the last: "00.10" gives "0.10".
  return sign + whole + (fraction.empty() ? "" : "." + fraction) + exponent;
}

std::string CsvLines(const std::string& design, const ResultsRows& rows) {
  std::string out;
  const std::string name = CsvCell(design);
  // ReadResultsRows fills one of the two lists at most, so its rows come out with one count of
  // columns. The parameter is free text and goes through CsvCell; the other cells have passed
  // IsNumber or are empty and need no quoting.
  for (const RangeRow& r : rows.RangeRows) {
    out += name + "," + CsvCell(r.Parameter) + "," + r.Value + "," + r.Esal + "\n";
  }
  for (const YearRow& r : rows.YearRows) {
    out += name + "," + std::to_string(r.SlabCase) + "," + r.Year + "," + r.Esal + "," + r.Damage +
           "," + r.Cracked + "," + r.Faulting + "," + r.Spalling + "," + r.Psr + "\n";
  }
  return out;
}

std::string JsonObjects(const std::string& design, const ResultsRows& rows) {
  std::string out;
  const std::string name = JsonString(design);
  // Puts the separator before each object but the first, so there is no trailing comma, which JSON
  // forbids.
  auto add = [&out](const std::string& object) {
    if (!out.empty()) {
      out += ",\n";
    }
    out += object;
  };
  for (const RangeRow& r : rows.RangeRows) {
    add("{\"design\":" + name + ",\"parameter\":" + JsonString(r.Parameter) +
        ",\"value\":" + JsonNumber(r.Value) + ",\"esal_millions\":" + JsonNumber(r.Esal) + "}");
  }
  for (const YearRow& r : rows.YearRows) {
    add("{\"design\":" + name + ",\"slab_case\":" + std::to_string(r.SlabCase) +
        ",\"year\":" + JsonNumber(r.Year) + ",\"esal_millions\":" + JsonNumber(r.Esal) +
        ",\"damage\":" + JsonNumber(r.Damage) + ",\"cracked_percent\":" + JsonNumber(r.Cracked) +
        ",\"faulting_in\":" + JsonNumber(r.Faulting) +
        ",\"spalling_per_mile\":" + JsonNumber(r.Spalling) + ",\"psr\":" + JsonNumber(r.Psr) + "}");
  }
  return out;
}

}  // namespace vorbatch
