// The Joint Analysis screens on the in-memory console: the faulting listing of the worked
// start-up example on the screen and in the report file, the save questions, the inputs
// form and the menu's way out.
#include "vorlane/joint_screens.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/number_text.h"
#include "common/test_files.h"
#include "toolkit/help_line.h"
#include "toolkit/recording_console.h"

namespace vorlane {
namespace {

using toolkit::RecordingConsole;

const std::string Esc(1, toolkit::KeyEsc);

// A fresh temporary working folder for the report files, removed afterwards.
class ReportFolder : public common::ScratchDir {
 public:
  ReportFolder() : ScratchDir("vorlane-joint") {}

  size_t FileCount() const {
    size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(Path())) {
      ++n;
    }
    return n;
  }
};

struct JointFixture : ::testing::Test {
  JointFixture() {
    InitDesignData(state.Design);
    toolkit::InitHelpTexts(state.Slots);
    state.Mode = MainMode::JointAnalysis;
  }
  std::string Row(size_t screen, int row) const { return console.TrimmedRowAt(screen, row); }
  ReportFolder folder;
  RecordingConsole console;
  VorlaneState state;
};

// Rows worked out by hand from the published start-up example: year 1 carries 0.82 million
// ESALs and 0.046 in of faulting, year 20 20.2 million and 0.188 in (doweled 0.179, 0.091,
// 0.056 and 0.040 in).
const char* const UndoweledYear1 = "   1          .8              .05";
const char* const UndoweledYear20 = "  20        20.2              .19";
const char* const DoweledYear20 = "  20        20.2                .18     .09     .06     .04";
const char* const Caution =
    "CAUTION: Faulting analysis beyond 20 million ESAL's may be unreliable.";

TEST_F(JointFixture, ListsTheStartUpExampleOnTheScreen) {
  struct Case {
    const char* name;
    int32_t doweled;
    std::vector<std::pair<int, std::string>> rows;
  };
  const Case cases[] = {
      {"undoweled",
       0,
       {{1, "PERIOD       ESAL    Avg Joint Faulting, in."},
        {2, ""},
        {3, UndoweledYear1},
        {22, Caution},
        {23, UndoweledYear20},
        {24, ""}}},
      {"doweled",
       1,
       {{1, "PERIOD       ESAL          Average Joint Faulting, in."},
        {2, "                   DOWEL DIA = 1.00    1.25    1.50    1.75"},
        {3, ""},
        {22, "  19        19.0                .17     .09     .05     .04"},
        {23, Caution},
        {24, DoweledYear20}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    console.Screens.clear();
    state.Design.Values.Doweled = c.doweled;
    console.Type(" ");
    console.Press(Esc);  // no saving
    RunFaultingAnalysis(console, state);
    ASSERT_EQ(2u, console.Screens.size());
    for (const auto& [row, text] : c.rows) {
      EXPECT_EQ(text, Row(0, row)) << "row " << row;
    }
    EXPECT_EQ("Enter any key to continue", common::Trim(console.RowAt(0, 25)));
    const toolkit::Cell& cell = console.CellAt(3, 4);
    EXPECT_EQ(15, cell.fg);
    EXPECT_EQ(1, cell.bg);
    EXPECT_EQ("Save Result? Yes No", common::Trim(Row(1, 19).substr(47, 20)));
  }
  EXPECT_EQ(0u, folder.FileCount());
}

TEST_F(JointFixture, SavesTheSameListingInTheReportFile) {
  console.Type(" ");
  console.Type("y\r");  // Save Result? Yes
  console.Press("\r");  // File Name: JOINTS.PRN
  RunFaultingAnalysis(console, state);
  const std::string text = common::ReadText("JOINTS.PRN");
  const std::string head =
      "Slab Length = 12 '      Thickness = 7 \"      Undoweled\r\n"
      " One Layer System\r\n"
      "Bituminous Shoulder\r\n"
      "\r\n"
      "PERIOD       ESAL    Avg Joint Faulting, in.\r\n"
      "\r\n" +
      std::string(UndoweledYear1) + "\r\n";
  EXPECT_EQ(head, text.substr(0, head.size()));
  const std::string tail = std::string(Caution) + "\r\n" + UndoweledYear20;
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(tail, text.substr(text.size() - tail.size()));
  // 4 description lines, heading, empty line, 20 rows and the caution line once.
  size_t lineEnds = 0;
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) {
    ++lineEnds;
  }
  EXPECT_EQ(26u, lineEnds);
  EXPECT_EQ(text.find("CAUTION"), text.rfind("CAUTION"));
  EXPECT_EQ(0, console.Overruns());
}

TEST_F(JointFixture, ReportDescribesTwoLayersAndTheShoulder) {
  state.Design.Values.LayerSystem = 3;
  state.Design.Values.BaseThickness = 6.5f;
  state.Design.Values.ShoulderType = 3;
  state.Design.Values.Doweled = 1;
  state.Design.Values.SlabLength[1] = 180.0f;
  const std::string text =
      FaultingReportText(state.Design, models::FaultingAnalysis(JointFaultingInputs(state.Design)));
  const std::string head =
      "Slab Length = 15 '      Thickness = 7 \"      Doweled\r\n"
      " Two Layers (bonded),    Base Thickness = 6.5 \"\r\n"
      "Outer Widened Lane\r\n"
      "\r\n"
      "PERIOD       ESAL          Average Joint Faulting, in.\r\n";
  EXPECT_EQ(head, text.substr(0, head.size()));
}

TEST_F(JointFixture, AskedNamesAndRefusalsWriteNothingBadButAskAgain) {
  // A bad name shows its message (one key) and asks again; the next name is written and
  // kept for the next time.
  console.Type(" ");
  console.Type("y\r");
  console.Type("a*b.prn      \r");
  console.Type(" ");  // the message
  console.Type("out.prn      \r");
  RunFaultingAnalysis(console, state);
  EXPECT_EQ(FileError::None, state.FileErrorCode);
  EXPECT_EQ("out.prn", state.Design.JointReportFileName);
  EXPECT_TRUE(std::filesystem::exists("out.prn"));
  EXPECT_EQ(1u, folder.FileCount());
  EXPECT_EQ(0, console.Overruns());

  // "No", or Esc at the file name, saves nothing.
  for (const std::string& keys : {std::string(" \r"), std::string(" y\r") + Esc}) {
    RecordingConsole c;
    c.Type(keys);
    RunFaultingAnalysis(c, state);
    EXPECT_EQ(0, c.Overruns());
  }
  EXPECT_EQ(1u, folder.FileCount());
}

TEST_F(JointFixture, ListingIsDrawnAgainAfterAFailedSave) {
  // A folder of the report's name cannot be written: the message box covers rows 21 to 23
  // of the listing, which are all back when the name is asked for again.
  std::filesystem::create_directory("out.prn");
  console.Type(" ");
  console.Type("y\r");
  console.Type("out.prn      \r");
  console.Type(" ");  // the message
  console.Press(Esc);
  RunFaultingAnalysis(console, state);
  // The last two waits: the message, then the file name asked again.
  ASSERT_GE(console.Screens.size(), 2u);
  const size_t message = console.Screens.size() - 2;
  const size_t again = message + 1;
  EXPECT_EQ(0u, Row(message, 22).find("\xba Cannot write out.prn")) << Row(message, 22);
  EXPECT_EQ(Row(0, 21), Row(again, 21));
  EXPECT_EQ(Caution, Row(again, 22));
  EXPECT_EQ(UndoweledYear20, Row(again, 23));
  EXPECT_EQ(console.CellOn(0, 23, 1), console.CellOn(again, 23, 1));
  EXPECT_EQ(0, console.Overruns());
}

TEST_F(JointFixture, NegativeTrafficStopsTheListingWithAMessage) {
  state.Design.Values.DesignLife = 40.0f;
  state.Design.JointEsalFirstYear = 4.1f;
  state.Design.JointEsalLastYear = 0.05f;
  console.Type(" ");
  console.Type("y\r\r");
  RunFaultingAnalysis(console, state);
  const std::string stop = "STOPPED: the cumulative ESAL's of year 40 would be negative.";
  // The screen scrolled; the message is the last line, above the help line.
  EXPECT_EQ(stop, Row(0, 24));
  EXPECT_EQ(0u, Row(0, 23).rfind("  39", 0)) << Row(0, 23);
  const std::string text = common::ReadText("JOINTS.PRN");
  EXPECT_EQ(stop, text.substr(text.size() - stop.size()));
  EXPECT_EQ(std::string::npos, text.find("nan"));
  EXPECT_EQ(std::string::npos, text.find("  40 "));
}

TEST_F(JointFixture, TrafficThatRoundsToZeroIsListed) {
  state.Design.Values.DesignLife = 40.0f;
  state.Design.JointEsalFirstYear = 1.0f;
  state.Design.JointEsalLastYear = 0.0f;
  console.Type(" ");
  console.Press(Esc);
  RunFaultingAnalysis(console, state);
  EXPECT_EQ("STOPPED: the cumulative ESAL's of year 40 would be negative.", Row(0, 24));
  EXPECT_EQ("  39          .0              .00", Row(0, 23));
}

TEST_F(JointFixture, LongListingScrollsAndKeepsItsLastRowInSight) {
  // 40 years: heading, empty line, 40 rows and the caution line scroll through row 25;
  // the last row ends up on row 24, above the help line.
  state.Design.Values.DesignLife = 40.0f;
  console.Type(" ");
  console.Press(Esc);
  RunFaultingAnalysis(console, state);
  EXPECT_EQ(0u, Row(0, 24).rfind("  40", 0)) << Row(0, 24);
  EXPECT_EQ(0u, Row(0, 23).rfind("  39", 0)) << Row(0, 23);
  EXPECT_EQ("Enter any key to continue", common::Trim(console.RowAt(0, 25)));
}

TEST_F(JointFixture, TemperatureAndTrafficFormSetsTheDesignLife) {
  // Row 4 is the design life: 30 years is accepted although the label says 20.
  for (int i = 0; i < 3; ++i) {
    console.PressExtended(toolkit::KeyDown);
  }
  console.Type("30");
  console.PressExtended(toolkit::KeyPgDn);
  ShowJointTemperatureTraffic(console, state);
  EXPECT_EQ(30.0f, state.Design.Values.DesignLife);
  EXPECT_EQ(30u, models::FaultingAnalysis(JointFaultingInputs(state.Design)).Years.size());
  EXPECT_EQ("Design Life, years (max. 20)              : 20",
            common::Trim(console.RowAt(0, 14).substr(26, 46)));

  RecordingConsole esc;
  esc.Type("99");
  esc.Press(Esc);
  ShowJointTemperatureTraffic(esc, state);
  EXPECT_EQ(5.55e-6f, state.Design.Values.ThermalCoefficient);
  EXPECT_EQ(std::string(80, ' '), esc.RowText(12));
}

TEST_F(JointFixture, MenuEndsAfterTheAnalysisAndKeepsTheJointType) {
  // Joint Data: "Doweled", then Esc in the details form and at the joint type menu, which
  // leaves the joint type as it was.
  const int32_t doweled = state.Design.Values.Doweled;
  console.Type("jd");
  console.Press(Esc);
  console.Press(Esc);
  // Perform Analysis, a key after the listing, Esc at the save question: back to the main
  // menu with no further key asked for.
  console.Type("a ");
  console.Press(Esc);
  ShowJointMenu(console, state);
  EXPECT_EQ(doweled, state.Design.Values.Doweled);
  EXPECT_EQ(5.0f, state.JointMenuSelection);
  EXPECT_EQ(0u, console.KeysLeft());
  EXPECT_EQ(0, console.Overruns());
}

TEST_F(JointFixture, EscAtTheMenuKeepsTheItemTheBarWasLeftOn) {
  console.PressExtended(toolkit::KeyUp);  // wraps round to item 5
  console.Press(Esc);
  ShowJointMenu(console, state);
  EXPECT_EQ(5.0f, state.JointMenuSelection);
}

}  // namespace
}  // namespace vorlane
