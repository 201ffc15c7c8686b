// The report line items.
#include "vorlane/analysis_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorlane {
namespace {

TEST(ReportLineItems, OneItemPerPrintedLine) {
  struct Case {
    const char* name;
    const char* line;
    std::vector<std::string> items;
  };
  // In the last row the three carriage returns cut the line into A, nothing, two blanks and B; the
  // two middle parts each give an empty item, so four items come back.
  const Case cases[] = {
      {"a label line keeps its quoted blanks",
       "\"     Year    Cracking\"",
       {"     Year    Cracking"}},
      {"a quoted item keeps its commas", "\"  8, 10 and 12\"", {"  8, 10 and 12"}},
      {"comma-separated items print as several lines",
       "Case 1,Slab 8,  k 200",
       {"Case 1", "Slab 8", "k 200"}},
      {"leading blanks of a plain item are skipped", "     1   .5   12.3", {"1   .5   12.3"}},
      {"an empty line stays an empty line", "", {""}},
      {"a line of blanks too", "    ", {""}},
      // A carriage return alone parts the line as a line end would; nothing after it is lost.
      {"a lone carriage return", " 10      10.00\r       1.00", {"10      10.00", "1.00"}},
      {"empty parts between carriage returns", "A\r\r  \rB", {"A", "", "", "B"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.items, ReportLineItems(c.line));
  }
}

}  // namespace
}  // namespace vorlane
