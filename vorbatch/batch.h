// The three commands of vorbatch over files: design files analysed into NAME.OUT files (and
// a CSV file), results files into CSV or JSON rows, and the thickness search of one design.
// Each takes its options record and the program's streams and returns the exit status.
#pragma once

#include "vorbatch/commands.h"
#include "vorbatch/options.h"

namespace vorbatch {

// `vorbatch run`: reads the design names ("-" takes them from `In`, one a line), refuses two
// with the same results name, then analyses every design on the worker threads and writes
// OutFolder/NAME.OUT through a temporary file each; the CSV file, when asked for, holds the
// rows of every design analysed, in input order, and replaces its old file at the end. A
// design that fails is named on `Err` (in input order) and the others go on. Returns 0, 1
// when any design failed, 2 when nothing could be run (a duplicate name, an empty list, a
// folder or CSV file that cannot be written).
int RunDesigns(const RunOptions& options, Streams& streams);

// `vorbatch csv`: the rows of every file in order on `Out` (one header; JSON: one array);
// "-" takes the names of the files from `In`, one a line, as `run` does.
// The warnings of asterisk fields and the files that cannot be read go to `Err`. Returns 0,
// or 1 when any file could not be read or was of the other kind than the first, 2 when "-"
// gave no name.
int ExportRows(const CsvOptions& options, Streams& streams);

// `vorbatch thickness`: the report of the search on `Out`. Returns 0 when a thickness meets
// the limits, 1 when none does or the design cannot be read or analysed (message on `Err`).
int FindRequiredThickness(const ThicknessOptions& options, Streams& streams);

}  // namespace vorbatch
