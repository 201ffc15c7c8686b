#include "vorlane/graphs_screens.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "common/test_files.h"
#include "toolkit/bitmap_font.h"
#include "toolkit/recording_console.h"
#include "toolkit/terminal_picture.h"
#include "vorlane/design_test_console.h"
#include "vorlane/graph_printer.h"
#include "vorlane/test_print_service.h"

namespace vorlane {
namespace {

namespace fs = std::filesystem;

// A range report of the graphs' own test files.
std::string TestFile(const std::string& name) {
  return common::ReadText(std::string(VORLANE_SOURCE) + "/graphs/testdata/" + name);
}

// One of the engine's results files, read from the engine's own golden files.
std::string EngineResultsFile(const std::string& name) {
  return common::ReadText(std::string(VORLANE_SOURCE) + "/engine/testdata/" + name);
}

graphs::AgeResults Age(const std::string& name) {
  graphs::AgeResults r;
  std::string error;
  EXPECT_TRUE(graphs::ReadAgeResults(EngineResultsFile(name), name, &r, &error)) << error;
  return r;
}

graphs::RangeResults RangeFile(const std::string& name) {
  graphs::RangeResults r;
  std::string error;
  EXPECT_TRUE(graphs::ReadRangeResults(TestFile(name), name, &r, &error)) << error;
  return r;
}

bool HasText(const toolkit::Canvas& canvas, int row, int column, int colour,
             const std::string& codes) {
  // The canvas keeps its texts as records beside the pixels, so a label can be checked without a
  // font. Position, colour and wording must all match exactly.
  for (const toolkit::CanvasText& t : canvas.Texts()) {
    if (t.row == row && t.column == column && t.colour == colour && t.codes == codes) {
      return true;
    }
  }
  return false;
}

TEST(RangePlotCanvas, AxesTicksAndCurveWhereTheFormulaPutsThem) {
  const toolkit::Canvas canvas = RangePlotCanvas(RangeFile("range_thickness.prn"));
  EXPECT_EQ(480, canvas.Height());
  // The axes in colour 7, from (50, 400) to (550, 400) and up to (50, 100).
  for (int x : {50, 60, 551 - 1}) {
    EXPECT_EQ(7, canvas.PixelAt(x, 400)) << x;
  }
  EXPECT_EQ(0, canvas.PixelAt(551, 400));
  // The y axis ends at 100, where the first dot of the top grid line lies over it.
  EXPECT_EQ(7, canvas.PixelAt(50, 102));
  EXPECT_NE(0, canvas.PixelAt(50, 100));
  EXPECT_EQ(0, canvas.PixelAt(50, 99));
  // The decade ticks, 5 pixels up from the axis.
  for (int x : {175, 300, 425, 550}) {
    // A decade is 125 pixels wide: 1E+05 lies at 175, 1E+06 at 300 and 1E+08 at 550. Pixel row 396
    // is inside the 5-pixel tick and row 394 just above it.
    EXPECT_EQ(7, canvas.PixelAt(x, 396)) << x;
    EXPECT_EQ(0, canvas.PixelAt(x, 394)) << x;
  }
  // The points: 0.1, 1 and 10 million ESALs at 175, 300 and 425; 8, 9 and 10 inches at 400,
  // 250 and 100. The line leaves the first point in green, the last circle is drawn last.
  EXPECT_EQ(2, canvas.PixelAt(175, 400));
  // The middle of the line from (175, 400) to (300, 250) is (237.5, 325), between two pixel
  // columns, so the nearest pixel on either side will do.
  EXPECT_TRUE(canvas.PixelAt(237, 326) == 2 || canvas.PixelAt(238, 325) == 2);
  EXPECT_NE(0, canvas.PixelAt(425, 100));
  // Three pixels right of the last point is outside its circle, and also between the grid dots,
  // which lie on multiples of 5.
  EXPECT_EQ(0, canvas.PixelAt(428, 100));
  // The dotted grid at 9 and 10 inches, in colour 11 every 5 pixels.
  EXPECT_EQ(11, canvas.PixelAt(100, 250));
  EXPECT_EQ(0, canvas.PixelAt(102, 250));
  // The labels in their cells.
  EXPECT_TRUE(HasText(canvas, 27, 20, 11, "1E+05"));
  EXPECT_TRUE(HasText(canvas, 27, 36, 11, "1E+06"));
  EXPECT_TRUE(HasText(canvas, 27, 52, 11, "1E+07"));
  EXPECT_TRUE(HasText(canvas, 27, 67, 11, "1E+08"));
  EXPECT_TRUE(HasText(canvas, 28, 35, 11, "ESALS"));
  EXPECT_TRUE(HasText(canvas, 6, 5, 14, "Slab Thickness"));
  EXPECT_TRUE(HasText(canvas, 26, 1, 14, " 8"));
  EXPECT_TRUE(HasText(canvas, 16, 1, 14, " 9"));
  EXPECT_TRUE(HasText(canvas, 7, 1, 14, " 10"));
  EXPECT_TRUE(HasText(canvas, 5, 10, 12, "20% Slab Cracking"));
}

TEST(RangePlotCanvas, LabelGlyphsLieInTheirCells) {
  toolkit::BitmapFont font;
  std::string error;
  // The console fonts belong to the machine, so the test is skipped where they cannot be loaded.
  if (!toolkit::LoadCellFont(16, toolkit::ConsoleFontFolder, &font, &error)) {
    GTEST_SKIP() << error;
  }
  const toolkit::Canvas canvas = RangePlotCanvas(RangeFile("range_thickness.prn"));
  const std::vector<uint8_t> pixels = canvas.ComposedPixels(&font);
  // "1E+05" from row 27, column 20: its "E" in column 21.
  const int left = 20 * 8, top = 26 * 16;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      // Pixels the glyph leaves unset must be 0, so this also shows that nothing else is drawn in
      // the cell.
      EXPECT_EQ(font.PixelSet('E', x, y) ? 11 : 0,
                pixels[static_cast<size_t>((top + y) * 640 + left + x)])
          << x << "," << y;
    }
  }
}

