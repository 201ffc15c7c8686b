// Whole-file reading with a regular-file check and a size bound, and replacing writes through
// a unique temporary file.
#include "climate/file_access.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace climate {
namespace {

std::string Failure(const std::string& what, const std::string& path, int error) {
  return what + " " + path + " (" + std::strerror(error) + ")";
}

// write may take fewer bytes than it was given, so the part taken is cut off and the rest goes
// round again; a call interrupted by a signal is repeated.
bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t written = write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    text.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

}  // namespace

bool ReadSiteFile(const std::string& path, std::string* text, std::string* error) {
  // O_NONBLOCK keeps open from waiting for a writer when the path is a pipe; the S_ISREG test
  // below then refuses it.
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    *error = Failure("cannot read", path, errno);
    return false;
  }
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    *error = "cannot read " + path + " (not a regular file)";
    close(fd);
    return false;
  }
  if (static_cast<size_t>(info.st_size) > MaxSiteFileBytes) {
    *error =
        "cannot read " + path + " (larger than " + std::to_string(MaxSiteFileBytes) + " bytes)";
    close(fd);
    return false;
  }
  std::string contents;
  char buffer[65536];
  for (;;) {
    ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      *error = Failure("cannot read", path, errno);
      close(fd);
      return false;
    }
    if (got == 0) {
      break;
    }
    contents.append(buffer, static_cast<size_t>(got));
    // Checked again while reading, since the file may grow after fstat gave its size.
    if (contents.size() > MaxSiteFileBytes) {
      *error =
          "cannot read " + path + " (larger than " + std::to_string(MaxSiteFileBytes) + " bytes)";
      close(fd);
      return false;
    }
  }
  close(fd);
  *text = std::move(contents);
  return true;
}

bool WriteTableFile(const std::string& path, std::string_view text, std::string* error) {
  size_t slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  // rename works only within one file system, hence the same folder: "A.TAB" gives
  // "./.climtab-XXXXXX" and "out/A.TAB" gives "out/.climtab-XXXXXX".
  std::string temporary = folder + (slash == std::string::npos ? "/" : "") + ".climtab-XXXXXX";
  int fd = mkstemp(temporary.data());
  if (fd < 0) {
    *error = Failure("cannot write", path, errno);
    return false;
  }
  // mkstemp makes the file private; a table is for everyone who may read the folder.
  mode_t mask = umask(0);
  // umask can be read only by setting it, so the old mask is put back at once. With a mask of 022
  // the table gets mode 0644.
  umask(mask);
  bool written = fchmod(fd, 0666 & ~mask) == 0 && WriteAll(fd, text) && fsync(fd) == 0;
  // Kept before close, which may overwrite errno; an error of close itself counts only when all
  // before it succeeded.
  int writeError = errno;
  if (close(fd) != 0 && written) {
    written = false;
    writeError = errno;
  }
  // Comes after fsync and close, so the name never moves to a file whose data has not been written
  // out.
  if (written && rename(temporary.c_str(), path.c_str()) != 0) {
    written = false;
    writeError = errno;
  }
  if (!written) {
    unlink(temporary.c_str());
    *error = Failure("cannot write", path, writeError);
    return false;
  }
  return true;
}

}  // namespace climate
