// The Joint Analysis menu and its screens, the faulting listing and its report file.
#include "vorlane/joint_screens.h"

#include <cmath>

#include "common/number_text.h"
#include "toolkit/format_number.h"
#include "toolkit/help_line.h"
#include "vorlane/file_errors.h"
#include "vorlane/layer_screens.h"
#include "vorlane/pavement_screens.h"
#include "vorlane/screen_steps.h"

namespace vorlane {
namespace {

// Prints the listing as lines on the screen, which scrolls when a line ends on row 25.
void PrintListing(toolkit::Console& console, const std::vector<std::string>& lines) {
  // The line break goes before each line but the first, so the cursor stays on the row of the last
  // line. The row check after the loop relies on that.
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) {
      console.NewLine();
    }
    console.Print(lines[i]);
  }
  // The help line takes row 25: a listing that ends there moves up one row first, so its
  // last row stays in sight.
  if (console.CursorRow() == toolkit::ScreenRows) {
    console.NewLine();
  }
}

// The report asks for a file name until one is written or the user gives up with Esc.
void SaveReport(toolkit::Console& console, VorlaneState& state,
                const models::FaultingResult& result) {
  toolkit::ScreenSlots& slots = state.Slots;
  if (!AskYes(console, slots, 45.0f, 18.0f, 11, "Save Result? ", false, AnalysisMenuBackground)) {
    return;
  }
  // A reference into the design data set, so an accepted name outlasts this call and is what the
  // form is given on the next try.
  std::string& name = state.Design.JointReportFileName;
  while (
      AskFileName(console, slots, 45.0f, 18.0f, 13, "File Name: ", name, AnalysisMenuBackground)) {
    if (WriteWholeFile(console, state, name, FaultingReportText(state.Design, result))) {
      return;
    }
    // The failure has been dealt with by asking again, so its code is reset here. Otherwise it
    // would still be set after the user gives up with Esc.
    state.FileErrorCode = FileError::None;
  }
}

}  // namespace

void ShowJointMenu(toolkit::Console& console, VorlaneState& state) {
  toolkit::ScreenSlots& slots = state.Slots;
  for (;;) {
    // Set again on every pass, because the screens run below work with the same state and its
    // slots.
    SetMenuTexts(slots, "Joint Analysis",
                 {"\\Pavement Data        ", "\\Joint Data", "\\Base & Soil Type",
                  "\\Temperature & Traffic", "Perform \\Analysis"});
    if (!ChooseFromMenu(console, slots, AnalysisMenuBackground, 12.0f, 5.0f, 2.0f, 5,
                        state.JointMenuSelection, OnEsc::KeepBar)) {
      return;
    }
    // The selection is kept as a float. Rounding before the cast picks the nearest item, where the
    // cast alone would cut 2.9999 down to 2.
    switch (static_cast<int>(std::nearbyint(state.JointMenuSelection))) {
      case 1:
        ShowPavementDataSequence(console, state);
        break;
      case 2:
        ShowJointDetails(console, state);
        break;
      case 3:
        ShowBaseScreen(console, state);
        break;
      case 4:
        ShowJointTemperatureTraffic(console, state);
        break;
      default:
        // The analysis ends at the main menu, not here.
        RunFaultingAnalysis(console, state);
        return;
    }
  }
}

void ShowJointTemperatureTraffic(toolkit::Console& console, VorlaneState& state) {
  DesignData& d = state.Design;
  models::EngineInput& v = d.Values;
  const std::string& unit = state.DegreeUnit;
  // The order of this list is the contract with the code that stores the answers, which picks the
  // fields by index. A field added or moved here needs the indices below changed as well.
  std::vector<FormField> fields = {
      InputField("Alpha (strain / " + unit + ")                       : ", v.ThermalCoefficient,
                 models::DesignInput::ThermalCoefficient),
      InputField("Average Annual Temperature Range (" + unit + ")     : ", v.TemperatureRange,
                 models::DesignInput::TemperatureRange),
      InputField("Freezing Index (degree days)              : ", v.FreezingIndex,
                 models::DesignInput::FreezingIndex),
      // The label says 20, but the design path accepts up to 40 years for the same value.
      InputField("Design Life, years (max. 20)              : ", v.DesignLife,
                 models::DesignInput::DesignLife),
      NumberField("Avg 18-kip ESAL's in first year (millions): ", d.JointEsalFirstYear, 0.0f,
                  5000000.0f),
      NumberField("Avg 18-kip ESAL's in last year (millions) : ", d.JointEsalLastYear, 0.0f,
                  5000000.0f),
  };
  // The fields hold text of their own until the form is accepted. Only then are the numbers read
  // back through v and d, which refer straight into the design data set.
  if (RunForm(console, state.Slots, 24.0f, 10.0f, 1.0f, 8, fields)) {
    v.ThermalCoefficient = FieldNumber(fields[0].Text);
    v.TemperatureRange = FieldNumber(fields[1].Text);
    v.FreezingIndex = FieldNumber(fields[2].Text);
    v.DesignLife = FieldNumber(fields[3].Text);
    d.JointEsalFirstYear = FieldNumber(fields[4].Text);
    d.JointEsalLastYear = FieldNumber(fields[5].Text);
  }
  ClearArea(console, 24.0f, 10.0f, 80.0f, 23.0f);
}

