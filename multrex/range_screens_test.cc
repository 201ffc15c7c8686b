#include "multrex/range_screens.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "common/file_io.h"
#include "common/number_text.h"
#include "common/test_files.h"
#include "toolkit/recording_console.h"

namespace multrex {
namespace {

using toolkit::KeyDel;
using toolkit::KeyDown;

// Also keeps the cells each time the screen is shown without a key wait, as the sweep's
// progress is.
class SweepConsole : public toolkit::RecordingConsole {
 public:
  void Flush() override {
    Cells cells;
    for (int r = 1; r <= toolkit::ScreenRows; ++r) {
      for (int c = 1; c <= toolkit::ScreenColumns; ++c) {
        cells[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)] = CellAt(r, c);
      }
    }
    Screens.push_back(cells);
  }
};

constexpr int FieldColumn = 70;
constexpr int FirstFieldRow = 16;

// The range program on the in-memory console, in a scratch folder holding the start-up
// design as ZOLT$ (or `design`), with the real engine.
class RangeScreensTest : public ::testing::Test {
 protected:
  void Start(const models::EngineInput& design = models::StartUpInput()) {
    ASSERT_TRUE(dir.Ready());
    state.Ranges = InitialRanges();
    state.Selection = 1.0f;
    common::WriteText(InputFileName, models::EngineInputText(design));
    state.Runs = {VORLANE_BIN "/zolto", std::max(2, DefaultJobs())};
    ASSERT_TRUE(StartRangeProgram(console, state));
  }
  // Types `text` over the field at the cursor, removes what is left of the old text and
  // goes on to the next field.
  void Field(const std::string& text) {
    console.Type(text);
    for (int i = 0; i < 8; ++i) {
      console.PressExtended(KeyDel);
    }
    console.Type("\r");
  }
  // A range form filled with target, lower and upper limit and increment, accepted.
  void Range(const std::string& target, const std::string& lower, const std::string& upper,
             const std::string& increment) {
    Field(target);
    Field(lower);
    Field(upper);
    Field(increment);
  }
  // The text of range form field `row` (1..4) on screen n.
  std::string FormField(size_t n, int row) const {
    std::string text = console.TextAt(n, FirstFieldRow + row - 1, FieldColumn, 8);
    return text.erase(text.find_last_not_of(' ') + 1);
  }

