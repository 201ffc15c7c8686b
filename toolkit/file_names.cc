// File names as typed: validity and the lookup without regard to case.
#include "toolkit/file_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstring>

#include "toolkit/console.h"
#include "toolkit/run_command.h"

namespace toolkit {
namespace {

// Finds the file that a typed name stands for: it checks the characters, converts them to UTF-8
// and compares folder entries without regard to case. FindDataFile uses FindFileIgnoringCase
// twice, first on the name as given and then in the data folder. A search that finds nothing
// returns the name it was given, not an error.
std::string FolderOf(const std::string& name) {
  size_t slash = name.rfind('/');
  if (slash == std::string::npos) {
    return ".";
  }
  return slash == 0 ? "/" : name.substr(0, slash);
}

std::string LeafOf(const std::string& name) {
  size_t slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    // Folds a to z alone, so the bytes of other UTF-8 letters must match exactly.
    if (x >= 'a' && x <= 'z') {
      x = static_cast<unsigned char>(x - 'a' + 'A');
    }
    if (y >= 'a' && y <= 'z') {
      y = static_cast<unsigned char>(y - 'a' + 'A');
    }
    if (x != y) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool IsValidFileName(std::string_view name) {
  size_t first = name.find_first_not_of(" \t");
  if (first == std::string_view::npos) {
    return false;
  }
  for (char c : name) {
    unsigned char code = static_cast<unsigned char>(c);
    if (code < 32 || code == 127 || std::strchr("*?<>|\"", c) != nullptr) {
      return false;
    }
  }
  return true;
}

std::string FileSystemName(std::string_view typed) { return Cp437ToUtf8(typed); }

std::string FindFileIgnoringCase(const std::string& name) {
  struct stat info;
  // lstat does not follow links, so a link whose target is gone still counts as existing.
  if (name.empty() || lstat(name.c_str(), &info) == 0) {
    return name;
  }
  std::string folder = FolderOf(name);
  std::string leaf = LeafOf(name);
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) {
    return name;
  }
  std::string best;
  while (dirent* entry = readdir(dir)) {
    std::string_view entryName = entry->d_name;
    // readdir promises no order; keeping the smallest name makes the choice repeatable.
    if (SameIgnoringCase(entryName, leaf) && (best.empty() || entryName < best)) {
      best = entryName;
    }
  }
  closedir(dir);
  if (best.empty()) {
    return name;
  }
  return name.find('/') == std::string::npos ? best : folder + "/" + best;
}

std::string PackageDataFolder() {
  const std::string programs = RunningProgramFolder();
  return programs.empty() ? "" : programs + "/../share/vorlane";
}

std::string FindDataFile(const std::string& name, const std::string& dataFolder) {
  struct stat info;
  const std::string here = FindFileIgnoringCase(name);
  // stat follows links, so a link without a target counts as missing here and the data folder is
  // tried.
  if (stat(here.c_str(), &info) == 0 || name.empty() || dataFolder.empty() ||
      name.find('/') != std::string::npos) {
    return here;
  }
  const std::string shared = FindFileIgnoringCase(dataFolder + "/" + name);
  return stat(shared.c_str(), &info) == 0 ? shared : name;
}

}  // namespace toolkit
