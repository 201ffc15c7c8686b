// File names as the user types them: which names are valid, and the file a name stands for on
// a system that tells case apart. Reading and writing go through common/file_io.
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

}  // namespace toolkit
