// Fuzz target for the range report reader: any text must give values that plot, a report
// without results, or a one-line message naming the file, with the results untouched.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/reader_contract.h"
#include "graphs/graphs_files.h"
#include "graphs/graphs_plot.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  graphs::RangeResults results;
  std::string error;
  if (!graphs::ReadRangeResults(text, "ZOLT.OUT", &results, &error)) {
    common::FuzzCheck(!error.empty() && error.find_first_of("\r\n") == std::string::npos);
    common::FuzzCheck(error.rfind("ZOLT.OUT", 0) == 0);
    common::FuzzCheck(results.Values() == 0 && !results.NoResult);
    return 0;
  }
  if (results.NoResult) {
    return 0;
  }
  common::FuzzCheck(results.Values() > 0);
  common::FuzzCheck(results.Value.size() == results.LogEsal.size());
  if (!graphs::RangeHasSingleValue(results)) {
    const graphs::PlotDrawing d = graphs::RangePlot(results);
    common::FuzzCheck(d.Shapes.size() < 200000);
  }
  return 0;
}
