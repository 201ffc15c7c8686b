// The file-error mechanism of vorlane: opening, reading and writing the text files that
// screens name, with the user's messages for every failure. A failure shows its message,
// leaves the code in VorlaneState::FileErrorCode for the caller to test and reset, and the
// caller asks again; the design data in memory is never touched here.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/console.h"

namespace common {
class InputFile;
}

namespace vorlane {

struct VorlaneState;

// Reads the whole file `name` (typed on the screens in PC character codes, found as its
// UTF-8 form, toolkit::FileSystemName; blanks around it dropped; in the current folder
// unless it holds a path; a file whose name differs only in case is found too) into
// `*contents`. A bad name shows "Bad File Name" (code 64), a missing file "File Not Found"
// (code 53), a file that exists but cannot be read "Cannot read NAME (reason)" (code 57: no
// permission, a folder, a pipe or a device of that name, larger than the bound of
// common/file_io; a pipe never blocks), each with ShowMessage (one key read); returns false
// and sets state.FileErrorCode. `*contents` is untouched on failure.
bool ReadWholeFile(toolkit::Console& console, VorlaneState& state, const std::string& name,
                   std::string* contents);

// As ReadWholeFile, for the package's data files (a climate station table, an axle load
// file): a file of that name missing from the current folder is read from the package's data
// folder (toolkit::FindDataFile, toolkit::PackageDataFolder); "File Not Found" when neither
// has it.
bool ReadDataFile(toolkit::Console& console, VorlaneState& state, const std::string& name,
                  std::string* contents);

// Finds the file `name` as ReadWholeFile does and checks that it can be opened for reading
// as a regular file, without reading it, for a file of any size that the caller then
// reads by lines; its path goes into `*path`. Failures show the messages of ReadWholeFile
// (any size is fine here), set state.FileErrorCode and return false.
bool FindFileToRead(toolkit::Console& console, VorlaneState& state, const std::string& name,
                    std::string* path);

// Writes `contents` as the file `name` (typed in PC character codes and written under its
// UTF-8 form; blanks around it dropped; an existing file whose name differs only in case is
// the one replaced), replacing the old file only once the new text is complete
// (common::ReplacingFile: a uniquely named temporary file in the same folder, renamed over
// the old one; a link at the name is followed and stays a link; temporary files that a
// killed run of the program left for this name are removed). A bad name shows "Bad File
// Name" (code 64); a file that cannot be created or written (no permission, a read-only
// file, the disk full, the file size limit, a folder, pipe or device of that name) shows
// "Cannot write NAME (reason)" (code 75); both with ShowMessage (one key read); returns
// false and sets state.FileErrorCode, and the caller asks again. An existing file stays as
// it was on failure and no temporary file is left.
bool WriteWholeFile(toolkit::Console& console, VorlaneState& state, const std::string& name,
                    const std::string& contents);

// Copies the open file `source` (from its start, piece by piece) into the file `name`,
// found, written and reported on as by WriteWholeFile ("Bad File Name", "Cannot write NAME
// (reason)"; the caller asks again). A failure to read `source` shows "Cannot read
// SOURCENAME (reason)" (code 57). Each failure is shown with ShowMessage, sets
// state.FileErrorCode and returns false; an existing file `name` stays as it was.
bool CopyIntoFile(toolkit::Console& console, VorlaneState& state, common::InputFile& source,
                  const std::string& sourceName, const std::string& name);

// Ends the program for any other run-time error: restores the terminal (through the
// console's Shutdown), prints the code on a line of its own and then `message` on the
// standard error, and exits with the code as status (1 when it is not 1..255).
[[noreturn]] void FatalRuntimeError(toolkit::Console& console, int code, std::string_view message);

}  // namespace vorlane
