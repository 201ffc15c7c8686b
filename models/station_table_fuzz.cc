// Fuzz target for the station table parser: any text must give a table within the reader's
// limits or a one-line message naming the file and a line of the text, and every column must
// select cleanly.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/reader_contract.h"
#include "models/station_table.h"

namespace {

void Check(bool condition) {
  if (!condition) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  models::StationTableContents table;
  std::string error;
  if (!models::ParseStationTable(text, "LV.TAB", &table, &error)) {
    Check(common::IsLineMessage(error, "LV.TAB", text));
    return 0;
  }
  Check(table.Thicknesses.size() <= static_cast<size_t>(models::MaxStationThicknesses));
  Check(table.ColumnCount >= 1 && table.ColumnCount <= models::MaxStationColumns);
  Check(!table.Classes.empty());
  for (float thickness : table.Thicknesses) {
    Check(thickness > 0.0f);
  }
  for (int column = 0; column < table.ColumnCount; ++column) {
    models::StationDistribution distribution;
    if (models::SelectStationColumn(table, column, "LV.TAB", &distribution, &error)) {
      Check(distribution.Frequency.size() <= static_cast<size_t>(models::MaxStationClasses));
      Check(static_cast<size_t>(distribution.NegativeClassCount +
                                distribution.PositiveClassCount) == distribution.Frequency.size());
    } else {
      Check(common::IsLineMessage(error, "LV.TAB", text));
    }
  }
  return 0;
}
