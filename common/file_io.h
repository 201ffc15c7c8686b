// The package's one way to read and write files: regular files only, whole-file reading with
// a bound, reading in pieces or lines for files of any size, and replacing a file through a
// temporary file in its folder, so that a failed write never leaves a half-written file.
// No screen here: callers show the messages.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// The largest file ReadWholeFile takes: far above any valid input of the package (the
// largest engine input or design file is some tens of kilobytes) and far below memory.
constexpr int64_t MaxWholeFileBytes = 4 * 1024 * 1024;

// Why a file could not be read or written.
struct FileError {
  bool NotFound = false;  // the file, or a folder on its path, does not exist
  // The reason in the user's words, for a message "Cannot read NAME (reason)": "not found",
  // "no permission", "the disk is full", "the file is too large", "the file is read-only",
  // "a folder has that name", "a pipe, not a regular file", "larger than 4 MB", ...
  std::string Reason;
};

// A regular file open for reading. Opening never blocks (a pipe without a writer, a device)
// and judges the file after following links: anything but a regular file is refused.
class InputFile {
 public:
  InputFile() = default;
  ~InputFile();  // closes the file, which also releases a Lock
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // Opens the file at `path`. On failure returns false, sets `*error` and holds no file.
  bool Open(const std::string& path, FileError* error);

  // Waits until no other process holds the lock of this file (flock, exclusive), then holds
  // it until the file is closed. When the name was given to a new file meanwhile (a writer
  // replaced it), that file is opened and locked instead, so the lock is always on the file
  // the name stands for. `waiting` (may be empty) is called once, before the wait, when
  // another process holds the lock: to say "Waiting for another run in this folder". With
  // `cancelled` (may be empty) the wait asks it about every tenth of a second and gives up
  // when it says true. False with `*error` when the system refuses or the wait was given up
  // ("the wait was ended"); no file is held then.
  bool Lock(FileError* error, const std::function<void()>& waiting = {},
            const std::function<bool()>& cancelled = {});

  // The size in bytes when the file was opened.
  int64_t Size() const { return size_; }

  // Goes back to the start of the file, for reading it again. False with `*error` when the
  // system refuses.
  bool Rewind(FileError* error);

  // Reads the next at most `capacity` bytes into `buffer`: returns their count, 0 at the
  // end of the file, -1 on a read error (with `*error` set).
  int64_t Read(char* buffer, size_t capacity, FileError* error);

  // Reads the rest of the file into `*contents`. A file larger than `maxBytes` is refused
  // before it is read ("larger than 4 MB"), and so is one that grows past it meanwhile;
  // no more than the file's size and one piece is held. On failure returns false, sets
  // `*error` and leaves `*contents` untouched.
  bool ReadAll(std::string* contents, int64_t maxBytes, FileError* error);

 private:
  std::string path_;
  int fd_ = -1;
  int64_t size_ = 0;
};

// Reads the whole regular file at `path` into `*contents`, refusing one larger than
// MaxWholeFileBytes. On failure returns false, sets `*error` and leaves `*contents`
// untouched.
bool ReadWholeFile(const std::string& path, std::string* contents, FileError* error);

// Reads the regular file at `path` line by line, for files of any size (a trace file of
// tens of megabytes): calls `take` with each line without its line feed and without a
// carriage return before it, the last line also when it has no line feed. Only the current
// line is held. `take` returns false to stop. Returns true when the file was read to its
// end or `take` stopped it; false with `*error` when it cannot be opened or read.
bool ReadFileLines(const std::string& path, const std::function<bool(std::string_view)>& take,
                   FileError* error);

// What tells the contents of a file at a name from those of another look at it: whether it
// exists, its device and inode (a file renamed over the name is another file), its last
// modification time and its size. Links are followed.
struct FileStamp {
  bool Exists = false;
  uint64_t Device = 0;
  uint64_t Inode = 0;
  int64_t ModifiedSeconds = 0;
  int64_t ModifiedNanoseconds = 0;
  int64_t Size = 0;
  bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at `path` now; one that does not exist (or cannot be looked at)
// when there is none.
FileStamp StampOf(const std::string& path);

// True when the file stamped `after` is not the one stamped `before`: it exists now and
// either did not before, is another file (a writer renamed a new file over the old one) or
// was written since.
bool WasReplaced(const FileStamp& before, const FileStamp& after);

// A lock (flock, exclusive) held on an open file until the object goes or Release is
// called; it stays on that file when a name is given to it or taken from it.
class FileLock {
 public:
  FileLock() = default;
  ~FileLock() { Release(); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  // Takes over `other`'s lock, releasing the one held before.
  void TakeOver(FileLock& other);
  void Release();
  bool Held() const { return fd_ >= 0; }

 private:
  friend class ReplacingFile;
  int fd_ = -1;
};

// A file being replaced. Open makes a temporary file with a unique name (".NAME.~vl-XXXXXX")
// in the target's folder, created anew (never through a link or a file already there), and
// holds its lock (flock) until it is renamed or removed;
// Write puts text into it as it comes, so a large output is never held whole; Commit
// syncs it and renames it over the target. The old file stays whole until Commit succeeds,
// and the temporary file is removed on every failure and when the object goes uncommitted.
//
// A target that is a symbolic link is followed to an existing regular file: the file it
// names is replaced and the link stays a link. A link to a file that does not exist is
// refused ("it is a link to a file that does not exist"), so nothing is written elsewhere. A
// folder, pipe, device or socket of that name is never replaced, and neither is a file without its
// owner's write bit ("the file is read-only", for every user including root) or one this user may
// not write ("no permission"). A replaced file keeps its permissions (and, where the system allows,
// its owner); a new one gets the usual ones.
class ReplacingFile {
 public:
  ReplacingFile() = default;
  ~ReplacingFile();  // removes the temporary file unless committed
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Judges the target `path` and makes the temporary file. False with `*error` when the
  // target may not be replaced or no temporary file can be made; nothing is left then.
  bool Open(const std::string& path, FileError* error);

