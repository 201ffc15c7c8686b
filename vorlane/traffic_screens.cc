// The traffic screens. Each form edits copies of the values it shows and stores them only
// when accepted; the menus write their selection at once.
#include "vorlane/traffic_screens.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "models/design_files.h"
#include "models/equivalency_factors.h"
#include "toolkit/box.h"
#include "toolkit/form.h"
#include "toolkit/format_number.h"
#include "toolkit/help_line.h"
#include "vorlane/axle_loads.h"
#include "vorlane/file_errors.h"
#include "vorlane/screen_steps.h"

namespace vorlane {
namespace {

using common::NumberText;
using models::AxleTypes;
using models::MaxLevels;

constexpr int LevelTableRows = 14;  // rows of the load level table of one type
constexpr int OverviewRows = 19;    // rows of the load spectra overview
constexpr int FactorPageRows = 18;  // factor form rows that fit above row 24
constexpr char InchMark = '"';

int ItemOf(float selection) { return static_cast<int>(std::nearbyint(selection)); }

// The standard number text without its leading blank, as a grid cell shows it.
std::string CellText(float value) { return common::Trim(NumberText(value)); }

// The level count of type t, within the tables.
int LevelsOf(const models::EngineInput& v, int t) {
  return std::clamp(v.LevelCount[t], 0, MaxLevels);
}

float& LevelValue(models::EngineInput& v, int t, int j) {
  return v.SpectraGivenAs == 1 ? v.LevelPercent[t][j] : v.LevelRepetitions[t][j];
}

// The upper bound of a level's value: percent, or thousands of repetitions.
float LevelValueMax(const models::EngineInput& v) {
  return v.SpectraGivenAs == 1 ? 100.0f : 1000000.0f;
}

// "N more level(s) not shown" for a grid that could not show all levels of a type.
std::string HiddenLevelsText(int hidden, bool withNotShown) {
  std::string text = " " + std::to_string(hidden) + (hidden == 1 ? " more level" : " more levels");
  return text + (withNotShown ? " not shown " : " ");
}

// In percentage mode, checks that the level percentages add up to 100 within 0.01. When
// they do not, shows "Load level percentages add to " and the sum blinking at (row, 14),
// the help line "Enter any key to continue", waits for a key, clears the message and
// returns false.
bool PercentagesAccepted(toolkit::Console& console, VorlaneState& state, int row) {
  const models::EngineInput& v = state.Design.Values;
  if (v.SpectraGivenAs != 1) {
    return true;
  }
  const float sum = models::LevelPercentSum(v);
  if (models::PercentagesAddUp(sum)) {
    return true;
  }
  // The message stands alone on its row: over the overview's grid the cells after it would
  // read as part of its number. What was under it, and the help line, come back after the key.
  const toolkit::CoveredCells under(console, row, row, 14, 78);
  const toolkit::CoveredCells helpLine(console, 25, 25);
  ClearArea(console, 14.0f, static_cast<float>(row), 78.0f, static_cast<float>(row));
  console.Locate(row, 14);
  console.SetColour(static_cast<int>(WarningText), static_cast<int>(WarningBackground));
  console.Print("Load level percentages add to " + toolkit::FormatNumber(7.0f, 2.0f, sum));
  toolkit::ShowHelp(console, state.Slots, toolkit::HelpAnyKey);
  console.ReadKey();
  ClearArea(console, 14.0f, static_cast<float>(row), 78.0f, static_cast<float>(row));
  helpLine.DrawAgain(console);
  under.DrawAgain(console);
  return false;
}

// The general traffic form in its three shapes: ESALs, percentage of ADTT, repetitions.
void AskGeneralTraffic(toolkit::Console& console, VorlaneState& state) {
  models::EngineInput& v = state.Design.Values;
  std::vector<FormField> fields;
  std::vector<float*> members;
  using D = models::DesignInput;
  auto add = [&](const char* prompt, float& member, D input) {
    fields.push_back(InputField(prompt, member, input));
    members.push_back(&member);
  };
  if (v.TrafficMode != 1) {
    add("Average 18 kip ESAL's in first year (millions)   : ", v.EsalFirstYear, D::EsalFirstYear);
    add("Average 18 kip ESAL's in last year (millions)    : ", v.EsalLastYear, D::EsalLastYear);
  } else if (v.SpectraGivenAs == 1) {
    add("Average Daily Truck Traffic (ADTT) at beginning  : ", v.AdttBegin, D::AdttBegin);
    add("ADTT at the end of design period                 : ", v.AdttEnd, D::AdttEnd);
    add("Mean Axles per truck                             : ", v.AxlesPerTruck, D::AxlesPerTruck);
  }
  add("Percent Trucks during Daytime                    : ", v.DaytimeTruckPercent,
      D::DaytimeTruckPercent);
  add("Mean distance from slab edge to outer wheel (in.): ", v.WheelPathOffset, D::WheelPathOffset);
  add("Standard deviation of lateral distribution (in.) : ", v.WheelPathDeviation,
      D::WheelPathDeviation);
  if (RunForm(console, state.Slots, 21.0f, 17.0f, 1.0f, 4, fields)) {
    for (size_t i = 0; i < fields.size(); ++i) {
      *members[i] = FieldNumber(fields[i].Text);
    }
    v.NighttimeTruckPercent = 100.0f - v.DaytimeTruckPercent;
  }
  ClearArea(console, 21.0f, 17.0f, 80.0f, 24.0f);
}

// The monthly truck distribution form; its sum is not tested.
void AskMonthlyTraffic(toolkit::Console& console, VorlaneState& state) {
  AskMonthlyValues(console, state.Slots, 47.0f, 4.0f, 6, " Month     %", 0.0f, 100.0f,
                   state.Design.Values.MonthlyTruckPercent);
  ClearArea(console, 47.0f, 4.0f, 75.0f, 19.0f);
}

// The file name form of the axle load distribution menu at (52, top), starting with the
// name used last. Returns false on Esc (the form area cleared); an empty name asks again.
// The accepted name, without surrounding blanks, becomes the name used last.
bool AskAxleLoadFileName(toolkit::Console& console, VorlaneState& state, float top) {
  if (AskFileName(console, state.Slots, 52.0f, top, 12, "File Name : ", state.AxleLoadFileName)) {
    return true;
  }
  ClearArea(console, 52.0f, top, 80.0f, top + 2.0f);
  return false;
}

// "Read from \File": reads a whole axle load distribution file into the design, or changes
// nothing; every failure says why and asks for the name again.
void ReadAxleLoadFile(toolkit::Console& console, VorlaneState& state) {
  while (AskAxleLoadFileName(console, state, 14.0f)) {
    const std::string name = state.AxleLoadFileName;
    std::string text;
    if (!ReadDataFile(console, state, name, &text)) {
      // The message has been shown; ask for another name.
      state.FileErrorCode = FileError::None;
      continue;
    }
    std::string error;
    if (!ReadAxleLoadText(text, name, &state.Design.Values, &error)) {
      toolkit::ShowMessage(console, state.Slots, error);
      continue;
    }
    ClearArea(console, 52.0f, 14.0f, 80.0f, 16.0f);
    return;
  }
}

// "Sa\ve on File": writes the distribution; true when written, false after Esc in the name
// form. A file that cannot be written keeps the old one and asks for the name again.
bool SaveAxleLoadFile(toolkit::Console& console, VorlaneState& state) {
  while (AskAxleLoadFileName(console, state, 15.0f)) {
    if (WriteWholeFile(console, state, state.AxleLoadFileName,
                       AxleLoadFileText(state.Design.Values))) {
      return true;
    }
    state.FileErrorCode = FileError::None;
  }
  return false;
}

// The help topic of a level's traffic: a percentage of the trucks or a count.
const char* LevelValueTopic(const models::EngineInput& v) {
  return v.SpectraGivenAs == 1 ? "% of total" : "Expected Repetition (1000's)";
}

// The load level table of axle type k: one row per level, the end marker after the last,
// empty rows below; rebuilt by the table reading rule when accepted.
void EditLoadLevels(toolkit::Console& console, VorlaneState& state, int k) {
  models::EngineInput& v = state.Design.Values;
  toolkit::ScreenSlots& slots = state.Slots;
  const int n = LevelsOf(v, k);
  const int shown = std::min(n, LevelTableRows);
  const std::array<float, 4> maxima = {100.0f, 100.0f, LevelValueMax(v), 200.0f};
  for (int r = 1; r <= LevelTableRows; ++r) {
    std::array<std::string, 4> cells;
    if (r <= shown) {
      cells = {CellText(v.LevelLowerLoad[k][r]) + " -", CellText(v.LevelLoad[k][r]),
               CellText(LevelValue(v, k, r)), CellText(v.LevelTirePressure[k][r])};
    } else if (r == n + 1) {
      cells = {"~~~", "~~~", "~~~", "~~~"};
    }
    slots.MenuTexts[static_cast<size_t>(r)].clear();
    const std::array<const char*, 4> topics = {"Load Level (kips)", "Load Level (kips)",
                                               LevelValueTopic(v),
                                               "Load Level Tire Pressure (psi)"};
    for (size_t c = 0; c < cells.size(); ++c) {
      slots.FieldTopics[c + 1][static_cast<size_t>(r)] = topics[c];
      slots.FieldValues[c + 1][static_cast<size_t>(r)] = cells[c];
      slots.FieldMin[c + 1][static_cast<size_t>(r)] = 0.0f;
      slots.FieldMax[c + 1][static_cast<size_t>(r)] = maxima[c];
    }
  }
  const bool percent = v.SpectraGivenAs == 1;
  slots.MenuTexts[toolkit::FirstFormHeaderSlot] =
      percent ? " Load      %       Tire    " : "Load   Expected    Tire    ";
  slots.MenuTexts[toolkit::SecondFormHeaderSlot] =
      percent ? " Level     of      Pressure" : "Level  Repetition  Pressure";
  slots.MenuTexts[toolkit::ThirdFormHeaderSlot] =
      percent ? " (kips)   total    (psi)   " : "(kips)  (1000's)   (psi)   ";
  toolkit::SetFieldWidths(slots, {4, 3, 9, 7});
  // The form is drawn first, so that a note on the levels it cannot show stands in its
  // bottom edge while the rows are edited.
  slots.LastKey = toolkit::DisplayOnlyKey;
  toolkit::ShowForm(console, slots, MenuText, FormBackground, 50.0f, 5.0f, 1.0f,
                    static_cast<float>(LevelTableRows), 2.0f);
  if (n > shown) {
    console.SetColour(15, static_cast<int>(FormBackground));
    console.Locate(24, 52);
    console.Print(HiddenLevelsText(n - shown, true));
  }
  slots.LastKey.clear();
  toolkit::EditGrid(console, slots, MenuText, FormBackground, 53.0f, 10.0f, 1.0f,
                    static_cast<float>(LevelTableRows));
  if (slots.LastKey == toolkit::EscKey) {
    return;
  }
  std::vector<LevelRow> rows;
  for (size_t r = 1; r <= LevelTableRows; ++r) {
    rows.push_back({slots.FieldValues[1][r], slots.FieldValues[3][r], slots.FieldValues[2][r],
                    slots.FieldValues[4][r]});
  }
  ReadLevelRows(rows, LevelGrid::LoadLevelTable, k, shown, &v);
}

// Items 2 to 5 of the axle load distribution menu: the wheel spacings of type k (as many
// as the type has, up to three), then its load level table.
void EditAxleType(toolkit::Console& console, VorlaneState& state, int k) {
  models::EngineInput& v = state.Design.Values;
  const char* const prompts[3] = {"Transverse Wheel Spacing  : ", "Spacing in Dual Wheels    : ",
                                  "Longitudinal Wheel Spacing: "};
  const float minima[3] = {48.0f, 4.0f, 24.0f};
  const float maxima[3] = {120.0f, 24.0f, 96.0f};
  float* const spacings[3] = {&v.TransverseSpacing[k], &v.DualSpacing[k],
                              &v.LongitudinalSpacing[k]};
  std::vector<FormField> fields;
  for (int i = 0; i < std::min(k + 1, 3); ++i) {
    fields.push_back({prompts[i], NumberText(*spacings[i]) + InchMark, minima[i], maxima[i]});
  }
  // The bottom edge of a three-row spacing form lies on the load level table's top row; the
  // part of it left of the table is put back when the table comes.
  const toolkit::CoveredCells leftOfTable(console, 5, 5, 45, 49);
  if (!RunForm(console, state.Slots, 45.0f, 1.0f, 1.0f, 3, fields)) {
    ClearArea(console, 45.0f, 1.0f, 80.0f, 5.0f);
    return;
  }
  for (size_t i = 0; i < fields.size(); ++i) {
    const std::string& text = fields[i].Text;
    *spacings[i] = FieldNumber(text.substr(0, text.find(InchMark)));
  }
  leftOfTable.DrawAgain(console);
  EditLoadLevels(console, state, k);
  ClearArea(console, 45.0f, 1.0f, 80.0f, 24.0f);
}

// The traffic sub-menu, until Esc or the axle load distribution menu ends it.
void ShowTrafficSubMenu(toolkit::Console& console, VorlaneState& state) {
  while (true) {
    const models::EngineInput& v = state.Design.Values;
    const int monthly = (v.FoundationMode == 2 || v.TemperatureMode == 2) ? 1 : 0;
    const int spectra = v.TrafficMode == 1 ? 1 : 0;
    const int count = spectra + 1 + monthly;
    if (count == 1) {
      AskGeneralTraffic(console, state);
      return;
    }
    std::vector<std::string> items = {"\\General Information      "};
    if (monthly == 1) {
      items.push_back("\\Monthly Truck Distribution");
    }
    if (spectra == 1) {
      items.push_back("\\Axle Load Distribution");
    }
    SetMenuTexts(state.Slots, "", items);
    // The bar starts on the remembered item, moved up one when the monthly item is absent.
    float remembered = state.TrafficMenuSelection;
    if (spectra == 0) {
      remembered = std::min(remembered, 2.0f);
    }
    float selection = std::max(1.0f, remembered - 1.0f + static_cast<float>(monthly));
    if (!ChooseFromMenu(console, state.Slots, SubMenuBackground, 28.0f,
                        12.0f - 2.0f * static_cast<float>(spectra), 2.0f, count, selection)) {
      ClearArea(console, 28.0f, 10.0f, 62.0f, 18.0f);
      return;
    }
    state.TrafficMenuSelection = selection;
    const int item = ItemOf(selection);
    if (item == 1) {
      AskGeneralTraffic(console, state);
    } else if (item == 2 && monthly == 1) {
      AskMonthlyTraffic(console, state);
    } else {
      ShowAxleLoadDistribution(console, state);
      return;
    }
  }
}

// The factor forms of "Input from \keyboard", one per type with levels, in pages of at most
// 18 levels. Returns false on Esc; otherwise `*factors` holds the accepted factors.
bool AskKeyboardFactors(toolkit::Console& console, VorlaneState& state,
                        models::LevelFactors* factors) {
  const models::EngineInput& v = state.Design.Values;
  const char* const titles[AxleTypes] = {"SINGLE AXLE", "DUAL AXLE", "DUAL TANDEM AXLE",
                                         "TRIDEM AXLE"};
  for (int t = 0; t < AxleTypes; ++t) {
    const int n = LevelsOf(v, t);
    for (int first = 1; first <= n; first += FactorPageRows) {
      const int rows = std::min(FactorPageRows, n - first + 1);
      std::vector<std::string> prompts;
      std::vector<GridColumn> columns = {{{}, 0.0f, 2000.0f, "Axle Load Eq. Factor"}};
      std::vector<std::string>& texts = columns[0].Texts;
      std::vector<std::string> offered;
      for (int j = first; j < first + rows; ++j) {
        std::string lower = j == 1 ? "   0" : NumberText(v.LevelLoad[t][j - 1]);
        std::string prompt = toolkit::FitField(4.0f, lower) + " -" + NumberText(v.LevelLoad[t][j]);
        if (j == first && prompt.size() < 12) {
          prompt.append(12 - prompt.size(), ' ');
        }
        prompts.push_back(prompt);
        texts.push_back(NumberText((*factors)[t][j]));
        offered.push_back(common::Trim(texts.back()));
      }
      const bool accepted =
          RunGridForm(console, state.Slots, 54.0f, static_cast<float>(19 - rows), 9, prompts,
                      {titles[t], "Load Level   Axle Load", "  (kips)    Eq. Factor"}, columns);
      ClearArea(console, 54.0f, 1.0f, 80.0f, 24.0f);
      if (!accepted) {
        return false;
      }
      for (int i = 0; i < rows; ++i) {
        // A factor left as offered keeps its exact value, so that the defaults accepted
        // unchanged give the default mean factor to the last bit.
        const std::string& text = texts[static_cast<size_t>(i)];
        if (text != offered[static_cast<size_t>(i)]) {
          (*factors)[t][first + i] = FieldNumber(text);
        }
      }
    }
  }
  return true;
}

}  // namespace

void ShowTrafficData(toolkit::Console& console, VorlaneState& state) {
  models::EngineInput& v = state.Design.Values;
  SetMenuTexts(state.Slots, "", {"\\ESAL's      ", "\\Load Spectra"});
  const int32_t modeBefore = v.TrafficMode;
  float mode = static_cast<float>(v.TrafficMode + 1);
  // Esc leaves the traffic mode as it was, wherever the bar stood.
  if (!ChooseFromMenu(console, state.Slots, ChoiceMenuBackground, 20.0f, 12.0f, 2.0f, 2, mode)) {
    return;
  }
  v.TrafficMode = ItemOf(mode) - 1;
  if (v.TrafficMode == 1) {
    SetMenuTexts(state.Slots, "Load Spectra Given As",
                 {"\\No. of Axle Load Repetitions", "\\Percentage of ADTT        "});
    int32_t given = v.SpectraGivenAs + 1;
    if (!ChooseFromMenu(console, state.Slots, ChoiceMenuBackground, 20.0f, 10.0f, 2.0f, 2, given)) {
      ClearArea(console, 20.0f, 10.0f, 65.0f, 16.0f);
      // The two menus choose one kind of traffic: Esc at the second leaves the first's too.
      v.TrafficMode = modeBefore;
      return;
    }
    v.SpectraGivenAs = given - 1;
  }
  ShowTrafficSubMenu(console, state);
}

void ShowAxleLoadDistribution(toolkit::Console& console, VorlaneState& state) {
  float selection = 1.0f;
  while (true) {
    SetMenuTexts(
        state.Slots, "Axle Load Distribution",
        {"Read from \\File           ", "Single Axle - \\Single Tire", "Single Axle - \\Dual Tire",
         "Dual \\Tandem Axle", "T\\ridem Axle     ", "Sa\\ve on File"});
    const bool chosen = ChooseFromMenu(console, state.Slots, ChoiceMenuBackground, 37.0f, 10.0f,
                                       1.0f, 6, selection);
    const int item = chosen ? ItemOf(selection) : 0;
    if (item == 1) {
      ReadAxleLoadFile(console, state);
      continue;
    }
    if (item >= 2 && item <= 5) {
      EditAxleType(console, state, item - 2);
      continue;
    }
    // Esc or "Sa\ve on File": the percentages are checked first, and nothing is written
    // while they do not add up.
    if (!PercentagesAccepted(console, state, 21)) {
      continue;
    }
    if (item == 6 && !SaveAxleLoadFile(console, state)) {
      continue;
    }
    ClearArea(console, 37.0f, 10.0f, 80.0f, 22.0f);
    return;
  }
}

float AxleLoadEquivalencyFactor(toolkit::Console& console, VorlaneState& state) {
  const models::EngineInput& v = state.Design.Values;
  while (true) {
    SetMenuTexts(state.Slots, "Axle Load Equivalency Factors",
                 {"Use \\Default Values      ", "Input from \\keyboard"});
    float choice = 1.0f;
    const bool chosen =
        ChooseFromMenu(console, state.Slots, ChoiceMenuBackground, 20.0f, 18.0f, 2.0f, 2, choice);
    ClearArea(console, 20.0f, 14.0f, 60.0f, 24.0f);
    if (!chosen) {
      return 0.0f;
    }
    if (ItemOf(choice) == 1) {
      return models::DefaultSpectraFactor(v);
    }
    // The default table is built afresh each time; typed factors are not kept.
    models::LevelFactors factors = models::DefaultLevelFactors(v);
    if (AskKeyboardFactors(console, state, &factors)) {
      return models::MeanEquivalencyFactor(v, factors);
    }
  }
}

void ShowLoadSpectraOverview(toolkit::Console& console, VorlaneState& state) {
  toolkit::ScreenSlots& slots = state.Slots;
  while (true) {
    models::EngineInput& v = state.Design.Values;
    const bool percent = v.SpectraGivenAs == 1;
    console.SetColour(11, 0);
    console.Clear();
    toolkit::DrawBox(console, 15.0f, FormBackground, 3.0f, 1.0f, 78.0f, 24.0f);
    console.SetColour(15, static_cast<int>(FormBackground));
    console.Locate(2, 9);
    console.Print(std::string("Load Level (kips)   ") +
                  (percent ? "    % of total" : "Expected Repetitions in Design Period (1000's)"));
    console.Locate(3, 5);
    console.Print("(1 Tire) Single Axle (2 Tires)");
    console.Locate(3, 42);
    console.Print("Dual Tandem");
    console.Locate(3, 60);
    console.Print("Tridem Axle");
    toolkit::DrawSeparatorLine(console, 3.0f, 4.0f, 74);

    std::array<int, AxleTypes> shown{};
    for (int k = 0; k < AxleTypes; ++k) {
      const int n = LevelsOf(v, k);
      shown[k] = std::min(n, OverviewRows);
      const size_t label = static_cast<size_t>(2 * k + 1);
      for (int r = 1; r <= OverviewRows; ++r) {
        const size_t row = static_cast<size_t>(r);
        std::string& labelText = slots.FieldValues[label][row];
        std::string& valueText = slots.FieldValues[label + 1][row];
        labelText.clear();
        valueText.clear();
        if (r <= shown[k]) {
          labelText = CellText(v.LevelLowerLoad[k][r]) + " -" + NumberText(v.LevelLoad[k][r]);
          valueText = CellText(LevelValue(v, k, r));
        } else if (r == n + 1) {
          labelText = valueText = "~~~~~~~~";
        }
        slots.FieldTopics[label][row] = "Load Level (kips)";
        slots.FieldTopics[label + 1][row] = LevelValueTopic(v);
        slots.FieldMin[label][row] = 0.0f;
        slots.FieldMax[label][row] = 100.0f;
        slots.FieldMin[label + 1][row] = 0.0f;
        slots.FieldMax[label + 1][row] = LevelValueMax(v);
      }
      if (n > shown[k]) {
        console.SetColour(15, static_cast<int>(FormBackground));
        console.Locate(24, 5 + 18 * k);
        console.Print(HiddenLevelsText(n - shown[k], false));
      }
    }
    toolkit::SetFieldWidths(slots, {8, 8, 8, 8, 8, 8, 8, 8});
    slots.LastKey.clear();
    toolkit::EditGrid(console, slots, MenuText, FormBackground, 5.0f, 5.0f, 1.0f,
                      static_cast<float>(OverviewRows));
    if (slots.LastKey != toolkit::EscKey) {
      for (int k = 0; k < AxleTypes; ++k) {
        const size_t label = static_cast<size_t>(2 * k + 1);
        std::vector<LevelRow> rows;
        for (size_t r = 1; r <= OverviewRows; ++r) {
          rows.push_back({slots.FieldValues[label][r], slots.FieldValues[label + 1][r], "", ""});
        }
        ReadLevelRows(rows, LevelGrid::Overview, k, shown[k], &v);
      }
    }
    if (PercentagesAccepted(console, state, 10)) {
      return;
    }
  }
}

}  // namespace vorlane
