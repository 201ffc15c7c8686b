// The table maker's file access: reading the site file and writing a table so that a failed
// run never leaves half a table. The one place where climtab touches files.
#pragma once

#include <string>
#include <string_view>

namespace climate {

constexpr size_t MaxSiteFileBytes = 1 << 20;

// Reads the whole site file at `path`, which must be a regular file of at most
// MaxSiteFileBytes. On failure returns false and sets `*error` to one line naming the file
// and the reason; `*text` is then untouched.
bool ReadSiteFile(const std::string& path, std::string* text, std::string* error);

// Writes `text` as the file at `path`: into a temporary file in the same folder, flushed
// to the disk, then renamed over any old file, so the old file stays whole until the new one
// is complete. On failure returns false, sets `*error` to one line naming the file and the
// reason, removes the temporary file and leaves any old file as it was.
bool WriteTableFile(const std::string& path, std::string_view text, std::string* error);

}  // namespace climate
