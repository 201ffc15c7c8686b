// The report line items.
#include "vorlane/analysis_steps.h"

#include "common/group_reader.h"
#include "common/number_text.h"

namespace vorlane {

std::vector<std::string> ReportLineItems(std::string_view line) {
  // The shared free-form reader takes one item at a time from the line; it never goes on
  // to another line, so the caller streams a file of any size line by line. A carriage
  // return alone ends a line for that reader (as for an editor), so each part of the line
  // up to one is read as a line of its own, and no text after it is lost.
  std::vector<std::string> items;
  for (const std::string_view part : common::SplitLines(line)) {
    common::GroupReader reader(part, "");
    const size_t before = items.size();
    do {
      std::string item;
      if (!reader.ReadTextItem(&item)) {
        break;
      }
      items.push_back(item);
    } while (!reader.AtLineEnd());
    if (items.size() == before) {
      items.emplace_back();
    }
  }
  if (items.empty()) {
    items.emplace_back();
  }
  return items;
}

}  // namespace vorlane