TEST(AgePlotCanvas, AxesTitleHeaderAndYearLabels) {
  const toolkit::Canvas canvas = AgePlotCanvas(Age("transverse_esal_yearly.out"), 1);
  EXPECT_EQ(350, canvas.Height());
  // Damage ends at 9.3: the panel shows 0 to 25; the window is x -3 to 36 (21 years, sx 3)
  // and y -5 to 25.5, so the axes meet at pixel (49, 292), the x axis ends at 1.07 x 21
  // (pixel 417) and the y axis at 22.5 (pixel 34).
  EXPECT_EQ(7, canvas.PixelAt(49, 292));
  EXPECT_EQ(7, canvas.PixelAt(417, 292));
  EXPECT_EQ(0, canvas.PixelAt(418, 292));
  EXPECT_EQ(7, canvas.PixelAt(49, 34));
  EXPECT_EQ(0, canvas.PixelAt(49, 33));
  EXPECT_TRUE(HasText(canvas, 1, 33, 14, "FATIGUE DAMAGE"));
  EXPECT_TRUE(HasText(canvas, 22, 2, 11, "AGE"));
  EXPECT_TRUE(HasText(canvas, 22, 6, 11, " 0 "));
  // The labels are 3 years and six columns apart: year 3 is one step from column 6, and year 21 is
  // seven steps, 6 + 42 = 48.
  EXPECT_TRUE(HasText(canvas, 22, 12, 11, " 3 "));
  EXPECT_TRUE(HasText(canvas, 22, 48, 11, " 21 "));
  EXPECT_TRUE(HasText(canvas, 21, 2, 14, "    0"));
  // The range of 25 is labelled in fifths, so the highest label is 20, four steps above the 0 on
  // row 21.
  EXPECT_TRUE(HasText(canvas, 5, 2, 14, "   20"));
  EXPECT_TRUE(HasText(canvas, 3, 10, 12, "\"Project Name : ESAL YEARLY"));
  EXPECT_TRUE(HasText(canvas, 4, 10, 12, "      l = 15 "));
  EXPECT_TRUE(HasText(canvas, 7, 10, 12, "      k = 200 "));
  // The four distresses carry no header.
  const toolkit::Canvas four = AgePlotCanvas(Age("transverse_esal_yearly.out"), 2);
  EXPECT_FALSE(HasText(four, 3, 10, 12, "\"Project Name : ESAL YEARLY"));
  EXPECT_TRUE(HasText(four, 2, 58, 14, "PSR"));
}

class GraphScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scratch_.Ready());
    setenv(toolkit::PictureModeVariable, "symbols", 1);
    for (const char* name : {"transverse_esal_yearly.out", "longitudinal_esal_yearly.out"}) {
      common::WriteText(name, EngineResultsFile(name));
    }
    for (const char* name : {"range_thickness.prn", "range_single.prn", "range_none.prn"}) {
      common::WriteText(name, TestFile(name));
    }
  }
  void TearDown() override { unsetenv(toolkit::PictureModeVariable); }

  // Runs the item with the output choice `choice` ("\r" fixed, "o" range) and file name
  // `name`, then `keys`.
  void Run(const std::string& choice, const std::string& name, const std::string& keys) {
    // The name is put in beforehand, so the Enter typed after `choice` just accepts it in the
    // form.
    state_.Design.OutputFileName = name;
    console_.Type(choice + "\r" + keys);
    ShowGraphs(console_, state_);
  }

  ScratchDir scratch_;
  VorlaneState state_ = DesignState();
  toolkit::RecordingConsole console_;
};

TEST_F(GraphScreensTest, DistressesAndPsrShowTheFourPanels) {
  // The d picks the Distresses item of the age menu by its hot letter, and the x answers the
  // graph.
  Run("\r", "transverse_esal_yearly.out",
      "d"
      "x");
  EXPECT_EQ(1, console_.Pictures());
  const std::string& picture = console_.LastPicture();
  for (const char* title : {"% CRACKED SLABS", "FAULTING", "JOINT SPALLING", "PSR"}) {
    EXPECT_NE(std::string::npos, picture.find(title)) << title;
  }
  EXPECT_NE(std::string::npos, picture.find("Enter any key to continue"));
  EXPECT_EQ(std::string(1, '\0'), state_.Slots.LastKey);
  EXPECT_EQ(0u, console_.KeysLeft());
  EXPECT_EQ(0, console_.Overruns());
}

TEST_F(GraphScreensTest, EscAtTheAgeMenuLeavesWithEsc) {
  Run("\r", "transverse_esal_yearly.out", "\x1b");
  EXPECT_EQ(0, console_.Pictures());
  // PlotAgainstAge sets Esc and ShowGraphs leaves its loop without touching it, so the caller can
  // tell this from a graph that was shown.
  EXPECT_EQ(toolkit::EscKey, state_.Slots.LastKey);
  EXPECT_EQ(0u, console_.KeysLeft());
}

TEST_F(GraphScreensTest, TwoColumnsShowTwoPanelsWithoutTheMenu) {
  Run("\r", "longitudinal_esal_yearly.out", "x");
  EXPECT_EQ(1, console_.Pictures());
  // A search without a match returns the number of screens, so equality here means the menu did
  // not appear. The tests for a text that must appear ask for a smaller number.
  EXPECT_EQ(console_.Screens.size(), console_.FirstScreenWith("Plot against Age"));
  EXPECT_NE(std::string::npos, console_.LastPicture().find("FATIGUE DAMAGE"));
  EXPECT_NE(std::string::npos, console_.LastPicture().find("% CRACKED SLABS"));
}

