// The check of a command's outputs against its inputs, by file identity or normalised path.
#include "vorbatch/output_files.h"

#include <filesystem>
#include <string>
#include <unordered_map>

namespace vorbatch {
namespace {

// What makes two names one file: the device and inode of a file that exists, else the
// normalised absolute path the file will be made at. The two kinds never meet, as a name
// whose file exists cannot be the name of one that does not.
std::string FileKey(const std::string& path) {
  const common::FileStamp stamp = common::StampOf(path);
  if (stamp.Exists) {
    return "i" + std::to_string(stamp.Device) + ":" + std::to_string(stamp.Inode);
  }
  std::error_code code;
  const std::filesystem::path absolute = std::filesystem::absolute(path, code).lexically_normal();
  std::filesystem::path normal = std::filesystem::weakly_canonical(absolute, code);
  if (code) {
    normal = absolute;
  }
  return "p" + normal.string();
}

}  // namespace

bool CheckOutputs(const std::vector<NamedFile>& inputs, const std::vector<NamedFile>& outputs,
                  std::string* error) {
  std::unordered_map<std::string, const NamedFile*> seen;
  for (const NamedFile& input : inputs) {
    seen.emplace(FileKey(input.Path), &input);
  }
  for (const NamedFile& output : outputs) {
    if (output.Path == "-") {
      *error = output.What +
               " is given as -, which names no file here (- stands only for the names read "
               "from standard input); nothing was written";
      return false;
    }
    const auto [at, added] = seen.emplace(FileKey(output.Path), &output);
    if (!added) {
      *error = output.What + " " + output.Path + " is the same file as " + at->second->What + " " +
               at->second->Path + "; nothing was written";
      return false;
    }
  }
  return true;
}

std::string CannotWrite(const std::string& path, const common::FileError& error) {
  std::string reason = error.Reason;
  if (error.NotFound) {
    // A file that is being made is not found only when a folder on its path is missing
    // (or is a file).
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) {
      folder = ".";
    }
    std::error_code code;
    reason = "the folder " + folder.string() +
             (std::filesystem::exists(folder, code) ? " is not a folder" : " does not exist");
  }
  return path + ": the file cannot be written (" + reason + ")";
}

}  // namespace vorbatch
