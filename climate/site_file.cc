// Reading the rows of climate normals from the text of a site file.
#include "climate/site_file.h"

#include <cmath>
#include <cstring>
#include <map>

#include "common/group_reader.h"
#include "common/number_text.h"

namespace climate {
namespace {

// Indices 0 to 4 are the file, station, latitude, wind and sunshine columns. Month m, counted from
// 0, then has its maximum at 5 + 2m and its minimum right after it, so July (m = 6) uses 17 and
// 18.
constexpr size_t FirstMonthColumn = 5;  // index of max1 in SiteColumns()
constexpr double MaxLatitude = 66.0;    // beyond it a winter day may have no sunrise
constexpr double MaxWindMph = 100.0;

// A "#" counts here as the first character after spaces and tabs; further along the line it is
// ordinary data.
bool IsSkipped(std::string_view line) {
  size_t first = line.find_first_not_of(" \t");
  return first == std::string_view::npos || line[first] == '#';
}

// The comma-separated values of a line, trimmed, quotes removed.
std::vector<std::string> SplitValues(std::string_view line) {
  // One pass with a single state, inside or outside quotes. A quote may open in the middle of a
  // value, and one that is left open runs to the end of the line, commas included.
  std::vector<std::string> values;
  std::string value;
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (quoted) {
      // A doubled quote inside quotes stands for one. The extra step skips its second half, which
      // would otherwise close the quoted part.
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        value += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        value += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      values.push_back(common::Trim(value));
      value.clear();
    } else {
      value += c;
    }
  }
  // No comma follows the last value, so it is stored here; a line ending in a comma gives an empty
  // last value.
  values.push_back(common::Trim(value));
  return values;
}

// Reads one row; false with `*reason` and `*column` (0-based index into the row) set.
class RowReader {
 public:
  RowReader(const std::vector<std::string>& values, const std::vector<size_t>& columnOf)
      : values_(values), columnOf_(columnOf) {}

  // The text of required column `c` (index into SiteColumns()); false when it is empty.
  bool Text(size_t c, std::string* text) {
    // Set before the checks, so that a failure here or later in Number() points at this column. A
    // row may be shorter than the column line: a position past its end counts as missing, like an
    // empty value.
    failed_ = columnOf_[c];
    if (failed_ >= values_.size() || values_[failed_].empty()) {
      reason_ = "missing value";
      return false;
    }
    *text = values_[failed_];
    return true;
  }

  bool Number(size_t c, double* value) {
    std::string text;
    if (!Text(c, &text)) {
      return false;
    }
    size_t used = 0;
    double number = common::TextToNumber(text, &used);
    // Text left over after the number refuses the value. Infinity and NaN are refused too: a NaN
    // compares false with everything and would slip past the test of a maximum against its
    // minimum.
    if (used != text.size() || !std::isfinite(number)) {
      reason_ = "expected a number, found " + common::ShownItem(text);
      return false;
    }
    *value = number;
    return true;
  }

  // Both limits are allowed values: latitude 66 passes and -66.5 is refused.
  bool Within(size_t c, double value, double low, double high, const char* what) {
    if (value >= low && value <= high) {
      return true;
    }
    failed_ = columnOf_[c];
    reason_ = std::string(what) + " " + common::Trim(common::NumberTextDigits(value, 7)) +
              " is outside " + common::Trim(common::NumberTextDigits(low, 7)) + " to " +
              common::Trim(common::NumberTextDigits(high, 7));
    return false;
  }

  // The result is false in all cases, so ReadRow() can return the call itself.
  bool Fail(size_t c, std::string reason) {
    failed_ = columnOf_[c];
    reason_ = std::move(reason);
    return false;
  }

  // Meaningful after a failed call; a successful Text() also leaves its column here.
  size_t FailedColumn() const { return failed_; }
  const std::string& Reason() const { return reason_; }

