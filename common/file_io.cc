// Regular files read with a bound or in pieces, and files replaced through a temporary file.
#include "common/file_io.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <system_error>
#include <thread>

namespace common {
namespace {

constexpr size_t PieceBytes = 65536;     // one read, and the writer's buffer
constexpr int MaxLinkDepth = 40;         // as the system's own limit for a path
constexpr int TemporaryNameTries = 100;  // unique names tried before giving up
constexpr size_t TemporarySuffixLength = 6;
constexpr size_t SyncThreads = 16;
// Only this package writes this mark; with the leading dot and the six letters it adds 12 bytes
// to the name, so that a long name still fits.
constexpr char TemporaryMarker[] = ".~vl-";
constexpr char DanglingLinkReason[] = "it is a link to a file that does not exist";
constexpr char NameAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// Taken when the program starts; a caller before that (another start-up) sees 0, which
// makes RemoveStaleTemporaries remove nothing.
const std::time_t StartTime = std::time(nullptr);

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    return ".";
  }
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string LeafOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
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
    case EFBIG:
      return "the file is too large";
    case EISDIR:
      return "a folder has that name";
    default:
      return std::strerror(error);
  }
}

bool Fail(FileError* error, int number) {
  error->NotFound = number == ENOENT || number == ENOTDIR;
  error->Reason = ReasonOf(number);
  return false;
}

bool Fail(FileError* error, const std::string& reason) {
  error->NotFound = false;
  error->Reason = reason;
  return false;
}

// What a name that is not a regular file names.
std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) {
    return ReasonOf(EISDIR);
  }
  if (S_ISFIFO(mode)) {
    return "a pipe, not a regular file";
  }
  if (S_ISCHR(mode) || S_ISBLK(mode)) {
    return "a device, not a regular file";
  }
  if (S_ISSOCK(mode)) {
    return "a socket, not a regular file";
  }
  return "not a regular file";
}

std::string LargerThan(int64_t bytes) {
  constexpr int64_t Megabyte = 1024 * 1024;
  if (bytes >= Megabyte && bytes % Megabyte == 0) {
    return "larger than " + std::to_string(bytes / Megabyte) + " MB";
  }
  return "larger than " + std::to_string(bytes) + " bytes";
}

// The name `path` stands for after following symbolic links, each relative to the folder
// of the link. A name that does not exist (yet) ends the walk. False with errno on a loop
// or a failure other than a missing name.
bool FollowLinks(const std::string& path, std::string* resolved) {
  std::string at = path;
  for (int depth = 0; depth < MaxLinkDepth; ++depth) {
    struct stat info;
    if (lstat(at.c_str(), &info) != 0) {
      if (errno != ENOENT) {
        return false;
      }
      *resolved = at;
      return true;
    }
    if (!S_ISLNK(info.st_mode)) {
      *resolved = at;
      return true;
    }
    std::string link(static_cast<size_t>(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
    const ssize_t length = readlink(at.c_str(), link.data(), link.size());
    if (length < 0) {
      return false;
    }
    if (static_cast<size_t>(length) >= link.size()) {
      errno = ENAMETOOLONG;  // the link changed while it was read
      return false;
    }
    link.resize(static_cast<size_t>(length));
    at = link.front() == '/' ? link : FolderOf(at) + "/" + link;
  }
  errno = ELOOP;
  return false;
}

std::string TemporaryPrefix(const std::string& target) {
  return "." + LeafOf(target) + TemporaryMarker;
}

// flock() that goes on after a signal; 0 or -1 with errno.
int LockOrWait(int fd, int operation) {
  int result = 0;
  do {
    result = flock(fd, operation);
  } while (result != 0 && errno == EINTR);
  return result;
}

// Removes the temporary file `path` (whose entry said `info`) when it is a regular file last
// changed before `before` and no process holds its lock: its writer is gone. The lock is the
// one test of liveness, as a process id says nothing across containers or machines.
bool RemoveDeadTemporary(const std::string& path, const struct stat& info, std::time_t before) {
  if (!S_ISREG(info.st_mode) || info.st_mtime >= before) {
    return false;
  }
  int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0 && errno == EACCES) {
    fd = open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  }
  if (fd < 0) {
    return false;
  }
  struct stat held;
  bool removed = false;
  if (fstat(fd, &held) == 0 && held.st_dev == info.st_dev && held.st_ino == info.st_ino &&
      LockOrWait(fd, LOCK_EX | LOCK_NB) == 0) {
    // The name may have been given to another file since it was looked at.
    struct stat named;
    removed = lstat(path.c_str(), &named) == 0 && named.st_dev == held.st_dev &&
              named.st_ino == held.st_ino && unlink(path.c_str()) == 0;
  }
  close(fd);
  return removed;
}

// Makes the names in `folder` lasting: a new name is on the disk only once its folder is. A
// folder that cannot be synced (some file systems refuse) still holds the complete files.
void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    fsync(fd);
    close(fd);
  }
}

