// Start-up, credits and the main menu on the in-memory console, with recording actions in
// place of the analysis menus and the command interpreter.
#include "vorlane/main_menu.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "models/design_files.h"
#include "toolkit/help_line.h"
#include "toolkit/memory_console.h"
#include "vorlane/credits.h"

namespace vorlane {
namespace {

using toolkit::Cell;
using toolkit::KeyDown;
using toolkit::KeyEsc;
using toolkit::KeyUp;

// A console whose script running dry ends the test instead of feeding Esc forever (Esc
// keeps the main menu waiting). It also keeps the screen as it was at each key request.
class ScriptedConsole : public toolkit::MemoryConsole {
 public:
  // Carries no state; Run() and the Exit table catch it by this exact type, so another
  // runtime_error still fails the test. In tests that call RunMainMenu with no handler, a dry
  // script escapes the call and Google Test reports a failure.
  struct ScriptEnded : std::runtime_error {
    ScriptEnded() : std::runtime_error("the key script ran dry") {}
  };
  // The emptiness check comes first, so a request that finds no key leaves no entry in screens or
  // cellsAtKey. Index k in both is therefore the screen that key k answered, and their size is the
  // number of keys read.
  std::string ReadKey() override {
    if (KeysLeft() == 0) {
      throw ScriptEnded();
    }
    // Both copies are taken before the base class hands out the key, while the screen still shows
    // what the program drew before waiting.
    screens.push_back(Dump());
    cellsAtKey.push_back(Snapshot());
    return MemoryConsole::ReadKey();
  }
  std::vector<std::vector<Cell>> cellsAtKey;  // [key][(row - 1) * 80 + column - 1]
  std::vector<std::string> screens;

  // Rows and columns count from 1, as on the console, and key counts from 0. With 80 columns, row
  // 3, column 8 gives (3 - 1) * 80 + 8 - 1 = 167. There is no range check, so key must be below
  // cellsAtKey.size().
  const Cell& CellAtKey(size_t key, int row, int column) const {
    return cellsAtKey[key][static_cast<size_t>((row - 1) * toolkit::ScreenColumns + column - 1)];
  }
  std::string TextAtKey(size_t key, int row, int column, size_t length) const {
    std::string text;
    for (size_t i = 0; i < length; ++i) {
      // Narrowing to char lets frame codes above 127 compare equal to literals such as "\xCC" in
      // the expectations.
      text.push_back(static_cast<char>(CellAtKey(key, row, column + static_cast<int>(i)).ch));
    }
    return text;
  }

 private:
  // Goes row by row with the column running fastest; CellAtKey's index arithmetic depends on this
  // order.
  std::vector<Cell> Snapshot() const {
    std::vector<Cell> cells;
    for (int row = 1; row <= toolkit::ScreenRows; ++row) {
      for (int column = 1; column <= toolkit::ScreenColumns; ++column) {
        cells.push_back(CellAt(row, column));
      }
    }
    return cells;
  }
};

// Records what the main menu ran, and the main-menu mode in force at the time.
struct Recorder {
  int status = 0;  // what every command ends with
  std::vector<std::string> calls;
  // Only the four menu actions add here. A command adds to calls alone, so the two lists line up
  // by index only while no command has run.
  std::vector<MainMode> modes;
  // The returned actions hold a pointer to this recorder, so it must stay in place and outlive
  // them.
  MainMenuActions Actions() {
    MainMenuActions actions;
    // The inner lambda keeps the bare name pointer, which stays valid because the names passed
    // below are string literals.
    auto record = [this](const char* name) {
      return [this, name](toolkit::Console&, VorlaneState& state) {
        calls.push_back(name);
        modes.push_back(state.Mode);
      };
    };
    actions.StressAnalysis = record("stress");
    actions.JointAnalysis = record("joint");
    actions.Design = record("design");
    actions.PrintReport = record("report");
    actions.RunCommand = [this](toolkit::Console&, toolkit::ScreenSlots&,
                                const std::string& command) {
      calls.push_back(command);
      // Read when the command runs, not when Actions() is called, so a status set later still
      // takes effect.
      return status;
    };
    return actions;
  }
};

class MainMenuTest : public ::testing::Test {
 protected:
  // Preparing the state also makes the kept design text match the design, which is why a plain "e"
  // leaves the menu without a question.
  void SetUp() override { PrepareVorlane(state_); }
  // Runs the main loop over `keys`; false when the script ran dry before Exit.
  bool Run() {
    // Only a dry script turns into false; other exceptions pass through and fail the test.
    try {
      RunMainMenu(console_, state_, recorder_.Actions());
      return true;
    } catch (const ScriptedConsole::ScriptEnded&) {
      return false;
    }
  }
  void Down(int times) {
    for (int i = 0; i < times; ++i) {
      console_.PressExtended(KeyDown);
    }
  }