 private:
  // References, not copies: both vectors must outlive the reader.
  const std::vector<std::string>& values_;
  const std::vector<size_t>& columnOf_;
  size_t failed_ = 0;
  std::string reason_;
};

// Stops at the first fault, so a row with several bad values still gives one message. The normals
// are then partly filled, and the caller drops them.
bool ReadRow(RowReader& row, StationNormals* normals) {
  if (!row.Text(0, &normals->FileName)) {
    return false;
  }
  const std::string& file = normals->FileName;
  if (file.find('/') != std::string::npos) {
    return row.Fail(0, "the file name " + common::ShownItem(file) + " holds a \"/\"");
  }
  if (file == "." || file == "..") {
    return row.Fail(0, common::ShownItem(file) + " is no file name");
  }
  for (char c : file) {
    // The cast keeps bytes from 128 up, which are negative where char is signed, from being taken
    // for control characters.
    if (static_cast<unsigned char>(c) < 32 || c == 127) {
      return row.Fail(0, "the file name holds a control character");
    }
  }
  if (!row.Text(1, &normals->Station)) {
    return false;
  }
  const std::string& station = normals->Station;
  // The table's first line is the station name: a digit anywhere would be taken for a slab
  // thickness, and a leading point or sign for the first data line.
  if (station.find_first_of("0123456789") != std::string::npos) {
    return row.Fail(1, "the station name " + common::ShownItem(station) +
                           " holds a digit, which the table's reader would take for a "
                           "thickness");
  }
  if (std::strchr(".+-", station[0]) != nullptr) {
    return row.Fail(1, "the station name " + common::ShownItem(station) +
                           " starts with \".\", \"+\" or \"-\", which the table's reader "
                           "would take for a data line");
  }
  // The order matters: a range is tested after Number() has set the value, and the first failure
  // ends the chain.
  if (!row.Number(2, &normals->Latitude) ||
      !row.Within(2, normals->Latitude, -MaxLatitude, MaxLatitude, "latitude") ||
      !row.Number(3, &normals->WindMph) ||
      !row.Within(3, normals->WindMph, 0.0, MaxWindMph, "wind speed") ||
      !row.Number(4, &normals->SunshinePercent) ||
      !row.Within(4, normals->SunshinePercent, 0.0, 100.0, "sunshine percent")) {
    return false;
  }
  for (size_t m = 0; m < MonthsPerYear; ++m) {
    size_t maxColumn = FirstMonthColumn + 2 * m;
    if (!row.Number(maxColumn, &normals->MaxF[m]) ||
        !row.Number(maxColumn + 1, &normals->MinF[m])) {
      return false;
    }
    // Equal values pass. Number() last pointed at the minimum's column, so Fail() moves the report
    // back to the maximum's.
    if (normals->MaxF[m] < normals->MinF[m]) {
      return row.Fail(maxColumn,
                      "the maximum " + common::Trim(common::NumberTextDigits(normals->MaxF[m], 7)) +
                          " of month " + std::to_string(m + 1) + " is below its minimum " +
                          common::Trim(common::NumberTextDigits(normals->MinF[m], 7)));
    }
  }
  return true;
}

std::string Where(std::string_view fileName, size_t line) {
  return std::string(fileName) + ", line " + std::to_string(line);
}

}  // namespace

// ReadRow() addresses columns by their index in this list, so a change of order here needs the
// same change there.
std::vector<std::string> SiteColumns() {
  std::vector<std::string> columns = {"file", "station", "latitude", "wind_mph", "sunshine_pct"};
  for (int m = 1; m <= MonthsPerYear; ++m) {
    columns.push_back("max" + std::to_string(m));
    columns.push_back("min" + std::to_string(m));
  }
  return columns;
}

bool ParseSiteFile(std::string_view text, std::string_view fileName, SiteFile* site,
                   std::string* error) {
  *site = SiteFile();
  const std::vector<std::string_view> lines = common::SplitLines(text);
  const std::vector<std::string> required = SiteColumns();

  size_t row = 0;
  while (row < lines.size() && IsSkipped(lines[row])) {
    ++row;
  }
  if (row == lines.size()) {
    *error = Where(fileName, lines.size() + 1) + ": no line names the columns";
    return false;
  }
  const std::vector<std::string> names = SplitValues(lines[row]);
  std::map<std::string, size_t> position;
  for (size_t i = 0; i < names.size(); ++i) {
    // This covers ignored columns as well, and two empty names, as two trailing commas would give.
    if (!position.emplace(names[i], i).second) {
      *error = Where(fileName, row + 1) + ": the column " + common::ShownItem(names[i]) +
               " is named twice";
      return false;
    }
  }
  // Maps an index in SiteColumns() to a position in this file's rows. With one extra column in
  // front, latitude, index 2, is found at 3.
  std::vector<size_t> columnOf;
  for (const std::string& name : required) {
    auto found = position.find(name);
    if (found == position.end()) {
      *error = Where(fileName, row + 1) + ": no column named \"" + name + "\"";
      return false;
    }
    columnOf.push_back(found->second);
  }

  bool anyRow = false;
  for (++row; row < lines.size(); ++row) {
    if (IsSkipped(lines[row])) {
      continue;
    }
    anyRow = true;
    const std::vector<std::string> values = SplitValues(lines[row]);
    // Too many values refuse the row before any is read, since an unquoted comma in a name would
    // shift all values after it. Too few are left for RowReader to report.
    if (values.size() > names.size()) {
      site->RowErrors.push_back(Where(fileName, row + 1) + ", column " +
                                std::to_string(names.size() + 1) +
                                ": more values than the column line names");
      continue;
    }
    RowReader reader(values, columnOf);
    StationNormals normals;
    if (ReadRow(reader, &normals)) {
      site->Rows.push_back(normals);
    } else {
      // This position comes from columnOf, so it is a valid index into names even when the row is
      // too short to reach it.
      size_t column = reader.FailedColumn();
      site->RowErrors.push_back(Where(fileName, row + 1) + ", column " +
                                std::to_string(column + 1) + " (" + names[column] +
                                "): " + reader.Reason());
    }
  }
  // Bad rows count as rows: a file with nothing but bad rows returns true, with its messages in
  // RowErrors.
  if (!anyRow) {
    *error = Where(fileName, lines.size()) + ": no row of normals after the column line";
    return false;
  }
  return true;
}

}  // namespace climate
