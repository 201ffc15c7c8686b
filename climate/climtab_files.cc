// The table maker's files through the package's one file mechanism (common/file_io), with
// climtab's messages.
#include "climate/climtab_files.h"

#include "common/file_io.h"

namespace climate {

bool ReadSiteFile(const std::string& path, std::string* text, std::string* error) {
  common::InputFile file;
  common::FileError fileError;
  // ReadAll runs only when Open succeeded, and whichever of the two failed has filled fileError,
  // so one message serves both.
  if (!file.Open(path, &fileError) ||
      !file.ReadAll(text, static_cast<int64_t>(MaxSiteFileBytes), &fileError)) {
    *error = "cannot read " + path + " (" + fileError.Reason + ")";
    return false;
  }
  return true;
}

bool WriteTableFile(const std::string& path, std::string_view text, std::string* error) {
  // Goes before ReplaceFile, so the temporary file that this write makes is not yet there when
  // leftovers of the name are cleared.
  common::RemoveStaleTemporaries(path, common::ProgramStartTime());
  common::FileError fileError;
  if (!common::ReplaceFile(path, text, &fileError)) {
    *error = "cannot write " + path + " (" + fileError.Reason + ")";
    return false;
  }
  return true;
}

}  // namespace climate