TEST_F(GraphScreensTest, FileFailuresAskForTheNameAgain) {
  common::WriteText("notes.txt", "just a note\r\n");
  fs::create_directory("folder.out");
  struct Case {
    const char* name;
    const char* message;
  };
  // One case for each way to fail: a name that does not exist, a text that is no results file, and
  // a folder that cannot be read as a file.
  const Case cases[] = {
      {"missing.out", "File Not Found"},
      {"notes.txt", "notes.txt: no column heading"},
      {"folder.out", "Cannot read folder.out"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh console and state, so the Esc and the screens of one cannot satisfy
    // the checks of the next.
    toolkit::RecordingConsole console;
    VorlaneState state = DesignState();
    state.Design.OutputFileName = c.name;
    // The message waits for a key; then the form asks again and Esc ends the item.
    console.Type("\r\r \x1b");
    ShowGraphs(console, state);
    EXPECT_LT(console.FirstScreenWith(c.message), console.Screens.size());
    EXPECT_EQ(0, console.Pictures());
    EXPECT_EQ(toolkit::EscKey, state.Slots.LastKey);
    EXPECT_EQ(FileError::None, state.FileErrorCode);
    EXPECT_EQ(0, console.Overruns());
  }
}

TEST_F(GraphScreensTest, RangeReportsAndTheirMessages) {
  Run("o", "range_thickness.prn", "x");
  EXPECT_EQ(1, console_.Pictures());
  EXPECT_NE(std::string::npos, console_.LastPicture().find("Slab Thickness"));
  // The range plot waits for its key without a help line, unless P prints it.
  EXPECT_EQ(std::string::npos, console_.LastPicture().find("Enter any key to continue"));
  toolkit::RecordingConsole printing;
  state_.GraphPrinterFlag = 1.0f;
  printing.Type("\r\rx");
  ShowGraphs(printing, state_);
  ASSERT_EQ(1, printing.Pictures());
  EXPECT_NE(std::string::npos, printing.LastPicture().find("P prints the graph"));

  struct Case {
    const char* file;
    const char* message;
    int column;
  };
  const Case cases[] = {
      {"range_none.prn", "No graphs are shown !", 20},
      {"range_single.prn", "Only one value is computed, no graph can be shown", 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    toolkit::RecordingConsole console;
    VorlaneState state = DesignState();
    state.GraphsOutputSelection = 2.0f;
    state.Design.OutputFileName = c.file;
    console.Type("\r\rx");
    ShowGraphs(console, state);
    const size_t n = console.FirstScreenWith(c.message);
    ASSERT_LT(n, console.Screens.size());
    EXPECT_EQ(c.message, console.TextAt(n, 23, c.column, std::string(c.message).size()));
    EXPECT_EQ(0, console.Pictures());
    // The note waits for its key with a help line that says so; then row 23 holds the note
    // box again, outside the area the item clears when it ends.
    EXPECT_NE(std::string::npos, console.RowAt(n, 25).find("Enter any key to continue"));
    for (int col = 1; col <= toolkit::ScreenColumns; ++col) {
      if (col < 25 || col > 65) {
        EXPECT_EQ(console.CellOn(n - 1, 23, col), console.CellAt(23, col)) << "column " << col;
      }
    }
  }
}

// Esc at the file name leaves nothing of the note box, the output menu and the form.
TEST_F(GraphScreensTest, EscAtTheFileNamePutsBackWhatWasUnder) {
  console_.SetColour(2, 3);
  for (int row = 13; row <= 24; ++row) {
    console_.Locate(row, 1);
    console_.Print(std::string(80, static_cast<char>('a' + row - 13)));
  }
  toolkit::RecordingConsole::Cells before;
  for (int r = 1; r <= toolkit::ScreenRows; ++r) {
    for (int c = 1; c <= toolkit::ScreenColumns; ++c) {
      before[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)] = console_.CellAt(r, c);
    }
  }
  Run("\r", "x", "");  // Esc at "Output File Name: " (the keys run out)
  ASSERT_LT(console_.FirstScreenWith("Output File Name:"), console_.Screens.size());
  for (int r = 13; r <= 24; ++r) {
    for (int c = 1; c <= toolkit::ScreenColumns; ++c) {
      EXPECT_EQ(before[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)],
                console_.CellAt(r, c))
          << "row " << r << ", column " << c;
    }
  }
}

