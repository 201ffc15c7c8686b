// The site file of the table maker: comment lines, a line naming the columns, then one row of
// climate normals per station table to make.
// Pure text work: the caller reads the file; no file or screen I/O here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "climate/weather.h"

namespace climate {

// The columns a site file must name, in the order the sample file gives them: file, station,
// latitude, wind_mph, sunshine_pct, then max1, min1, ..., max12, min12. Their order in a
// file is free and other columns are ignored.
std::vector<std::string> SiteColumns();

// What a site file gives: the good rows, and one message per bad row.
struct SiteFile {
  std::vector<StationNormals> Rows;
  std::vector<std::string> RowErrors;
};

// Parses a site file. Lines end at LF, CR LF or a CR alone; a line whose first character other than
// a blank is "#" is a comment and blank lines are skipped; the first other line names the columns,
// separated by commas; each further line is a row. A value may be enclosed in double quotes (then
// it may hold commas; "" stands for one quote); blanks around values are dropped. A row is refused,
// with one message "<fileName>, line N, column C (name): <reason>", when a value is missing, a
// number is not a number, the table's file name is empty or holds a "/" (or is "." or ".."), the
// station name is empty, holds a digit or starts with ".", "+" or
// "-" (the table's reader would take it for a thickness or a data line), the latitude is
// outside -66 to 66, the wind outside 0 to 100 mph, the sunshine outside 0 to 100 percent,
// or a month's maximum is below its minimum, or the row holds more values than there are
// columns. A value that a message quotes is shown as common::ShownItem shows it (a control
// character as "?", cut after 24 characters).
// Returns false with `*error` set to one line naming the file and the line when the file
// names no columns, lacks one of SiteColumns() or names one twice, or has no row at all.
bool ParseSiteFile(std::string_view text, std::string_view fileName, SiteFile* site,
                   std::string* error);

}  // namespace climate
