// The pure steps of the analysis run and of report printing: whether a run replaced the
// results file and the items of one line of a report (the engine input text of a run is
// models/design_files.h). No screen or file I/O here.
#pragma once

#include <cstdint>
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

// What identifies a file's contents between two looks at it: whether it exists, its device
// and inode, and its last modification time.
struct FileStamp {
  bool Exists = false;
  uint64_t Device = 0;
  uint64_t Inode = 0;
  int64_t ModifiedSeconds = 0;
  int64_t ModifiedNanoseconds = 0;
  bool operator==(const FileStamp&) const = default;
};

// True when the file stamped `after` is not the one stamped `before`: it exists now and
// either did not before, is another file (the engine renames a new file over the old one)
// or was written since.
bool WasReplaced(const FileStamp& before, const FileStamp& after);

// The items of one line of a report file, each printed as a line of its own: leading
// blanks are skipped; an item that begins with a double quote runs to the next double quote
// (the quotes dropped, blanks and commas inside kept); any other item ends at a comma.
// A line with nothing but blanks (or nothing) gives one empty item, so that the printout
// keeps the report's empty lines. A carriage return alone inside the line parts it as a
// line end would: the items of each part follow those of the part before.
std::vector<std::string> ReportLineItems(std::string_view line);

}  // namespace vorlane
