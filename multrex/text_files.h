// The range program's reading and writing of whole files: the engine input, the results
// and the report. Every file the program reads or replaces goes through these two.
#pragma once

#include <string>
#include <string_view>

namespace multrex {

// Reads the whole regular file at `path` (at most common::MaxWholeFileBytes) into
// `*contents`. On failure returns false, sets `*error` to "<path>: <reason>" ("ZOLT$: not
// found", "ZOLT$: a pipe, not a regular file") and leaves `*contents` untouched.
// `*notFound` (may be null) tells a missing file from one that cannot be read.
bool ReadTextFile(const std::string& path, std::string* contents, std::string* error,
                  bool* notFound = nullptr);

// Replaces the file at `path` with `contents` through a temporary file in its folder, so the
// old file stays whole until the new one is complete. On failure returns false, sets
// `*error` to "Cannot write <path>: <reason>" and leaves any old file as it was.
bool ReplaceTextFile(const std::string& path, std::string_view contents, std::string* error);

}  // namespace multrex
