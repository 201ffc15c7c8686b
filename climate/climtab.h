// The table maker's run: its command line, the site file, and one station table per row.
// Writes files only through climtab_files; prints to the streams it is given.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace climate {

// The text --help prints.
std::string ClimtabUsage();

// Runs climtab with the arguments after the program name: [--thickness LIST]
// [--class-width N] [--out FOLDER] SITEFILE, or --help. Reads the whole site file first,
// then makes and writes one table per good row into FOLDER (default: the current folder),
// naming each on `out`. Messages go to `err`, one line each, led by "climtab: ".
// Returns 0 when every row gave its table; 1 when the site file cannot be read or parsed, a
// row was refused (no table for it; the other rows are written), or the folder cannot be
// written (the run stops there; tables already written stay whole); 2 for a bad command line.
int RunClimtab(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace climate