// Writes all of `text` to `fd`; false with errno set when the system refuses (EFBIG under
// a file size limit, as SIGXFSZ is ignored by the programs).
bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(fd, text.data(), text.size());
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

// --- Reading.

InputFile::~InputFile() {
  if (fd_ >= 0) {
    close(fd_);
  }
}

bool InputFile::Open(const std::string& path, FileError* error) {
  if (fd_ >= 0) {
    close(fd_);
    fd_ = -1;
  }
  // O_NONBLOCK so that a pipe without a writer does not hold the open; it is cleared once
  // the file is known to be a regular one.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    return Fail(error, errno);
  }
  struct stat info;
  if (fstat(fd, &info) != 0) {
    const int number = errno;
    close(fd);
    return Fail(error, number);
  }
  if (!S_ISREG(info.st_mode)) {
    close(fd);
    return Fail(error, KindOf(info.st_mode));
  }
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    const int number = errno;
    close(fd);
    return Fail(error, number);
  }
  path_ = path;
  fd_ = fd;
  size_ = static_cast<int64_t>(info.st_size);
  return true;
}

bool InputFile::Lock(FileError* error, const std::function<void()>& waiting,
                     const std::function<bool()>& cancelled) {
  bool told = false;
  for (;;) {
    if ((waiting || cancelled) && flock(fd_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      if (waiting && !told) {
        told = true;
        waiting();
      }
      if (cancelled) {
        // A wait that can be given up: asked again every tenth of a second.
        if (cancelled()) {
          close(fd_);
          fd_ = -1;
          error->NotFound = false;
          error->Reason = "the wait was ended";
          return false;
        }
        const timespec slice = {0, 100000000};
        nanosleep(&slice, nullptr);
        continue;
      }
    }
    if (flock(fd_, LOCK_EX) != 0) {
      if (errno == EINTR) {
        continue;
      }
      const int number = errno;
      close(fd_);
      fd_ = -1;
      return Fail(error, number);
    }
    struct stat held;
    struct stat named;
    if (fstat(fd_, &held) == 0 && stat(path_.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
        held.st_ino == named.st_ino) {
      return true;
    }
    const std::string path = path_;
    if (!Open(path, error)) {
      return false;
    }
  }
}

int64_t InputFile::Read(char* buffer, size_t capacity, FileError* error) {
  for (;;) {
    const ssize_t got = read(fd_, buffer, capacity);
    if (got >= 0) {
      return static_cast<int64_t>(got);
    }
    if (errno != EINTR) {
      Fail(error, errno);
      return -1;
    }
  }
}

bool InputFile::Rewind(FileError* error) {
  if (lseek(fd_, 0, SEEK_SET) != 0) {
    return Fail(error, errno);
  }
  return true;
}

bool InputFile::ReadAll(std::string* contents, int64_t maxBytes, FileError* error) {
  if (size_ > maxBytes) {
    return Fail(error, LargerThan(maxBytes));
  }
  std::string text;
  text.reserve(static_cast<size_t>(size_));
  char piece[PieceBytes];
  for (;;) {
    const int64_t got = Read(piece, sizeof piece, error);
    if (got < 0) {
      return false;
    }
    if (got == 0) {
      break;
    }
    // A file that grows while it is read is held to the same bound.
    if (static_cast<int64_t>(text.size()) + got > maxBytes) {
      return Fail(error, LargerThan(maxBytes));
    }
    text.append(piece, static_cast<size_t>(got));
  }
  *contents = std::move(text);
  return true;
}

bool ReadWholeFile(const std::string& path, std::string* contents, FileError* error) {
  InputFile file;
  return file.Open(path, error) && file.ReadAll(contents, MaxWholeFileBytes, error);
}

bool ReadFileLines(const std::string& path, const std::function<bool(std::string_view)>& take,
                   FileError* error) {
  InputFile file;
  if (!file.Open(path, error)) {
    return false;
  }
  const auto takeLine = [&take](std::string_view line) {
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    return take(line);
  };
  std::string pending;  // the start of a line that goes on in the next piece
  char piece[PieceBytes];
  for (;;) {
    const int64_t got = file.Read(piece, sizeof piece, error);
    if (got < 0) {
      return false;
    }
    if (got == 0) {
      break;
    }
    std::string_view rest(piece, static_cast<size_t>(got));
    for (size_t end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
      bool goOn = true;
      if (pending.empty()) {
        goOn = takeLine(rest.substr(0, end));
      } else {
        pending.append(rest.substr(0, end));
        goOn = takeLine(pending);
        pending.clear();
      }
      if (!goOn) {
        return true;
      }
      rest.remove_prefix(end + 1);
    }
    pending.append(rest);
  }
  if (!pending.empty()) {
    takeLine(pending);
  }
  return true;
}

// --- Replacing.

ReplacingFile::~ReplacingFile() { Abandon(); }

void ReplacingFile::Abandon() {
  if (fd_ >= 0) {
    close(fd_);
    fd_ = -1;
  }
  if (!temporary_.empty()) {
    unlink(temporary_.c_str());
    temporary_.clear();
  }
  ReleaseLock();
}

void ReplacingFile::ReleaseLock() {
  if (lock_ >= 0) {
    close(lock_);
    lock_ = -1;
  }
}

bool ReplacingFile::Open(const std::string& path, FileError* error) {
  Abandon();
  buffer_.clear();
  writeErrno_ = 0;
  finished_ = false;
  closed_ = false;
  if (!FollowLinks(path, &target_)) {
    return Fail(error, errno);
  }
  struct stat old;
  const bool haveOld = stat(target_.c_str(), &old) == 0;
  // A link is followed only to a file that exists: a link planted to a new name elsewhere
  // would have this program write outside the folder it names.
  if (!haveOld && target_ != path) {
    return Fail(error, DanglingLinkReason);
  }
  if (haveOld && !S_ISREG(old.st_mode)) {
    return Fail(error, KindOf(old.st_mode));
  }
  // rename() would replace a file without write permission, and root may write any file;
  // the owner's write bit is what says the user meant to keep it.
  if (haveOld && (old.st_mode & S_IWUSR) == 0) {
    return Fail(error, "the file is read-only");
  }
  // Nor is a file that this user may not write, though the folder would let it be renamed.
  if (haveOld && access(target_.c_str(), W_OK) != 0) {
    return Fail(error, errno);
  }

  // O_EXCL makes the name new: a link or a pipe planted under it is never opened.
  const std::string stem = FolderOf(target_) + "/" + TemporaryPrefix(target_);
  int fd = -1;
  std::string temporary;
  for (int attempt = 0; attempt < TemporaryNameTries && fd < 0; ++attempt) {
    unsigned char random[TemporarySuffixLength];
    if (getentropy(random, sizeof random) != 0) {
      return Fail(error, errno);
    }
    temporary = stem;
    for (unsigned char r : random) {
      temporary.push_back(NameAlphabet[r % (sizeof NameAlphabet - 1)]);
    }
    fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) {
      return Fail(error, errno);
    }
  }
  if (fd < 0) {
    return Fail(error, EEXIST);
  }
  fd_ = fd;
  temporary_ = temporary;
  // The lock marks the temporary file live until it is renamed or removed: a cleanup never
  // takes a file whose lock it cannot take. It is held on a second descriptor, so that
  // Finish can close the one written (and hear of a late write error) and keep the lock.
  lock_ = fcntl(fd_, F_DUPFD_CLOEXEC, 0);
  if (lock_ < 0 || LockOrWait(lock_, LOCK_EX) != 0) {
    const int number = errno;
    Abandon();
    return Fail(error, number);
  }

  mode_t mode = 0;
  if (haveOld) {
    // The owner of the old file keeps it when root replaces it; not possible otherwise,
    // and no reason to fail.
    if (old.st_uid != geteuid() || old.st_gid != getegid()) {
      [[maybe_unused]] int ignored = fchown(fd_, old.st_uid, old.st_gid);
    }
    mode = old.st_mode & 07777;
  } else {
    const mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  if (fchmod(fd_, mode) != 0) {
    const int number = errno;
    Abandon();
    return Fail(error, number);
  }
  return true;
}

bool ReplacingFile::Flush() {
  if (writeErrno_ == 0 && !WriteAll(fd_, buffer_)) {
    writeErrno_ = errno;
  }
  buffer_.clear();
  return writeErrno_ == 0;
}

bool ReplacingFile::Write(std::string_view text) {
  if (writeErrno_ != 0 || fd_ < 0) {
    return false;
  }
  if (buffer_.size() + text.size() <= PieceBytes) {
    buffer_.append(text);
    return true;
  }
  if (!Flush()) {
    return false;
  }
  if (text.size() >= PieceBytes) {
    if (!WriteAll(fd_, text)) {
      writeErrno_ = errno;
    }
    return writeErrno_ == 0;
  }
  buffer_.append(text);
  return true;
}

bool ReplacingFile::Close(FileError* error) {
  if (closed_ || finished_) {
    return true;
  }
  if (!CloseWritten(false, error)) {
    return false;
  }
  closed_ = true;
  return true;
}

// Writes out the buffer, with `sync` syncs the file, and closes it; on any failure since the
// file was made, removes the temporary file and sets `*error`.
bool ReplacingFile::CloseWritten(bool sync, FileError* error) {
  if (fd_ < 0) {
    return Fail(error, EBADF);
  }
  int number = 0;
  if (!Flush()) {
    number = writeErrno_;
  } else if (sync && fsync(fd_) != 0) {
    number = errno;
  }
  if (close(fd_) != 0 && number == 0) {
    number = errno;
  }
  fd_ = -1;
  if (number != 0) {
    Abandon();
    return Fail(error, number);
  }
  return true;
}

bool ReplacingFile::Finish(FileError* error) {
  if (finished_) {
    return true;
  }
  if (closed_) {
    // Written and closed already: synced through the lock's descriptor, the same open file,
    // which hears of any write error since the file was made.
    if (fsync(lock_) != 0) {
      const int number = errno;
      Abandon();
      return Fail(error, number);
    }
    finished_ = true;
    return true;
  }
  if (!CloseWritten(true, error)) {
    return false;
  }
  finished_ = true;
  return true;
}

bool ReplacingFile::Commit(FileError* error, FileLock* keep) {
  if (!Finish(error) || !RenameOver(error, keep)) {
    return false;
  }
  SyncFolder(FolderOf(target_));
  return true;
}

bool ReplacingFile::RenameOver(FileError* error, FileLock* keep) {
  if (rename(temporary_.c_str(), target_.c_str()) != 0) {
    const int number = errno;
    Abandon();
    return Fail(error, number);
  }
  temporary_.clear();
  if (keep != nullptr) {
    keep->Release();
    keep->fd_ = lock_;
    lock_ = -1;
  }
  ReleaseLock();
  return true;
}

ReplacingGroup::ReplacingGroup(Settled settled, size_t chunkFiles,
                               std::chrono::steady_clock::duration chunkTime)
    : settled_(std::move(settled)),
      chunkFiles_(chunkFiles > 0 ? chunkFiles : 1),
      chunkTime_(chunkTime) {}

void ReplacingGroup::Add(std::unique_ptr<ReplacingFile> file, size_t tag) {
  const auto now = std::chrono::steady_clock::now();
  if (chunk_.empty()) {
    chunkStart_ = now;
  }
  Member member;
  member.Tag = tag;
  if (file == nullptr) {
    Fail(&member.Error, EBADF);
  } else if (file->Close(&member.Error)) {
    member.File = std::move(file);
  }
  chunk_.push_back(std::move(member));
  if (chunk_.size() >= chunkFiles_ || now - chunkStart_ >= chunkTime_) {
    Commit();
  }
}

void ReplacingGroup::Commit() {
  std::vector<Member> chunk;
  chunk.swap(chunk_);
  std::vector<std::string> folders;
  for (const Member& member : chunk) {
    if (member.File != nullptr) {
      const std::string folder = FolderOf(member.File->target_);
      if (std::find(folders.begin(), folders.end(), folder) == folders.end()) {
        folders.push_back(folder);
      }
    }
  }
  // One write-out of each file system for the whole chunk; its outcome is not relied on, as
  // each file's own sync below is what says its data is on the disk.
  std::vector<dev_t> devices;
  for (const std::string& folder : folders) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat info;
    if (fd >= 0 && fstat(fd, &info) == 0 &&
        std::find(devices.begin(), devices.end(), info.st_dev) == devices.end()) {
      devices.push_back(info.st_dev);
      syncfs(fd);
    }
    if (fd >= 0) {
      close(fd);
    }
  }
  // Every file synced before any is renamed, on a few threads at once so that the syncs' waits
  // overlap; a failure leaves its old file.
  {
    std::atomic<size_t> next = 0;
    auto syncSome = [&] {
      for (size_t i = next++; i < chunk.size(); i = next++) {
        Member& member = chunk[i];
        if (member.File != nullptr && !member.File->Finish(&member.Error)) {
          member.File.reset();
        }
      }
    };
    const size_t helpers = std::min<size_t>(SyncThreads - 1, chunk.size() / 8);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < helpers; ++t) {
      try {
        threads.emplace_back(syncSome);
      } catch (const std::system_error&) {
        break;  // the threads there are do it all
      }
    }
    syncSome();
    for (std::thread& thread : threads) {
      thread.join();
    }
  }
  for (Member& member : chunk) {
    if (member.File != nullptr && !member.File->RenameOver(&member.Error, nullptr)) {
      member.File.reset();
    }
  }
  for (const std::string& folder : folders) {
    SyncFolder(folder);
  }
  for (const Member& member : chunk) {
    settled_(member.Tag, member.File != nullptr ? nullptr : &member.Error);
  }
}

