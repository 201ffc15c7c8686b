// The temperature tables of the climate screens as data and text.
#include "vorlane/climate_tables.h"

#include <algorithm>
#include <cmath>

#include "common/number_text.h"

namespace vorlane {
namespace {

// Carries the temperature distribution between the one-based class arrays of EngineInput, the two
// sides of the editor and plain text. SplitDistribution deals the classes out,
// ReadDistributionSide rebuilds a side from grid cells, and StoreDistribution joins both sides
// through Append, left before right, and writes them back. FrequencySum gives the kind of sum that
// FrequenciesAddUp judges and DistributionSumLine words. Differentials and frequencies travel as
// parallel vectors, so an entry added to one needs its partner in the other.
void Append(const DistributionSide& side, std::vector<float>* differentials,
            std::vector<float>* frequencies) {
  differentials->insert(differentials->end(), side.Differential.begin(), side.Differential.end());
  frequencies->insert(frequencies->end(), side.Frequency.begin(), side.Frequency.end());
}

}  // namespace

DistributionSides SplitDistribution(const models::EngineInput& values) {
  // The count may come from a file, so it is held within the arrays before it serves as an index;
  // a negative count gives two empty sides.
  const int n = std::clamp(values.TemperatureClassCount, 0, models::MaxClasses);
  // A file may bring counts that do not add up; the left side then takes the larger share.
  const int left =
      std::clamp(std::max(values.NegativeClassCount, n - values.PositiveClassCount), 0, n);
  DistributionSides sides;
  for (int i = 1; i <= n; ++i) {
    // With 5 classes, 1 negative and 2 positive, left is max(1, 5 - 2) = 3: classes 1 to 3 go
    // left, 4 and 5 right.
    DistributionSide& side = i <= left ? sides.Left : sides.Right;
    side.Differential.push_back(values.ClassDifferential[static_cast<size_t>(i)]);
    side.Frequency.push_back(values.ClassFrequency[static_cast<size_t>(i)]);
  }
  return sides;
}

bool StoreDistribution(const DistributionSides& sides, models::EngineInput* values) {
  std::vector<float> differentials;
  std::vector<float> frequencies;
  Append(sides.Left, &differentials, &frequencies);
  Append(sides.Right, &differentials, &frequencies);
  // The size is tested before the first write, which is what leaves `*values` untouched on
  // refusal. Only differentials are counted, so each side must bring equally many frequencies.
  if (differentials.size() > static_cast<size_t>(models::MaxClasses)) {
    return false;
  }
  // The vectors count from 0 and the class arrays from 1, hence the shift by one.
  for (size_t i = 0; i < differentials.size(); ++i) {
    values->ClassDifferential[i + 1] = differentials[i];
    values->ClassFrequency[i + 1] = frequencies[i];
  }
  // Taking all three counts from the sizes makes them agree, so SplitDistribution later returns
  // the same two sides.
  values->NegativeClassCount = static_cast<int32_t>(sides.Left.Differential.size());
  values->PositiveClassCount = static_cast<int32_t>(sides.Right.Differential.size());
  values->TemperatureClassCount = values->NegativeClassCount + values->PositiveClassCount;
  return true;
}

void StoreStationDistribution(const models::StationDistribution& distribution,
                              models::EngineInput* values) {
  // Classes past MaxClasses are dropped; the distribution needs a frequency for each class kept.
  const size_t n =
      std::min(distribution.Differential.size(), static_cast<size_t>(models::MaxClasses));
  for (size_t i = 0; i < n; ++i) {
    values->ClassDifferential[i + 1] = distribution.Differential[i];
    values->ClassFrequency[i + 1] = distribution.Frequency[i];
  }
  values->TemperatureClassCount = static_cast<int32_t>(n);
  // Both side counts are copied as given and need not add up to the total; SplitDistribution copes
  // with that.
  values->NegativeClassCount = distribution.NegativeClassCount;
  values->PositiveClassCount = distribution.PositiveClassCount;
}

float FrequencySum(const models::EngineInput& values) {
  float sum = 0.0f;
  const int n = std::clamp(values.TemperatureClassCount, 0, models::MaxClasses);
  for (int i = 1; i <= n; ++i) {
    sum += values.ClassFrequency[static_cast<size_t>(i)];
  }
  // Without classes the sum is 0, which FrequenciesAddUp turns down.
  return sum;
}

// A sum that is not a number fails the comparison and is therefore refused too.
bool FrequenciesAddUp(float sum) { return std::fabs(sum - 1.0f) <= 0.01f; }

DistributionSide ReadDistributionSide(const std::vector<std::string>& differentials,
                                      const std::vector<std::string>& frequencies) {
  DistributionSide side;
  for (size_t r = 0; r < differentials.size(); ++r) {
    const std::string differential = common::Trim(differentials[r]);
    // This test must come first, because the next one looks at the first character.
    if (differential.empty()) {
      continue;
    }
    if (differential[0] == '~') {
      break;
    }
    side.Differential.push_back(static_cast<float>(common::TextToNumber(differential)));
    // A frequency column shorter than the differentials gives 0 for the missing rows, keeping both
    // vectors equally long.
    side.Frequency.push_back(
        r < frequencies.size() ? static_cast<float>(common::TextToNumber(frequencies[r])) : 0.0f);
  }
  return side;
}

std::string DistributionFileText(const models::EngineInput& values) {
  std::string text = common::LineEnd;
  text += "Temp.      Frequency";
  text += common::LineEnd;
  const int n = std::clamp(values.TemperatureClassCount, 0, models::MaxClasses);
  for (int i = 1; i <= n; ++i) {
    // PrintLine ends the line itself, so no LineEnd is added here.
    text += common::PrintLine({values.ClassDifferential[static_cast<size_t>(i)],
                               values.ClassFrequency[static_cast<size_t>(i)]});
  }
  return text;
}

std::string DistributionSumLine(float sum) {
  const std::string line = "Temperature Distribution adds up to ";
  // The line has room for 7 characters of number before the columns that are cleared after
  // it end. Frequencies read from a file can add up to far more, or past the largest float:
  // such a sum is said to lie beyond what the room shows.
  constexpr size_t room = 7;
  const bool negative = std::signbit(sum);
  const std::string beyond = negative ? "<-9.999" : ">99.999";
  // This has to precede the finite test, which a NaN would also fail and then show as a sum out of
  // range.
  if (std::isnan(sum)) {
    return line + std::string(room, '*');
  }
  if (!std::isfinite(sum)) {
    return line + beyond;
  }
  // The pattern has one place before the point: a sum below 1 shows a 0 there, a negative
  // one its sign (even when it rounds to zero).
  std::string number = common::FixedText(std::fabs(static_cast<double>(sum)), 3);
  // The sign takes the place of the leading 0: -0.5 gives ".500" and then "-.500", while 0.95
  // becomes "0.950".
  if (negative) {
    number.insert(0, "-");
  } else if (number[0] == '.') {
    number.insert(0, "0");
  }
  // Five characters fill the pattern; 12.5 gives the six of "12.500" and so gets the "%" in front.
  if (number.size() > 5) {
    number.insert(0, "%");
  }
  // The length is judged after rounding: 99.9996 becomes "%100.000", 8 characters, and shows as
  // ">99.999", while 99.9994 still fits as "%99.999".
  return line + (number.size() > room ? beyond : number);
}

std::string ThicknessMenuItem(float thickness) {
  // The number text brings a blank of its own, so 8 starts after three blanks and 10 after two;
  // either way the last digit of a whole number below 100 stands at index 3.
  std::string item = thickness >= 10.0f ? " " : "  ";
  item += common::NumberText(thickness) + " inch";
  item.insert(3, "\\");
  return item;
}

std::vector<std::string> MonthlyTableHeaders(bool foundationMonthly, bool temperatureMonthly) {
  // Each block added below has one width on all three lines, 18 here, then 13 and 26, so the
  // columns stay aligned whichever blocks are chosen.
  std::vector<std::string> lines = {std::string(18, ' '), "Month    % Trucks ",
                                    std::string(18, ' ')};
  if (foundationMonthly) {
    lines[0] += "  Foundation ";
    lines[1] += "    Support  ";
    lines[2] += "  k (psi/in) ";
  }
  if (temperatureMonthly) {
    lines[0] += "  Temperature Differential";
    lines[1] += "      through the slab    ";
    lines[2] += "  Daytime(+)  Nighttime(-)";
  }
  return lines;
}

}  // namespace vorlane
