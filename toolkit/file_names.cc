// File names, whole-file reading and replacing through a temporary file.
#include "toolkit/file_names.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace toolkit {
namespace {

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

// The reason for a failed file operation, in the words of the file-error messages.
std::string ReasonOf(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return "not found";
    case EACCES:
    case EPERM:
    case EROFS:
      return "no permission";
    case ENOSPC:
    case EDQUOT:
      return "the disk is full";
    case EISDIR:
      return "a folder has that name";
    default:
      return std::strerror(error);
  }
}

// Writes all of `contents` to `fd`; false with errno set when the disk refuses.
bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    ssize_t written = write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    contents.remove_prefix(static_cast<size_t>(written));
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

std::string FindFileIgnoringCase(const std::string& name) {
  struct stat info;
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

bool ReadWholeFileAt(const std::string& path, std::string* contents, std::string* error) {
  struct stat info;
  if (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    *error = ReasonOf(EISDIR);
    return false;
  }
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    *error = ReasonOf(errno);
    return false;
  }
  std::string text;
  char buffer[65536];
  for (;;) {
    ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) {
        continue;
      }
      *error = ReasonOf(errno);
      close(fd);
      return false;
    }
    if (got == 0) {
      break;
    }
    text.append(buffer, static_cast<size_t>(got));
  }
  close(fd);
  *contents = std::move(text);
  return true;
}

bool ReplaceFile(const std::string& path, std::string_view contents, std::string* error) {
  struct stat old;
  bool haveOld = stat(path.c_str(), &old) == 0;
  if (haveOld && S_ISDIR(old.st_mode)) {
    *error = ReasonOf(EISDIR);
    return false;
  }
  // rename() would replace a read-only file; the user meant to keep it.
  if (haveOld && access(path.c_str(), W_OK) != 0) {
    *error = ReasonOf(errno);
    return false;
  }
  std::string folder = FolderOf(path);
  std::string temporary = folder + "/." + LeafOf(path) + ".XXXXXX";
  std::vector<char> pattern(temporary.begin(), temporary.end());
  pattern.push_back('\0');
  int fd = mkstemp(pattern.data());
  if (fd < 0) {
    *error = ReasonOf(errno);
    return false;
  }
  temporary = pattern.data();

  mode_t mode = 0;
  if (haveOld) {
    mode = old.st_mode & 07777;
  } else {
    mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  bool written = fchmod(fd, mode) == 0 && WriteAll(fd, contents) && fsync(fd) == 0;
  int writeError = errno;
  if (close(fd) != 0 && written) {
    written = false;
    writeError = errno;
  }
  if (written && rename(temporary.c_str(), path.c_str()) != 0) {
    written = false;
    writeError = errno;
  }
  if (!written) {
    unlink(temporary.c_str());
    *error = ReasonOf(writeError);
    return false;
  }
  return true;
}

}  // namespace toolkit
