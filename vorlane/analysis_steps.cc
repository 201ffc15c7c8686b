// The engine input of one run, the results-file check and the report line items.
#include "vorlane/analysis_steps.h"

#include "common/group_reader.h"

namespace vorlane {

FactorSource EquivalencyFactorSource(const models::EngineInput& design) {
  if (design.TrafficMode == 0) {
    return FactorSource::One;
  }
  return design.SpectraGivenAs == 1 ? FactorSource::Screen : FactorSource::Previous;
}

std::string AnalysisInputText(const models::EngineInput& design, float equivalencyFactor,
                              int crackingMode) {
  // Group 1 goes through the same writer as the rest, so that the engine reads back what
  // a design file holds after it.
  models::EngineInput run = design;
  run.EquivalencyFactor = equivalencyFactor;
  run.TraceFlag = 0;
  run.CrackingMode = crackingMode;
  return models::EngineInputText(run);
}

bool WasReplaced(const FileStamp& before, const FileStamp& after) {
  return after.Exists && !(before == after);
}

std::vector<std::string> ReportLineItems(std::string_view line) {
  // The shared free-form reader takes one item at a time from the line; it never goes on
  // to another line, so the caller streams a file of any size line by line.
  std::vector<std::string> items;
  common::GroupReader reader(line, "");
  do {
    std::string item;
    if (!reader.ReadTextItem(&item)) {
      break;
    }
    items.push_back(item);
  } while (!reader.AtLineEnd());
  if (items.empty()) {
    items.emplace_back();
  }
  return items;
}

}  // namespace vorlane
