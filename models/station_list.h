// The climate station tables: the built-in list of stations and their files, and the parsing
// of a table's text into its slab thicknesses and frequency columns.
// Pure text work: the caller reads the file and shows the messages; no file or screen I/O here.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "models/temperature_classes.h"

namespace models {

constexpr int Stations = 14;
// Slab thicknesses a table's header may give, and so its frequency columns (one each).
constexpr int MaxStationThicknesses = 10;

// One station of the station list: its name as the list shows it and its table file, which
// is read from the current folder.
struct StationEntry {
  const char* Name;
  const char* FileName;
};

// The station list in menu order.
inline constexpr std::array<StationEntry, Stations> StationTable{{
    {"CAIRO, IL", "CAI.TAB"},
    {"FARGO, ND", "FARGO.TAB"},
    {"LANSING, MI", "LAN.TAB"},
    {"LITTLE ROCK, AR", "LROCK.TAB"},
    {"LAS VEGAS, NV", "LV.TAB"},
    {"PENDLETON, OR", "PEND.TAB"},
    {"RALIEGH, NC", "RNC.TAB"},
    {"ROCKFORD, IL", "ROC.TAB"},
    {"SACRAMENTO, CA", "SAC.TAB"},
    {"SALEM, OR", "SALEM.TAB"},
    {"ST LOUIS, MO", "STL.TAB"},
    {"SCHENECTADY, NY", "SYNY.TAB"},
    {"TALLAHASSEE, FL", "TALLA.TAB"},
    {"URBANA, IL", "URB.TAB"},
}};

// One data group of a table: a differential class and its frequency in every column.
struct StationClass {
  float Differential = 0.0f;                                // top minus bottom, degrees F
  std::array<float, MaxStationThicknesses> Frequency = {};  // columns 0..ColumnCount-1, as read
  int Line = 0;                                             // 1-based line the group starts on
};

// A table as its text gives it, before a column is chosen.
struct StationTableContents {
  std::vector<float> Thicknesses;     // slab thicknesses (inches) in header order, at most 10
  int ColumnCount = 0;                // 1..10 frequency columns; column j belongs to thickness j
  std::vector<StationClass> Classes;  // every data group in file order, none dropped yet
};

// Parses the text of a station table. Lines end at CR, LF or CR LF; blanks and TABs (and
// commas in the data) separate items. Every line before the first whose first character
// other than blank or TAB is one of "0123456789.-+" is a header line; the header lines give
// the thicknesses (each number above 0 on the first header lines that hold any, in order) and
// the rest is skipped. The first data line gives the first differential and the column count
// (its decimal points after the differential); each column's first frequency is the value of
// the four characters from its point, so ".0125" reads .012. Every further group holds the
// differential and one frequency per column, each a whole number text.
// On failure returns false and sets `*error` to one line "<fileName>, line N: <reason>": the
// table ends before its first data line, its first data line has no decimal point, it has
// more than 10 thicknesses or columns, an item is not a number, or it ends in the middle of a
// group. `*table` is then unspecified.
bool ParseStationTable(std::string_view text, std::string_view fileName,
                       StationTableContents* table, std::string* error);

// The distribution a table gives for one column: the classes whose frequency in that column
// is above 0 and at most 1, or negative, in file order, and their counts.
struct StationDistribution {
  std::vector<float> Differential;  // degrees F
  std::vector<float> Frequency;     // fraction of the time
  int NegativeClassCount = 0;       // kept classes with a differential below 0
  int PositiveClassCount = 0;       // the others (0 and up)
};

// Takes column `column` (0-based, below table.ColumnCount) of a parsed table: drops every
// class whose frequency there is 0 or above 1 and keeps the rest. On more than 40 kept
// classes returns false and sets `*error` to one line naming `fileName` and the line of the
// 41st kept class; `*distribution` is then unspecified.
bool SelectStationColumn(const StationTableContents& table, int column, std::string_view fileName,
                         StationDistribution* distribution, std::string* error);

}  // namespace models
