// The axle load distribution as the traffic screens keep it: the axle load distribution
// file written and read as text, and the table reading rule that rebuilds an axle type
// from the rows of a load level grid. The screens open and write the files
// (vorlane/file_errors.h); this file works on texts and records only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "models/engine_input.h"

namespace vorlane {

// The axle load distribution file text of `values`: line 1 the four level counts and
// SpectraGivenAs (1 percentage, 0 repetitions); then one line per level, type by type in
// type order: lower load, upper load, the value of the table in use (the percentage, or the
// repetitions in thousands) and the tire pressure; then one line per type with the
// transverse, dual and longitudinal wheel spacings. Standard print form, CR LF lines.
// Level counts must lie in 0..20.
std::string AxleLoadFileText(const models::EngineInput& values);

// Reads an axle load distribution file text into a copy of `*values`, numbers separated by
// blanks, commas or line ends: the level counts and SpectraGivenAs of line 1 replace the
// current ones; each level's value goes into the percentage table (flag 1) or the
// repetition table (flag 0), the other table keeping its contents. Only when the whole text
// was read is the copy kept and true returned. Otherwise `*values` is untouched and
// `*error` holds one line naming `fileName` and the line: a text that ends early, goes on
// after the spacings, holds text where a number is expected, a count outside 0..20 or a
// flag other than 0 or 1.
bool ReadAxleLoadText(std::string_view text, const std::string& fileName,
                      models::EngineInput* values, std::string* error);

// One row of a load level grid as accepted, texts trimmed. In the load level table of one
// type the label is "lower -" and the upper load, value and tire pressure have cells of
// their own; in the load spectra overview the label is "lower - upper" and Upper and
// Pressure are not used.
struct LevelRow {
  std::string Label;
  std::string Value;
  std::string Upper;
  std::string Pressure;
};

// Which grid the rows come from.
enum class LevelGrid { LoadLevelTable, Overview };

// Rebuilds axle type `axleType` (0..3) of `*values` from `rows` by the table reading rule:
// an empty label is skipped; a label that starts with "~" or holds no "-" ends the rows;
// any other row is a level unless its value is 0. A level's value goes into the percentage
// or the repetition table by values->SpectraGivenAs, its lower load is the label before the
// "-", its upper load the Upper cell (load level table) or the label after the "-"
// (overview), its tire pressure the Pressure cell (load level table; the overview keeps the
// pressures by level number). No ordering or overlap test is made. The type's levels
// `shownLevels` + 1 up to its old count, which the grid could not show, follow the rows'
// levels unchanged. The level count becomes the number of levels, at most 20.
void ReadLevelRows(const std::vector<LevelRow>& rows, LevelGrid grid, int axleType, int shownLevels,
                   models::EngineInput* values);

}  // namespace vorlane
