// Fuzz target for the range report reader: any text must give values that plot, a report
// without results, or a one-line message naming the file, with the results untouched.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "vorlane/graphs_files.h"
#include "vorlane/graphs_plot.h"

namespace {

void Check(bool condition) {
  if (!condition) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  vorlane::RangeResults results;
  std::string error;
  if (!vorlane::ReadRangeResults(text, "ZOLT.OUT", &results, &error)) {
    Check(!error.empty() && error.find_first_of("\r\n") == std::string::npos);
    Check(error.rfind("ZOLT.OUT", 0) == 0);
    Check(results.Values() == 0 && !results.NoResult);
    return 0;
  }
  if (results.NoResult) {
    return 0;
  }
  Check(results.Values() > 0);
  Check(results.Value.size() == results.LogEsal.size());
  if (!vorlane::RangeHasSingleValue(results)) {
    const vorlane::PlotDrawing d = vorlane::RangePlot(results);
    Check(d.Shapes.size() < 200000);
  }
  return 0;
}
