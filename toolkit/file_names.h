// File names as the user types them: which names are valid, the file system's form of a typed
// name, and the file a name stands for on a system that tells case apart. Reading and writing
// go through common/file_io.
#pragma once

#include <string>
#include <string_view>

namespace toolkit {

// True when `name` can name a file: not empty after trimming blanks, and without
// * ? < > | " or control characters.
bool IsValidFileName(std::string_view name);

// The file system's name for `typed`, a name typed on the screens in PC character codes: the
// UTF-8 text of the characters shown ("t" 137 "st.def" is "tëst.def"). ASCII stays as it
// is. Every typed name goes through here before it becomes a path.
std::string FileSystemName(std::string_view typed);

// The file that `name` stands for: `name` itself when it exists, else the entry of its
// folder (the current folder when `name` holds no "/") whose name equals it without regard
// to case ("zolt.out" finds "ZOLT.OUT"); when several do, the first in byte order. When
// nothing matches, `name` unchanged.
std::string FindFileIgnoringCase(const std::string& name);

}  // namespace toolkit
