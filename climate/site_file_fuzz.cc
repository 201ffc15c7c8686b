// Fuzz target for the site file reader of the table maker. Any text gives either a one-line
// message naming the file and a line, with no row, or one good row or one message per row
// after the column line. A row's message names the file, its line and a column of the row;
// a good row holds values that make a table. Messages hold plain characters only, so that
// no byte of the file reaches the terminal as a control character.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "climate/site_file.h"
#include "common/number_text.h"
#include "common/reader_contract.h"

namespace {

constexpr const char* FileName = "sites.csv";

bool IsSkipped(std::string_view line) {
  const size_t first = line.find_first_not_of(" \t");
  return first == std::string_view::npos || line[first] == '#';
}

// Reads a whole number from `*at` on in `message`; false when there is none.
bool ReadNumber(const std::string& message, size_t* at, size_t* number) {
  const size_t start = *at;
  *number = 0;
  while (*at < message.size() && message[*at] >= '0' && message[*at] <= '9' &&
         *number < 1000000000) {
    *number = *number * 10 + static_cast<size_t>(message[*at] - '0');
    ++*at;
  }
  return *at > start;
}

// True when `message` reads "<file>, line <line>, column <c>: <what>" or "<file>, line
// <line>, column <c> (<name>): <what>" with c from 1 to `columns` + 1, `what` not empty and
// every character plain.
bool IsRowMessage(const std::string& message, size_t line, size_t columns) {
  const std::string lead = std::string(FileName) + ", line " + std::to_string(line) + ", column ";
  size_t at = lead.size();
  size_t column = 0;
  if (message.rfind(lead, 0) != 0 || !ReadNumber(message, &at, &column) || column < 1 ||
      column > columns + 1) {
    return false;
  }
  if (message.compare(at, 2, " (") == 0) {
    at = message.find(')', at);
    if (at == std::string::npos) {
      return false;
    }
    ++at;
  }
  if (message.compare(at, 2, ": ") != 0 || at + 2 == message.size()) {
    return false;
  }
  for (const char c : message) {
    if (c < ' ' || c > '~') {
      return false;
    }
  }
  return true;
}

bool IsGoodRow(const climate::StationNormals& row) {
  const std::string& file = row.FileName;
  const std::string& station = row.Station;
  if (file.empty() || file == "." || file == ".." || file.find('/') != std::string::npos ||
      station.empty() || station.find_first_of("0123456789") != std::string::npos ||
      std::strchr(".+-", station[0]) != nullptr) {
    return false;
  }
  for (const char c : file) {
    if (static_cast<unsigned char>(c) < 32 || c == 127) {
      return false;
    }
  }
  if (!(std::fabs(row.Latitude) <= 66.0 && row.WindMph >= 0.0 && row.WindMph <= 100.0 &&
        row.SunshinePercent >= 0.0 && row.SunshinePercent <= 100.0)) {
    return false;
  }
  for (size_t m = 0; m < row.MaxF.size(); ++m) {
    if (!std::isfinite(row.MaxF[m]) || !std::isfinite(row.MinF[m]) || row.MaxF[m] < row.MinF[m]) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  climate::SiteFile site;
  site.RowErrors.push_back("untouched");
  std::string error;
  if (!climate::ParseSiteFile(text, FileName, &site, &error)) {
    common::FuzzCheck(common::IsLineMessage(error, FileName, text),
                      "the message is not one line naming a line");
    common::FuzzCheck(site.Rows.empty() && site.RowErrors.empty(), "a refused file gives rows");
    return 0;
  }

  // The lines of rows: those after the column line that are not skipped.
  const std::vector<std::string_view> lines = common::SplitLines(text);
  size_t line = 0;
  while (line < lines.size() && IsSkipped(lines[line])) {
    ++line;
  }
  common::FuzzCheck(line < lines.size(), "a file without a column line is read");
  std::vector<size_t> rowLines;
  for (size_t i = line + 1; i < lines.size(); ++i) {
    if (!IsSkipped(lines[i])) {
      rowLines.push_back(i + 1);
    }
  }
  common::FuzzCheck(!rowLines.empty(), "a file without rows is read");
  common::FuzzCheck(site.Rows.size() + site.RowErrors.size() == rowLines.size(),
                    "not one good row or one message per row");
  for (const climate::StationNormals& row : site.Rows) {
    common::FuzzCheck(IsGoodRow(row), "a row that makes no table is read as good");
  }
  // The messages come in the order of the rows, each naming a line of a row.
  size_t next = 0;
  const size_t columns = lines[line].size() + 1;  // no line names more columns than this
  for (const std::string& message : site.RowErrors) {
    while (next < rowLines.size() && !IsRowMessage(message, rowLines[next], columns)) {
      ++next;
    }
    common::FuzzCheck(next < rowLines.size(), "a row's message is not one line naming its row");
    ++next;
  }
  return 0;
}
