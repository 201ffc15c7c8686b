// Year rows and range rows taken from the fixed columns the engine and the range program
// write, and put out as CSV and JSON cells.
#include "vorbatch/csv.h"

#include <array>
#include <cstdio>

#include "common/number_text.h"

namespace vorbatch {
namespace {

// The fields of a year row, in order, as the engine's results file lays them out.
enum class Field { Year, Esal, Damage, Gap, Cracked, Faulting, Spalling, Psr };
struct Column {
  Field field;
  size_t width;
};

// The four layouts of a year row (engine/results_file.cc writes them).
constexpr std::array<Column, 8> TransverseEsalColumns = {{{Field::Year, 9},
                                                          {Field::Esal, 10},
                                                          {Field::Damage, 11},
                                                          {Field::Gap, 5},
                                                          {Field::Cracked, 5},
                                                          {Field::Faulting, 13},
                                                          {Field::Spalling, 10},
                                                          {Field::Psr, 13}}};
constexpr std::array<Column, 7> TransverseColumns = {{{Field::Year, 9},
                                                      {Field::Damage, 11},
                                                      {Field::Gap, 5},
                                                      {Field::Cracked, 5},
                                                      {Field::Faulting, 13},
                                                      {Field::Spalling, 10},
                                                      {Field::Psr, 13}}};
constexpr std::array<Column, 5> LongitudinalEsalColumns = {{{Field::Year, 9},
                                                            {Field::Esal, 10},
                                                            {Field::Damage, 12},
                                                            {Field::Gap, 5},
                                                            {Field::Cracked, 5}}};
constexpr std::array<Column, 4> LongitudinalColumns = {
    {{Field::Year, 9}, {Field::Damage, 11}, {Field::Gap, 13}, {Field::Cracked, 5}}};

constexpr std::string_view RangeHeading = "\"         EASL(E+06)\"";
constexpr std::string_view NoEsalValue = "NO ESAL VALUE";
constexpr std::string_view NoResult = "No result is obtained";

std::string LineName(const std::string& fileName, size_t line) {
  return fileName + ", line " + std::to_string(line);
}

bool IsStars(std::string_view cell) {
  return !cell.empty() && cell.find_first_not_of('*') == std::string_view::npos;
}

// True when `cell` is one number of the engine's forms (".63", "-1.5", ".31E+00", "0.", "12").
bool IsNumber(const std::string& cell) {
  size_t used = 0;
  common::TextToNumber(cell, &used);
  return used == cell.size() && cell.find_first_of("0123456789") != std::string::npos;
}

std::string* CellOf(YearRow& row, Field field) {
  switch (field) {
    case Field::Year:
      return &row.Year;
    case Field::Esal:
      return &row.Esal;
    case Field::Damage:
      return &row.Damage;
    case Field::Cracked:
      return &row.Cracked;
    case Field::Faulting:
      return &row.Faulting;
    case Field::Spalling:
      return &row.Spalling;
    case Field::Psr:
      return &row.Psr;
    case Field::Gap:
    default:
      return nullptr;
  }
}

// Cuts one row line into its fields. False with `*error` when the line is not laid out so.
template <size_t N>
bool ReadYearRow(std::string_view line, const std::array<Column, N>& columns,
                 const std::string& where, YearRow* row, std::vector<std::string>* warnings,
                 std::string* error) {
  size_t total = 0;
  for (const Column& c : columns) {
    total += c.width;
  }
  if (line.size() != total) {
    *error = where + ": not a year row of the results (" + std::to_string(line.size()) +
             " characters where the column headings give " + std::to_string(total) + ")";
    return false;
  }
  size_t start = 0;
  for (const Column& c : columns) {
    const std::string_view raw = line.substr(start, c.width);
    const std::string cell = common::Trim(raw);
    if (c.field == Field::Gap) {
      if (!cell.empty()) {
        *error = where + ", column " + std::to_string(start + 1) +
                 ": expected blanks between the columns, found \"" + cell + "\"";
        return false;
      }
    } else if (IsStars(cell)) {
      warnings->push_back(where + ", column " + std::to_string(start + 1) +
                          ": a field of asterisks (a value too wide to print); the cell is "
                          "left empty");
    } else if (!IsNumber(cell)) {
      *error = where + ", column " + std::to_string(start + 1) + ": expected a number, found \"" +
               cell + "\"";
      return false;
    } else {
      *CellOf(*row, c.field) = cell;
    }
    start += c.width;
  }
  return true;
}

bool ReadYearRows(const std::vector<std::string_view>& lines, const std::string& fileName,
                  std::vector<YearRow>* rows, std::vector<std::string>* warnings,
                  std::string* error) {
  int slabCase = 0;
  size_t i = 0;
  while (i < lines.size()) {
    const std::string_view heading = lines[i];
    ++i;
    if (heading.find("\"    Year\"") == std::string_view::npos) {
      continue;
    }
    ++slabCase;
    const bool esal = heading.find("(E+06)") != std::string_view::npos;
    const bool transverse = heading.find("(in/jt)") != std::string_view::npos;
    // The empty line under the headings, then the rows up to the next empty line.
    if (i < lines.size() && common::Trim(lines[i]).empty()) {
      ++i;
    }
    for (; i < lines.size() && !common::Trim(lines[i]).empty(); ++i) {
      YearRow row;
      row.SlabCase = slabCase;
      const std::string where = LineName(fileName, i + 1);
      const bool read =
          transverse
              ? (esal ? ReadYearRow(lines[i], TransverseEsalColumns, where, &row, warnings, error)
                      : ReadYearRow(lines[i], TransverseColumns, where, &row, warnings, error))
              : (esal ? ReadYearRow(lines[i], LongitudinalEsalColumns, where, &row, warnings, error)
                      : ReadYearRow(lines[i], LongitudinalColumns, where, &row, warnings, error));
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
  const std::string_view heading = lines[headingLine];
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
      *error = where + ", column 1: expected the swept value, found \"" + row.Value + "\"";
      return false;
    }
    if (IsStars(esal)) {
      const size_t column = line.find('*') + 1;
      warnings->push_back(where + ", column " + std::to_string(column) +
                          ": a field of asterisks (a value too wide to print); the cell is "
                          "left empty");
    } else if (esal != NoEsalValue) {
      if (!IsNumber(esal)) {
        *error = where + ", column " + std::to_string(zone + 1) +
                 ": expected the ESALs or NO ESAL VALUE, found \"" + esal + "\"";
        return false;
      }
      row.Esal = esal;
    }
    rows->push_back(row);
  }
  return true;
}

std::string CsvCell(const std::string& cell) {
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

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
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

// The printed digits as a JSON number: a zero before a leading point, none after a trailing
// one, nothing else changed.
std::string JsonNumber(const std::string& cell) {
  if (cell.empty()) {
    return "null";
  }
  std::string number = cell[0] == '+' ? cell.substr(1) : cell;
  const size_t first = !number.empty() && number[0] == '-' ? 1 : 0;
  if (first < number.size() && number[first] == '.') {
    number.insert(first, "0");
  }
  const size_t exponent = number.find_first_of("EeDd");
  if (exponent != std::string::npos) {
    number[exponent] = 'E';
  }
  const size_t end = exponent == std::string::npos ? number.size() : exponent;
  if (end > 0 && number[end - 1] == '.') {
    number.erase(end - 1, 1);
  }
  return number;
}

}  // namespace

bool ReadResultsRows(std::string_view text, const std::string& fileName, ResultsRows* rows,
                     std::vector<std::string>* warnings, std::string* error) {
  const std::vector<std::string_view> lines = common::SplitLines(text);
  ResultsRows read;
  std::vector<std::string> found;
  if (!lines.empty() && common::Trim(lines[0]) == NoResult) {
    read.IsRange = true;
  } else {
    size_t rangeHeading = lines.size();
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::string_view line = lines[i];
      if (line.size() >= RangeHeading.size() &&
          line.substr(line.size() - RangeHeading.size()) == RangeHeading) {
        rangeHeading = i;
        break;
      }
    }
    if (rangeHeading < lines.size()) {
      read.IsRange = true;
      if (!ReadRangeRows(lines, rangeHeading, fileName, &read.RangeRows, &found, error)) {
        return false;
      }
    } else if (!ReadYearRows(lines, fileName, &read.YearRows, &found, error)) {
      return false;
    }
  }
  *rows = std::move(read);
  warnings->insert(warnings->end(), found.begin(), found.end());
  return true;
}

std::string CsvLines(const std::string& design, const ResultsRows& rows) {
  std::string out;
  const std::string name = CsvCell(design);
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
