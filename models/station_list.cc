// Parsing of the climate station tables: header lines with the thicknesses, the first data
// line that fixes the column count, then free-form groups to the end of the text.
#include "models/station_list.h"

#include <cfloat>
#include <cmath>
#include <cstring>

#include "common/group_reader.h"
#include "common/number_text.h"

namespace models {
namespace {

constexpr const char* NumberStart = "0123456789.-+";
// Only the point and the three characters after it give a first-line frequency.
constexpr size_t FrequencyWidth = 4;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsItemEnd(char c) { return IsBlank(c) || c == ','; }

bool StartsNumber(char c) { return c != '\0' && std::strchr(NumberStart, c) != nullptr; }

// The value of a number run as a 32-bit real; false when it does not fit one.
bool ToFloat(double value, float* result) {
  if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(FLT_MAX)) {
    return false;
  }
  *result = static_cast<float>(value);
  return true;
}

std::string Message(std::string_view fileName, size_t line, std::string_view what) {
  return std::string(fileName) + ", line " + std::to_string(line) + ": " + std::string(what);
}

// The end of the item that starts at `start` of `line`.
size_t ItemEnd(std::string_view line, size_t start) {
  size_t end = start;
  while (end < line.size() && !IsItemEnd(line[end])) {
    ++end;
  }
  return end;
}

// Adds the numbers above 0 on a header line to `*thicknesses`. Every run that starts with one
// of the number characters counts, wherever it stands, as the reader of the tables has always
// taken it. False when a run does not fit a 32-bit real.
bool ScanThicknesses(std::string_view line, std::vector<float>* thicknesses) {
  size_t p = 0;
  while (p < line.size()) {
    if (!StartsNumber(line[p])) {
      ++p;
      continue;
    }
    size_t end = ItemEnd(line, p);
    float value = 0.0f;
    if (!ToFloat(common::TextToNumber(line.substr(p, end - p)), &value)) {
      return false;
    }
    if (value > 0.0f) {
      thicknesses->push_back(value);
    }
    p = end;
  }
  return true;
}

}  // namespace

bool ParseStationTable(std::string_view text, std::string_view fileName,
                       StationTableContents* table, std::string* error) {
  *table = StationTableContents();
  const std::vector<std::string_view> lines = common::SplitLines(text);

  // Header lines, up to the first line that starts like a number.
  size_t row = 0;
  bool thicknessFound = false;
  for (; row < lines.size(); ++row) {
    std::string_view line = lines[row];
    size_t first = 0;
    while (first < line.size() && IsBlank(line[first])) {
      ++first;
    }
    if (first < line.size() && StartsNumber(line[first])) {
      break;
    }
    if (thicknessFound) {
      continue;
    }
    if (!ScanThicknesses(line, &table->Thicknesses)) {
      *error = Message(fileName, row + 1, "a number on the header line is out of range");
      return false;
    }
    if (table->Thicknesses.size() > static_cast<size_t>(MaxStationThicknesses)) {
      *error = Message(fileName, row + 1,
                       "more than " + std::to_string(MaxStationThicknesses) + " slab thicknesses");
      return false;
    }
    thicknessFound = !table->Thicknesses.empty();
  }
  if (row == lines.size()) {
    *error = Message(fileName, lines.empty() ? 1 : lines.size(),
                     "the table ends before its first data line");
    return false;
  }

  // The first data line: the differential, then one frequency at each decimal point.
  std::string_view line = lines[row];
  size_t start = line.find_first_not_of(" \t");
  size_t end = ItemEnd(line, start);
  StationClass first;
  first.Line = static_cast<int>(row + 1);
  if (!ToFloat(common::TextToNumber(line.substr(start, end - start)), &first.Differential)) {
    *error = Message(fileName, row + 1, "the differential is out of range");
    return false;
  }
  int columns = 0;
  for (size_t point = line.find('.', end); point != std::string_view::npos;
       point = line.find('.', point + 1)) {
    if (columns == MaxStationThicknesses) {
      *error = Message(fileName, row + 1,
                       "more than " + std::to_string(MaxStationThicknesses) + " frequency columns");
      return false;
    }
    // Four characters can only spell a value within the range of a 32-bit real.
    first.Frequency[static_cast<size_t>(columns)] =
        static_cast<float>(common::TextToNumber(line.substr(point, FrequencyWidth)));
    ++columns;
  }
  if (columns == 0) {
    *error = Message(fileName, row + 1, "no frequency (decimal point) on the first data line");
    return false;
  }
  table->ColumnCount = columns;
  table->Classes.push_back(first);

  // Further groups: the differential and one frequency per column, across lines.
  const int groupSize = columns + 1;
  StationClass group;
  int taken = 0;
  for (++row; row < lines.size(); ++row) {
    line = lines[row];
    size_t p = 0;
    while (p < line.size()) {
      if (IsItemEnd(line[p])) {
        ++p;
        continue;
      }
      size_t itemEnd = ItemEnd(line, p);
      std::string_view item = line.substr(p, itemEnd - p);
      size_t used = 0;
      double number = common::TextToNumber(item, &used);
      float value = 0.0f;
      if (used != item.size()) {
        *error = Message(fileName, row + 1, "expected a number, found " + common::ShownItem(item));
        return false;
      }
      if (!ToFloat(number, &value)) {
        *error = Message(fileName, row + 1, "the number " + std::string(item) + " is out of range");
        return false;
      }
      if (taken == 0) {
        group = StationClass();
        group.Line = static_cast<int>(row + 1);
        group.Differential = value;
      } else {
        group.Frequency[static_cast<size_t>(taken - 1)] = value;
      }
      if (++taken == groupSize) {
        table->Classes.push_back(group);
        taken = 0;
      }
      p = itemEnd;
    }
  }
  if (taken != 0) {
    *error = Message(fileName, static_cast<size_t>(group.Line),
                     "the table ends in the middle of a class (" + std::to_string(taken) + " of " +
                         std::to_string(groupSize) + " numbers)");
    return false;
  }
  return true;
}

bool SelectStationColumn(const StationTableContents& table, int column, std::string_view fileName,
                         StationDistribution* distribution, std::string* error) {
  *distribution = StationDistribution();
  for (const StationClass& c : table.Classes) {
    float frequency = c.Frequency[static_cast<size_t>(column)];
    if (frequency == 0.0f || frequency > 1.0f) {
      continue;
    }
    if (distribution->Differential.size() == static_cast<size_t>(MaxClasses)) {
      *error = Message(fileName, static_cast<size_t>(c.Line),
                       "more than " + std::to_string(MaxClasses) + " classes");
      return false;
    }
    distribution->Differential.push_back(c.Differential);
    distribution->Frequency.push_back(frequency);
    if (c.Differential < 0.0f) {
      ++distribution->NegativeClassCount;
    } else {
      ++distribution->PositiveClassCount;
    }
  }
  return true;
}

}  // namespace models
