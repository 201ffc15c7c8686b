// The table maker's file access: reading the site file and writing a table so that a failed
// run never leaves half a table. The one place where climtab touches files.
#pragma once

#include <string>
#include <string_view>

namespace climate {

constexpr size_t MaxSiteFileBytes = 1 << 20;

// Reads the whole site file at `path`, which must be a regular file of at most
// MaxSiteFileBytes (a pipe or device is refused without waiting on it). On failure returns
// false and sets `*error` to one line naming the file and the reason ("cannot read x.csv
// (not found)"); `*text` is then untouched.
bool ReadSiteFile(const std::string& path, std::string* text, std::string* error);

// Writes `text` as the file at `path` through common::ReplaceFile: a uniquely named
// temporary file in the same folder, synced, then renamed over any old file, so the old file
// stays whole until the new one is complete (a link at the name is followed; a read-only
// file, a folder or a pipe of that name is not replaced). Temporary files that a killed run
// left for that name are removed first. On failure returns false, sets `*error` to one
// line naming the file and the reason, removes the temporary file and leaves any old file
// as it was.
bool WriteTableFile(const std::string& path, std::string_view text, std::string* error);

}  // namespace climate
