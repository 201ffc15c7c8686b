// The Joint Analysis menu and its screens, the faulting listing and its report file.
#include "vorlane/joint_screens.h"

#include <cmath>

#include "common/number_text.h"
#include "toolkit/box.h"
#include "toolkit/form.h"
#include "toolkit/format_number.h"
#include "toolkit/help_line.h"
#include "toolkit/menu.h"
#include "vorlane/file_errors.h"
#include "vorlane/layer_screens.h"
#include "vorlane/pavement_screens.h"

namespace vorlane {
namespace {

constexpr const char* CautionLine =
    "CAUTION: Faulting analysis beyond 20 million ESAL's may be unreliable.";

void SetRow(toolkit::ScreenSlots& slots, int row, const std::string& prompt, float value, float lo,
            float hi) {
  const size_t r = static_cast<size_t>(row);
  slots.MenuTexts[r] = prompt;
  slots.FieldValues[1][r] = common::NumberText(value);
  slots.FieldMin[1][r] = lo;
  slots.FieldMax[1][r] = hi;
}

float RowValue(const toolkit::ScreenSlots& slots, int row) {
  return static_cast<float>(common::TextToNumber(slots.FieldValues[1][static_cast<size_t>(row)]));
}

// Prints the listing as lines on the screen, which scrolls when a line ends on row 25.
void PrintListing(toolkit::Console& console, const std::vector<std::string>& lines) {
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

// A one-field form at column 45, row 18 in 11 on 2; returns the accepted text, or false
// on Esc.
bool AskOneField(toolkit::Console& console, toolkit::ScreenSlots& slots, const char* prompt,
                 const std::string& text, char width, std::string* answer) {
  slots.MenuTexts[1] = prompt;
  slots.FieldValues[1][1] = text;
  slots.FieldMin[1][1] = 0.0f;
  slots.FieldMax[1][1] = 0.0f;
  slots.WidthDigits.assign(1, width);
  toolkit::ShowForm(console, slots, 11.0f, 2.0f, 45.0f, 18.0f, 1.0f, 1.0f, 0.0f);
  if (slots.LastKey == toolkit::EscKey) {
    return false;
  }
  *answer = slots.FieldValues[1][1];
  return true;
}

// The report asks for a file name until one is written or the user gives up with Esc.
void SaveReport(toolkit::Console& console, VorlaneState& state, const FaultingResult& result) {
  toolkit::ScreenSlots& slots = state.Slots;
  std::string answer;
  if (!AskOneField(console, slots, "Save Result? ", "No", ';', &answer) ||
      toolkit::YesNoValue(answer) == 0.0f) {
    return;
  }
  for (;;) {
    if (!AskOneField(console, slots, "File Name: ", state.Design.JointReportFileName, '=',
                     &answer)) {
      return;
    }
    const std::string name = common::Trim(answer);
    if (name.empty()) {
      continue;
    }
    state.Design.JointReportFileName = name;
    if (WriteWholeFile(console, state, name, FaultingReportText(state.Design, result))) {
      return;
    }
    state.FileErrorCode = FileError::None;
  }
}

}  // namespace

void ShowJointMenu(toolkit::Console& console, VorlaneState& state) {
  toolkit::ScreenSlots& slots = state.Slots;
  for (;;) {
    slots.MenuTexts[20] = "Joint Analysis";
    slots.MenuTexts[1] = "\\Pavement Data        ";
    slots.MenuTexts[2] = "\\Joint Data";
    slots.MenuTexts[3] = "\\Base & Soil Type";
    slots.MenuTexts[4] = "\\Temperature & Traffic";
    slots.MenuTexts[5] = "Perform \\Analysis";
    toolkit::ShowMenu(console, slots, 11.0f, 2.0f, 14.0f, 12.0f, 5.0f, 2.0f, 5.0f,
                      state.JointMenuSelection, 1.0f);
    if (slots.LastKey == toolkit::EscKey) {
      return;
    }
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
  toolkit::ScreenSlots& slots = state.Slots;
  DesignData& d = state.Design;
  models::EngineInput& v = d.Values;
  const std::string& unit = state.DegreeUnit;
  SetRow(slots, 1, "Alpha (strain / " + unit + ")                       : ", v.ThermalCoefficient,
         0.000002f, 0.00001f);
  SetRow(slots, 2, "Average Annual Temperature Range (" + unit + ")     : ", v.TemperatureRange,
         0.0f, 120.0f);
  SetRow(slots, 3, "Freezing Index (degree days)              : ", v.FreezingIndex, 0.0f, 3000.0f);
  // The label says 20, but the design path accepts up to 40 years for the same value.
  SetRow(slots, 4, "Design Life, years (max. 20)              : ", v.DesignLife, 1.0f, 40.0f);
  SetRow(slots, 5, "Avg 18-kip ESAL's in first year (millions): ", d.JointEsalFirstYear, 0.0f,
         5000000.0f);
  SetRow(slots, 6, "Avg 18-kip ESAL's in last year (millions) : ", d.JointEsalLastYear, 0.0f,
         5000000.0f);
  slots.WidthDigits.assign(1, '8');
  toolkit::ShowForm(console, slots, 11.0f, 4.0f, 24.0f, 10.0f, 1.0f, 6.0f, 0.0f);
  if (slots.LastKey != toolkit::EscKey) {
    v.ThermalCoefficient = RowValue(slots, 1);
    v.TemperatureRange = RowValue(slots, 2);
    v.FreezingIndex = RowValue(slots, 3);
    v.DesignLife = RowValue(slots, 4);
    d.JointEsalFirstYear = RowValue(slots, 5);
    d.JointEsalLastYear = RowValue(slots, 6);
  }
  toolkit::DrawBox(console, 11.0f, 11.0f, 24.0f, 10.0f, 80.0f, 23.0f);
}

FaultingInputs JointFaultingInputs(const DesignData& design) {
  FaultingInputs in;
  in.Values = design.Values;
  in.EsalFirstYear = design.JointEsalFirstYear;
  in.EsalLastYear = design.JointEsalLastYear;
  return in;
}

std::vector<std::string> FaultingListingLines(const FaultingResult& result) {
  std::vector<std::string> lines;
  if (result.Doweled) {
    lines.push_back("PERIOD       ESAL          Average Joint Faulting, in.");
    lines.push_back("                   DOWEL DIA = 1.00    1.25    1.50    1.75");
  } else {
    lines.push_back("PERIOD       ESAL    Avg Joint Faulting, in.");
  }
  lines.emplace_back();
  if (!result.Error.empty()) {
    lines.push_back(result.Error);
    return lines;
  }
  for (const FaultingYear& y : result.Years) {
    if (y.CautionBefore) {
      lines.push_back(CautionLine);
    }
    std::string yearText = common::NumberText(static_cast<float>(y.Year));
    std::string row =
        toolkit::FitField(4.0f, yearText) + toolkit::FormatNumber(12.0f, 1.0f, y.CumulativeEsal);
    if (result.Doweled) {
      row += std::string(11, ' ');
      for (float f : y.Faulting) {
        row += toolkit::FormatNumber(8.0f, 2.0f, f);
      }
    } else {
      row += toolkit::FormatNumber(17.0f, 2.0f, y.Faulting[0]);
    }
    lines.push_back(row);
  }
  if (result.NegativeTrafficYear > 0) {
    lines.push_back("STOPPED: the cumulative ESAL's of year " +
                    std::to_string(result.NegativeTrafficYear) + " would be negative.");
  }
  return lines;
}

std::string FaultingReportText(const DesignData& design, const FaultingResult& result) {
  const models::EngineInput& v = design.Values;
  // Numbers here are number texts followed by one blank, without print zones.
  auto number = [](float x) { return common::NumberText(x) + " "; };
  std::string text = "Slab Length =" + number(v.SlabLength[1] / 12.0f) +
                     "'      Thickness =" + number(v.SlabThickness[1]) + "\"      " +
                     (result.Doweled ? "Doweled" : "Undoweled") + common::LineEnd;
  if (v.LayerSystem == 2 || v.LayerSystem == 3) {
    text += std::string(LayerSystemNames[static_cast<size_t>(v.LayerSystem)]) +
            ",    Base Thickness =" + number(v.BaseThickness) + "\"";
  } else {
    text += LayerSystemNames[1];
  }
  text += common::LineEnd;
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

void RunFaultingAnalysis(toolkit::Console& console, VorlaneState& state) {
  const FaultingResult result = FaultingAnalysis(JointFaultingInputs(state.Design));
  console.SetColour(15, 1);
  console.Clear();
  PrintListing(console, FaultingListingLines(result));
  toolkit::ShowHelpLine(console, state.Slots, toolkit::HelpAnyKey);
  console.ReadKey();
  SaveReport(console, state, result);
}

}  // namespace vorlane
