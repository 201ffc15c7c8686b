// File errors of vorlane: the message for every failure to read or write a file a screen
// names, and the fatal end for every other run-time error.
#include "vorlane/file_errors.h"

#include <cstdio>
#include <cstdlib>

#include "common/file_io.h"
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

// The path of a typed name to read, or false after "Bad File Name". Names are typed as on a
// system that ignores case, so "inputs.def" also finds "INPUTS.DEF".
// With `dataFolder` given, a name missing from the current folder is looked for there too.
bool PathToRead(toolkit::Console& console, VorlaneState& state, const std::string& name,
                std::string* path, const std::string& dataFolder = "") {
  if (!toolkit::IsValidFileName(name)) {
    ReportFileError(console, state, FileError::BadName, "Bad File Name");
    return false;
  }
  const std::string typed = toolkit::FileSystemName(common::Trim(name));
  *path = dataFolder.empty() ? toolkit::FindFileIgnoringCase(typed)
                             : toolkit::FindDataFile(typed, dataFolder);
  return true;
}

// "File Not Found" for a missing file, "Cannot read NAME (reason)" for any other failure;
// returns false.
bool ReportReadError(toolkit::Console& console, VorlaneState& state, const std::string& name,
                     const common::FileError& error) {
  if (error.NotFound) {
    ReportFileError(console, state, FileError::NotFound, "File Not Found");
  } else {
    ReportFileError(console, state, FileError::ReadFailure,
                    "Cannot read " + common::Trim(name) + " (" + error.Reason + ")");
  }
  return false;
}

// Reads the file that `name` stands for (see PathToRead) whole, with the messages of
// ReadWholeFile.
bool ReadFoundFile(toolkit::Console& console, VorlaneState& state, const std::string& name,
                   const std::string& dataFolder, std::string* contents) {
  std::string path;
  common::FileError error;
  if (!PathToRead(console, state, name, &path, dataFolder)) {
    return false;
  }
  if (!common::ReadWholeFile(path, contents, &error)) {
    return ReportReadError(console, state, name, error);
  }
  return true;
}

}  // namespace

bool ReadWholeFile(toolkit::Console& console, VorlaneState& state, const std::string& name,
                   std::string* contents) {
  return ReadFoundFile(console, state, name, "", contents);
}

bool ReadDataFile(toolkit::Console& console, VorlaneState& state, const std::string& name,
                  std::string* contents) {
  return ReadFoundFile(console, state, name, toolkit::PackageDataFolder(), contents);
}

bool FindFileToRead(toolkit::Console& console, VorlaneState& state, const std::string& name,
                    std::string* path) {
  std::string found;
  common::InputFile file;
  common::FileError error;
  if (!PathToRead(console, state, name, &found)) {
    return false;
  }
  if (!file.Open(found, &error)) {
    return ReportReadError(console, state, name, error);
  }
  *path = found;
  return true;
}

namespace {

// The path a typed name is written under, or false after "Bad File Name". An existing file
// whose name differs only in case is the one replaced; temporary files that a killed run
// left for it go.
bool PathToWrite(toolkit::Console& console, VorlaneState& state, const std::string& name,
                 std::string* path) {
  if (!toolkit::IsValidFileName(name)) {
    ReportFileError(console, state, FileError::BadName, "Bad File Name");
    return false;
  }
  *path = toolkit::FindFileIgnoringCase(toolkit::FileSystemName(common::Trim(name)));
  common::RemoveStaleTemporaries(*path, common::ProgramStartTime());
  return true;
}

bool ReportWriteError(toolkit::Console& console, VorlaneState& state, const std::string& name,
                      const common::FileError& error) {
  ReportFileError(console, state, FileError::WriteFailure,
                  "Cannot write " + common::Trim(name) + " (" + error.Reason + ")");
  return false;
}

}  // namespace

bool WriteWholeFile(toolkit::Console& console, VorlaneState& state, const std::string& name,
                    const std::string& contents) {
  std::string path;
  if (!PathToWrite(console, state, name, &path)) {
    return false;
  }
  common::FileError error;
  if (!common::ReplaceFile(path, contents, &error)) {
    return ReportWriteError(console, state, name, error);
  }
  return true;
}

bool CopyIntoFile(toolkit::Console& console, VorlaneState& state, common::InputFile& source,
                  const std::string& sourceName, const std::string& name) {
  std::string path;
  if (!PathToWrite(console, state, name, &path)) {
    return false;
  }
  common::FileError error;
  switch (common::CopyInto(source, path, &error)) {
    case common::CopyFailure::None:
      return true;
    case common::CopyFailure::Reading:
      ReportFileError(console, state, FileError::ReadFailure,
                      "Cannot read " + sourceName + " (" + error.Reason + ")");
      return false;
    case common::CopyFailure::Writing:
    default:
      return ReportWriteError(console, state, name, error);
  }
}

void FatalRuntimeError(toolkit::Console& console, int code, std::string_view message) {
  console.Shutdown();
  std::fflush(stdout);
  std::fprintf(stderr, "%d\n%.*s\n", code, static_cast<int>(message.size()), message.data());
  std::exit(code > 0 && code < 256 ? code : 1);
}

}  // namespace vorlane
