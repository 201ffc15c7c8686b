// File names as the user types them, and whole-file reading and replacing that never leaves
// a half-written file behind. No screen here: callers show the messages.
#pragma once

#include <string>
#include <string_view>

namespace toolkit {

// True when `name` can name a file: not empty after trimming blanks, and without
// * ? < > | " or control characters.
bool IsValidFileName(std::string_view name);

// The file that `name` stands for: `name` itself when it exists, else the entry of its
// folder (the current folder when `name` holds no "/") whose name equals it without regard
// to case ("zolt.out" finds "ZOLT.OUT"); when several do, the first in byte order. When
// nothing matches, `name` unchanged.
std::string FindFileIgnoringCase(const std::string& name);

// Reads the whole file at `path` into `*contents`. On failure returns false, sets `*error`
// to the reason in the user's words ("not found", "a folder has that name", ...) and leaves
// `*contents` untouched.
bool ReadWholeFileAt(const std::string& path, std::string* contents, std::string* error);

// Writes `contents` as the file at `path`: into a temporary file in the same folder, which
// is then renamed over any old file, so the old file stays whole until the new one is
// complete. A new file gets the usual permissions, a replaced one keeps its own. A read-only
// file or a folder of that name is not replaced. On failure returns false, sets `*error` to
// the reason ("no permission", "the disk is full", "a folder has that name", ...), removes
// the temporary file and leaves any old file as it was.
bool ReplaceFile(const std::string& path, std::string_view contents, std::string* error);

}  // namespace toolkit
