// Classes, largest-remainder rounding and the layout of a station table.
#include "climate/table_maker.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <map>
#include <numeric>

#include "climate/heat_model.h"
#include "common/number_text.h"

namespace climate {
namespace {

constexpr int Thousand = 1000;

std::string IntegerText(int value) { return std::to_string(value); }

// Whole thousandths of each class's share of `total`, adding up to exactly 1000: every class
// gets its share rounded down, and the thousandths still missing go, one each, to the
// classes with the largest remainders (the lower class first on a tie).
std::vector<int> LargestRemainder(const std::vector<long>& counts, long total) {
  // The total must be positive and equal the sum of the counts. Counts of 1, 1 and 1 give 333 each
  // with equal remainders of 1; the sum is 999, so the first class gets the missing thousandth:
  // 334, 333, 333.
  std::vector<int> thousandths(counts.size());
  std::vector<long> remainders(counts.size());
  int sum = 0;
  for (size_t i = 0; i < counts.size(); ++i) {
    thousandths[i] = static_cast<int>(counts[i] * Thousand / total);
    remainders[i] = counts[i] * Thousand % total;
    sum += thousandths[i];
  }
  std::vector<size_t> order(counts.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return remainders[a] > remainders[b]; });
  // The index needs no bound: rounding down loses less than one thousandth per class, so fewer are
  // missing than there are classes.
  for (size_t i = 0; sum < Thousand; ++i) {
    ++thousandths[order[i]];
    ++sum;
  }
  return thousandths;
}

std::string Pad(const std::string& text, size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string NumberText(double value) { return common::Trim(common::NumberTextDigits(value, 7)); }

}  // namespace

// Counts hours per class, rounds each column by itself, then drops empty classes and checks the
// limits. The table is cleared at the start and may hold classes after a failure, so use it only
// when the result is true.
bool BuildDifferentialTable(const std::vector<std::vector<float>>& hourly, int classWidth,
                            DifferentialTable* table, std::string* error) {
  assert(!hourly.empty() && classWidth >= 1);
  *table = DifferentialTable();
  const std::string width = IntegerText(classWidth) + " deg F";
  // Hours per class index (centre / width), per column.
  std::map<int, std::vector<long>> counts;
  for (size_t j = 0; j < hourly.size(); ++j) {
    for (float d : hourly[j]) {
      // With a width of 3, 4.5 gives floor(2.0) = 2, centre 6, and -4.5 gives floor(-1.0) = -1,
      // centre -3. std::round would send -4.5 to -2, because it rounds halves away from zero.
      int k = static_cast<int>(std::floor(static_cast<double>(d) / classWidth + 0.5));
      std::vector<long>& row = counts[k];
      // A class seen for the first time starts as an empty row; resizing gives it a zero for each
      // column and changes nothing on later hours.
      row.resize(hourly.size());
      ++row[j];
    }
  }
  // The map is sorted by class index, so its ends are the lowest and highest class. Without a
  // single hour it would have no ends, hence the rule that no column is empty.
  const int first = counts.begin()->first;
  const int last = counts.rbegin()->first;
  const size_t classes = static_cast<size_t>(last - first + 1);

  std::vector<std::vector<int>> thousandths(classes, std::vector<int>(hourly.size()));
  for (size_t j = 0; j < hourly.size(); ++j) {
    std::vector<long> column(classes);
    for (const auto& [k, row] : counts) {
      column[static_cast<size_t>(k - first)] = row.size() > j ? row[j] : 0;
    }
    std::vector<int> shares = LargestRemainder(column, static_cast<long>(hourly[j].size()));
    for (size_t i = 0; i < classes; ++i) {
      if (shares[i] == Thousand) {
        *error = "every hour of column " + IntegerText(static_cast<int>(j + 1)) +
                 " falls in one class of " + width + ", whose share of 1 a table cannot show; " +
                 "choose a narrower class";
        return false;
      }
      thousandths[i][j] = shares[i];
    }
  }

  int below = 0;
  int above = 0;
  for (size_t i = 0; i < classes; ++i) {
    // Tests the rounded shares, so a class with a few hours can vanish too. Only zeros are
    // dropped, and each column still adds up to 1000.
    if (std::all_of(thousandths[i].begin(), thousandths[i].end(), [](int t) { return t == 0; })) {
      continue;
    }
    int differential = (first + static_cast<int>(i)) * classWidth;
    table->Differential.push_back(differential);
    table->Thousandths.push_back(thousandths[i]);
    // The class centred on 0 counts with the upper side.
    ++(differential < 0 ? below : above);
  }
  const int kept = static_cast<int>(table->Differential.size());
  if (kept > models::MaxClasses) {
    *error = IntegerText(kept) + " classes of " + width + ", more than the " +
             IntegerText(models::MaxClasses) + " a table holds; choose a wider class";
    return false;
  }
  // The total was checked first: with at most 40 classes, no more than one side can exceed 20, so
  // the larger count belongs to the side the message names.
  if (below > models::MaxClassesPerSide || above > models::MaxClassesPerSide) {
    *error = IntegerText(std::max(below, above)) + " classes of " + width +
             (below > above ? " below" : " from") + " 0, more than the " +
             IntegerText(models::MaxClassesPerSide) + " one side holds; choose a wider class";
    return false;
  }
  // The centres ascend, so the two ends include the one farthest from 0. They exist because each
  // column's 1000 thousandths keep at least one class.
  for (int differential : {table->Differential.front(), table->Differential.back()}) {
    if (std::abs(differential) > models::MaxClassDifferential) {
      *error = "a class at " + IntegerText(differential) + " deg F lies beyond the " +
               IntegerText(models::MaxClassDifferential) + " deg F a distribution holds";
      return false;
    }
  }
  return true;
}

std::string StationTableText(const StationNormals& normals,
                             const std::vector<double>& thicknessInches, int classWidth,
                             const DifferentialTable& table) {
  constexpr size_t DifferentialWidth = 6;
  constexpr size_t ColumnWidth = 8;
  const std::string end = common::LineEnd;
  std::string text = normals.Station + end;
  // No number may stand on the lines before the thickness line: the reader would take it
  // for a thickness.
  text += "Synthetic sample from climate normals, not measured data" + end;
  std::string thicknesses = "Slab thickness (inches):";
  for (double t : thicknessInches) {
    thicknesses += Pad(NumberText(t), ColumnWidth);
  }
  text += thicknesses + end;
  text += "Latitude " + NumberText(normals.Latitude) + " deg, mean wind " +
          NumberText(normals.WindMph) + " mph, sunshine " + NumberText(normals.SunshinePercent) +
          " percent of possible" + end;
  text += "Slab on " + NumberText(BaseInches) +
          " in. granular base and subgrade, hourly for a year after a year of spin-up" + end;
  text += "Differential top minus bottom (deg F, classes of " + IntegerText(classWidth) +
          "), then the share of the hours for each thickness" + end;
  for (size_t i = 0; i < table.Differential.size(); ++i) {
    std::string line = Pad(IntegerText(table.Differential[i]), DifferentialWidth);
    for (int t : table.Thousandths[i]) {
      // Dividing by a double matters: integer division would turn every share below 1000 into 0.
      line += Pad(common::FixedText(t / static_cast<double>(Thousand), 3), ColumnWidth);
    }
    text += line + end;
  }
  return text;
}

bool MakeStationTable(const StationNormals& normals, const TableOptions& options, std::string* text,
                      std::string* error) {
  // One weather year serves all thicknesses. The columns are added in the order of the options,
  // which is also the order in which StationTableText writes the thickness line.
  const YearWeather weather = BuildYearWeather(normals, StepsPerHour);
  std::vector<std::vector<float>> hourly;
  for (double thickness : options.ThicknessInches) {
    hourly.push_back(SimulateSlab(weather, thickness).HourlyDifferentialF);
  }
  DifferentialTable table;
  // The text is set only on success; after a failure it keeps what it held.
  if (!BuildDifferentialTable(hourly, options.ClassWidth, &table, error)) {
    *error = normals.FileName + ": " + *error;
    return false;
  }
  *text = StationTableText(normals, options.ThicknessInches, options.ClassWidth, table);
  return true;
}

}  // namespace climate