// The two ESAL figures belong to the joint analysis alone and lie beside Values in the design data
// set, so they are passed separately.
models::FaultingInputs JointFaultingInputs(const DesignData& design) {
  models::FaultingInputs in;
  in.Values = design.Values;
  in.EsalFirstYear = design.JointEsalFirstYear;
  in.EsalLastYear = design.JointEsalLastYear;
  return in;
}

// Both the screen and the report file take their lines from here, so a change of layout shows in
// both.
std::vector<std::string> FaultingListingLines(const models::FaultingResult& result) {
  std::vector<std::string> lines;
  if (result.Doweled) {
    lines.push_back("PERIOD       ESAL          Average Joint Faulting, in.");
    // The diameters stand over the ends of the row's columns: 4 + 12 + 11 cells and then 8 for
    // each value end at 35, 43, 51 and 59.
    lines.push_back("                   DOWEL DIA = 1.00    1.25    1.50    1.75");
  } else {
    lines.push_back("PERIOD       ESAL    Avg Joint Faulting, in.");
  }
  lines.emplace_back();
  // With an error the heading stays, the message takes the place of the rows, and Years is not
  // looked at.
  if (!result.Error.empty()) {
    lines.push_back(result.Error);
    return lines;
  }
  for (const models::FaultingYear& y : result.Years) {
    // The model sets this flag; no ESAL limit is tested here.
    if (y.CautionBefore) {
      lines.push_back(models::FaultingCautionLine);
    }
    std::string yearText = common::NumberText(static_cast<float>(y.Year));
    std::string row = toolkit::FitField(4.0f, yearText) +
                      toolkit::FormatNumber(12.0f, static_cast<float>(models::FaultingEsalDecimals),
                                            y.CumulativeEsal);
    if (result.Doweled) {
      row += std::string(11, ' ');
      for (float f : y.Faulting) {
        row += toolkit::FormatNumber(8.0f, 2.0f, f);
      }
    } else {
      // Without dowels there is one faulting value per year, the first element.
      row += toolkit::FormatNumber(17.0f, 2.0f, y.Faulting[0]);
    }
    lines.push_back(row);
  }
  // Zero means the traffic never went negative. Otherwise this line follows the rows of the years
  // that were computed.
  if (result.NegativeTrafficYear > 0) {
    lines.push_back("STOPPED: the cumulative ESAL's of year " +
                    std::to_string(result.NegativeTrafficYear) + " would be negative.");
  }
  return lines;
}

std::string FaultingReportText(const DesignData& design, const models::FaultingResult& result) {
  const models::EngineInput& v = design.Values;
  // Numbers here are number texts followed by one blank, without print zones.
  auto number = [](float x) { return common::NumberText(x) + " "; };
  // The slab length is held in inches and printed in feet, so 180 becomes 15.
  std::string text = "Slab Length =" + number(v.SlabLength[1] / 12.0f) +
                     "'      Thickness =" + number(v.SlabThickness[1]) + "\"      " +
                     (result.Doweled ? "Doweled" : "Undoweled") + common::LineEnd;
  // Every value other than 2 and 3 gets the name at index 1 and no base thickness, which also
  // keeps the index within the names.
  if (v.LayerSystem == 2 || v.LayerSystem == 3) {
    text += std::string(LayerSystemNames[static_cast<size_t>(v.LayerSystem)]) +
            ",    Base Thickness =" + number(v.BaseThickness) + "\"";
  } else {
    text += LayerSystemNames[1];
  }
  text += common::LineEnd;
  // A shoulder type outside 1 to 3 prints no name, but the line end below is still written, so the
  // listing starts on the same line of the file.
  if (v.ShoulderType >= 1 && v.ShoulderType <= 3) {
    text += ShoulderNames[static_cast<size_t>(v.ShoulderType)];
  }
  text += common::LineEnd;
  text += common::LineEnd;
  const std::vector<std::string> lines = FaultingListingLines(result);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) {
      text += common::LineEnd;
    }
    text += lines[i];
  }
  return text;
}

// The analysis runs once and its result serves both the listing and the report, so the saved file
// matches what was shown.
void RunFaultingAnalysis(toolkit::Console& console, VorlaneState& state) {
  const models::FaultingResult result = models::FaultingAnalysis(JointFaultingInputs(state.Design));
  console.SetColour(static_cast<int>(ListingText), static_cast<int>(ListingBackground));
  console.Clear();
  PrintListing(console, FaultingListingLines(result));
  toolkit::ShowHelpLine(console, state.Slots, toolkit::HelpAnyKey);
  // The key is not looked at: even Esc here leads on to the save question.
  console.ReadKey();
  // Also reached when the result holds an error; a report saved then carries the error text in
  // place of the rows.
  SaveReport(console, state, result);
}

}  // namespace vorlane