  // Adds `text` to the file (buffered). Returns false once any write has failed; the
  // failure itself is reported by Finish or Commit.
  bool Write(std::string_view text);

  // Writes out what is buffered, syncs the temporary file to the disk and closes it. On a
  // failure at any write so far (disk full, the file size limit) returns false, sets
  // `*error` and removes the temporary file. Several outputs that must change together are
  // each finished before any is committed.
  bool Finish(FileError* error);

  // Writes out what is buffered and closes the file as Finish does, but without the sync: for
  // a file handed to a ReplacingGroup, which syncs many files at once. The lock stays held. A
  // later Finish or Commit syncs the file before anything is renamed. On a failure returns
  // false, sets `*error` and removes the temporary file.
  bool Close(FileError* error);

  // Finishes the file when not yet done, renames it over the target and syncs the folder.
  // False with `*error` when that fails; the target is then as it was. With `keep`, the
  // lock of the temporary file is not released but goes on in `*keep`, on the file now at
  // the target's name, so that no other process can lock that file between its rename and
  // the holder's release (the lock `*keep` held before is released once the rename is done).
  bool Commit(FileError* error, FileLock* keep = nullptr);

 private:
  friend class ReplacingGroup;
  bool Flush();
  bool CloseWritten(bool sync, FileError* error);
  void Abandon();
  void ReleaseLock();
  bool RenameOver(FileError* error, FileLock* keep);

  std::string target_;     // after following links
  std::string temporary_;  // empty when none exists
  int fd_ = -1;
  int lock_ = -1;  // the temporary file's lock, held from Open to Commit or Abandon
  std::string buffer_;
  int writeErrno_ = 0;     // errno of the first failed write, 0 while all went well
  bool finished_ = false;  // written, synced and closed
  bool closed_ = false;    // written and closed; not yet synced unless finished_
};

// Many files replaced with one sync for the lot in place of one each, for a batch that writes
// thousands. Each file is opened and written as a ReplacingFile (on any thread) and handed over
// with Add, in the order its outcome is wanted. The files gather into a chunk; once it holds
// `chunkFiles` files or its first is `chunkTime` old (looked at on each Add), or on Commit, the
// group commits it: the file system of each folder in it is synced once (syncfs), each file is
// then synced, on a few threads at once (which finds its own write errors and is cheap once
// the file system is synced; should syncfs fail, it does the whole work), only then is each
// renamed over its target, and each folder is synced once. So, as with one ReplacingFile, no target
// is replaced before its new data is on the disk, and a file whose write, sync or rename fails
// leaves its target as it was. A chunk holds one descriptor per file. A run that is killed
// meanwhile leaves only marked temporary files whose lock went with it, which
// RemoveStaleTemporaries takes.
class ReplacingGroup {
 public:
  // Told of each file handed over, in the order of Add, once it is in place (`error` null) or
  // has failed (its target as it was; `error` says why). `tag` is the caller's, from Add.
  using Settled = std::function<void(size_t tag, const FileError* error)>;

  explicit ReplacingGroup(
      Settled settled, size_t chunkFiles = 256,
      std::chrono::steady_clock::duration chunkTime = std::chrono::milliseconds(200));
  // Files not yet committed are removed, their targets as they were, and not told of.
  ~ReplacingGroup() = default;
  ReplacingGroup(const ReplacingGroup&) = delete;
  ReplacingGroup& operator=(const ReplacingGroup&) = delete;

  // Takes `file` (opened and written; Close is called when it was not), then commits the chunk
  // when it is full or old enough, telling of each of its files.
  void Add(std::unique_ptr<ReplacingFile> file, size_t tag);

  // Commits every file handed over so far and tells of each.
  void Commit();

 private:
  struct Member {
    std::unique_ptr<ReplacingFile> File;  // null once it has failed
    size_t Tag = 0;
    FileError Error;
  };
  Settled settled_;
  size_t chunkFiles_;
  std::chrono::steady_clock::duration chunkTime_;
  std::chrono::steady_clock::time_point chunkStart_;
  std::vector<Member> chunk_;
};

// Replaces the file at `path` with `contents` through a ReplacingFile (see there). On
// failure returns false, sets `*error`, and any old file is as it was.
bool ReplaceFile(const std::string& path, std::string_view contents, FileError* error);

// Which side of a copy failed.
enum class CopyFailure { None, Reading, Writing };

// Copies the open file `source`, from its start, into the file at `path` through a
// ReplacingFile (see there), piece by piece, so that a file of any size is copied without
// being held. Returns CopyFailure::None once `path` is replaced; otherwise which side failed,
// with `*error` set, and the file at `path` is as it was.
CopyFailure CopyInto(InputFile& source, const std::string& path, FileError* error);

// Removes the temporary files that a ReplacingFile for `path` makes (in the folder of the
// file `path` names after following links): regular files with exactly that mark whose
// last change is before `before` and whose lock no process holds, the leftovers of a run
// that was killed while writing. A live writer's file, and any other name, stay.
// Returns how many were removed; errors are ignored.
int RemoveStaleTemporaries(const std::string& path, std::time_t before);

// The time this program started, for RemoveStaleTemporaries.
std::time_t ProgramStartTime();

}  // namespace common
