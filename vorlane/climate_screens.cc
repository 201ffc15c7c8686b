// The climate screens. Forms edit texts in the screen slots and store into the design data
// set only on acceptance; menus store their choice at once. The station tables are read
// whole through file_errors, so a file that cannot be read shows its message and changes
// nothing.
#include "vorlane/climate_screens.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "models/station_list.h"
#include "models/temperature_classes.h"
#include "toolkit/box.h"
#include "toolkit/form.h"
#include "toolkit/help_line.h"
#include "toolkit/menu.h"
#include "vorlane/climate_tables.h"
#include "vorlane/design_estimates.h"
#include "vorlane/file_errors.h"
#include "vorlane/screen_steps.h"

namespace vorlane {
namespace {

using common::NumberText;

// The climate forms' bound on a day, night or class differential, deg F either side of 0.
constexpr float DifferentialBound = static_cast<float>(models::MaxClassDifferential);

std::vector<std::string> MonthLabels() {
  std::vector<std::string> labels;
  for (int m = 1; m <= models::Months; ++m) {
    labels.push_back(MonthPrompt(m));
  }
  return labels;
}

// A column of the twelve months of `monthly`.
GridColumn MonthColumn(const std::array<float, models::Months + 1>& monthly, float min, float max,
                       const char* topic) {
  GridColumn column{{}, min, max, topic};
  for (int m = 1; m <= models::Months; ++m) {
    column.Texts.push_back(NumberText(monthly[static_cast<size_t>(m)]));
  }
  return column;
}

void StoreMonthColumn(const GridColumn& column, std::array<float, models::Months + 1>* monthly) {
  for (int m = 1; m <= models::Months; ++m) {
    (*monthly)[static_cast<size_t>(m)] = FieldNumber(column.Texts[static_cast<size_t>(m - 1)]);
  }
}

// Yearly average: one day and night pair for every month. True when accepted.
bool AskYearlyDifferentials(toolkit::Console& console, VorlaneState& state) {
  models::EngineInput& values = state.Design.Values;
  std::vector<FormField> fields = {
      NumberField("Daytime   : ", values.DayDifferential[1], -DifferentialBound, DifferentialBound),
      NumberField("Nighttime : ", values.NightDifferential[1], -DifferentialBound,
                  DifferentialBound)};
  const bool accepted = RunForm(console, state.Slots, 40.0f, 11.0f, 2.0f, 5, fields, "Degrees F");
  ClearArea(console, 40.0f, 11.0f, 65.0f, 17.0f);
  if (accepted) {
    const float day = FieldNumber(fields[0].Text);
    const float night = FieldNumber(fields[1].Text);
    for (int m = 1; m <= models::Months; ++m) {
      values.DayDifferential[static_cast<size_t>(m)] = day;
      values.NightDifferential[static_cast<size_t>(m)] = night;
    }
  }
  return accepted;
}

// Monthly averages: twelve day and night pairs. True when accepted.
bool AskMonthlyDifferentials(toolkit::Console& console, VorlaneState& state) {
  models::EngineInput& values = state.Design.Values;
  std::vector<GridColumn> columns = {
      MonthColumn(values.DayDifferential, -DifferentialBound, DifferentialBound, "Daytime"),
      MonthColumn(values.NightDifferential, -DifferentialBound, DifferentialBound, "Nighttime")};
  const std::vector<std::string> headers = {"Temp. Differential through slab",
                                            "(" + state.DegreeUnit + ")",
                                            "Month    Daytime(+)  Night(-)"};
  const bool accepted =
      RunGridForm(console, state.Slots, 45.0f, 4.0f, 10, MonthLabels(), headers, columns);
  ClearArea(console, 45.0f, 4.0f, 80.0f, 21.0f);
  if (accepted) {
    StoreMonthColumn(columns[0], &values.DayDifferential);
    StoreMonthColumn(columns[1], &values.NightDifferential);
  }
  return accepted;
}

// The "Input from" menu of a yearly distribution. True when the keyboard or the file gave
// one; false on Esc at the menu.
bool AskDistributionSource(toolkit::Console& console, VorlaneState& state) {
  while (true) {
    SetMenuTexts(state.Slots, "Input from", {"\\Keyboard", "\\File"});
    if (!ChooseFromMenu(console, state.Slots, SubMenuBackground, 32.0f, 11.0f, 2.0f, 2,
                        state.TemperatureInputSelection)) {
      ClearArea(console, 34.0f, 11.0f, 70.0f, 17.0f);
      return false;
    }
    const bool done = std::nearbyint(state.TemperatureInputSelection) == 1.0f
                          ? EditTemperatureDistribution(console, state, DistributionLayout::Entry)
                          : ReadStationTable(console, state);
    if (done) {
      return true;
    }
  }
}

// Shows `text` blinking white on black at row 21, column 11, waits for a key and clears
// columns 11 to 53 of rows 21 and 22.
void WarnUnderTheGrid(toolkit::Console& console, const toolkit::ScreenSlots& slots,
                      const std::string& text) {
  console.SetColour(static_cast<int>(WarningText), static_cast<int>(WarningBackground));
  console.Locate(21, 11);
  console.Print(text);
  toolkit::ShowHelpLine(console, slots, toolkit::HelpAnyKey);
  console.ReadKey();
  ClearArea(console, 11.0f, 21.0f, 53.0f, 22.0f);
}

// The four columns of the editor for the first 20 classes of each side, each side ended by
// its marker row when there is room.
std::vector<GridColumn> DistributionColumns(const DistributionSides& sides) {
  std::vector<GridColumn> columns = {{{}, -DifferentialBound, DifferentialBound, "Temp."},
                                     {{}, 0.0f, 1.0f, "Freq."},
                                     {{}, -DifferentialBound, DifferentialBound, "Temp."},
                                     {{}, 0.0f, 1.0f, "Freq."}};
  const DistributionSide* pair[2] = {&sides.Left, &sides.Right};
  for (size_t p = 0; p < 2; ++p) {
    const DistributionSide& side = *pair[p];
    std::vector<std::string>& differentials = columns[2 * p].Texts;
    std::vector<std::string>& frequencies = columns[2 * p + 1].Texts;
    for (size_t r = 0; r < static_cast<size_t>(models::MaxClassesPerSide); ++r) {
      if (r < side.Differential.size()) {
        differentials.push_back(NumberText(side.Differential[r]));
        frequencies.push_back(NumberText(side.Frequency[r]));
      } else if (r == side.Differential.size()) {
        differentials.push_back("~~~~~~~");
        frequencies.push_back("~~~~~~~");
      } else {
        differentials.emplace_back();
        frequencies.emplace_back();
      }
    }
  }
  return columns;
}

// The classes of `side` past the editor's rows, which the editor keeps as they are.
DistributionSide HiddenClasses(const DistributionSide& side) {
  DistributionSide hidden;
  if (side.Differential.size() > static_cast<size_t>(models::MaxClassesPerSide)) {
    hidden.Differential.assign(side.Differential.begin() + models::MaxClassesPerSide,
                               side.Differential.end());
    hidden.Frequency.assign(side.Frequency.begin() + models::MaxClassesPerSide,
                            side.Frequency.end());
  }
  return hidden;
}

// The side read back from the grid with the hidden classes after it.
DistributionSide AcceptedSide(const GridColumn& differentials, const GridColumn& frequencies,
                              const DistributionSide& hidden) {
  DistributionSide side = ReadDistributionSide(differentials.Texts, frequencies.Texts);
  side.Differential.insert(side.Differential.end(), hidden.Differential.begin(),
                           hidden.Differential.end());
  side.Frequency.insert(side.Frequency.end(), hidden.Frequency.begin(), hidden.Frequency.end());
  return side;
}

// "Save Table? " and the file name form of the entry layout. Esc in either saves nothing.
void OfferToSaveDistribution(toolkit::Console& console, VorlaneState& state) {
  constexpr float SaveBackground = 2.0f;
  if (!AskYes(console, state.Slots, 52.0f, 18.0f, 12, "Save Table? ", false, SaveBackground)) {
    return;
  }
  while (AskFileName(console, state.Slots, 52.0f, 18.0f, 12,
                     "File Name : ", state.Design.ClimateFileName, SaveBackground)) {
    if (WriteWholeFile(console, state, state.Design.ClimateFileName,
                       DistributionFileText(state.Design.Values))) {
      return;
    }
    // The message has been shown; the classes stay as accepted and the name is asked again.
    state.FileErrorCode = FileError::None;
  }
}

// The thickness menu of a table with `count` (2..10) thicknesses; returns the 0-based index
// chosen, or highlighted when the menu is left with Esc.
int ChooseThickness(toolkit::Console& console, VorlaneState& state,
                    const std::vector<float>& thicknesses, int count) {
  std::vector<std::string> items;
  for (int j = 0; j < count; ++j) {
    items.push_back(ThicknessMenuItem(thicknesses[static_cast<size_t>(j)]));
  }
  SetMenuTexts(state.Slots, "Slab Thickness", items);
  // The menu stands at row 15; one of more than six items starts higher, so that its box
  // still ends above the help line.
  const float top = std::min(15.0f, 21.0f - static_cast<float>(count));
  float choice = 1.0f;
  ChooseFromMenu(console, state.Slots, ChoiceMenuBackground, 60.0f, top, 1.0f, count, choice,
                 OnEsc::KeepBar);
  return std::clamp(static_cast<int>(std::nearbyint(choice)), 1, count) - 1;
}

}  // namespace

void TemperatureDifferentialInput(toolkit::Console& console, VorlaneState& state) {
  models::EngineInput& values = state.Design.Values;
  // The mode is stored when chosen, for the form that follows; Esc at the menu puts back the
  // one the screen opened with.
  const int32_t modeBefore = values.TemperatureMode;
  while (true) {
    SetMenuTexts(state.Slots, "Temp. Differential",
                 {"\\Yearly Average   ", "\\Monthly Average", "Yearly \\Distribution"});
    if (!ChooseFromMenu(console, state.Slots, ChoiceMenuBackground, 18.0f, 11.0f, 2.0f, 3,
                        values.TemperatureMode)) {
      values.TemperatureMode = modeBefore;
      break;
    }
    bool done = false;
    switch (values.TemperatureMode) {
      case 1:
        done = AskYearlyDifferentials(console, state);
        break;
      case 2:
        done = AskMonthlyDifferentials(console, state);
        break;
      default:
        done = AskDistributionSource(console, state);
        break;
    }
    if (done) {
      break;
    }
  }
  ClearArea(console, 18.0f, 5.0f, 60.0f, 19.0f);
}

bool ReadStationTable(toolkit::Console& console, VorlaneState& state) {
  toolkit::ScreenSlots& slots = state.Slots;
  std::vector<std::string> names;
  for (const models::StationEntry& station : models::StationTable) {
    names.push_back(station.Name);
  }
  std::string text;
  const models::StationEntry* station = nullptr;
  while (station == nullptr) {
    // The list starts on the first station each time it is shown, also after a file error.
    float selection = 1.0f;
    toolkit::DrawBox(console, MenuText, FormBackground, 55.0f, 2.0f, 75.0f, 17.0f);
    SetMenuTexts(slots, "", names);
    toolkit::DrawMenuItems(console, slots, MenuText, FormBackground, 58.0f, 3.0f, 1.0f,
                           static_cast<float>(models::Stations));
    toolkit::ShowHelpLine(console, slots, toolkit::HelpBoxedMenu);
    slots.LastKey.clear();
    toolkit::MenuSelect(console, slots, MenuText, FormBackground, Highlight, 58.0f, 3.0f, 1.0f,
                        static_cast<float>(models::Stations), selection);
    if (slots.LastKey == toolkit::EscKey) {
      // Not in the list's first design, where Esc showed the list again: a folder without
      // any station file would keep the user there.
      ClearArea(console, 46.0f, 1.0f, 80.0f, 22.0f);
      return false;
    }
    const size_t index = static_cast<size_t>(
        std::clamp(static_cast<int>(std::nearbyint(selection)), 1, models::Stations) - 1);
    state.Design.ClimateFileName = models::StationTable[index].FileName;
    if (ReadDataFile(console, state, state.Design.ClimateFileName, &text)) {
      station = &models::StationTable[index];
    } else {
      // The message has been shown; the list comes back.
      state.FileErrorCode = FileError::None;
    }
  }

  models::StationTableContents table;
  models::StationDistribution distribution;
  std::string error;
  bool read = ParseStationTable(text, station->FileName, &table, &error);
  int column = 0;
  bool setsThickness = false;
  if (read) {
    const int thicknesses = static_cast<int>(table.Thicknesses.size());
    const int choices = std::min(thicknesses, table.ColumnCount);
    if (choices >= 2) {
      column = ChooseThickness(console, state, table.Thicknesses, choices);
    }
    setsThickness = choices >= 1;
    read = SelectStationColumn(table, column, station->FileName, &distribution, &error);
  }
  if (read) {
    StoreStationDistribution(distribution, &state.Design.Values);
    if (setsThickness) {
      state.Design.Values.SlabThickness[1] = table.Thicknesses[static_cast<size_t>(column)];
    }
  } else {
    toolkit::ShowMessage(console, slots, "File unreadable: " + error);
  }
  ClearArea(console, 46.0f, 1.0f, 80.0f, 22.0f);
  return true;
}

bool EditTemperatureDistribution(toolkit::Console& console, VorlaneState& state,
                                 DistributionLayout layout) {
  const bool entry = layout == DistributionLayout::Entry;
  const float left = entry ? 45.0f : 10.0f;
  const int width = entry ? 7 : 9;
  const std::string header = entry ? std::string("Temp.(-) Freq.") + "  Temp.(+) Freq. "
                                   : std::string("Temp.(-)   Freq.  ") + "  Temp.(+)   Freq.   ";
  models::EngineInput& values = state.Design.Values;
  // A distribution whose sum check failed is not kept when the grid is then left with Esc.
  const models::EngineInput before = values;
  const DistributionSides sides = SplitDistribution(values);
  const DistributionSide hiddenLeft = HiddenClasses(sides.Left);
  const DistributionSide hiddenRight = HiddenClasses(sides.Right);
  // A side with more classes than rows says how many more it keeps, in the box's bottom
  // edge under its differential column.
  std::vector<GridNote> notes;
  const int firstField = static_cast<int>(left) + 3;
  const DistributionSide* hidden[2] = {&hiddenLeft, &hiddenRight};
  for (int p = 0; p < 2; ++p) {
    if (!hidden[p]->Differential.empty()) {
      notes.push_back({24, firstField + 2 * p * (width + 1),
                       " " + std::to_string(hidden[p]->Differential.size()) + " more "});
    }
  }

  std::vector<GridColumn> columns = DistributionColumns(sides);
  const std::vector<std::string> labels(static_cast<size_t>(models::MaxClassesPerSide));
  bool accepted = false;
  while (RunGridForm(console, state.Slots, left, 1.0f, width, labels, {header}, columns, notes)) {
    const DistributionSides read = {AcceptedSide(columns[0], columns[1], hiddenLeft),
                                    AcceptedSide(columns[2], columns[3], hiddenRight)};
    if (!StoreDistribution(read, &values)) {
      WarnUnderTheGrid(console, state.Slots,
                       "More than " + std::to_string(models::MaxClasses) + " temperature classes");
      continue;
    }
    const float sum = FrequencySum(values);
    if (!FrequenciesAddUp(sum)) {
      WarnUnderTheGrid(console, state.Slots, DistributionSumLine(sum));
      continue;
    }
    accepted = true;
    break;
  }
  if (!accepted) {
    values = before;
  }
  if (accepted && entry) {
    OfferToSaveDistribution(console, state);
  }
  ClearArea(console, left, 1.0f, 80.0f, 24.0f);
  return accepted;
}

bool EditMonthlyTable(toolkit::Console& console, VorlaneState& state) {
  models::EngineInput& values = state.Design.Values;
  const bool foundationMonthly = values.FoundationMode == 2;
  const bool temperatureMonthly = values.TemperatureMode == 2;
  console.SetColour(static_cast<int>(MenuText), 0);
  console.Clear();
  std::vector<GridColumn> columns = {
      MonthColumn(values.MonthlyTruckPercent, 0.0f, 100.0f, "Month %")};
  if (foundationMonthly) {
    // Each month's k has the bounds of the yearly k, their mean.
    const models::InputBounds k = models::ShownBounds(models::DesignInput::SubgradeModulus);
    columns.push_back(MonthColumn(values.MonthlySubgradeModulus, k.Min, k.Max, "Month k (psi/in)"));
  }
  if (temperatureMonthly) {
    columns.push_back(
        MonthColumn(values.DayDifferential, -DifferentialBound, DifferentialBound, "Daytime"));
    columns.push_back(
        MonthColumn(values.NightDifferential, -DifferentialBound, DifferentialBound, "Nighttime"));
  }
  if (!RunGridForm(console, state.Slots, 6.0f, 3.0f, 11, MonthLabels(),
                   MonthlyTableHeaders(foundationMonthly, temperatureMonthly), columns)) {
    return false;
  }
  size_t next = 0;
  StoreMonthColumn(columns[next++], &values.MonthlyTruckPercent);
  if (foundationMonthly) {
    StoreMonthColumn(columns[next++], &values.MonthlySubgradeModulus);
    // The sum / 12, kept only when the months add up to more than 0.
    const float yearly = YearlySubgradeModulus(values.MonthlySubgradeModulus);
    if (yearly > 0.0f) {
      values.SubgradeModulus = yearly;
    }
  }
  if (temperatureMonthly) {
    StoreMonthColumn(columns[next++], &values.DayDifferential);
    StoreMonthColumn(columns[next++], &values.NightDifferential);
  }
  return true;
}

}  // namespace vorlane
