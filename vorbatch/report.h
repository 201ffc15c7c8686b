// `vorbatch report`: the design report of one design file as a PDF file, with the inputs and
// their units, the derived values, the results of the run and their graphs, and a footer that
// traces every page to the design file.
#pragma once

#include <string>

#include "vorbatch/commands.h"
#include "vorbatch/report_options.h"
#include "vorbatch/report_pages.h"

namespace vorbatch {

// Everything the report shows of the design file `options.Design` (read from `text`, last
// modified at `modified`) after the engine run of the options' mode, the range report
// (`rangeText`, when a range file is given) and the station tables in `stations`. False
// with one line in `*error` naming the file (and line) at fault.
bool BuildReport(const ReportOptions& options, const std::string& text, std::time_t modified,
                 const std::string& rangeText, const std::vector<StationText>& stations,
                 ReportDocument* document, std::string* error);

// `vorbatch report`: reads the design file (and the range report), builds the document,
// writes the PDF through a temporary file that replaces options.Output only when complete,
// and names the file on `Out`. Returns 0, or 1 with a message on `Err` when a file cannot be
// read, the design cannot be analysed or the report cannot be written (no file is left then).
int MakeReport(const ReportOptions& options, Streams& streams);

// The entry of the command: its options read, then MakeReport (or its help, or a usage
// error with status 2).
int ReportEntry(const std::vector<std::string>& arguments, Streams& streams);

}  // namespace vorbatch
