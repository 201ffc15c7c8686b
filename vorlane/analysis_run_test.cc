// The analysis run and report printing on the in-memory console with scripted keys, in a
// temporary folder; the children are stand-ins that record what they found, except where
// the real engine runs.
#include "vorlane/analysis_run.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "common/test_files.h"
#include "models/design_files.h"
#include "toolkit/recording_console.h"
#include "toolkit/run_command.h"
#include "vorlane/analysis_steps.h"
#include "vorlane/design_screens.h"
#include "vorlane/design_test_console.h"
#include "vorlane/report_printer.h"
#include "vorlane/test_print_service.h"
#include "vorlane/traffic_screens.h"

namespace vorlane {
namespace {

namespace fs = std::filesystem;

using common::ReadText;
using common::WriteText;
using toolkit::RecordingConsole;

// The key string handed to Press wherever a script leaves a menu or question.
const std::string Esc(1, toolkit::KeyEsc);

// Group 1 as the run writes it, zones at columns 1, 15 and 29 (by hand).
std::string GroupOne(const std::string& factor, int crackingMode) {
  // Each of the first two zones is 14 columns wide: a blank, the value, then padding. With "2.5"
  // that is 1 + 3 + 10, and " 0" with 12 blanks fills the second. The mode, a blank and the line
  // end bring the group to 33 characters. `factor` may have at most 13 characters, since the
  // unsigned subtraction would wrap for a longer one.
  return " " + factor + std::string(13 - factor.size(), ' ') + " 0" + std::string(12, ' ') + " " +
         std::to_string(crackingMode) + " \r\n";
}

// Stand-ins for the children: each command is recorded with the "ZOLT$" it found; "zolt"
// and "multrex" give `status` and, when `writesResults`, a new "ZOLT.OUT"; "copy" is the
// real one.
struct FakeChildren {
  // Any value but 0 makes ShowPerformAnalysis report that no results were written, even when
  // `writesResults` left a new "ZOLT.OUT".
  int status = 0;
  bool writesResults = true;
  std::vector<std::string> commands;
  // Filled for every command but "copy", so an entry has the same index as its command as long as
  // no "copy" was run before it.
  std::vector<std::string> inputs;
  float factor = 2.5f;  // what the equivalency factor screen returns
  int factorScreens = 0;
  std::string results;  // what "ZOLT.OUT" holds; by default a line naming the command

  // The returned functions hold `this`, so the FakeChildren must stay alive and in place while
  // they can still be called; the counters and lists are read from it afterwards.
  AnalysisActions Actions() {
    AnalysisActions actions;
    actions.EquivalencyFactor = [this](toolkit::Console&, VorlaneState&) {
      ++factorScreens;
      return factor;
    };
    actions.RunCommand = [this](toolkit::Console& console, toolkit::ScreenSlots& slots,
                                const std::string& command) {
      commands.push_back(command);
      // A "copy" returns before the input is recorded and before "ZOLT.OUT" is touched, so it
      // counts in `commands` alone.
      if (command.rfind("copy ", 0) == 0) {
        return toolkit::RunCommand(console, slots, command, "");
      }
      // Read at the moment the child would start, so an input file written late or only in part
      // shows up as a wrong text here.
      inputs.push_back(ReadText(EngineInputFileName));
      if (writesResults) {
        // Written under another name and renamed, as the engine does.
        WriteText("new.out", results.empty() ? "results of " + command + "\r\n" : results);
        // The rename puts another file under the results name. The stamp comparison in
        // ShowPerformAnalysis therefore sees a replacement even when a test's next case writes the
        // very same text.
        fs::rename("new.out", EngineResultsFileName);
      }
      return status;
    };
    return actions;
  }
};

class AnalysisRunTest : public ::testing::Test {
 protected:
  // The tests use bare file names such as "ZOLT.OUT". A fatal failure here keeps the test body
  // from running, and so from writing these files outside the scratch folder.
  void SetUp() override { ASSERT_TRUE(scratch_.Ready()); }

