// Fuzz target for the items of a report line that "\Print out report" prints. The text is
// cut into lines as the file is streamed (at each line feed, a carriage return before it
// dropped); every line gives at least one item, and the items together hold every character
// of the line in order but for the blanks, quotes, commas and lone carriage returns that part
// them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/reader_contract.h"
#include "vorlane/analysis_steps.h"

namespace {

bool IsParting(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '"' || c == ','; }

// True when `items` in order hold every character of `line` but parting ones, and nothing
// else.
bool HoldsTheLine(const std::vector<std::string>& items, std::string_view line) {
  size_t at = 0;
  for (const std::string& item : items) {
    for (const char c : item) {
      while (at < line.size() && line[at] != c && IsParting(line[at])) {
        ++at;
      }
      if (at == line.size() || line[at] != c) {
        return false;
      }
      ++at;
    }
  }
  for (; at < line.size(); ++at) {
    if (!IsParting(line[at])) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (end != std::string_view::npos && !line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    const std::vector<std::string> items = vorlane::ReportLineItems(line);
    common::FuzzCheck(!items.empty(), "a line gives no item");
    common::FuzzCheck(HoldsTheLine(items, line), "the items do not hold the line");
  }
  return 0;
}
