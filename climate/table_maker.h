// The station table a site's weather year gives: the frequency distribution of the slab
// temperature differential for a few slab thicknesses, as the text of a station table file.
// Pure: no file or screen I/O here.
#pragma once

#include <string>
#include <vector>

#include "climate/weather.h"
#include "models/station_list.h"
#include "models/temperature_classes.h"

namespace climate {

// What a table is made of: the slab thicknesses (inches, 4 to 20, one column each, at most
// 10) and the class width (whole deg F, at least 1).
struct TableOptions {
  std::vector<double> ThicknessInches = {8.0, 10.0, 12.0};
  int ClassWidth = 3;
};

// The classes of a table. Class centres are multiples of the class width; a differential d
// falls in the class whose centre is nearest, halves going up. Each column's frequencies
// are whole thousandths that add up to exactly 1000 (largest-remainder rounding of the
// shares of the hours); classes with 0 in every column are left out.
struct DifferentialTable {
  std::vector<int> Differential;              // class centres, deg F, ascending
  std::vector<std::vector<int>> Thousandths;  // [class][column]
};

// Sorts the hourly differentials of each column (`hourly[j]`, deg F, none empty) into
// classes of `classWidth` deg F. On failure returns false and sets `*error` to one line:
// more than 40 classes or more than 20 on one side of 0 (with the advice to choose a wider
// class), a class beyond 50 deg F, or a column whose hours all fall in one class (a share
// of 1 cannot be written as ".ddd"; the advice is a narrower class).
bool BuildDifferentialTable(const std::vector<std::vector<float>>& hourly, int classWidth,
                            DifferentialTable* table, std::string* error);

// The text of a station table, lines ended by CR LF: the station name, a line saying the
// table is a synthetic sample from climate normals, the thickness line, lines with the
// inputs used, then one line per class: the differential and one frequency ".ddd" per
// thickness. `thicknessInches` gives the columns of `table`.
std::string StationTableText(const StationNormals& normals,
                             const std::vector<double>& thicknessInches, int classWidth,
                             const DifferentialTable& table);

// Builds the weather year of `normals`, runs the heat model for each thickness of
// `options` and sets `*text` to the station table. On failure returns false and sets
// `*error` as BuildDifferentialTable does, led by the table's file name.
bool MakeStationTable(const StationNormals& normals, const TableOptions& options, std::string* text,
                      std::string* error);

}  // namespace climate
