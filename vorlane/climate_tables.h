// The temperature tables as the climate screens show, read back and save them: the two sides
// of the distribution editor, the distribution text file, the sum shown when the
// frequencies do not add up, the items of the thickness menu and the header lines of the
// monthly table.
// Pure: no screen or file I/O here.
#pragma once

#include <string>
#include <vector>

#include "models/engine_input.h"
#include "models/station_list.h"

namespace vorlane {

// The classes of one side of the distribution editor, in stored order.
struct DistributionSide {
  std::vector<float> Differential;  // degrees F
  std::vector<float> Frequency;     // fraction of the time
};

// The distribution of `values` split as the editor shows it: the left side takes the first
// a classes, a = the larger of NegativeClassCount and TemperatureClassCount -
// PositiveClassCount (within 0..TemperatureClassCount), the right side the rest. A side may
// hold more classes than the editor's 20 rows.
struct DistributionSides {
  DistributionSide Left;
  DistributionSide Right;
};
DistributionSides SplitDistribution(const models::EngineInput& values);

// Stores `sides` as the distribution of `*values`: the left classes first, then the right
// ones; NegativeClassCount is the left count, PositiveClassCount the right count,
// TemperatureClassCount their sum. Entries above the new count are left as they were. More
// than 40 classes in all returns false and changes nothing.
bool StoreDistribution(const DistributionSides& sides, models::EngineInput* values);

// Stores a distribution taken from a station table: its classes in file order and its
// counts. At most 40 classes (SelectStationColumn never gives more).
void StoreStationDistribution(const models::StationDistribution& distribution,
                              models::EngineInput* values);

// The frequencies of classes 1..TemperatureClassCount added in class order, in single
// precision.
float FrequencySum(const models::EngineInput& values);

// True when `sum` lies within 0.01 of 1, so that the distribution can be accepted.
bool FrequenciesAddUp(float sum);

// Reads one side of the editor back from its grid cells, rows top down: a row whose
// differential text is empty is skipped, one that begins with "~" ends the side, any other
// row is the next class (the leading number of each text; an empty frequency is 0).
DistributionSide ReadDistributionSide(const std::vector<std::string>& differentials,
                                      const std::vector<std::string>& frequencies);

// The distribution text file: an empty line, the line "Temp.      Frequency", then one line
// per class with its differential and frequency in the standard print form (the frequency
// from column 15), every line ended by CR LF.
std::string DistributionFileText(const models::EngineInput& values);

// The line shown when the frequencies do not add up: "Temperature Distribution adds up to "
// and `sum` in the pattern "#.###": three decimals, a 0 before the point below 1, "-" in
// place of that 0 for a negative sum above -1, a "%" in front when the number needs more
// than the five places (12.5 -> "%12.500"). The three decimals are rounded as common::FixedText
// rounds, half away from zero on the exact value. The number takes at most 7 characters, the
// room the line has before the cleared columns end: a sum that would need more, or that is
// infinite (frequencies past the largest float), shows as ">99.999" (or "<-9.999" below 0),
// and one that is not a number as "*******".
std::string DistributionSumLine(float sum);

// The item of the "Slab Thickness" menu for `thickness` (inches, above 0): one blank (10 and
// more) or two (below 10), the standard number text, " inch", and the hot-letter marker
// before the fourth character ("   \8 inch", "  1\0 inch").
std::string ThicknessMenuItem(float thickness);

// The three header lines of the monthly table: the truck column always, the monthly k
// column when `foundationMonthly`, the two differential columns when `temperatureMonthly`.
std::vector<std::string> MonthlyTableHeaders(bool foundationMonthly, bool temperatureMonthly);

}  // namespace vorlane