  ScriptedConsole console_;
  VorlaneState state_;
  Recorder recorder_;
};

TEST_F(MainMenuTest, DrawsTheMenuAsLaidOut) {
  // The layout has to be read from the snapshot at key 0, because Exit clears the live screen
  // before Run() returns.
  console_.Type("e");
  ASSERT_TRUE(Run());
  const ScriptedConsole& c = console_;
  // Blue box, columns 1 to 35, rows 2 to 18, frame in bright white.
  EXPECT_EQ(201, c.CellAtKey(0, 2, 1).ch);
  EXPECT_EQ(187, c.CellAtKey(0, 2, 35).ch);
  EXPECT_EQ(200, c.CellAtKey(0, 18, 1).ch);
  EXPECT_EQ(188, c.CellAtKey(0, 18, 35).ch);
  EXPECT_EQ((Cell{201, 15, 1, false}), c.CellAtKey(0, 2, 1));
  // Title at row 3, column 8, 15 on 1; the separator on row 4 over the side lines.
  EXPECT_EQ("VORLANE Main Menu", c.TextAtKey(0, 3, 8, 17));
  EXPECT_EQ((Cell{'V', 15, 1, false}), c.CellAtKey(0, 3, 8));
  // One junction, 33 bars and one junction fill columns 1 to 35, so the separator replaces the
  // box's side lines on this row.
  EXPECT_EQ("\xCC" + std::string(33, '\xCD') + "\xB9", c.TextAtKey(0, 4, 1, 35));
  // Items from column 6 on every second row; hot letters yellow, the rest 11 on 1.
  const char* items[] = {"Stress Analysis              ",
                         "Joint Analysis",
                         "Slab Thickness & Joint Design",
                         "View Directory",
                         "Print out report",
                         "Select Graph Printer",
                         "Exit"};
  // Item i stands on row 5 + 2 * i, so "Exit" (i = 6) is on row 17. The blanks after "Stress
  // Analysis" pad it to 29 characters, the length of the design item, so both end at column 34,
  // just inside the frame.
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(items[i]);
    EXPECT_EQ(items[i], c.TextAtKey(0, 5 + 2 * i, 6, std::string(items[i]).size()));
  }
  EXPECT_EQ((Cell{'J', 14, 1, false}), c.CellAtKey(0, 7, 6));
  EXPECT_EQ((Cell{'o', 11, 1, false}), c.CellAtKey(0, 7, 7));
  // "Slab " takes columns 6 to 10, which puts the T at column 11.
  EXPECT_EQ((Cell{'T', 14, 1, false}), c.CellAtKey(0, 9, 11)) << "hot letter inside the text";
  // Item 1 highlighted with the marker two columns left of it.
  EXPECT_EQ((Cell{16, 14, 1, false}), c.CellAtKey(0, 5, 4));
  // The second letter of the highlighted item is yellow too, while the same position in item 2 is
  // 11: the highlight recolours the text and not just the hot letter.
  EXPECT_EQ((Cell{'t', 14, 1, false}), c.CellAtKey(0, 5, 7));
  // The screen around is cleared in 11 on 3; the help line is index 9.
  EXPECT_EQ((Cell{' ', 11, 3, false}), c.CellAtKey(0, 10, 50));
  EXPECT_EQ(state_.Slots.HelpTexts[toolkit::HelpMainMenu].substr(0, 2), c.TextAtKey(0, 25, 20, 2));
  EXPECT_EQ(15, c.CellAtKey(0, 25, 1).fg);
  EXPECT_EQ(0, c.CellAtKey(0, 25, 1).bg);
  EXPECT_EQ("VORLANE Main Menu", state_.Slots.MenuTexts[toolkit::MenuTitleSlot]);
}

TEST_F(MainMenuTest, ExitAsksOnlyWhenTheDesignDiffersFromTheKeptOne) {
  struct Case {
    const char* name;
    std::function<void(VorlaneState&)> design;  // what the design menu does
    std::string keys;                           // after "t" (the design menu)
    bool asked;
    bool exited;
  };
  const std::string esc(1, KeyEsc);
  auto thicker = [](VorlaneState& s) { s.Design.Values.SlabThickness[1] = 9.0f; };
  const Case cases[] = {
      {"a look changes nothing", [](VorlaneState&) {}, "e", false, true},
      {"a change put back changes nothing",
       [](VorlaneState& s) {
         s.Design.Values.SlabThickness[1] = 9.0f;
         // This must equal the start-up thickness. The question depends on comparing file texts,
         // not on whether a value was written, so only the same number brings the text back.
         s.Design.Values.SlabThickness[1] = 7.0f;
       },
       "e", false, true},
      {"a companion value is not in the file",
       [](VorlaneState& s) { s.Design.JointReportFileName = "OTHER.PRN"; }, "e", false, true},
      {"a change asks, Yes exits", thicker, "ey\r", true, true},
      {"No stays", thicker, "e\r", true, false},
      {"Esc stays, and it asks again", thicker, "e" + esc + "ey\r", true, true},
      {"a change that was saved exits at once",
       [&](VorlaneState& s) {
         // The change comes before the text is taken; in the other order the kept text would hold
         // the old thickness and Exit would ask.
         thicker(s);
         s.KeptDesignText = models::DesignFileText(s.Design.Values);
       },
       "e", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedConsole console;
    VorlaneState state;
    PrepareVorlane(state);
    MainMenuActions actions = recorder_.Actions();
    actions.Design = [&](toolkit::Console&, VorlaneState& s) { c.design(s); };
    // The leading "t" runs the case's design action. For "e", Esc, "ey\r" the form opens, Esc
    // returns to the menu, the second "e" opens the form again, and y with Enter leaves.
    console.Type("t" + c.keys);
    bool exited = true;
    try {
      RunMainMenu(console, state, actions);
    } catch (const ScriptedConsole::ScriptEnded&) {
      // After a "No" the menu waits for another key and finds none, so a dry script here means
      // that the program stayed in the menu.
      exited = false;
    }
    EXPECT_EQ(c.exited, exited);
    bool asked = false;
    for (const std::string& screen : console.screens) {
      // The form waits for a key, so its text is in the snapshot of the key that answers it, even
      // when a later screen has replaced it.
      asked = asked || screen.find("Exit without saving? Yes No") != std::string::npos;
    }
    EXPECT_EQ(c.asked, asked);
  }
}

TEST_F(MainMenuTest, EscKeepsWaitingAndExitClearsTheScreen) {
  console_.Press(std::string(1, KeyEsc));
  console_.Press(std::string(1, KeyEsc));
  console_.Type("e");
  ASSERT_TRUE(Run());
  EXPECT_TRUE(recorder_.calls.empty());
  // Index 2 is the screen at "e", after both Esc keys have been handled.
  EXPECT_EQ(console_.screens[0], console_.screens[2]) << "Esc changes nothing on the screen";
  // Choosing Exit stores its item number like the other items; the selection is held as a float.
  EXPECT_EQ(7.0f, state_.MainSelection);
  for (int row : {1, 5, 25}) {
    EXPECT_EQ(std::string(80, ' '), console_.RowText(row));
    EXPECT_EQ((Cell{' ', 7, 0, false}), console_.CellAt(row, 1));
  }
}

TEST_F(MainMenuTest, DispatchesEveryItem) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    std::vector<std::string> calls;
  };
  // An extended key is pressed as one string, so the scripts below are lists of strings instead of
  // a single text for Type().
  const std::string down = toolkit::ExtendedKey(KeyDown);
  const std::string up = toolkit::ExtendedKey(KeyUp);
  // Two rows depend on where the bar stands. Up from item 1 wraps to item 7 and a second Up
  // reaches item 6, so Enter runs "prs". Five Downs also reach item 6, whose text starts with S,
  // yet "s" still runs item 1.
  const Case cases[] = {
      {"hot letters",
       {"s", "j", "t", "v", "p", "e"},
       {"stress", "joint", "design", "dm", "report"}},
      {"upper case hot letter", {"J", "E"}, {"joint"}},
      {"s always chooses item 1", {down, down, down, down, down, "s", "e"}, {"stress"}},
      {"item 6 only by the arrows", {up, up, "\r", "e"}, {"prs"}},
      {"Enter reopens on the last item", {"v", "\r", "e"}, {"dm", "dm"}},
      {"unknown keys are ignored",
       {"x", "7", toolkit::ExtendedKey(toolkit::KeyLeft), "\t", "e"},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedConsole console;
    VorlaneState state;
    PrepareVorlane(state);
    Recorder recorder;
    for (const std::string& key : c.keys) {
      console.Press(key);
    }
    RunMainMenu(console, state, recorder.Actions());
    EXPECT_EQ(c.calls, recorder.calls);
    // An early exit would leave keys behind, and a late one would have thrown on the dry script,
    // so the loop ended exactly at the final "e".
    EXPECT_EQ(0u, console.KeysLeft());
  }
}

TEST_F(MainMenuTest, AnalysisMenusRunInTheirMode) {
  // The order differs from the menu's and the mode has to change at each step, so a mode left over
  // from the previous item would show up.
  console_.Type("tjse");
  ASSERT_TRUE(Run());
  EXPECT_EQ((std::vector<std::string>{"design", "joint", "stress"}), recorder_.calls);
  EXPECT_EQ(
      (std::vector<MainMode>{MainMode::Design, MainMode::JointAnalysis, MainMode::StressAnalysis}),
      recorder_.modes);
}

TEST_F(MainMenuTest, MenuReopensOnTheItemChosenLast) {
  console_.Type("p");
  console_.Type("e");
  ASSERT_TRUE(Run());
  // At the second key the bar stands on item 5, row 13.
  EXPECT_EQ(16, console_.CellAtKey(1, 13, 4).ch);
  EXPECT_EQ(' ', console_.CellAtKey(1, 5, 4).ch);
}

TEST_F(MainMenuTest, GraphPrinterFlagIsSetOnlyWhenPrsEndedWell) {
  struct Case {
    const char* name;
    int status;
    bool flag;
  };
  const Case cases[] = {
      {"prs kept the choice", 0, true},
      {"prs could not write its file", 1, false},
      {"prs not found", 127, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedConsole console;
    VorlaneState state;
    PrepareVorlane(state);
    Recorder recorder;
    recorder.status = c.status;
    // Five Downs move the bar from item 1 to item 6, which has no hot letter of its own.
    for (int i = 0; i < 5; ++i) {
      console.PressExtended(KeyDown);
    }
    console.Type("\re");
    RunMainMenu(console, state, recorder.Actions());
    EXPECT_EQ((std::vector<std::string>{"prs"}), recorder.calls);
    // The flag starts false after PrepareVorlane, so false here means that a non-zero status did
    // not set it.
    EXPECT_EQ(c.flag, state.GraphPrinterFlag);
  }
}

TEST_F(MainMenuTest, DisplayOnlyKeyFromAMenuBringsItBackWithoutAKey) {
  // The design menu ends with the display-only key after showing the input data; the main
  // menu then redraws and reopens the design menu at once.
  int designRuns = 0;
  MainMenuActions actions = recorder_.Actions();
  actions.Design = [&](toolkit::Console&, VorlaneState& state) {
    ++designRuns;
    // The second run must leave a different key. With the display-only key each time, the design
    // menu would reopen without reading the console, and the dry script could not stop the loop.
    state.Slots.LastKey = designRuns == 1 ? toolkit::DisplayOnlyKey : toolkit::EscKey;
  };
  console_.Type("t");
  console_.Type("e");
  RunMainMenu(console_, state_, actions);
  EXPECT_EQ(2, designRuns);
  EXPECT_EQ(2u, console_.screens.size()) << "keys read: t, then e";
}

TEST(ShowCredits, DrawsTheBoxTheLinesAndWaitsForOneKey) {
  ScriptedConsole console;
  VorlaneState state;
  PrepareVorlane(state);
  console.Type("x");
  ShowCredits(console, state);
  EXPECT_EQ(0u, console.KeysLeft());
  ASSERT_EQ(1u, console.cellsAtKey.size());
  EXPECT_EQ((Cell{201, 15, 4, false}), console.CellAtKey(0, 2, 10));
  EXPECT_EQ((Cell{188, 15, 4, false}), console.CellAtKey(0, 23, 70));
  EXPECT_EQ((Cell{' ', 15, 3, false}), console.CellAtKey(0, 1, 1)) << "cleared in 15 on 3";
  EXPECT_EQ((Cell{' ', 15, 3, false}), console.CellAtKey(0, 12, 75));
  std::array<std::string, CreditLineCount> lines = CreditLines();
  for (int i = 0; i < CreditLineCount; ++i) {
    SCOPED_TRACE(i + 1);
    const std::string& line = lines[static_cast<size_t>(i)];
    // The last line, i = 19, falls on row 23, the bottom edge of the box. It is empty, so the
    // comparison there covers no cells and the frame stays intact.
    EXPECT_EQ(line, console.TextAtKey(0, 4 + i, 15, line.size()));
  }
  // The box's middle is column 40, between edges 10 and 70. The spaced-out name has 13 characters,
  // 6 on either side of its middle one, so it starts at column 34.
  EXPECT_EQ((Cell{'V', 11, 4, false}), console.CellAtKey(0, 5, 15 + 25 - 6));
  EXPECT_NE(std::string::npos, console.screens[0].find("Enter any key to continue"));
}

TEST(CreditLines, NameThePackageItsMakersAndReleaseCentredInTheBox) {
  std::array<std::string, CreditLineCount> lines = CreditLines();
  std::string all;
  for (const std::string& line : lines) {
    all += line + "\n";
    // The credit lines are shown through menu slots, where a backslash marks the hot letter.
    EXPECT_EQ(std::string::npos, line.find('\\')) << line;
    // The last character may reach column 69 at most, since column 70 holds the right edge of the
    // box.
    EXPECT_LE(CreditFirstColumn + static_cast<int>(line.size()) - 1, 69) << line;
    if (!line.empty()) {
      size_t lead = line.find_first_not_of(' ');
      // Only the text after the leading blanks counts. With 19 blanks and 13 characters the middle
      // is 15 + 19 + (32 - 19 - 1) / 2 = 40. A text of even length falls half a column off, which
      // the tolerance of 1 allows.
      double middle = CreditFirstColumn + static_cast<double>(lead) +
                      static_cast<double>(line.size() - lead - 1) / 2.0;
      EXPECT_NEAR(CreditMiddleColumn, middle, 1.0) << line;
    }
  }
  EXPECT_TRUE(lines.back().empty()) << "row 23 is the box's bottom edge";
  EXPECT_NE(std::string::npos, all.find("V O R L A N E"));
  EXPECT_NE(std::string::npos, all.find("VORLANE developers"));
  EXPECT_NE(std::string::npos, all.find("2026-12-22"));
}

TEST(RunVorlane, StartsUpShowsCreditsAndExits) {
  ScriptedConsole console;
  VorlaneState state;
  // The unit and the flag start with wrong values on purpose, so the checks at the end show that
  // start-up sets them itself.
  state.DegreeUnit.clear();
  state.GraphPrinterFlag = true;
  Recorder recorder;
  // The space answers the credits and the "e" chooses Exit.
  console.Type(" e");
  RunVorlane(console, state, recorder.Actions());
  EXPECT_EQ(2u, console.screens.size()) << "credits, then the main menu";
  EXPECT_NE(std::string::npos, console.screens[0].find("VORLANE developers"));
  EXPECT_NE(std::string::npos, console.screens[1].find("VORLANE Main Menu"));
  EXPECT_FALSE(console.CursorVisible());
  // The literal is split because F is a hex digit: written together, the escape would take it in
  // as part of the character code.
  EXPECT_EQ(
      "\xF8"
      "F",
      state.DegreeUnit);
  EXPECT_FALSE(state.GraphPrinterFlag);
  EXPECT_EQ("inputs.def", state.Design.DesignFileName);
  EXPECT_EQ("Enter any key to continue", state.Slots.HelpTexts[toolkit::HelpAnyKey]);
  EXPECT_TRUE(recorder.calls.empty());
}

}  // namespace
}  // namespace vorlane
