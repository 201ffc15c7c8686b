// Fuzz target for the station table parser: any text must give a table within the reader's
// limits or a one-line message naming the file and a line of the text, and every column must
// select cleanly.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/reader_contract.h"
#include "models/station_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  models::StationTableContents table;
  std::string error;
  if (!models::ParseStationTable(text, "LV.TAB", &table, &error)) {
    common::FuzzCheck(common::IsLineMessage(error, "LV.TAB", text));
    return 0;
  }
  common::FuzzCheck(table.Thicknesses.size() <= static_cast<size_t>(models::MaxStationThicknesses));
  common::FuzzCheck(table.ColumnCount >= 1 && table.ColumnCount <= models::MaxStationThicknesses);
  common::FuzzCheck(!table.Classes.empty());
  for (float thickness : table.Thicknesses) {
    common::FuzzCheck(thickness > 0.0f);
  }
  for (int column = 0; column < table.ColumnCount; ++column) {
    models::StationDistribution distribution;
    if (models::SelectStationColumn(table, column, "LV.TAB", &distribution, &error)) {
      common::FuzzCheck(distribution.Frequency.size() <= static_cast<size_t>(models::MaxClasses));
      common::FuzzCheck(
          static_cast<size_t>(distribution.NegativeClassCount + distribution.PositiveClassCount) ==
          distribution.Frequency.size());
    } else {
      common::FuzzCheck(common::IsLineMessage(error, "LV.TAB", text));
    }
  }
  return 0;
}
