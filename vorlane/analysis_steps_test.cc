// The results-file check and the report line items.
#include "vorlane/analysis_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorlane {
namespace {

TEST(WasReplaced, OnlyAFileThatIsNewOrWrittenSince) {
  const FileStamp old = {true, 2049, 77, 1700000000, 5};
  struct Case {
    const char* name;
    FileStamp before, after;
    bool replaced;
  };
  const Case cases[] = {
      {"untouched", old, old, false},
      {"still missing", {}, {}, false},
      {"removed", old, {}, false},
      {"new where there was none", {}, old, true},
      {"renamed over the old one", old, {true, 2049, 78, 1700000000, 5}, true},
      {"written in place a moment later", old, {true, 2049, 77, 1700000000, 6}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.replaced, WasReplaced(c.before, c.after));
  }
}

TEST(ReportLineItems, OneItemPerPrintedLine) {
  struct Case {
    const char* name;
    const char* line;
    std::vector<std::string> items;
  };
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
