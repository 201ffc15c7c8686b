// File errors of vorlane: the message for every failure to read or write a file a screen
// names, and the fatal end for every other run-time error.
#include "vorlane/file_errors.h"

#include <cstdio>
#include <cstdlib>

#include "common/number_text.h"
#include "toolkit/file_names.h"
#include "toolkit/help_line.h"
#include "vorlane/vorlane_state.h"

namespace vorlane {
namespace {

void ReportFileError(toolkit::Console& console, VorlaneState& state, FileError code,
                     std::string_view message) {
  state.FileErrorCode = code;
  toolkit::ShowMessage(console, state.Slots, message);
}

}  // namespace

bool IsValidFileName(std::string_view name) { return toolkit::IsValidFileName(name); }

bool ReadWholeFile(toolkit::Console& console, VorlaneState& state, const std::string& name,
                   std::string* contents) {
  if (!IsValidFileName(name)) {
    ReportFileError(console, state, FileError::BadName, "Bad File Name");
    return false;
  }
  // Names are typed as on a system that ignores case, so "inputs.def" also finds
  // "INPUTS.DEF".
  std::string path = toolkit::FindFileIgnoringCase(common::Trim(name));
  std::string reason;
  if (!toolkit::ReadWholeFileAt(path, contents, &reason)) {
    ReportFileError(console, state, FileError::NotFound, "File Not Found");
    return false;
  }
  return true;
}

bool WriteWholeFile(toolkit::Console& console, VorlaneState& state, const std::string& name,
                    const std::string& contents) {
  if (!IsValidFileName(name)) {
    ReportFileError(console, state, FileError::BadName, "Bad File Name");
    return false;
  }
  std::string trimmed = common::Trim(name);
  // An existing file whose name differs only in case is the one replaced.
  std::string path = toolkit::FindFileIgnoringCase(trimmed);
  std::string reason;
  if (!toolkit::ReplaceFile(path, contents, &reason)) {
    ReportFileError(console, state, FileError::WriteFailure,
                    "Cannot write " + trimmed + " (" + reason + ")");
    return false;
  }
  return true;
}

void FatalRuntimeError(toolkit::Console& console, int code, std::string_view message) {
  console.Shutdown();
  std::fflush(stdout);
  std::fprintf(stderr, "%d\n%.*s\n", code, static_cast<int>(message.size()), message.data());
  std::exit(code > 0 && code < 256 ? code : 1);
}

}  // namespace vorlane
