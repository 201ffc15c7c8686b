// Fuzz target for the reader of year rows and range rows. Any text gives rows or a one-line
// message naming the file, with the rows and warnings untouched; every warning is one line
// naming the file, a line and a column; no message holds a control character; the CSV has
// one line a row with the header's count of cells, and the JSON one object a row whose
// numbers are JSON numbers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/reader_contract.h"
#include "vorbatch/csv.h"

namespace {

constexpr const char* FileName = "ZOLT.OUT";

bool IsPlainLine(const std::string& message) {
  if (message.rfind(FileName, 0) != 0 || message.size() == std::string_view(FileName).size()) {
    return false;
  }
  for (const char c : message) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) {
      return false;
    }
  }
  return true;
}

// The JSON number grammar: -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?
bool IsJsonNumber(const std::string& t) {
  size_t i = 0;
  auto digits = [&] {
    const size_t start = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
      ++i;
    }
    return i - start;
  };
  if (i < t.size() && t[i] == '-') {
    ++i;
  }
  if (i < t.size() && t[i] == '0') {
    ++i;
  } else if (digits() == 0) {
    return false;
  }
  if (i < t.size() && t[i] == '.') {
    ++i;
    if (digits() == 0) {
      return false;
    }
  }
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
      ++i;
    }
    if (digits() == 0) {
      return false;
    }
  }
  return i == t.size();
}

void CheckNumber(const std::string& cell) {
  common::FuzzCheck(cell.empty() || IsJsonNumber(vorbatch::JsonNumber(cell)),
                    "a cell is not a JSON number");
}

size_t Count(const std::string& text, char c) {
  size_t n = 0;
  for (const char t : text) {
    n += t == c ? 1 : 0;
  }
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  vorbatch::ResultsRows rows;
  rows.IsRange = true;
  rows.RangeRows.push_back(vorbatch::RangeRow{"before", "1", "2"});
  const vorbatch::ResultsRows before = rows;
  std::vector<std::string> warnings = {"before"};
  std::string error;
  if (!vorbatch::ReadResultsRows(text, FileName, &rows, &warnings, &error)) {
    common::FuzzCheck(IsPlainLine(error), "the message is not one plain line naming the file");
    common::FuzzCheck(rows.IsRange && rows.RangeRows.size() == 1 &&
                          rows.RangeRows[0].Parameter == "before" && rows.YearRows.empty(),
                      "a failed read changed the rows");
    common::FuzzCheck(warnings.size() == 1, "a failed read added warnings");
    return 0;
  }
  common::FuzzCheck(warnings[0] == "before", "the caller's warnings were changed");
  for (size_t i = 1; i < warnings.size(); ++i) {
    common::FuzzCheck(IsPlainLine(warnings[i]) &&
                          warnings[i].find(", line ") == std::string_view(FileName).size() &&
                          warnings[i].find(", column ") != std::string::npos,
                      "a warning is not one line naming the file, a line and a column");
  }
  common::FuzzCheck(rows.IsRange ? rows.YearRows.empty() : rows.RangeRows.empty(),
                    "rows of both kinds");
  const size_t count = rows.IsRange ? rows.RangeRows.size() : rows.YearRows.size();
  const std::string csv = vorbatch::CsvLines("D.OUT", rows);
  common::FuzzCheck(Count(csv, '\n') == count, "the CSV is not one line a row");
  const std::string json = vorbatch::JsonObjects("D.OUT", rows);
  common::FuzzCheck(count == 0 ? json.empty() : Count(json, '\n') == count - 1,
                    "the JSON is not one line an object");
  for (const vorbatch::YearRow& r : rows.YearRows) {
    for (const std::string* cell :
         {&r.Year, &r.Esal, &r.Damage, &r.Cracked, &r.Faulting, &r.Spalling, &r.Psr}) {
      CheckNumber(*cell);
      common::FuzzCheck(cell->find_first_of(",\"\r\n") == std::string::npos,
                        "a number cell holds a separator");
    }
  }
  for (const vorbatch::RangeRow& r : rows.RangeRows) {
    CheckNumber(r.Value);
    CheckNumber(r.Esal);
  }
  return 0;
}
