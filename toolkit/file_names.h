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

// The folder of the package's data files (the climate station tables, SPECTRA.AXL and the
// station normals): share/vorlane beside the bin/ folder that holds the running program,
// found from the program's own path, so that an installation under any prefix (or a staging
// folder) works. Empty when the running program's folder cannot be told.
std::string PackageDataFolder();

// The file that the data file name `name` (a station table, an axle load file) stands for:
// the file in the current folder as FindFileIgnoringCase finds it, so that a user's own
// table wins; when there is none and `name` holds no "/", the file of that name (without
// regard to case) in `dataFolder`; when neither exists, `name` unchanged, so the caller's
// "File Not Found" names what was asked for. Reads no file.
std::string FindDataFile(const std::string& name, const std::string& dataFolder);

}  // namespace toolkit
