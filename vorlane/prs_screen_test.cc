/*
 * Drives the graph printer menu with scripted keys on an in-memory console and checks the returned
 * result, the kept choice and the text on the screens. The fixture fills the help texts first and
 * offers two destinations, so they are items 2 and 3 below the PNG item. A second run within a
 * test gets a console of its own, while the slots carry over.
 */
#include "vorlane/prs_screen.h"

#include <gtest/gtest.h>

#include "common/test_files.h"
#include "toolkit/help_line.h"
#include "toolkit/recording_console.h"
#include "vorlane/graph_printer.h"

namespace vorlane {
namespace {

class PrsScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scratch_.Ready());
    toolkit::InitHelpTexts(slots_);
  }
  common::ScratchDir scratch_;
  toolkit::ScreenSlots slots_;
  toolkit::RecordingConsole console_;
  const std::vector<std::string> destinations_ = {"office", "lab-laser/duplex"};
};

TEST_F(PrsScreenTest, ListsTheDestinationsAndKeepsTheChoice) {
  console_.PressExtended(toolkit::KeyDown);
  console_.PressExtended(toolkit::KeyDown);
  // Enter takes the third item and the blank answers the wait after the closing text.
  console_.Type("\r ");
  EXPECT_EQ(PrinterChoice::Saved, SelectGraphPrinter(console_, slots_, destinations_));
  EXPECT_EQ("lab-laser/duplex", ChosenGraphDestination());
  EXPECT_LT(console_.FirstScreenWith("PNG files only"), console_.Screens.size());
  EXPECT_LT(console_.FirstScreenWith("sent to lab-laser/duplex."), console_.Screens.size());
  // Shown again, the menu opens on the choice.
  toolkit::RecordingConsole again;
  again.Type("\x1b");
  EXPECT_EQ(PrinterChoice::Left, SelectGraphPrinter(again, slots_, destinations_));
  EXPECT_EQ(16, again.CellOn(0, 7, 13).ch);  // the marker on the third item, row 7
  EXPECT_EQ("lab-laser/duplex", ChosenGraphDestination());
}

TEST_F(PrsScreenTest, PngFilesOnlyAndEsc) {
  console_.Type("\x1b");
  EXPECT_EQ(PrinterChoice::Left, SelectGraphPrinter(console_, slots_, destinations_));
  // Esc must not even create the file.
  EXPECT_FALSE(std::filesystem::exists(GraphPrinterFile));
  toolkit::RecordingConsole console;
  console.Type("p ");
  EXPECT_EQ(PrinterChoice::Saved, SelectGraphPrinter(console, slots_, {}));
  // The PNG choice is kept as an empty line.
  EXPECT_EQ("\r\n", common::ReadText(GraphPrinterFile));
  EXPECT_EQ("", ChosenGraphDestination());
}

TEST_F(PrsScreenTest, AChoiceThatCannotBeKeptSaysSo) {
  // A folder under the file's name makes the save fail.
  std::filesystem::create_directory(GraphPrinterFile);
  console_.Type("o ");
  EXPECT_EQ(PrinterChoice::NotSaved, SelectGraphPrinter(console_, slots_, destinations_));
  EXPECT_LT(console_.FirstScreenWith("Cannot write GRAPHPRN.TXT (a folder has that name)"),
            console_.Screens.size());
}

}  // namespace
}  // namespace vorlane
