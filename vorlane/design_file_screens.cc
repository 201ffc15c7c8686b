// Reading, saving and showing the whole design data set. The files are read and written
// whole through file_errors, so a failed read leaves the design as it was and a failed save
// leaves the old file in place.
#include "vorlane/design_file_screens.h"

#include <string>
#include <vector>

#include "common/number_text.h"
#include "models/design_files.h"
#include "models/design_inputs.h"
#include "toolkit/box.h"
#include "toolkit/form.h"
#include "toolkit/help_line.h"
#include "vorlane/climate_screens.h"
#include "vorlane/design_data.h"
#include "vorlane/file_errors.h"
#include "vorlane/screen_steps.h"
#include "vorlane/traffic_screens.h"

namespace vorlane {
namespace {

// Asks for the design file name with the one-field form at (32, top), which the accepted
// name becomes; returns false on Esc.
bool AskDesignFileName(toolkit::Console& console, VorlaneState& state, float top) {
  return AskFileName(console, state.Slots, 32.0f, top, 13,
                     "Input File Name : ", state.Design.DesignFileName);
}

// Where Save Input Data notes that the monthly k values are not saved.
constexpr float SaveNoteLeft = 10.0f;
constexpr float SaveNoteRow = 18.0f;

// One row of the input data summary: the section it opens (or nullptr), its label, the
// member it edits in a copy of the design, its bounds, and the factor from the shown value
// to the stored one (12 for the slab length, shown in feet and held in inches).
struct SummaryRow {
  const char* Section;
  const char* Label;
  float* Member;
  float Min;
  float Max;
  float StoredPerShown = 1.0f;
};

constexpr int LabelWidth = 47;   // labels are padded with "." to this length
constexpr int LabelEnd = 65;     // column of a label's last character
constexpr int ValueColumn = 67;  // column of the value fields
constexpr int FirstRow = 3;      // screen row of list row 1

// The rows that apply to `v`, in screen order. Each section title goes with the first row
// of its section that is shown.
std::vector<SummaryRow> SummaryRows(models::EngineInput& v) {
  std::vector<SummaryRow> rows;
  const char* section = nullptr;
  auto add = [&](const char* label, float* member, float lo, float hi, float factor = 1.0f) {
    rows.push_back({section, label, member, lo, hi, factor});
    section = nullptr;
  };
  // An input of the shared table, shown in the screens' unit.
  auto addInput = [&](const char* label, float* member, models::DesignInput input) {
    const models::InputBounds bounds = models::ShownBounds(input);
    add(label, member, bounds.Min, bounds.Max, models::StoredPerShown(input));
  };
  section = "General:";
  addInput("Design Life (years)", &v.DesignLife, models::DesignInput::DesignLife);
  addInput("Opening Month (1-12)", &v.OpeningMonth, models::DesignInput::OpeningMonth);
  section = "Concrete Strength:";
  addInput("        Modulus of Rupture 3rd point loading", &v.ModulusOfRupture,
           models::DesignInput::ModulusOfRupture);
  addInput("Coefficient of Variation", &v.RuptureVariation, models::DesignInput::RuptureVariation);
  section = "Pavement:";
  addInput("Elastic Modulus of Concrete (psi)", &v.SlabModulus, models::DesignInput::SlabModulus);
  addInput("Poisson Ratio", &v.PoissonRatio, models::DesignInput::PoissonRatio);
  addInput("Slab Thickness (inches)", &v.SlabThickness[1], models::DesignInput::SlabThickness);
  addInput("Slab Length (feet)", &v.SlabLength[1], models::DesignInput::SlabLength);
  if (v.LayerSystem > 1) {
    addInput("Elastic Modulus of Base (psi)", &v.BaseModulus, models::DesignInput::BaseModulus);
    addInput("Thickness of the Base (inches)", &v.BaseThickness,
             models::DesignInput::BaseThickness);
  }
  if (v.ShoulderType == 2) {
    addInput("Non-dimensional stiffness (AGG/kl)", &v.AggInterlockStiffness,
             models::DesignInput::AggInterlockStiffness);
  }
  if (v.ShoulderType == 3) {
    addInput("Outer Widened Lane", &v.WidenedLaneWidth, models::DesignInput::WidenedLaneWidth);
  }
  section = "Traffic:";
  if (v.TrafficMode == 1 && v.SpectraGivenAs == 1) {
    addInput("ADTT at the beginning", &v.AdttBegin, models::DesignInput::AdttBegin);
    addInput("ADTT at the end of design period", &v.AdttEnd, models::DesignInput::AdttEnd);
    addInput("Mean Axles per Truck", &v.AxlesPerTruck, models::DesignInput::AxlesPerTruck);
  }
  if (v.TrafficMode != 1) {
    addInput("Average 18-kip ESAL's in first year", &v.EsalFirstYear,
             models::DesignInput::EsalFirstYear);
    addInput("Average 18-kip ESAL's in last year", &v.EsalLastYear,
             models::DesignInput::EsalLastYear);
  }
  if (v.TemperatureMode < 3) {
    addInput("Percent Trucks during Daytime", &v.DaytimeTruckPercent,
             models::DesignInput::DaytimeTruckPercent);
  }
  addInput("Mean dist from slab edge to outer wheel (in.)", &v.WheelPathOffset,
           models::DesignInput::WheelPathOffset);
  addInput("Std. deviation of lateral distribution (in.)", &v.WheelPathDeviation,
           models::DesignInput::WheelPathDeviation);
  section = "Environment:";
  addInput("  Alpha (coeff of thermal expansion)", &v.ThermalCoefficient,
           models::DesignInput::ThermalCoefficient);
  if (v.TemperatureMode == 1) {
    add("Temperature differential during daytime", &v.DayDifferential[1], -70.0f, 70.0f);
    add("Temperature differential during nighttime", &v.NightDifferential[1], -70.0f, 70.0f);
  }
  section = "Foundation Support:";
  if (v.FoundationMode == 1) {
    addInput("         k (psi/in)", &v.SubgradeModulus, models::DesignInput::SubgradeModulus);
  }
  return rows;
}

// A name from one of the name tables; a code a file brought from outside 1..3 shows as its
// number instead of reading past the table.
std::string TableName(const std::array<std::string_view, 4>& table, int32_t code) {
  if (code >= 1 && code <= 3) {
    return std::string(table[static_cast<size_t>(code)]);
  }
  return common::Trim(common::NumberText(static_cast<float>(code)));
}

// The label as shown: padded with "." to 47 characters, then without its leading blanks.
std::string DottedLabel(const std::string& label) {
  std::string text = label;
  if (text.size() < LabelWidth) {
    text.append(LabelWidth - text.size(), '.');
  }
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

}  // namespace

bool ShowReadInputData(toolkit::Console& console, VorlaneState& state) {
  while (AskDesignFileName(console, state, 3.0f)) {
    const std::string name = state.Design.DesignFileName;
    std::string text;
    if (!ReadWholeFile(console, state, name, &text)) {
      // The message has been shown; ask for another name.
      state.FileErrorCode = FileError::None;
      continue;
    }
    std::string error;
    if (!models::ReadDesignFile(text, name, &state.Design.Values, &error)) {
      // The design in memory is as it was; say what is wrong with the file and ask again.
      toolkit::ShowMessage(console, state.Slots, error);
      continue;
    }
    state.KeptDesignText = models::DesignFileText(state.Design.Values);
    ClearArea(console, 34.0f, 3.0f, 78.0f, 5.0f);
    return true;
  }
  ClearArea(console, 34.0f, 3.0f, 78.0f, 5.0f);
  return false;
}

bool ShowSaveInputData(toolkit::Console& console, VorlaneState& state) {
  // A design file holds monthly k values only beside the monthly temperatures; with a
  // temperature distribution the months are not written, and the analysis of the file
  // takes the yearly k, which the monthly screen keeps as their mean.
  const models::EngineInput& v = state.Design.Values;
  const bool monthlyKDropped = v.FoundationMode == 2 && v.TemperatureMode == 3;
  if (monthlyKDropped) {
    console.SetColour(15, 3);
    console.Locate(static_cast<int>(SaveNoteRow), static_cast<int>(SaveNoteLeft));
    console.Print(MonthlyKSaveNote);
  }
  bool saved = false;
  while (AskDesignFileName(console, state, 14.0f)) {
    const std::string text = models::DesignFileText(state.Design.Values);
    if (!WriteWholeFile(console, state, state.Design.DesignFileName, text)) {
      state.FileErrorCode = FileError::None;
      continue;
    }
    state.KeptDesignText = text;
    saved = true;
    break;
  }
  ClearArea(console, 32.0f, 14.0f, 78.0f, 16.0f);
  if (monthlyKDropped) {
    ClearArea(console, SaveNoteLeft, SaveNoteRow, 79.0f, SaveNoteRow);
  }
  return saved;
}

bool ShowInputData(toolkit::Console& console, VorlaneState& state) {
  models::EngineInput values = state.Design.Values;
  const std::vector<SummaryRow> rows = SummaryRows(values);

  console.SetColour(11, 0);
  console.Clear();
  toolkit::DrawBox(console, 15.0f, FormBackground, 6.0f, 1.0f, 75.0f, 24.0f);
  console.SetColour(15, 1);
  console.Locate(1, 11);
  console.Print(TableName(LayerSystemNames, values.LayerSystem) + ", " +
                TableName(ShoulderNames, values.ShoulderType) +
                ", Model = " + TableName(FatigueModelNames, values.FatigueModel));

  toolkit::ScreenSlots& slots = state.Slots;
  std::vector<std::string> shown(rows.size());
  for (size_t r = 1; r <= rows.size(); ++r) {
    const SummaryRow& row = rows[r - 1];
    const int screenRow = FirstRow + static_cast<int>(r) - 1;
    if (row.Section != nullptr) {
      console.SetColour(10, 4);
      console.Locate(screenRow, 8);
      console.Print(row.Section);
    }
    const std::string label = DottedLabel(row.Label);
    console.SetColour(14, 4);
    console.Locate(screenRow, LabelEnd + 1 - static_cast<int>(label.size()));
    console.Print(label);
    shown[r - 1] = common::Trim(common::NumberText(*row.Member / row.StoredPerShown));
    slots.FieldValues[1][r] = shown[r - 1];
    slots.FieldTopics[1][r] = row.Label;
    slots.FieldMin[1][r] = row.Min;
    slots.FieldMax[1][r] = row.Max;
  }
  toolkit::SetFieldWidths(slots, {8});
  slots.LastKey.clear();
  toolkit::EditGrid(console, slots, MenuText, FormBackground, static_cast<float>(ValueColumn),
                    static_cast<float>(FirstRow), 1.0f, static_cast<float>(rows.size()));
  const bool accepted = slots.LastKey != toolkit::EscKey;
  if (accepted) {
    for (size_t r = 1; r <= rows.size(); ++r) {
      // A value the user left as shown keeps its exact value: a 100-inch slab shown as
      // 8.333333 feet must not come back as 99.99999 inches.
      if (slots.FieldValues[1][r] != shown[r - 1]) {
        *rows[r - 1].Member = FieldNumber(slots.FieldValues[1][r]) * rows[r - 1].StoredPerShown;
      }
    }
    // One day and one night differential stand for the whole year, one k for every month.
    if (values.TemperatureMode == 1) {
      for (int m = 2; m <= models::Months; ++m) {
        values.DayDifferential[m] = values.DayDifferential[1];
        values.NightDifferential[m] = values.NightDifferential[1];
      }
    }
    if (values.FoundationMode == 1) {
      for (int m = 1; m <= models::Months; ++m) {
        values.MonthlySubgradeModulus[m] = values.SubgradeModulus;
      }
    }
    state.Design.Values = values;
  }
  // Accepted or not, the tables the summary has no room for follow, the load spectra last.
  const models::EngineInput& shownModes = state.Design.Values;
  if (shownModes.TemperatureMode == 3) {
    EditTemperatureDistribution(console, state, DistributionLayout::Review);
  } else if (shownModes.FoundationMode == 2 || shownModes.TemperatureMode == 2) {
    EditMonthlyTable(console, state);
  }
  if (state.Design.Values.TrafficMode == 1) {
    ShowLoadSpectraOverview(console, state);
  }
  return accepted;
}

}  // namespace vorlane
