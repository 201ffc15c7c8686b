// The design menu and its input screens. Each screen edits copies of the members it shows
// and writes them back only when its form is accepted; menus write their choice at once.
#include "vorlane/design_screens.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "toolkit/format_number.h"
#include "toolkit/help_line.h"
#include "vorlane/analysis_run.h"
#include "vorlane/climate_screens.h"
#include "vorlane/design_data.h"
#include "vorlane/design_estimates.h"
#include "vorlane/design_file_screens.h"
#include "vorlane/graphs_screens.h"
#include "vorlane/layer_screens.h"
#include "vorlane/pavement_screens.h"
#include "vorlane/screen_steps.h"
#include "vorlane/traffic_screens.h"

namespace vorlane {
namespace {

// The design menu items, in menu order.
enum DesignItem {
  // Counting starts at 1 because menu positions do: the rounded DesignMenuSelection is compared
  // with these values directly. The order must match the texts listed in ShowDesignMenu, and the
  // last value, 12, equals the item count passed there.
  ReadItem = 1,
  GeneralItem,
  PavementItem,
  StrengthItem,
  FoundationItem,
  EnvironmentItem,
  TrafficItem,
  FatigueItem,
  ShowDataItem,
  AnalysisItem,
  GraphsItem,
  SaveItem,
};

// The strength source menu items; item 5 has no strength field.
constexpr int StrengthSources = 5;
// The position in this list, counted from 1, is cast to StrengthSource, so reordering the texts
// would change which estimate runs. The trailing blanks bring each item to 39 shown characters,
// and the backslash marks the hot letter: 3, M, C, T and E, all different.
const char* const StrengthSourceItems[StrengthSources] = {
    "Modulus of rupture \\3rd point loading   ", "\\Modulus of rupture Center point loading",
    "\\Compressive strength from cylinder     ", "\\Tensile strength from indirect test    ",
    "\\Elastic modulus of the concrete        "};

// The prompt of a strength source: its menu text without the hot-letter marker and
// trailing blanks, then " (psi): ".
std::string StrengthPrompt(const std::string& item) {
  std::string text = WithoutHotMarker(item);
  // For a text of blanks alone, find_last_not_of gives npos, which wraps to 0 here, so the whole
  // text is erased. The cylinder item shrinks from 39 to 34 characters and becomes a 42-character
  // prompt with the 8 of " (psi): ".
  text.erase(text.find_last_not_of(' ') + 1);
  return text + " (psi): ";
}

// The " Subgrade soil" menu of the foundation support screen.
void ChooseSubgradeSoil(toolkit::Console& console, VorlaneState& state) {
  SetMenuTexts(state.Slots, " Subgrade soil", {"A\\4 - A7 ", "A\\1 - A3"});
  // The menu writes the chosen position into SubgradeSoil itself: key 1 is the hot letter of the
  // second item, so it stores 2. The result is ignored because Esc just keeps the earlier soil.
  ChooseFromMenu(console, state.Slots, ChoiceMenuBackground, 29.0f, 7.0f, 2.0f, 2,
                 state.Design.Values.SubgradeSoil);
}

// The yearly k form; true when accepted (k stored, and in every month).
bool AskYearlyK(toolkit::Console& console, VorlaneState& state) {
  models::EngineInput& values = state.Design.Values;
  std::vector<FormField> fields = {
      InputField("k  (psi/in) : ", values.SubgradeModulus, models::DesignInput::SubgradeModulus)};
  const bool accepted = RunForm(console, state.Slots, 46.0f, 7.0f, 1.0f, 8, fields);
  ClearArea(console, 46.0f, 7.0f, 75.0f, 11.0f);
  if (accepted) {
    values.SubgradeModulus = FieldNumber(fields[0].Text);
    for (int m = 1; m <= models::Months; ++m) {
      values.MonthlySubgradeModulus[m] = values.SubgradeModulus;
    }
  }
  return accepted;
}

// The monthly k form; true when accepted (the months stored, k their mean).
bool AskMonthlyK(toolkit::Console& console, VorlaneState& state) {
  models::EngineInput& values = state.Design.Values;
  // Each month's k has the bounds of the yearly k, their mean.
  const models::InputBounds k = models::ShownBounds(models::DesignInput::SubgradeModulus);
  const bool accepted =
      AskMonthlyValues(console, state.Slots, 46.0f, 7.0f, 10, " Month      k (psi/in)", k.Min,
                       k.Max, values.MonthlySubgradeModulus);
  ClearArea(console, 46.0f, 7.0f, 75.0f, 22.0f);
  if (accepted) {
    values.SubgradeModulus = YearlySubgradeModulus(values.MonthlySubgradeModulus);
  }
  return accepted;
}

}  // namespace

void ShowDesignMenu(toolkit::Console& console, VorlaneState& state) {
  while (true) {
    // The texts are set again on each pass because the item screens put their own menu texts into
    // the same state.Slots.
    SetMenuTexts(state.Slots, "Slab Thickness & Joint Design",
                 {"\\Read Input Data from File", "\\General Information", "\\Pavement Data",
                  "\\Concrete Strength", "\\Foundation Support", "\\Environmental Data",
                  "\\Traffic Data", "Fatigue \\Model", "Show Input \\Data", "Perform \\Analysis",
                  "\\Show Graphs", "Sa\\ve Input Data"});
    if (!ChooseFromMenu(console, state.Slots, AnalysisMenuBackground, 10.0f, 1.0f, 1.0f, 12,
                        state.DesignMenuSelection)) {
      // Esc leaves LastKey as the menu set it, unlike the returns below that replace it with
      // DisplayOnlyKey.
      return;
    }
    // The selection is a float, so it is rounded before it can be compared with the item numbers.
    switch (static_cast<int>(std::nearbyint(state.DesignMenuSelection))) {
      case ReadItem:
        ShowReadInputData(console, state);
        break;
      case GeneralItem:
        ShowGeneralInformation(console, state);
        break;
      case PavementItem:
        ShowPavementDataMenu(console, state);
        break;
      case StrengthItem:
        ShowConcreteStrength(console, state);
        break;
      case FoundationItem:
        ShowFoundationSupport(console, state);
        break;
      case EnvironmentItem:
        ShowEnvironmentalData(console, state);
        break;
      case FatigueItem:
        ShowFatigueModel(console, state);
        break;
      case ShowDataItem:
        ShowInputData(console, state);
        // The summary leaves the screen black: the main menu redraws without waiting for a
        // key and brings the design menu back on a fresh screen.
        state.Slots.LastKey = toolkit::DisplayOnlyKey;
        return;
      case SaveItem:
        ShowSaveInputData(console, state);
        break;
      case TrafficItem:
        ShowTrafficData(console, state);
        break;
      case AnalysisItem:
        // Once a child program has run, the main menu redraws and brings this menu back.
        if (ShowPerformAnalysis(console, state)) {
          state.Slots.LastKey = toolkit::DisplayOnlyKey;
          return;
        }
        break;
      case GraphsItem:
        // Left with Esc the graphs bring this menu back; otherwise the main menu redraws
        // and brings it back.
        ShowGraphs(console, state);
        // ShowGraphs reports how it ended only through LastKey, so this test has to come before
        // anything else that reads a key.
        if (state.Slots.LastKey == toolkit::EscKey) {
          ClearArea(console, 20.0f, 6.0f, 66.0f, 24.0f);
          break;
        }
        state.Slots.LastKey = toolkit::DisplayOnlyKey;
        return;
      default:
        break;
    }
  }
}

void ShowGeneralInformation(toolkit::Console& console, VorlaneState& state) {
  models::EngineInput& values = state.Design.Values;
  const std::vector<std::string> lines = {
      "Name of Project                             : ", "",
      "Design Life, years (max. 40)                : ", "",
      "Month in which pavement will be opened to   : ", "     traffic (1-12)",
      "Time after PCC slab placement that pavement : ", "     will be opened to traffic (years)"};
  // The name may come from a design file: a control character in it is shown as "?".
  std::vector<FormField> fields = {
      {lines[0], common::PrintableText(values.ProjectName), 0.0f, 0.0f},
      InputField(lines[2], values.DesignLife, models::DesignInput::DesignLife),
      InputField(lines[4], values.OpeningMonth, models::DesignInput::OpeningMonth),
      InputField(lines[6], values.OpeningAge, models::DesignInput::OpeningAge)};
  const BoxedForm form = {19.0f, 7.0f, 80.0f, 16.0f, 22.0f, 8.0f, 68.0f, 11};
  while (RunBoxedForm(console, state.Slots, form, lines, fields)) {
    // A design file ends the project name at its first comma, so such a name would not
    // come back from a save and read.
    if (fields[0].Text.find(',') != std::string::npos) {
      toolkit::ShowMessage(console, state.Slots, "The project name may not hold a comma");
      continue;
    }
    values.ProjectName = fields[0].Text;
    values.DesignLife = FieldNumber(fields[1].Text);
    values.OpeningMonth = FieldNumber(fields[2].Text);
    values.OpeningAge = FieldNumber(fields[3].Text);
    break;
  }
  ClearArea(console, form.Left, form.Top, form.Right, form.Bottom);
}

void ShowPavementDataMenu(toolkit::Console& console, VorlaneState& state) {
  while (true) {
    SetMenuTexts(state.Slots, "Data on", {"\\Layers ", "\\Shoulder", "\\Joints", "\\Base"});
    if (!ChooseFromMenu(console, state.Slots, SubMenuBackground, 28.0f, 9.0f, 1.0f, 4,
                        state.PavementMenuSelection)) {
      return;
    }
    switch (static_cast<int>(std::nearbyint(state.PavementMenuSelection))) {
      case 1:
        ShowLayerScreens(console, state);
        break;
      case 2:
        ShowShoulderMenu(console, state);
        break;
      case 3:
        ShowJointDetails(console, state);
        break;
      // Base is item 4, the one choice that ends the sub-menu instead of showing it again.
      default:
        ShowBaseScreen(console, state);
        return;
    }
  }
}

void ShowConcreteStrength(toolkit::Console& console, VorlaneState& state) {
  models::EngineInput& values = state.Design.Values;
  while (true) {
    std::vector<std::string> items(StrengthSourceItems, StrengthSourceItems + StrengthSources);
    SetMenuTexts(state.Slots, "Estimate Mr 3rd point loading at 28 days from", items);
    if (!ChooseFromMenu(console, state.Slots, ChoiceMenuBackground, 21.0f, 4.0f, 2.0f,
                        StrengthSources, state.StrengthSourceSelection)) {
      ClearArea(console, 21.0f, 4.0f, 69.0f, 16.0f);
      return;
    }
    const int source = static_cast<int>(std::nearbyint(state.StrengthSourceSelection));
    const std::string strengthPrompt = StrengthPrompt(items[static_cast<size_t>(source - 1)]);
    const std::string variationPrompt =
        "Coefficient of Variation" + std::string(strengthPrompt.size() - 27, ' ') + " : ";
    std::vector<FormField> fields;
    switch (source) {
      case 1: {
        FormField field = InputField(strengthPrompt, values.ModulusOfRupture,
                                     models::DesignInput::ModulusOfRupture);
        field.Text = toolkit::FitField(7.0f, field.Text);
        fields.push_back(field);
        break;
      }
      case 2:
        fields.push_back({strengthPrompt, "820", 300.0f, 1000.0f});
        break;
      case 3:
        fields.push_back({strengthPrompt, "4000", 1000.0f, 15000.0f});
        break;
      case 4:
        fields.push_back({strengthPrompt, "500", 50.0f, 700.0f});
        break;
      default:
        break;
    }
    fields.push_back(InputField(variationPrompt, values.RuptureVariation,
                                models::DesignInput::RuptureVariation));
    const bool accepted = RunForm(console, state.Slots, 21.0f, 16.0f, 2.0f, 7, fields);
    ClearArea(console, 21.0f, 4.0f, 80.0f, 22.0f);
    if (!accepted) {
      continue;
    }
    const float strength = fields.size() > 1 ? FieldNumber(fields[0].Text) : 0.0f;
    values.ModulusOfRupture =
        ModulusOfRuptureEstimate(static_cast<StrengthSource>(source), strength, values.SlabModulus);
    values.RuptureVariation = FieldNumber(fields.back().Text);
    return;
  }
}

void ShowFoundationSupport(toolkit::Console& console, VorlaneState& state) {
  models::EngineInput& values = state.Design.Values;
  // Esc at the menu leaves the mode the screen opened with, also after a form left with Esc.
  const int32_t modeBefore = values.FoundationMode;
  while (true) {
    SetMenuTexts(state.Slots, "", {"\\Yearly ", "\\Monthly"});
    if (!ChooseFromMenu(console, state.Slots, ChoiceMenuBackground, 32.0f, 7.0f, 2.0f, 2,
                        values.FoundationMode)) {
      ClearArea(console, 32.0f, 7.0f, 52.0f, 11.0f);
      values.FoundationMode = modeBefore;
      return;
    }
    const bool accepted =
        values.FoundationMode == 2 ? AskMonthlyK(console, state) : AskYearlyK(console, state);
    if (!accepted) {
      continue;
    }
    ChooseSubgradeSoil(console, state);
    ClearArea(console, 29.0f, 7.0f, 52.0f, 13.0f);
    return;
  }
}

void ShowEnvironmentalData(toolkit::Console& console, VorlaneState& state) {
  models::EngineInput& values = state.Design.Values;
  const std::string& unit = state.DegreeUnit;
  const std::vector<std::string> lines = {
      "Alpha, coeff. of thermal expansion of concrete:",
      "                                 (strain / " + unit + ")",
      "Average Annual Pavement Temperature Range (" + unit + "): ", "",
      "Freezing Index (degree days)                  : "};
  std::vector<FormField> fields = {
      InputField(lines[0], values.ThermalCoefficient, models::DesignInput::ThermalCoefficient),
      InputField(lines[2], values.TemperatureRange, models::DesignInput::TemperatureRange),
      InputField(lines[4], values.FreezingIndex, models::DesignInput::FreezingIndex)};
  const BoxedForm form = {12.0f, 17.0f, 74.0f, 23.0f, 15.0f, 18.0f, 63.0f, 9};
  if (RunBoxedForm(console, state.Slots, form, lines, fields)) {
    values.ThermalCoefficient = FieldNumber(fields[0].Text);
    values.TemperatureRange = FieldNumber(fields[1].Text);
    values.FreezingIndex = FieldNumber(fields[2].Text);
  }
  ClearArea(console, form.Left, form.Top, form.Right, form.Bottom);
  TemperatureDifferentialInput(console, state);
}

void ShowFatigueModel(toolkit::Console& console, VorlaneState& state) {
  SetMenuTexts(
      state.Slots, " Fatigue Model",
      {WithHotFirstLetter(FatigueModelNames[1]), WithHotFirstLetter(FatigueModelNames[2])});
  ChooseFromMenu(console, state.Slots, ChoiceMenuBackground, 31.0f, 8.0f, 2.0f, 2,
                 state.Design.Values.FatigueModel);
  ClearArea(console, 31.0f, 8.0f, 77.0f, 17.0f);
}

}  // namespace vorlane
