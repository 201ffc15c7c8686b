// Whole-file reading and replacing for the range program, over common/file_io.
#include "multrex/text_files.h"

#include "common/file_io.h"

namespace multrex {

// Returns false with the path and reason in `*error` on failure; on success neither `*error` nor
// `*notFound` is written.
bool ReadTextFile(const std::string& path, std::string* contents, std::string* error,
                  bool* notFound) {
  common::FileError fileError;
  if (!common::ReadWholeFile(path, contents, &fileError)) {
    *error = path + ": " + fileError.Reason;
    // Callers that need not tell a missing file from other failures may pass null.
    if (notFound != nullptr) {
      *notFound = fileError.NotFound;
    }
    return false;
  }
  return true;
}

// `*error` is set only when false is returned.
bool ReplaceTextFile(const std::string& path, std::string_view contents, std::string* error) {
  common::FileError fileError;
  if (!common::ReplaceFile(path, contents, &fileError)) {
    *error = "Cannot write " + path + ": " + fileError.Reason;
    return false;
  }
  return true;
}

}  // namespace multrex