  // Declared first, so it is destroyed after the other members of the fixture.
  ScratchDir scratch_;
  VorlaneState state_ = DesignState();
  RecordingConsole console_;
  FakeChildren children_;
};

TEST_F(AnalysisRunTest, EsalTrafficWritesGroupOneAndTheDesignAsADesignFileHoldsIt) {
  struct Case {
    const char* name;
    // The letters are the ones marked with a backslash in the menu texts: "t" takes "\Transverse
    // Cracking", then "f" takes "\Fixed data set" and "o" takes "\One data over range".
    // Longitudinal cracking has no second menu, so "l" stands alone.
    const char* keys;  // the cracking mode, then the output choice
    int crackingMode;
    const char* command;
  };
  const Case cases[] = {
      {"longitudinal", "l", 1, "zolt"},
      {"transverse, fixed data set", "tf", 2, "zolt"},
      {"transverse, over a range", "to", 2, "multrex"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeChildren children;
    RecordingConsole console;
    console.Type(c.keys);
    // The default results text has no table of ESALs, so no faulting caution comes first to take
    // this key. Esc declines the copy, yet the call returns true because a child was started.
    console.Press(Esc);  // at "Save Output? "
    EXPECT_TRUE(ShowPerformAnalysis(console, state_, children.Actions()));
    EXPECT_EQ(0, console.Overruns());
    ASSERT_EQ(std::vector<std::string>{c.command}, children.commands);
    EXPECT_EQ(GroupOne("1", c.crackingMode) + models::DesignFileText(state_.Design.Values),
              children.inputs[0])
        << "ZOLT$ is complete before the child starts";
    // ESAL traffic sets the factor to 1 without calling the factor screen, which would have given
    // 2.5.
    EXPECT_EQ(1.0f, state_.EquivalencyFactor);
    EXPECT_EQ(0, children.factorScreens);
  }
}

TEST_F(AnalysisRunTest, TheCrackingModeDecidesWhetherTheOutputMenuShows) {
  struct Case {
    const char* name;
    const char* keys;
    bool outputMenu;
  };
  const Case cases[] = {
      {"longitudinal runs zolt at once", "l", false},
      {"transverse always asks", "tf", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingConsole console;
    console.Type(c.keys);
    console.Press(Esc);
    ShowPerformAnalysis(console, state_, children_.Actions());
    // FirstScreenWith gives the number of screens when the text is on none of them, so "less than
    // the size" means the text was shown.
    const bool shown = console.FirstScreenWith("Fixed data set") < console.Screens.size();
    EXPECT_EQ(c.outputMenu, shown);
    if (shown) {
      // Row 19 holds the menu's second entry, so the colours are taken from a screen where that
      // entry is known to stand.
      const size_t n = console.FirstScreenWith("One data over range");
      EXPECT_EQ(15, console.CellOn(n, 19, 20).fg) << "white on blue";
      EXPECT_EQ(1, console.CellOn(n, 19, 20).bg);
    }
  }
}

TEST_F(AnalysisRunTest, EscAtTheOutputMenuGoesBackToTheCrackingModeMenu) {
  console_.Type("t");
  console_.Press(Esc);  // the output menu
  console_.Press(Esc);  // the cracking-mode menu again
  // False because no child was started, which tells the design menu to go on rather than end.
  EXPECT_FALSE(ShowPerformAnalysis(console_, state_, children_.Actions()));
  EXPECT_EQ(0, console_.Overruns());
  EXPECT_TRUE(children_.commands.empty());
  // The input is written before the output menu opens, and leaving that menu does not take it away
  // again.
  EXPECT_TRUE(fs::exists(EngineInputFileName)) << "the written ZOLT$ stays";
  // One screen is kept for each key read: 0 is the cracking-mode menu, 1 the output menu and 2 the
  // cracking-mode menu after the first Esc. The checks on screen 2 below rest on this count.
  EXPECT_EQ(3u, console_.Screens.size());
  EXPECT_NE(std::string::npos, console_.RowAt(2, 15).find("Longitudinal Cracking"));
  EXPECT_EQ(std::string::npos, console_.RowAt(2, 19).find("One data over range"))
      << "the output menu was cleared";
  EXPECT_EQ(2.0f, state_.CrackingMode) << "the menu reopens on the last choice";
}

// Esc in the equivalency factor screen: its clear leaves the cracking-mode menu's left part
// standing, which is put back as it was before the menu, cell for cell.
TEST_F(AnalysisRunTest, NothingOfTheCrackingModeMenuStaysAfterEscInTheFactorScreen) {
  // These two values together select the factor screen as the source of the factor; with other
  // traffic the screen would not open.
  state_.Design.Values.TrafficMode = 1;
  state_.Design.Values.SpectraGivenAs = 1;
  console_.SetColour(2, 3);
  // Each row gets its own letter, "a" on row 1 to "x" on row 24, in colours 2 on 3. A cell put
  // back from the wrong row, or in the wrong colours, then differs from the one saved.
  for (int row = 1; row <= 24; ++row) {
    console_.Locate(row, 1);
    console_.Print(std::string(80, static_cast<char>('a' + row - 1)));
  }
  RecordingConsole::Cells before;
  for (int r = 1; r <= toolkit::ScreenRows; ++r) {
    for (int c = 1; c <= toolkit::ScreenColumns; ++c) {
      // The console counts rows and columns from 1, the cell array from 0.
      before[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)] = console_.CellAt(r, c);
    }
  }
  AnalysisActions actions = children_.Actions();
  actions.EquivalencyFactor = [](toolkit::Console& console, VorlaneState& state) {
    return AxleLoadEquivalencyFactor(console, state);
  };
  console_.Type("t");
  console_.Press(Esc);  // the factor screen's menu
  EXPECT_FALSE(ShowPerformAnalysis(console_, state_, actions));
  EXPECT_EQ(0, console_.Overruns());
  // Makes sure that the factor screen did open; without it the cell checks below could pass for a
  // run that never got that far.
  ASSERT_LT(console_.FirstScreenWith("Axle Load Equivalency Factors"), console_.Screens.size());
  for (int r = 14; r <= 24; ++r) {
    for (int c = 1; c <= toolkit::ScreenColumns; ++c) {
      // Columns 20 to 60 are the area the factor screen clears, and the run must not draw the old
      // cells there again. The menu begins at column 13, so its columns 13 to 19 are the strip
      // that has to be restored.
      if (c >= 20 && c <= 60) {
        EXPECT_EQ(' ', console_.CellAt(r, c).ch) << "the factor screen's clear stays";
      } else {
        EXPECT_EQ(before[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)],
                  console_.CellAt(r, c))
            << "row " << r << ", column " << c;
      }
    }
  }
}

TEST_F(AnalysisRunTest, TheFactorComesFromTheScreenOrTheRunBefore) {
  models::EngineInput& values = state_.Design.Values;
  values.TrafficMode = 1;
  struct Case {
    const char* name;
    int32_t spectraGivenAs;
    float screenFactor;
    bool runs;
    // Null where the run is cancelled, since those cases leave the loop before it is used.
    const char* written;  // the factor in ZOLT$
    int screens;
  };
  const Case cases[] = {
      {"percentages: the screen's factor", 1, 2.5f, true, "2.5", 1},
      {"percentages, screen cancelled: nothing written", 1, 0.0f, false, nullptr, 1},
      {"repetitions: the factor of the run before", 0, 9.0f, true, ".75", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removed for each case, so that finding the file afterwards proves this case wrote it.
    fs::remove(EngineInputFileName);
    values.SpectraGivenAs = c.spectraGivenAs;
    // Stands for the factor of an earlier run. The repetitions case must write it as ".75" and
    // ignore the 9 the screen would give, and the cancelled case must leave it unchanged.
    state_.EquivalencyFactor = 0.75f;
    FakeChildren children;
    children.factor = c.screenFactor;
    RecordingConsole console;
    console.Type("l");
    console.Press(Esc);
    EXPECT_EQ(c.runs, ShowPerformAnalysis(console, state_, children.Actions()));
    EXPECT_EQ(c.screens, children.factorScreens);
    if (!c.runs) {
      EXPECT_FALSE(fs::exists(EngineInputFileName));
      EXPECT_TRUE(children.commands.empty());
      EXPECT_EQ(0.75f, state_.EquivalencyFactor);
      continue;
    }
    ASSERT_EQ(1u, children.inputs.size());
    // The first 33 characters are group 1 with its line end (14 + 14 + 5); the design follows
    // them.
    EXPECT_EQ(GroupOne(c.written, 1), children.inputs[0].substr(0, 33));
  }
}

TEST_F(AnalysisRunTest, TheProgramsFactorIsTheEquivalencyFactorScreens) {
  state_.Design.Values.TrafficMode = 1;
  RecordingConsole console;
  console.Type("\r");  // "Use \Default Values      "
  // The start-up spectra with the default factors.
  EXPECT_NEAR(0.7531f, VorlaneAnalysisActions().EquivalencyFactor(console, state_), 5e-5f);
  EXPECT_EQ(0, console.Overruns());
  EXPECT_NE(console.Screens.size(), console.FirstScreenWith("Axle Load Equivalency Factors"));
}

TEST_F(AnalysisRunTest, SaveOutputCopiesOnlyOnYes) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;  // after "tf"
    bool copied;
  };
  // The name field has 12 cells and opens with "REPORTS.PRN" in it. Twelve blanks empty it, and
  // the shorter names are padded to 12 so that no end of the offered name stays behind them.
  const std::string blanks(12, ' ');
  const Case cases[] = {
      {"Esc", {Esc}, false},
      {"n turns it to No", {"n", "\r"}, false},
      {"Yes, Esc at the name", {"\r", Esc}, false},
      {"Yes and a name", {"\r", "mine.prn" + std::string(4, ' '), "\r"}, true},
      {"an empty name asks again", {"\r", blanks, "\r", "mine.prn    ", "\r"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove("mine.prn");
    fs::remove("REPORTS.PRN");
    // An accepted name is kept in the state, so without this the next case would be offered
    // "mine.prn".
    state_.Design.OutputFileName = "REPORTS.PRN";
    FakeChildren children;
    RecordingConsole console;
    console.Type("tf");
    for (const std::string& key : c.keys) {
      console.Type(key);
    }
    EXPECT_TRUE(ShowPerformAnalysis(console, state_, children.Actions()));
    EXPECT_EQ(0, console.Overruns());
    const size_t asked = console.FirstScreenWith("Save Output? ");
    ASSERT_LT(asked, console.Screens.size());
    // The question takes 13 columns from column 23, that is 23 to 35, which puts the answer at
    // column 36.
    EXPECT_EQ("Save Output? ", console.TextAt(asked, 23, 23, 13));
    EXPECT_EQ("Yes", console.TextAt(asked, 23, 36, 3));
    EXPECT_EQ(1u, children.commands.size()) << "the copy starts no program";
    EXPECT_EQ(c.copied, fs::exists("mine.prn"));
    // The offered name is only a proposal: neither Esc nor another name may leave a file under it.
    EXPECT_FALSE(fs::exists("REPORTS.PRN"));
    if (c.copied) {
      EXPECT_EQ(ReadText(EngineResultsFileName), ReadText("mine.prn"));
      EXPECT_EQ("mine.prn", state_.Design.OutputFileName);
    }
  }
}

// The faulting model's caution after a fixed data set run whose traffic passes 20 million
// ESALs, before the results are offered; the rows under it come back after its key.
TEST_F(AnalysisRunTest, TheFaultingCautionFollowsADesignRunPastTwentyMillionEsals) {
  // Builds a results table of two years in which year 1 stays at .63 and `esal` fills the
  // cumulative ESAL column of year 2, in millions. The largest value, which decides on the
  // caution, is thus the one under test.
  const auto resultsWith = [](const char* esal) {
    return " TITLE\r\n\r\n \"    Year\"\"  (E+06)\"\" Damage \"\"  Cracking(%)\"\" "
           "(in/jt)\"\"(No./mile)"
           "\r\n\r\n        1       .63    .31E+00       4.8          .05         1          4.2"
           "\r\n        2" +
           std::string(esal) + "    .64E+00       8.5          .06         1          4.1\r\n\r\n";
  };
  struct Case {
    const char* name;
    const char* keys;
    const char* esal;  // year 2's cumulative ESALs, 10 columns
    bool caution;
  };
  // The limit itself is still inside the reliable range, so 20.00 gives no caution and 25.10 does.
  // The same 25.10 stays without one in a range run and a longitudinal run, because the results
  // are checked only after a transverse run of "zolt".
  const Case cases[] = {
      {"transverse past 20 million", "tf", "     25.10", true},
      {"transverse at 20 million", "tf", "     20.00", false},
      {"a range run", "to", "     25.10", false},
      {"longitudinal", "l", "     25.10", false},
  };
  const std::string caution = "Faulting analysis beyond 20 million ESAL's may be unreliable";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeChildren children;
    children.results = resultsWith(c.esal);
    RecordingConsole console;
    console.Type(c.keys);
    // The extra key is typed only where the caution waits for one; elsewhere "Save Output? " would
    // read it.
    if (c.caution) {
      console.Type("x");  // the caution's key
    }
    console.Press(Esc);  // at "Save Output? "
    EXPECT_TRUE(ShowPerformAnalysis(console, state_, children.Actions()));
    EXPECT_EQ(0u, console.KeysLeft());
    const size_t shown = console.FirstScreenWith(caution);
    const size_t asked = console.FirstScreenWith("Save Output? ");
    ASSERT_LT(asked, console.Screens.size());
    EXPECT_EQ(c.caution, shown < console.Screens.size());
    if (c.caution) {
      // The caution has to come before the question, so that the user knows of it when deciding
      // whether to save.
      EXPECT_LT(shown, asked);
      EXPECT_NE(std::string::npos, console.RowAt(shown, 23).find(caution));
      EXPECT_EQ(14, console.CellOn(shown, 23, 10).fg);
      EXPECT_EQ(std::string::npos, console.RowAt(asked, 23).find(caution))
          << "the row is as before once the key was pressed";
    }
  }
}

// The copy is this run's ZOLT.OUT under the name as typed; a name that cannot be written is
// asked for again.
TEST_F(AnalysisRunTest, SaveOutputCopiesThisRunsResultsUnderTheWholeName) {
  fs::create_directory("folder");
  fs::create_directory("outside");
  // The link's target does not exist. Writing through the link would create "planted.prn" in
  // "outside", which is why that folder must still be empty after each case.
  fs::create_symlink("outside/planted.prn", "dangling.prn");
  WriteText("kept.prn", "kept");
  chmod("kept.prn", 0444);
  // A plain open of a pipe for writing waits until something reads from it, so the name has to be
  // refused before such an open or the test would hang.
  ASSERT_EQ(0, mkfifo("pipe.prn", 0644));
  struct Case {
    const char* name;
    std::vector<std::string> names;  // typed at "File Name : " in turn
    const char* message;             // shown before the name is asked again
    const char* saved;
  };
  const Case cases[] = {
      {"an old lower-case zolt.out beside it", {"saved.prn"}, nullptr, "saved.prn"},
      {"a name with a blank", {"my run.prn"}, nullptr, "my run.prn"},
      {"a folder, then a name",
       {"folder", "saved.prn"},
       "Cannot write folder (a folder has that name)",
       "saved.prn"},
      {"a dangling link, then a name",
       {"dangling.prn", "saved.prn"},
       "Cannot write dangling.prn (it is a link to a file that does not exist)",
       "saved.prn"},
      {"a read-only file, then a name",
       {"kept.prn", "saved.prn"},
       "Cannot write kept.prn (the file is read-only)",
       "saved.prn"},
      {"a pipe, then a name",
       {"pipe.prn", "saved.prn"},
       "Cannot write pipe.prn (a pipe, not a regular file)",
       "saved.prn"},
      {"a bad name, then a name", {"a*b", "saved.prn"}, "Bad File Name", "saved.prn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove("saved.prn");
    fs::remove("my run.prn");
    state_.Design.OutputFileName = "REPORTS.PRN";
    // Written anew for each case with a text of its own, so a copy taken from this file instead of
    // "ZOLT.OUT" would be noticed.
    WriteText("zolt.out", "results of a run long ago\r\n");
    FakeChildren children;
    RecordingConsole console;
    console.Type("tf");
    console.Type("\r");  // Save Output? Yes
    for (const std::string& name : c.names) {
      // Pads to the field's 12 cells: "my run.prn" gets 2 blanks, "folder" 6. The std::min keeps
      // the unsigned difference from wrapping for a name of more than 12 characters.
      console.Type(name + std::string(12 - std::min<size_t>(name.size(), 12), ' ') + "\r");
      // Every name but the last is refused with a message that takes one key. Comparing addresses
      // tells the last entry by its place in the list, not by its text.
      if (&name != &c.names.back()) {
        console.Type(" ");  // the message's key
      }
    }
    EXPECT_TRUE(ShowPerformAnalysis(console, state_, children.Actions()));
    EXPECT_EQ(0, console.Overruns());
    EXPECT_EQ(0u, console.KeysLeft());
    EXPECT_EQ("results of zolt\r\n", ReadText(c.saved)) << "this run's results";
    EXPECT_EQ(c.saved, state_.Design.OutputFileName);
    if (c.message != nullptr) {
      EXPECT_LT(console.FirstScreenWith(c.message), console.Screens.size());
    }
    EXPECT_TRUE(fs::is_empty("outside"));
    // A refused copy leaves its reason in the state; it has to be reset before the name is asked
    // again, or a later screen would find an old error.
    EXPECT_EQ(FileError::None, state_.FileErrorCode);
  }
  // The refused targets must come through untouched: the read-only file with its text, the pipe
  // still a pipe.
  EXPECT_EQ("kept", ReadText("kept.prn"));
  EXPECT_TRUE(fs::is_fifo("pipe.prn"));
}

// Results that cannot be read end the item: there is nothing to save under another name.
TEST_F(AnalysisRunTest, SaveOutputEndsWhenTheResultsCannotBeRead) {
  // The factor action stays empty, which does no harm here because the design's ESAL traffic does
  // not ask for it.
  AnalysisActions actions;
  // Status 0 and a file that was not there before pass both checks for new results, so the run
  // gets as far as opening them, and the open is what fails.
  actions.RunCommand = [](toolkit::Console&, toolkit::ScreenSlots&, const std::string&) {
    // The run leaves a pipe under the results file's name.
    return mkfifo(EngineResultsFileName, 0644) == 0 ? 0 : 1;
  };
  console_.Type("tf");
  console_.Type("\r");  // Save Output? Yes
  // The failed open is reported only after a file name has been entered, so the script has to give
  // one first.
  console_.Type("saved.prn   \r");
  console_.Type(" ");  // the message's key
  EXPECT_TRUE(ShowPerformAnalysis(console_, state_, actions));
  EXPECT_EQ(0, console_.Overruns());
  EXPECT_EQ(0u, console_.KeysLeft()) << "not asked again";
  EXPECT_LT(console_.FirstScreenWith("Cannot read ZOLT.OUT (a pipe, not a regular file)"),
            console_.Screens.size());
  EXPECT_FALSE(fs::exists("saved.prn"));
  EXPECT_EQ(FileError::None, state_.FileErrorCode);
}

// A run that wrote no results never offers an older ZOLT.OUT for saving.
TEST_F(AnalysisRunTest, NoSaveOutputWhenTheRunWroteNoResults) {
  struct Case {
    const char* name;
    const char* keys;
    int status;
    bool writesResults;
    const char* line;
  };
  // The status is checked before the file: a child that failed is not believed even when it wrote
  // a new "ZOLT.OUT", and the line names the status. Only a child that ended with 0 is reported as
  // having left the file as it was.
  const Case cases[] = {
      {"engine refused its input", "tf", 1, false,
       "No results were written: zolt ended with status 1"},
      {"engine not found", "l", toolkit::NotFoundStatus, false,
       "No results were written: zolt ended with status 127"},
      {"a failing run that wrote anyway", "l", 1, true,
       "No results were written: zolt ended with status 1"},
      {"ended well, old results left", "to", 0, false,
       "No results were written: multrex left ZOLT.OUT as it was"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Gives each case an older file that could be offered by mistake.
    WriteText(EngineResultsFileName, "older results\r\n");
    FakeChildren children;
    children.status = c.status;
    children.writesResults = c.writesResults;
    RecordingConsole console;
    console.Type(c.keys);
    // One key is enough on both paths: "zolt" waits below its lines on the plain screen, "multrex"
    // in a message over the screen.
    console.Type(" ");  // the key after the message
    // True although there are no results, because a child was started.
    EXPECT_TRUE(ShowPerformAnalysis(console, state_, children.Actions()));
    EXPECT_EQ(0, console.Overruns());
    EXPECT_EQ(0u, console.KeysLeft());
    EXPECT_EQ(1u, children.commands.size()) << "no copy";
    EXPECT_EQ(console.Screens.size(), console.FirstScreenWith("Save Output?"));
    EXPECT_LT(console.FirstScreenWith(c.line), console.Screens.size());
  }
}

// The real engine beside the test program, on the start-up design and on one it refuses.
TEST_F(AnalysisRunTest, TheEngineRunsOnThePlainScreenAndItsRowsStay) {
  AnalysisActions actions = children_.Actions();
  actions.RunCommand = [](toolkit::Console& console, toolkit::ScreenSlots& slots,
                          const std::string& command) {
    return toolkit::RunCommand(console, slots, command, VORLANE_BIN);
  };
  console_.Type("tf");
  console_.Type(" ");  // the start-up design passes 20 million ESALs: the faulting caution
  console_.Type("\r");
  console_.Type("run1.prn    \r");
  EXPECT_TRUE(ShowPerformAnalysis(console_, state_, actions));
  const size_t asked = console_.FirstScreenWith("Save Output? ");
  ASSERT_LT(asked, console_.Screens.size());
  // The run clears the screen in 7 on 0 before the engine starts, and the question is then asked
  // over the engine's lines without clearing them.
  EXPECT_EQ(7, console_.CellOn(asked, 1, 1).fg) << "grey on black";
  EXPECT_EQ(0, console_.CellOn(asked, 1, 1).bg);
  EXPECT_NE(std::string::npos, console_.RowAt(asked, 1).find("ESAL"));
  EXPECT_EQ("       1       .82", console_.RowAt(asked, 4).substr(0, 18))
      << "the engine's rows stay on the screen";
  EXPECT_FALSE(ReadText(EngineResultsFileName).empty());
  EXPECT_EQ(ReadText(EngineResultsFileName), ReadText("run1.prn"));

  // A design life of 0 is refused by the engine: its message stays and nothing is asked.
  state_.Design.Values.DesignLife = 0.0f;
  // Kept to show that the refused run below leaves the earlier results file as it was.
  const std::string results = ReadText(EngineResultsFileName);
  RecordingConsole console;
  // The blank is the key that ends the wait after the "No results were written" line.
  console.Type("tf ");
  EXPECT_TRUE(ShowPerformAnalysis(console, state_, actions));
  EXPECT_EQ(0, console.Overruns());
  const size_t last = console.Screens.size() - 1;
  // The engine's own message takes row 1 and the run's line starts on the row below it, not behind
  // it.
  EXPECT_NE(std::string::npos, console.RowAt(last, 1).find("ZOLT$"));
  EXPECT_EQ("No results were written: zolt ended with status 1", console.TrimmedRowAt(last, 2));
  EXPECT_EQ(results, ReadText(EngineResultsFileName));
}

TEST_F(AnalysisRunTest, TheDesignMenuRunsTheItemAndEndsAfterAChild) {
  // Esc at the cracking-mode menu shows the design menu again.
  console_.Type("a");
  // The first Esc leaves the cracking-mode menu, which returns false and so brings the design menu
  // back; the second leaves the design menu.
  console_.Press(Esc);
  console_.Press(Esc);
  ShowDesignMenu(console_, state_);
  EXPECT_EQ(0, console_.Overruns());
  EXPECT_NE(toolkit::DisplayOnlyKey, state_.Slots.LastKey);
  // Screen 2 is the design menu after its return: 0 was its first showing and 1 the cracking-mode
  // menu.
  EXPECT_EQ(std::string::npos, console_.RowAt(2, 15).find("Longitudinal"))
      << "the cracking-mode menu was cleared";
}

TEST_F(AnalysisRunTest, TheDesignMenuShowsItselfAgainAfterGraphsLeftWithEsc) {
  console_.Type("s");
  console_.Press(Esc);  // the output choice of the graphs
  console_.Press(Esc);  // the design menu
  ShowDesignMenu(console_, state_);
  EXPECT_EQ(0, console_.Overruns());
  EXPECT_EQ(0u, console_.KeysLeft());
  EXPECT_NE(toolkit::DisplayOnlyKey, state_.Slots.LastKey);
}

// Every print test names a print service that is not there, and no printer.
class PrintReportTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(scratch_.Ready()); }

  // Keys for the 11-cell file name field.
  static std::string Name(const std::string& name) {
    // A name of 11 or more characters gets no blanks, so the subtraction cannot wrap. An empty
    // name becomes 11 blanks, which the screen treats as empty.
    return name + std::string(name.size() < 11 ? 11 - name.size() : 0, ' ') + "\r";
  }

  ScratchDir scratch_;
  // The socket path lies in the scratch folder and is never created. It is built from `scratch_`,
  // which therefore has to be declared before this member.
  TestPrintService service_{(scratch_.Path() / "no-service.sock").string()};
  VorlaneState state_ = DesignState();
  RecordingConsole console_;
};

TEST_F(PrintReportTest, WithNoPrintServiceTheItemsGoToTheFileLineByLine) {
  // The file is in lower case while "ZOLT.OUT" is typed: the report's name is matched without
  // regard to case, unlike the results of an analysis run, which are opened by their exact name.
  WriteText("zolt.out",
            "\"     Year    Cracking\"\r\n"
            "   1,  2.5,\"  x, y\"\r\n"
            "\r\n"
            "last line without an end");
  WriteText(PrinterFileName, "an older printout");
  console_.Type(Name("ZOLT.OUT"));
  console_.Type(" ");
  ShowPrintReport(console_, state_);
  EXPECT_EQ(0, console_.Overruns());
  // Commas outside quotes divide a line into items, so the second line gives three: "1" and "2.5"
  // lose their leading blanks, while the quoted "  x, y" keeps its blanks and its comma. An empty
  // line still prints one line, and the last line gets the end it lacked.
  const std::string printout =
      "     Year    Cracking\r\n"
      "1\r\n"
      "2.5\r\n"
      "  x, y\r\n"
      "\r\n"
      "last line without an end\r\n";
  // Added to the earlier printout after a form feed.
  EXPECT_EQ("an older printout\f" + printout, ReadText(PrinterFileName));
  EXPECT_LT(console_.FirstScreenWith("No printer: added to LPT1.PRN in this folder"),
            console_.Screens.size());
  // A second printout stands after both.
  RecordingConsole again;
  again.Type(Name("ZOLT.OUT"));
  again.Type(" ");
  ShowPrintReport(again, state_);
  // Each printout is set off from the one before it by a single form feed, with none at the end of
  // the file.
  EXPECT_EQ("an older printout\f" + printout + "\f" + printout, ReadText(PrinterFileName));
}

TEST_F(PrintReportTest, TheFirstPrintoutStartsTheFileWithoutAFormFeed) {
  WriteText("zolt.out", "one line\r\n");
  console_.Type(Name("ZOLT.OUT"));
  console_.Type(" ");
  ShowPrintReport(console_, state_);
  EXPECT_EQ("one line\r\n", ReadText(PrinterFileName));
}

TEST_F(PrintReportTest, AFileOfAnySizeIsPrinted) {
  // Past the bound of a whole-file read, so only a line-by-line reading prints it.
  std::string text;
  // 102 bytes in the file: two quotes, 98 signs and the line end. Without the quotes it prints as
  // 100 bytes, the figure used in the check at the end.
  const std::string line = "\"" + std::string(98, '=') + "\"\r\n";
  // The loop goes on at exactly the bound, so the finished text is larger than it by at least one
  // byte.
  while (text.size() <= static_cast<size_t>(common::MaxWholeFileBytes)) {
    text += line;
  }
  WriteText("big.prn", text);
  console_.Type(Name("big.prn"));
  console_.Type(" ");
  ShowPrintReport(console_, state_);
  const std::string printed = ReadText(PrinterFileName);
  // The number of lines times 100. The printer file is new, so no form feed adds to the size.
  EXPECT_EQ(text.size() / line.size() * 100, printed.size());
}

TEST_F(PrintReportTest, AFileThatCannotBeReadIsAskedForAgain) {
  struct Case {
    const char* name;
    std::string keys;
    const char* message;
  };
  fs::create_directory("folder");
  const Case cases[] = {
      {"missing", Name("nothing.prn"), "File Not Found"},
      {"bad name", Name("a*b"), "Bad File Name"},
      {"a folder", Name("folder"), "Cannot read folder (a folder has that name)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingConsole console;
    console.Type(c.keys);
    console.Type(" ");       // the message's key
    console.Type(Name(""));  // an empty name asks again
    console.Press(Esc);
    ShowPrintReport(console, state_);
    EXPECT_EQ(0, console.Overruns());
    EXPECT_LT(console.FirstScreenWith(c.message), console.Screens.size());
    // The field is asked for at column 40, row 13, and its frame moves the text to column 43, row
    // 14. The last screen showing it means the empty name was not taken for an answer.
    EXPECT_EQ("Input File Name : ", console.TextAt(console.Screens.size() - 1, 14, 43, 18))
        << "asked again";
    EXPECT_EQ(FileError::None, state_.FileErrorCode);
    EXPECT_FALSE(fs::exists(PrinterFileName));
  }
}

TEST_F(PrintReportTest, APrinterFileThatCannotBeWrittenPrintsNothing) {
  WriteText("report.prn", "a\r\n");
  fs::create_directory("outside");
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*plant)();
    const char* message;
  };
  const Case cases[] = {
      {"a folder", [] { fs::create_directory(PrinterFileName); },
       "Cannot write LPT1.PRN: a folder has that name"},
      {"a dangling link", [] { fs::create_symlink("outside/planted.prn", PrinterFileName); },
       "Cannot write LPT1.PRN: it is a link to a file that does not exist"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Takes away what the case before planted: an empty folder, or a link itself without following
    // it.
    fs::remove(PrinterFileName);
    c.plant();
    RecordingConsole console;
    console.Type(Name("report.prn"));
    console.Type(" ");
    ShowPrintReport(console, state_);
    EXPECT_EQ(0, console.Overruns());
    EXPECT_LT(console.FirstScreenWith(c.message), console.Screens.size());
    EXPECT_TRUE(fs::is_empty("outside"));
    // This check follows links, so it would also be true if the printout had been written through
    // the dangling link.
    EXPECT_FALSE(fs::is_regular_file(PrinterFileName));
  }
}

}  // namespace
}  // namespace vorlane
