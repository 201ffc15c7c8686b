// Fuzz target for the results file reader of the age plot: any text must give results that
// plot (a scale with a positive range for every panel) or a one-line message naming the file,
// with the results untouched.
#include <cmath>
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
  graphs::AgeResults results;
  std::string error;
  if (!graphs::ReadAgeResults(text, "ZOLT.OUT", &results, &error)) {
    common::FuzzCheck(!error.empty() && error.find_first_of("\r\n") == std::string::npos);
    common::FuzzCheck(error.rfind("ZOLT.OUT", 0) == 0);
    common::FuzzCheck(results.Rows() == 0);
    return 0;
  }
  common::FuzzCheck(results.Rows() > 0);
  for (int choice : {1, 2}) {
    const graphs::AgeLayout layout = graphs::AgePanels(results, choice);
    for (const graphs::AgePanel& panel : layout.Panels) {
      const graphs::PlotDrawing d =
          graphs::GraphPanel(layout.Across, layout.Down, panel.I, panel.J, results, panel.Column,
                             panel.Low, panel.High, panel.Title);
      common::FuzzCheck(!d.Shapes.empty());
    }
  }
  return 0;
}
