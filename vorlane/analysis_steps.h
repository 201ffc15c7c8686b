// The pure steps of the analysis run and of report printing: the items of one line of a
// report (the engine input text of a run is models/design_files.h). No screen or file I/O
// here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "models/design_files.h"

namespace vorlane {

// The files of one engine run, in the current folder.
constexpr const char* EngineInputFileName = "ZOLT$";
constexpr const char* EngineResultsFileName = "ZOLT.OUT";

// The cracking-mode menu's items, as CrackingMode holds them.
constexpr int LongitudinalCracking = models::LongitudinalCracking;
constexpr int TransverseCracking = models::TransverseCracking;

// The items of one line of a report file, each printed as a line of its own: leading
// blanks are skipped; an item that begins with a double quote runs to the next double quote
// (the quotes dropped, blanks and commas inside kept); any other item ends at a comma.
// A line with nothing but blanks (or nothing) gives one empty item, so that the printout
// keeps the report's empty lines. A carriage return alone inside the line parts it as a
// line end would: the items of each part follow those of the part before.
std::vector<std::string> ReportLineItems(std::string_view line);

}  // namespace vorlane
