// The two studies of one design over files: `vorbatch sweep` (rows over ranges of inputs and
// the sensitivity table) and `vorbatch reliability` (the Monte Carlo percentiles). Each reads
// the design as `run` does, analyses its runs on the worker threads through the engine in this
// process, and takes their results in run order, so that what it writes does not depend on
// --jobs. Each returns the exit status.
#pragma once

#include <string>
#include <vector>

#include "vorbatch/commands.h"
#include "vorbatch/study_options.h"

namespace vorbatch {

// `vorbatch sweep`: the rows (header first) on `Out` or into the CSV file, then the
// sensitivity table on `Err`, its CSV into SensitivityFile and the tornado chart into
// TornadoFile when asked for. Every output file is opened before any run, so one that may not
// be written stops the sweep at once, and replaces its old file only when complete. A run the
// engine refuses gives a row with empty results and a line on `Err`. Returns 0, 1 when any run
// failed or an output could not be written, 2 when nothing was run (the design cannot be
// read, a slab case it lacks, an output that may not be written, too many runs).
int SweepDesign(const SweepOptions& options, Streams& streams);

// `vorbatch reliability`: the percentile table on `Out` and, when asked for, its CSV file.
// Returns 0, 1 when any run failed (its message on `Err`; the table is then not written) or
// an output could not be written, 2 when nothing was run.
int FindReliability(const ReliabilityOptions& options, Streams& streams);

// The entries of the two commands in the table of commands.h: their options read, then the
// study (or the help, or the usage error).
int SweepEntry(const std::vector<std::string>& arguments, Streams& streams);
int ReliabilityEntry(const std::vector<std::string>& arguments, Streams& streams);

}  // namespace vorbatch
