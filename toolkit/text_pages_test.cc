/*
 * Plays queued keys into ShowTextPages and then looks at the screens the console kept, one for
 * each key read, so screen n shows the page before key n took effect. The keys are queued before
 * the call, with Enter or Esc last, because nothing else ends the reader's loop.
 */
#include "toolkit/text_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/recording_console.h"

namespace toolkit {
namespace {

TEST(ShowTextPages, ScrollsByLineAndPageAndLeavesTheScreenAsItWas) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 30; ++i) {
    lines.push_back("line " + std::to_string(i));
  }
  // One step down brings this line to the top row, where the tab must show as "?".
  lines[1] = "a tab\there";
  RecordingConsole console;
  console.SetColour(14, 4);
  console.Locate(25, 1);
  console.Print("the help line before");
  console.Locate(3, 7);
  const std::string before = console.Dump();
  console.PressExtended(KeyDown);
  console.PressExtended(KeyPgDn);  // past the last page: the last 24 lines
  console.PressExtended(KeyUp);
  console.PressExtended(KeyHome);
  console.PressExtended(KeyEnd);
  console.Type("x");  // nothing
  console.PressExtended(KeyPgUp);
  console.Type("\r");
  ShowTextPages(console, lines, "Esc or Enter returns");
  EXPECT_EQ(0, console.Overruns());
  EXPECT_EQ(0u, console.KeysLeft());
  const std::vector<std::string> tops = {"line 1", "a tab?here", "line 7", "line 6",
                                         "line 1", "line 7",     "line 7", "line 1"};
  ASSERT_EQ(tops.size(), console.Screens.size());
  for (size_t n = 0; n < tops.size(); ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(tops[n], console.TrimmedRowAt(n, 1));
  }
  EXPECT_EQ("line 30", console.TrimmedRowAt(2, 24));
  EXPECT_EQ(11, console.CellOn(0, 1, 1).fg);
  EXPECT_EQ(1, console.CellOn(0, 1, 1).bg);
  EXPECT_NE(std::string::npos, console.RowAt(0, 25).find("Esc or Enter returns"));
  EXPECT_EQ(before, console.Dump());
  EXPECT_EQ(3, console.CursorRow());
  EXPECT_EQ(7, console.CursorColumn());
}

TEST(ShowTextPages, EscLeavesAndAShortTextDoesNotScroll) {
  RecordingConsole console;
  console.PressExtended(KeyDown);
  console.PressExtended(KeyPgDn);
  console.Type("\x1b");
  ShowTextPages(console, {"only", "two"}, "");
  EXPECT_EQ(0, console.Overruns());
  // Two lines fit on one page, so both scrolling keys leave the start at the first line.
  ASSERT_EQ(3u, console.Screens.size());
  EXPECT_EQ("only", console.TrimmedRowAt(2, 1));
  EXPECT_EQ("two", console.TrimmedRowAt(2, 2));
}

}  // namespace
}  // namespace toolkit