TEST_F(GraphScreensTest, TheNoteBoxSaysWhetherGraphsCanBePrinted) {
  // The note is drawn before the menu waits, so it is on the screen even when Esc is the first
  // key.
  Run("\x1b", "x", "");
  EXPECT_LT(console_.FirstScreenWith("Note: Graphic printer hasn't be selected,"),
            console_.Screens.size());
  toolkit::RecordingConsole console;
  state_.GraphPrinterFlag = 1.0f;
  console.Type("\x1b");
  ShowGraphs(console, state_);
  const size_t n = console.FirstScreenWith("Printer is ready, you can print out screen");
  ASSERT_LT(n, console.Screens.size());
  EXPECT_EQ("graphs by pressing P on the graph screen.", console.TextAt(n, 23, 38, 41));
  // Background 4 belongs to the box with a printer; without one the box has background 1.
  EXPECT_EQ(4, console.CellOn(n, 22, 40).bg);
}

TEST_F(GraphScreensTest, PWritesTheNextGraphFileWhenAPrinterWasChosen) {
  state_.GraphPrinterFlag = 1.0f;
  // The first number is taken, so the graph must go to GRAPH02.PNG and leave this file as it is.
  common::WriteText("GRAPH01.PNG", "an older graph");
  std::string error;
  ASSERT_TRUE(SaveGraphDestination("", &error)) << error;  // PNG files only
  // The p writes the file and the graph is shown again with the report, then the x leaves: two
  // pictures from two keys. A two-column file keeps the age menu out of the way.
  Run("\r", "longitudinal_esal_yearly.out", "px");
  EXPECT_EQ(2, console_.Pictures());
  EXPECT_NE(std::string::npos, console_.LastPicture().find("Written to GRAPH02.PNG"));
  EXPECT_EQ("an older graph", common::ReadText("GRAPH01.PNG"));
  const std::string png = common::ReadText("GRAPH02.PNG");
  // A PNG file starts with a signature of 8 bytes, so a longer file holds more than that; the
  // first four bytes are compared below.
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ("\x89PNG", png.substr(0, 4));
  EXPECT_EQ(std::string(1, '\0'), state_.Slots.LastKey);
}

// A destination chosen, but no print service to take the graph: the file is named.
TEST_F(GraphScreensTest, PSaysWhenThePrintServiceCannotBeReached) {
  const TestPrintService service("127.0.0.1:1");
  state_.GraphPrinterFlag = 1.0f;
  std::string error;
  ASSERT_TRUE(SaveGraphDestination("q1", &error)) << error;
  Run("\r", "longitudinal_esal_yearly.out", "px");
  EXPECT_NE(std::string::npos,
            console_.LastPicture().find(
                "The print service cannot be reached (127.0.0.1:1); the graph is in GRAPH01.PNG"))
      << console_.LastPicture();
  EXPECT_EQ("\x89PNG", common::ReadText("GRAPH01.PNG").substr(0, 4));
}

TEST_F(GraphScreensTest, WithoutAPrinterPIsAnyOtherKey) {
  Run("\r", "longitudinal_esal_yearly.out", "p");
  EXPECT_EQ(1, console_.Pictures());
  // The p ended the graph as an ordinary key, so no picture file may have been written.
  EXPECT_FALSE(fs::exists("GRAPH01.PNG"));
  EXPECT_EQ(0u, console_.KeysLeft());
}

TEST(GraphPrinter, ChoiceFileAndNextGraphName) {
  ScratchDir scratch;
  ASSERT_TRUE(scratch.Ready());
  EXPECT_EQ("", ChosenGraphDestination());
  std::string error;
  ASSERT_TRUE(SaveGraphDestination("office", &error)) << error;
  EXPECT_EQ("office\r\n", common::ReadText(GraphPrinterFile));
  EXPECT_EQ("office", ChosenGraphDestination());
  EXPECT_EQ("GRAPH01.PNG", NextGraphFileName());
  common::WriteText("graph01.png", "");
  EXPECT_EQ("GRAPH02.PNG", NextGraphFileName());
  // A dangling link has the name too: the picture never goes where it points.
  fs::create_symlink("../outside/planted.png", "GRAPH02.PNG");
  EXPECT_EQ("GRAPH03.PNG", NextGraphFileName());
}

}  // namespace
}  // namespace vorlane