void FileLock::TakeOver(FileLock& other) {
  if (&other != this) {
    Release();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
}

void FileLock::Release() {
  if (fd_ >= 0) {
    close(fd_);
    fd_ = -1;
  }
}

bool ReplaceFile(const std::string& path, std::string_view contents, FileError* error) {
  ReplacingFile file;
  if (!file.Open(path, error)) {
    return false;
  }
  file.Write(contents);
  return file.Commit(error);
}

CopyFailure CopyInto(InputFile& source, const std::string& path, FileError* error) {
  if (!source.Rewind(error)) {
    return CopyFailure::Reading;
  }
  ReplacingFile copy;
  if (!copy.Open(path, error)) {
    return CopyFailure::Writing;
  }
  char piece[PieceBytes];
  for (;;) {
    const int64_t got = source.Read(piece, sizeof piece, error);
    if (got < 0) {
      return CopyFailure::Reading;
    }
    if (got == 0) {
      break;
    }
    copy.Write(std::string_view(piece, static_cast<size_t>(got)));
  }
  return copy.Commit(error) ? CopyFailure::None : CopyFailure::Writing;
}

FileStamp StampOf(const std::string& path) {
  FileStamp stamp;
  struct stat info;
  if (stat(path.c_str(), &info) == 0) {
    stamp.Exists = true;
    stamp.Device = static_cast<uint64_t>(info.st_dev);
    stamp.Inode = static_cast<uint64_t>(info.st_ino);
    stamp.ModifiedSeconds = static_cast<int64_t>(info.st_mtim.tv_sec);
    stamp.ModifiedNanoseconds = static_cast<int64_t>(info.st_mtim.tv_nsec);
    stamp.Size = static_cast<int64_t>(info.st_size);
  }
  return stamp;
}

bool WasReplaced(const FileStamp& before, const FileStamp& after) {
  return after.Exists && !(before == after);
}

int RemoveStaleTemporaries(const std::string& path, std::time_t before) {
  std::string target;
  if (!FollowLinks(path, &target)) {
    return 0;
  }
  const std::string folder = FolderOf(target);
  const std::string prefix = TemporaryPrefix(target);
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) {
    return 0;
  }
  int removed = 0;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.size() != prefix.size() + TemporarySuffixLength || !name.starts_with(prefix) ||
        name.find_first_not_of(NameAlphabet, prefix.size()) != std::string_view::npos) {
      continue;
    }
    const std::string entryPath = folder + "/" + std::string(name);
    struct stat info;
    if (lstat(entryPath.c_str(), &info) == 0 && RemoveDeadTemporary(entryPath, info, before)) {
      ++removed;
    }
  }
  closedir(dir);
  return removed;
}

std::time_t ProgramStartTime() { return StartTime; }

}  // namespace common