  common::ScratchDir dir{"multrex-screens"};
  SweepConsole console;
  MultrexState state;
};

TEST_F(RangeScreensTest, OneLayerOffersFiveParametersTwoLayersSeven) {
  struct Case {
    int layerSystem;
    int items;
  };
  for (const Case c : {Case{1, 5}, Case{2, 7}, Case{3, 7}}) {
    SCOPED_TRACE(c.layerSystem);
    models::EngineInput design = models::StartUpInput();
    design.LayerSystem = c.layerSystem;
    Start(design);
    console.Screens.clear();
    RunParameterMenu(console, state);  // the script is empty: Esc at once
    ASSERT_FALSE(console.Screens.empty());
    EXPECT_EQ("Slab Thickness", console.TextAt(0, 3, 50, 14));
    EXPECT_EQ(c.items == 7 ? "Thickness of Base" : "Foundation Support",
              console.TextAt(0, 2 + c.items, 50, c.items == 7 ? 17 : 18));
    EXPECT_EQ(200, console.CellOn(0, 3 + c.items, 45).ch);  // the bottom edge
    // Esc clears the menu.
    EXPECT_EQ(' ', console.CellAt(3, 50).ch);
  }
}

// Numbers typed beyond the 32-bit reals are taken as the largest real of their sign, so
// that no form or message shows an infinity: an increment of 1E+39 sweeps the one value 8,
// a target of 1E+39 finds no ESAL, and the next form offers the increment it took (cut to
// the field).
// F1 on each field of the range form shows its help box over the form; the key that
// closes it leaves the form as it was.
TEST_F(RangeScreensTest, F1ShowsTheHelpOfEachRangeField) {
  Start();
  console.Type("\r");
  for (int f = 0; f < 4; ++f) {
    console.PressExtended(toolkit::KeyF1);
    console.Type(" ");
    console.Press(f < 3 ? "\r" : std::string(1, toolkit::KeyEsc));
  }
  console.Press(std::string(1, toolkit::KeyEsc));
  RunParameterMenu(console, state);
  const char* titles[] = {"Slab Cracking(%)", "Range Min. Value", "Range Max. Value", "Increment"};
  size_t from = 0;
  for (const char* title : titles) {
    SCOPED_TRACE(title);
    size_t shown = from;
    while (shown < console.Screens.size() &&
           console.RowAt(shown, 25).find("Enter any key to continue") == std::string::npos) {
      ++shown;
    }
    ASSERT_LT(shown, console.Screens.size());
    bool titled = false;
    for (int r = 1; r <= 24; ++r) {
      titled =
          titled || console.RowAt(shown, r).find(std::string("\xba ") + title) != std::string::npos;
    }
    EXPECT_TRUE(titled) << "the box is titled with the field's prompt";
    // The next screen is the form again, cell for cell as before the box.
    ASSERT_LT(shown + 1, console.Screens.size());
    for (int r = 1; r <= 25; ++r) {
      EXPECT_EQ(console.RowAt(shown - 1, r), console.RowAt(shown + 1, r)) << "row " << r;
    }
    from = shown + 1;
  }
}

// A refusal stays on row 23 while the form is shown again; Esc there puts back what the row
// held, so the next form starts without it.
TEST_F(RangeScreensTest, EscAfterARefusalLeavesNothingOnRow23) {
  Start();
  console.Type("\r");
  Range("20", "1", "12", "1");  // below the lower limit: refused
  console.Press(std::string(1, toolkit::KeyEsc));
  console.PressExtended(KeyDown);
  console.Type("\r");  // the next parameter's form
  console.Press(std::string(1, toolkit::KeyEsc));
  console.Press(std::string(1, toolkit::KeyEsc));
  RunParameterMenu(console, state);
  const size_t refused = console.FirstScreenWith("Value must be between");
  ASSERT_LT(refused, console.Screens.size());
  // The last screen with a range form is the next parameter's.
  size_t next = console.Screens.size() - 1;
  while (next > refused && console.RowAt(next, 16).find("Slab Cracking(%)") == std::string::npos) {
    --next;
  }
  ASSERT_GT(next, refused + 1);
  EXPECT_EQ(std::string::npos, console.RowAt(next - 1, 16).find("Slab Cracking(%)"))
      << "the parameter menu came between the two forms";
  for (int c = 1; c <= toolkit::ScreenColumns; ++c) {
    EXPECT_EQ(console.CellOn(0, 23, c), console.CellOn(next, 23, c)) << "column " << c;
  }
}

TEST_F(RangeScreensTest, NumbersBeyondTheRealsAreTakenAsTheLargestReal) {
  Start();
  console.Type("\r");
  Range("1E+39", "8", "12", "1E+39");
  console.Type("\r\x1b");
  RunParameterMenu(console, state);

  const size_t outcome = console.FirstScreenWith("No ESAL value can cause");
  ASSERT_LT(outcome, console.Screens.size());
  EXPECT_EQ(console.Screens.size(), console.FirstScreenWith("Inf"));
  size_t next = outcome;
  while (next < console.Screens.size() && FormField(next, 1) != "20") {
    ++next;
  }
  ASSERT_LT(next, console.Screens.size());
  EXPECT_EQ("3.402823", FormField(next, 4));
  EXPECT_EQ(std::numeric_limits<float>::max(), state.Ranges[1].Increment);
}

// The first form of the slab thickness offers its initial range; 8 to 12 by 1 sweeps five
// values; the next form starts from 8, 12 and 1 and refuses a lower limit of 6.
TEST_F(RangeScreensTest, RangeFormsStartFromTheLastAcceptedRange) {
  Start();
  console.Type("\r");
  Range("20", "8", "12", "1");
  console.Type("x");               // the key after "Calculation completed !"
  console.PressExtended(KeyDown);  // the report fits one page: nothing moves
  console.Press(std::string(1, toolkit::KeyEsc));
  console.Type("\r");
  Range("20", "6", "12", "1");
  RunParameterMenu(console, state);

  size_t first = console.FirstScreenWith("Slab Cracking(%) :");
  ASSERT_LT(first, console.Screens.size());
  EXPECT_EQ("20", FormField(first, 1));
  EXPECT_EQ("4", FormField(first, 2));
  EXPECT_EQ("20", FormField(first, 3));
  EXPECT_EQ(".5", FormField(first, 4));
  EXPECT_EQ("Range Min. Value : ", console.TextAt(first, 17, 50, 19));
  EXPECT_EQ(201, console.CellOn(first, 15, 48).ch);
  EXPECT_EQ(188, console.CellOn(first, 20, 78).ch);

  const std::string report = common::ReadText(ResultsFileName);
  for (const char* row : {"\r\n 8 ", "\r\n 9 ", "\r\n 10 ", "\r\n 11 ", "\r\n 12 "}) {
    EXPECT_NE(std::string::npos, report.find(row)) << row;
  }
  const size_t second = console.FirstScreenWith("Calculation completed !");
  ASSERT_LT(second, console.Screens.size());
  EXPECT_EQ(14, console.CellOn(second, 23, 35).fg);
  // After its key the report's own lines on the whole screen.
  std::vector<std::string> lines;
  for (std::string_view line : common::SplitLines(report)) {
    lines.emplace_back(line.substr(0, line.find_last_not_of(' ') + 1));
  }
  ASSERT_EQ(12u, lines.size());
  for (int row = 1; row <= 12; ++row) {
    SCOPED_TRACE(row);
    const std::string shown = console.TrimmedRowAt(second + 1, row);
    if (lines[static_cast<size_t>(row - 1)].ends_with("NO ESAL VALUE")) {
      // The screen says why: these thicker slabs never reach 20 percent in 40 years.
      EXPECT_EQ(lines[static_cast<size_t>(row - 1)] + " (not reached; largest 40.2 million ESALs)",
                shown);
    } else {
      EXPECT_EQ(lines[static_cast<size_t>(row - 1)], shown);
    }
  }
  // Left with Esc: the range program's screen is back with its parameter menu.
  EXPECT_EQ("Calculation completed !", console.TextAt(second + 3, 23, 35, 23));
  size_t next = second;
  while (next < console.Screens.size() && FormField(next, 2) != "8") {
    ++next;
  }
  ASSERT_LT(next, console.Screens.size());
  EXPECT_EQ("12", FormField(next, 3));
  EXPECT_EQ("1", FormField(next, 4));

  const size_t refused = console.FirstScreenWith("Value must be between 8 and 12");
  ASSERT_LT(refused, console.Screens.size());
  EXPECT_EQ("Value must be between 8 and 12", console.TextAt(refused, 23, 20, 30));
  const toolkit::Cell& mark = console.CellOn(refused, 23, 20);
  EXPECT_EQ(15, mark.fg);
  EXPECT_TRUE(mark.blink);
  EXPECT_EQ(4, mark.bg);
  // Nothing was stored: the form came back with 8, 12 and 1.
  EXPECT_EQ("8", FormField(refused, 2));
  EXPECT_EQ(8.0f, state.Ranges[1].Lower);
  EXPECT_EQ(12.0f, state.Ranges[1].Upper);
}

TEST_F(RangeScreensTest, RangeTestAndItsRefusals) {
  struct Case {
    const char* name;
    const char* lower;
    const char* upper;
    const char* increment;
    const char* message;  // empty: accepted
  };
  const Case cases[] = {
      {"upper limit plus 0.0000005", "8", "20.0000005", "4", ""},
      {"upper limit above", "8", "21", "4", "Value must be between 4 and 20"},
      {"increment 0", "8", "12", "0", "Increment must not be 0"},
      {"too many values", "4", "20", ".25", "The range holds more than 50 values"},
      {"a limit with two points", "8.5.1", "12", "1", "Value must be between 4 and 20"},
      {"a limit with letters", "8", "12abc", "1", "Value must be between 4 and 20"},
      {"an exponent marker without digits", "8", "12", "1e", "Value must be between 4 and 20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    console.Screens.clear();
    Range("20", c.lower, c.upper, c.increment);
    SweepRequest request;
    const bool accepted = ShowRangeForm(console, state, 1, &request);
    EXPECT_EQ(c.message[0] == '\0', accepted);
    if (accepted) {
      EXPECT_EQ(20.0f, request.Target);
      EXPECT_EQ(8.0f, state.Ranges[1].Lower);
    } else {
      ASSERT_GE(console.Screens.size(), 1u);
      EXPECT_EQ(c.message,
                console.TextAt(console.Screens.size() - 1, 23, 20, std::string(c.message).size()));
      EXPECT_EQ(4.0f, state.Ranges[1].Lower);
    }
  }
}

// 12 to 8 by -1 sweeps downwards; by +1 nothing runs and the no-result report is left.
TEST_F(RangeScreensTest, DownwardsAndNoValueToRun) {
  Start();
  console.Type("\r");
  Range("20", "12", "8", "-1");
  RunParameterMenu(console, state);
  const std::string down = common::ReadText(ResultsFileName);
  EXPECT_LT(down.find("\r\n 12 "), down.find("\r\n 8 "));
  EXPECT_EQ(8.0f, state.Input.SlabThickness[1]);

  const std::string input = common::ReadText(InputFileName);
  console.Screens.clear();
  console.Type("\r");
  Range("20", "12", "8", "1");
  RunParameterMenu(console, state);
  EXPECT_EQ("No result is obtained\r\n", common::ReadText(ResultsFileName));
  EXPECT_EQ(input, common::ReadText(InputFileName));
  EXPECT_LT(console.FirstScreenWith("No ESAL value can cause  20% cracking !"),
            console.Screens.size());
}

// Parameter 3 is the slab length in feet: 15 is written as 180 inches.
TEST_F(RangeScreensTest, SlabLengthIsWrittenInInches) {
  Start();
  console.PressExtended(KeyDown);
  console.PressExtended(KeyDown);
  console.Type("\r");
  Range("20", "15", "15", "1");
  RunParameterMenu(console, state);
  models::EngineInput written;
  ASSERT_TRUE(models::ReadEngineInputText(common::ReadText(InputFileName), "ZOLT$", &written,
                                          nullptr, nullptr));
  EXPECT_EQ(180.0f, written.SlabLength[1]);
  EXPECT_EQ(40.0f, written.DesignLife);
  EXPECT_EQ(3.0f, state.Selection);
}

TEST_F(RangeScreensTest, WhileRunningAndAfterAFailure) {
  Start();
  state.Runs.EnginePath = "/bin/false";
  common::WriteText(ResultsFileName, "old\r\n");
  console.Type("\r");
  Range("20", "8", "12", "1");
  console.Type("x");  // the key that the failure message waits for
  RunParameterMenu(console, state);
  EXPECT_EQ("old\r\n", common::ReadText(ResultsFileName));
  EXPECT_LT(console.FirstScreenWith("Slab Thickness = 8: zolto ended with status 1"),
            console.Screens.size());
  const size_t running = console.FirstScreenWith("1 of 5 values done");
  ASSERT_LT(running, console.Screens.size());
  EXPECT_EQ("1 of 5 values done", console.TextAt(running, 22, 35, 18));
  EXPECT_EQ("Program Running !", console.TextAt(running, 23, 35, 17));
  EXPECT_TRUE(console.CellOn(running, 23, 35).blink);
  EXPECT_EQ(15, console.CellOn(running, 23, 35).fg);
  // The help line shows it too, its "!" blinking.
  EXPECT_EQ("Program Running !", console.TextAt(running, 25, 33, 17));
  EXPECT_FALSE(console.CellOn(running, 25, 48).blink);
  EXPECT_TRUE(console.CellOn(running, 25, 49).blink);
}

// Another run holds the input's lock: row 22 says so until it lets go (here at the first
// look for a key), then shows the values done, the longer text gone.
TEST_F(RangeScreensTest, SaysItWaitsForAnotherRunInTheFolder) {
  class WaitConsole : public SweepConsole {
   public:
    std::string PollKey() override {
      holder.reset();
      return "";
    }
    std::unique_ptr<common::InputFile> holder = std::make_unique<common::InputFile>();
  };
  WaitConsole screen;
  ASSERT_TRUE(dir.Ready());
  common::WriteText(InputFileName, models::EngineInputText(models::StartUpInput()));
  common::FileError error;
  ASSERT_TRUE(screen.holder->Open(InputFileName, &error));
  ASSERT_TRUE(screen.holder->Lock(&error));
  state.Runs = {"/bin/false", 2};
  ASSERT_TRUE(StartRangeProgram(screen, state));
  screen.Type("\r");
  for (const char* text : {"20", "8", "12", "1"}) {
    screen.Type(text);
    for (int i = 0; i < 8; ++i) {
      screen.PressExtended(KeyDel);
    }
    screen.Type("\r");
  }
  screen.Type("x");     // the key that the failure message waits for
  screen.Type("\x1b");  // at the parameter menu again: the program ends
  RunParameterMenu(screen, state);
  const size_t waiting = screen.FirstScreenWith("Waiting for another run in this folder");
  ASSERT_LT(waiting, screen.Screens.size());
  EXPECT_EQ("Waiting for another run in this folder", screen.TextAt(waiting, 22, 35, 38));
  size_t after = waiting + 1;
  while (after < screen.Screens.size() && screen.TextAt(after, 22, 35, 6) != "0 of 5") {
    ++after;
  }
  ASSERT_LT(after, screen.Screens.size()) << "the wait's end is not shown";
  EXPECT_EQ("0 of 5 values done" + std::string(20, ' '), screen.TextAt(after, 22, 35, 38));
}

// Esc typed while the runs go (here an engine that never ends) cancels the sweep: "Sweep
// cancelled" where "Calculation completed !" would be, ZOLT$ and ZOLT.OUT as before, and the
// parameter menu again.
TEST_F(RangeScreensTest, EscDuringTheSweepCancelsIt) {
  class EscConsole : public SweepConsole {
   public:
    std::string PollKey() override { return ++polls == 3 ? toolkit::EscKey : ""; }
    int polls = 0;
  };
  EscConsole screen;
  ASSERT_TRUE(dir.Ready());
  common::WriteText(InputFileName, models::EngineInputText(models::StartUpInput()));
  common::WriteText(ResultsFileName, "old\r\n");
  state.Runs = {VORLANE_SLOW_ENGINE, 2};
  ASSERT_TRUE(StartRangeProgram(screen, state));
  screen.Type("\r");
  for (const char* text : {"20", "8", "12", "1"}) {
    screen.Type(text);
    for (int i = 0; i < 8; ++i) {
      screen.PressExtended(KeyDel);
    }
    screen.Type("\r");
  }
  screen.Type("\x1b");  // at the parameter menu again: the program ends
  RunParameterMenu(screen, state);
  EXPECT_EQ(3, screen.polls);
  EXPECT_EQ(0u, screen.KeysLeft());
  const size_t cancelled = screen.FirstScreenWith("Sweep cancelled");
  ASSERT_LT(cancelled, screen.Screens.size());
  EXPECT_EQ("Sweep cancelled", screen.TextAt(cancelled, 23, 35, 15));
  EXPECT_EQ(14, screen.CellOn(cancelled, 23, 35).fg);
  EXPECT_EQ(0, screen.CellOn(cancelled, 23, 35).bg);
  EXPECT_EQ(models::EngineInputText(models::StartUpInput()), common::ReadText(InputFileName));
  EXPECT_EQ("old\r\n", common::ReadText(ResultsFileName));
  EXPECT_EQ(models::StartUpInput().DesignLife, state.Input.DesignLife);
}

TEST_F(RangeScreensTest, StartRefusesAMissingOrBadInput) {
  struct Case {
    const char* name;
    const char* text;  // null: no file
    const char* message;
  };
  const Case cases[] = {
      {"missing", nullptr, "ZOLT$: not found"},
      {"bad value", "1 0 2\r\nNAME\r\n650 x\r\n", "ZOLT$, line 3: expected a number"},
      {"ends early", "1 0 2\r\nNAME\r\n", "ZOLT$, line "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(InputFileName);
    if (c.text != nullptr) {
      common::WriteText(InputFileName, c.text);
    }
    toolkit::RecordingConsole screen;
    screen.Type("x");
    MultrexState fresh;
    EXPECT_FALSE(RunRangeProgram(screen, fresh));
    EXPECT_EQ(0u, screen.KeysLeft());
    ASSERT_EQ(1u, screen.Screens.size());
    EXPECT_LT(screen.FirstScreenWith(c.message), screen.Screens.size());
  }
}

}  // namespace
}  // namespace multrex
