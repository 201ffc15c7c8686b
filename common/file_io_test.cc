// The file mechanism against the files a user or an attacker can put in its way: pipes,
// devices, links, folders, oversized and read-only files, full disks and killed runs.
#include "common/file_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/test_files.h"

namespace common {
namespace {

namespace fs = std::filesystem;

// The names in the current folder, sorted.
std::vector<std::string> FolderNames() {
  // The iteration order of a folder is unspecified, so the sort is what lets tests compare the
  // result with a literal list. The order is by byte: a leading dot comes before capitals, and
  // capitals before small letters. Hidden names are listed too, so a leftover such as
  // ".ZOLT.OUT.tmp-Ab12Cd" would show up.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(".")) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Puts the special files of the reader tests into the current folder.
void MakeSpecialFiles() {
  // mkfifo fails when the name exists, so this needs a fresh folder.
  ASSERT_EQ(0, mkfifo("pipe", 0644));
  // The device has no end and its stat size is 0, so a check of the size alone would let it
  // through.
  fs::create_symlink("/dev/zero", "zero");
  fs::create_symlink("pipe", "link-to-pipe");
  fs::create_directory("folder");
  // One byte past the bound, all of it empty lines.
  WriteText("lines", std::string(static_cast<size_t>(MaxWholeFileBytes) + 1, '\n'));
  // Exactly MaxWholeFileBytes long. With "lines" one byte longer, the two files pin the bound as
  // inclusive: this one is read, the other refused.
  WriteText("at-bound", std::string(static_cast<size_t>(MaxWholeFileBytes), 'x'));
  // 10 bytes with CR LF ends; a reader that turned them into LF would report 8.
  WriteText("plain", "one\r\ntwo\r\n");
}

// Each case runs in its own child, which sends its result back as text. A successful read gives
// the size, "10" for "plain"; a refused one gives the kind, the reason and the buffer, as in "F:a
// pipe, not a regular file|untouched".
TEST(ReadWholeFile, ReadsOnlyRegularFilesWithinTheBound) {
  ScratchDir dir("file-io-test");
  // The fixture is made under relative names, so the scratch folder must be in place first.
  ASSERT_TRUE(dir.Ready());
  MakeSpecialFiles();
  // `notFound` and `reason` are compared only where `read` is false.
  struct Case {
    const char* name;
    const char* path;
    bool read;
    bool notFound;
    const char* reason;
  };
  const Case cases[] = {
      {"a plain file", "plain", true, false, ""},
      {"a file at the bound", "at-bound", true, false, ""},
      {"missing", "absent", false, true, "not found"},
      {"missing folder", "absent/x", false, true, "not found"},
      {"a folder", "folder", false, false, "a folder has that name"},
      {"a pipe without a writer", "pipe", false, false, "a pipe, not a regular file"},
      {"a link to a pipe", "link-to-pipe", false, false, "a pipe, not a regular file"},
      {"a link to /dev/zero", "zero", false, false, "a device, not a regular file"},
      {"past the bound", "lines", false, false, "larger than 4 MB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // In a child with a time bound: a reader that blocks or reads for ever is killed.
    const ChildResult child = RunInChild([&c](std::string* output) {
      // A marker: a failed read must leave the caller's buffer as it was, and the marker travels
      // back behind the "|" to show it.
      std::string contents = "untouched";
      FileError error;
      const bool read = ReadWholeFile(c.path, &contents, &error);
      *output = read ? std::to_string(contents.size())
                     : (error.NotFound ? "N:" : "F:") + error.Reason + "|" + contents;
      return read ? 0 : 1;
    });
    // A child killed by a signal, as at the time bound, shows up here and not as an odd exit code.
    EXPECT_EQ(0, child.Signal);
    EXPECT_EQ(c.read ? 0 : 1, child.ExitCode);
    if (c.read) {
      EXPECT_EQ(std::to_string(fs::file_size(c.path)), child.Output);
    } else {
      EXPECT_EQ(std::string(c.notFound ? "N:" : "F:") + c.reason + "|untouched", child.Output);
    }
  }
}

TEST(ReadWholeFile, FileWithoutReadPermissionSaysSo) {
  // Root reads a file whatever its mode bits, so the refusal expected below would not come.
  if (geteuid() == 0) {
    GTEST_SKIP() << "permissions do not bind root";
  }
  ScratchDir dir("file-io-test");
  WriteText("secret", "x");
  chmod("secret", 0);
  std::string contents;
  FileError error;
  EXPECT_FALSE(ReadWholeFile("secret", &contents, &error));
  // The file is there but closed to us; a caller that treats a missing file as normal must be able
  // to tell the two apart.
  EXPECT_FALSE(error.NotFound);
  EXPECT_EQ("no permission", error.Reason);
}

TEST(ReadFileLines, GivesEveryLineOfAFileOfAnySize) {
  ScratchDir dir("file-io-test");
  const std::string longLine(100000, 'a');  // longer than one piece read
  // Four line forms in one file: a CR LF end, an empty line, a bare LF after the long line, and a
  // last line with no end at all.
  WriteText("mixed", "first\r\n\r\n" + longLine + "\nlast without end");
  std::vector<std::string> lines;
  FileError error;
  // The taker gets a view of the line, so it stores a copy; its return value says whether to go
  // on.
  ASSERT_TRUE(ReadFileLines(
      "mixed",
      [&lines](std::string_view line) {
        lines.emplace_back(line);
        return true;
      },
      &error));
  EXPECT_EQ((std::vector<std::string>{"first", "", longLine, "last without end"}), lines);

  // No size bound: a file past the whole-file bound is read line by line.
  WriteText("big", std::string(static_cast<size_t>(MaxWholeFileBytes) + 10, '\n'));
  int64_t count = 0;
  ASSERT_TRUE(ReadFileLines(
      "big",
      [&count](std::string_view line) {
        // Each line of "big" is empty and adds 1. A line that wrongly held bytes would add a
        // million and spoil the total. Counting also spares storing over four million strings.
        count += line.empty() ? 1 : 1000000;
        return true;
      },
      &error));
  EXPECT_EQ(MaxWholeFileBytes + 10, count);

  // The taker stops the reading.
  lines.clear();
  // Stopping early is not a failure: the call still returns true, with one line taken.
  ASSERT_TRUE(ReadFileLines(
      "mixed",
      [&lines](std::string_view line) {
        lines.emplace_back(line);
        return false;
      },
      &error));
  EXPECT_EQ((std::vector<std::string>{"first"}), lines);
}

TEST(ReadFileLines, RefusesWhatIsNotARegularFile) {
  ScratchDir dir("file-io-test");
  ASSERT_TRUE(dir.Ready());
  MakeSpecialFiles();
  const std::pair<const char*, const char*> cases[] = {
      {"pipe", "a pipe, not a regular file"},
      {"zero", "a device, not a regular file"},
      {"folder", "a folder has that name"},
  };
  for (const auto& [path, reason] : cases) {
    SCOPED_TRACE(path);
    // Opening a pipe for reading normally blocks until a writer comes, and /dev/zero never yields
    // a line end. A child keeps either from hanging the test run.
    const ChildResult child = RunInChild([path](std::string* output) {
      FileError error;
      const bool read = ReadFileLines(
          path, [](std::string_view) { return true; }, &error);
      *output = error.Reason;
      return read ? 0 : 1;
    });
    EXPECT_EQ(0, child.Signal);
    EXPECT_EQ(1, child.ExitCode);
    EXPECT_EQ(reason, child.Output);
  }
}

// A stamp tells a file renamed over the name, and one written in place since, from the one
// looked at before; a link is stamped as the file it names.
TEST(StampOf, TellsAReplacedOrRewrittenFileFromTheSameOne) {
  ScratchDir dir("file-io-test");
  const FileStamp missing = StampOf("ZOLT.OUT");
  EXPECT_FALSE(missing.Exists);
  WriteText("ZOLT.OUT", "first results");
  const FileStamp first = StampOf("ZOLT.OUT");
  EXPECT_TRUE(first.Exists);
  EXPECT_TRUE(WasReplaced(missing, first));
  EXPECT_EQ(first, StampOf("ZOLT.OUT"));
  EXPECT_FALSE(WasReplaced(first, StampOf("ZOLT.OUT")));
  fs::create_symlink("ZOLT.OUT", "link");
  EXPECT_EQ(first, StampOf("link"));

  // The same size and modification time, but another file renamed over the name.
  WriteText("new", "other results");
  const timespec times[2] = {{first.ModifiedSeconds, first.ModifiedNanoseconds},
                             {first.ModifiedSeconds, first.ModifiedNanoseconds}};
  ASSERT_EQ(0, utimensat(AT_FDCWD, "new", times, 0));
  fs::rename("new", "ZOLT.OUT");
  const FileStamp renamed = StampOf("ZOLT.OUT");
  EXPECT_TRUE(WasReplaced(first, renamed));

  // The same file written in place with a longer text, its time set back.
  WriteText("ZOLT.OUT", "other results, longer");
  ASSERT_EQ(0, utimensat(AT_FDCWD, "ZOLT.OUT", times, 0));
  EXPECT_TRUE(WasReplaced(renamed, StampOf("ZOLT.OUT")));

  fs::remove("ZOLT.OUT");
  EXPECT_FALSE(WasReplaced(renamed, StampOf("ZOLT.OUT"))) << "a removed file is no new one";
}

TEST(InputFile, LockWaitsForTheHolderAndFollowsAReplacedName) {
  ScratchDir dir("file-io-test");
  WriteText("ZOLT$", "old input");
  const int held = open("ZOLT$", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(0, flock(held, LOCK_EX));
  int pipeEnds[2];
  ASSERT_EQ(0, pipe(pipeEnds));
  const pid_t child = fork();
  if (child == 0) {
    close(held);  // the parent's lock is not the child's
    alarm(20);
    InputFile file;
    FileError error;
    std::string contents;
    if (!file.Open("ZOLT$", &error) || !file.Lock(&error) ||
        !file.ReadAll(&contents, MaxWholeFileBytes, &error)) {
      contents = "failed: " + error.Reason;
    }
    [[maybe_unused]] const ssize_t written = write(pipeEnds[1], contents.data(), contents.size());
    _exit(0);
  }
  close(pipeEnds[1]);
  // Once the child waits on the old file, the holder gives the name to a new one and lets
  // go: the child must read the new file, under its lock.
  struct stat old;
  ASSERT_EQ(0, fstat(held, &old));
  EXPECT_TRUE(WaitUntilWaitingForLock(child, old.st_ino)) << "the child never waited for the lock";
  FileError error;
  ASSERT_TRUE(ReplaceFile("ZOLT$", "new input", &error)) << error.Reason;
  close(held);
  std::string got(64, '\0');
  const ssize_t length = read(pipeEnds[0], got.data(), got.size());
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  got.resize(static_cast<size_t>(std::max<ssize_t>(length, 0)));
  EXPECT_EQ("new input", got);
}

// Whether another open of `path` could take its lock now.
bool LockIsFree(const char* path) {
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  const bool free = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0;
  if (fd >= 0) {
    close(fd);
  }
  return free;
}

// A lock that another holds is waited for with one notice first; a free one without. A
// replacement committed with `keep` is locked from before its rename until it is released,
// and the lock held before goes once the new file has the name.
TEST(InputFile, LockTellsOfTheWaitAndAReplacementKeepsItsLock) {
  ScratchDir dir("file-io-test");
  WriteText("ZOLT$", "input");
  int notices = 0;
  {
    InputFile file;
    FileError error;
    ASSERT_TRUE(file.Open("ZOLT$", &error));
    ASSERT_TRUE(file.Lock(&error, [&notices] { ++notices; }));
    EXPECT_EQ(0, notices) << "nobody held the lock";
    EXPECT_FALSE(LockIsFree("ZOLT$"));
  }
  {
    InputFile holder;
    FileError error;
    ASSERT_TRUE(holder.Open("ZOLT$", &error));
    ASSERT_TRUE(holder.Lock(&error));
    InputFile file;
    ASSERT_TRUE(file.Open("ZOLT$", &error));
    // The notice comes before the wait; the holder lets go in it, so the wait ends.
    ASSERT_TRUE(file.Lock(&error, [&] {
      ++notices;
      holder.Open("ZOLT$", &error);  // a fresh open: the old descriptor and its lock go
    }));
    EXPECT_EQ(1, notices);
  }

  FileLock kept;
  for (const char* text : {"first replacement", "second replacement"}) {
    ReplacingFile file;
    FileError error;
    ASSERT_TRUE(file.Open("ZOLT$", &error));
    file.Write(text);
    ASSERT_TRUE(file.Commit(&error, &kept)) << error.Reason;
    EXPECT_EQ(text, ReadText("ZOLT$"));
    EXPECT_TRUE(kept.Held());
    EXPECT_FALSE(LockIsFree("ZOLT$")) << "the file renamed in is locked";
  }
  kept.Release();
  EXPECT_TRUE(LockIsFree("ZOLT$"));
  EXPECT_EQ((std::vector<std::string>{"ZOLT$"}), FolderNames()) << "no temporary left";
}

TEST(ReplaceFile, WritesANewFileOrReplacesTheOldOneAndLeavesNoTemporary) {
  ScratchDir dir("file-io-test");
  FileError error;
  ASSERT_TRUE(ReplaceFile("new.txt", "fresh\r\n", &error)) << error.Reason;
  EXPECT_EQ("fresh\r\n", ReadText("new.txt"));
  WriteText("old.txt", "old");
  // 0640 differs from the usual 0644 or 0600 of a fresh file, so finding it after the replacement
  // shows that the mode was carried over.
  chmod("old.txt", 0640);
  ASSERT_TRUE(ReplaceFile("old.txt", "replaced", &error)) << error.Reason;
  EXPECT_EQ("replaced", ReadText("old.txt"));
  EXPECT_EQ(fs::perms(0640), fs::status("old.txt").permissions() & fs::perms::mask);
  // Empty contents are valid and leave an empty file, not a missing one.
  ASSERT_TRUE(ReplaceFile("empty.txt", "", &error));
  EXPECT_EQ("", ReadText("empty.txt"));
  // An exact list of names: a temporary left by one of the three calls would be an extra entry.
  EXPECT_EQ((std::vector<std::string>{"empty.txt", "new.txt", "old.txt"}), FolderNames());
}

TEST(ReplaceFile, FollowsALinkAtTheTargetAndKeepsTheLink) {
  ScratchDir dir("file-io-test");
  fs::create_directory("real");
  WriteText("real/report.prn", "old");
  fs::create_symlink("real/report.prn", "report.prn");
  fs::create_symlink("report.prn", "second-link");
  FileError error;
  ASSERT_TRUE(ReplaceFile("second-link", "new", &error)) << error.Reason;
  EXPECT_EQ("new", ReadText("real/report.prn"));
  EXPECT_TRUE(fs::is_symlink("report.prn"));
  EXPECT_TRUE(fs::is_symlink("second-link"));
  EXPECT_EQ(1, std::distance(fs::directory_iterator("real"), fs::directory_iterator()));
}

TEST(ReplaceFile, NeverReplacesWhatItMustNot) {
  ScratchDir dir("file-io-test");
  ASSERT_TRUE(dir.Ready());
  ASSERT_EQ(0, mkfifo("pipe", 0644));
  fs::create_symlink("/dev/null", "null");
  fs::create_directory("folder");
  WriteText("folder/inside", "kept");
  WriteText("kept.def", "old");
  chmod("kept.def", 0444);
  fs::create_symlink("kept.def", "link-to-kept");
  fs::create_symlink("loop", "loop");
  fs::create_directory("outside");
  fs::create_symlink("outside/planted.png", "dangling");
  fs::create_symlink("dangling", "link-to-dangling");
  struct Case {
    const char* name;
    const char* path;
    bool notFound;
    const char* reason;
  };
  // The read-only file is refused for root too: the owner's write bit is what counts.
  const Case cases[] = {
      {"a pipe", "pipe", false, "a pipe, not a regular file"},
      {"a link to a device", "null", false, "a device, not a regular file"},
      {"a folder", "folder", false, "a folder has that name"},
      {"a read-only file", "kept.def", false, "the file is read-only"},
      {"a link to a read-only file", "link-to-kept", false, "the file is read-only"},
      {"a missing folder", "absent/x.def", true, "not found"},
      {"a link loop", "loop", false, std::strerror(ELOOP)},
      {"a dangling link", "dangling", false, "it is a link to a file that does not exist"},
      {"a link to a dangling link", "link-to-dangling", false,
       "it is a link to a file that does not exist"},
  };
  const std::vector<std::string> before = FolderNames();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ChildResult child = RunInChild([&c](std::string* output) {
      FileError error;
      const bool written = ReplaceFile(c.path, "new", &error);
      *output = (error.NotFound ? "N:" : "F:") + error.Reason;
      return written ? 0 : 1;
    });
    EXPECT_EQ(0, child.Signal);
    EXPECT_EQ(1, child.ExitCode);
    EXPECT_EQ(std::string(c.notFound ? "N:" : "F:") + c.reason, child.Output);
    EXPECT_EQ(before, FolderNames());
  }
  EXPECT_EQ("old", ReadText("kept.def"));
  EXPECT_EQ("kept", ReadText("folder/inside"));
  EXPECT_TRUE(fs::is_fifo("pipe"));
  EXPECT_TRUE(fs::is_empty("outside")) << "nothing written through a dangling link";
}

TEST(ReplaceFile, LinksAndPipesAtTheOldFixedTemporaryNamesAreLeftAlone) {
  ScratchDir dir("file-io-test");
  ASSERT_TRUE(dir.Ready());
  WriteText("victim", "do not touch");
  // A writer using the fixed name "ZOLT.OUT.new" would follow this link and overwrite "victim";
  // one using "ZOLT.TST.new" would block on the pipe. Both replacements must succeed without
  // touching either name.
  fs::create_symlink("victim", "ZOLT.OUT.new");
  ASSERT_EQ(0, mkfifo("ZOLT.TST.new", 0644));
  for (const char* target : {"ZOLT.OUT", "ZOLT.TST"}) {
    SCOPED_TRACE(target);
    const ChildResult child = RunInChild([target](std::string* output) {
      FileError error;
      const bool written = ReplaceFile(target, "results", &error);
      *output = error.Reason;
      return written ? 0 : 1;
    });
    EXPECT_EQ(0, child.Signal);
    EXPECT_EQ(0, child.ExitCode) << child.Output;
    EXPECT_EQ("results", ReadText(target));
  }
  EXPECT_EQ("do not touch", ReadText("victim"));
  EXPECT_TRUE(fs::is_symlink("ZOLT.OUT.new"));
  EXPECT_TRUE(fs::is_fifo("ZOLT.TST.new"));
  EXPECT_EQ(
      (std::vector<std::string>{"ZOLT.OUT", "ZOLT.OUT.new", "ZOLT.TST", "ZOLT.TST.new", "victim"}),
      FolderNames());
}

TEST(ReplacingFile, AWriteThatFailsPartWayKeepsTheOldFile) {
  ScratchDir dir("file-io-test");
  ASSERT_TRUE(dir.Ready());
  const std::string old = "the old file, byte for byte\r\n";
  WriteText("out.txt", old);
  // Under a file size limit of 100 kB, 1 MB written in pieces fails with EFBIG.
  const ChildResult child = RunInChild(
      [](std::string* output) {
        ReplacingFile file;
        FileError error;
        if (!file.Open("out.txt", &error)) {
          *output = "open: " + error.Reason;
          // A separate code, so a failed open is not mistaken for the failed commit expected
          // below.
          return 2;
        }
        const std::string piece(1000, 'x');
        // 1000 pieces of 1000 bytes make 1 MB, ten times the limit. The results of Write are
        // dropped on purpose: an earlier failure must still come out of Commit.
        for (int i = 0; i < 1000; ++i) {
          file.Write(piece);
        }
        const bool committed = file.Commit(&error);
        *output = error.Reason;
        return committed ? 0 : 1;
      },
      20, 100000);
  // Passing the limit raises SIGXFSZ, which by default kills the process. Signal 0 shows that the
  // write came back as an error instead.
  EXPECT_EQ(0, child.Signal);
  EXPECT_EQ(1, child.ExitCode);
  EXPECT_EQ("the file is too large", child.Output);
  EXPECT_EQ(old, ReadText("out.txt"));
  EXPECT_EQ((std::vector<std::string>{"out.txt"}), FolderNames());
}

// Two files are written side by side, and just one is committed. Until then both targets keep
// their old text, even after Finish has succeeded.
TEST(ReplacingFile, StreamsLargeOutputAndChangesNothingUntilCommitted) {
  ScratchDir dir("file-io-test");
  WriteText("a.txt", "old a");
  WriteText("b.txt", "old b");
  FileError error;
  std::string expected;
  {
    ReplacingFile a;
    ReplacingFile b;
    ASSERT_TRUE(a.Open("a.txt", &error));
    ASSERT_TRUE(b.Open("b.txt", &error));
    for (int i = 0; i < 20000; ++i) {
      const std::string line = "line " + std::to_string(i) + "\r\n";
      expected += line;
      EXPECT_TRUE(a.Write(line));
    }
    EXPECT_TRUE(b.Write(std::string(200000, 'b')));
    EXPECT_TRUE(a.Finish(&error));
    EXPECT_TRUE(b.Finish(&error));
    EXPECT_EQ("old a", ReadText("a.txt"));
    EXPECT_EQ(4u, FolderNames().size()) << "two temporary files beside the targets";
    EXPECT_TRUE(a.Commit(&error));
    // b goes out of scope uncommitted: its temporary file goes with it.
  }
  EXPECT_EQ(expected, ReadText("a.txt"));
  EXPECT_EQ("old b", ReadText("b.txt"));
  EXPECT_EQ((std::vector<std::string>{"a.txt", "b.txt"}), FolderNames());
}

// What a group told of its files, one "tag: reason" (or "tag: ok") a file, in its order.
struct Told {
  std::vector<std::string> Lines;
  ReplacingGroup::Settled Taker() {
    return [this](size_t tag, const FileError* error) {
      Lines.push_back(std::to_string(tag) + ": " + (error != nullptr ? error->Reason : "ok"));
    };
  }
};

// A ReplacingFile for `path` with `text` written, not yet closed; null when it cannot be opened.
std::unique_ptr<ReplacingFile> Written(const std::string& path, std::string_view text) {
  auto file = std::make_unique<ReplacingFile>();
  FileError error;
  if (!file->Open(path, &error)) {
    return nullptr;
  }
  file->Write(text);
  return file;
}

TEST(ReplacingGroup, ReplacesAChunkAtATimeAndNothingBeforeItsChunkIsSynced) {
  ScratchDir dir("file-io-test");
  ASSERT_TRUE(dir.Ready());
  fs::create_directory("sub");
  for (const char* name : {"a", "b", "c"}) {
    WriteText(name, std::string("old ") + name);
  }
  WriteText("sub/d", "old d");
  Told told;
  {
    ReplacingGroup group(told.Taker(), 3, std::chrono::hours(1));
    group.Add(Written("a", "new a"), 10);
    group.Add(Written("sub/d", "new d"), 11);
    EXPECT_EQ("old a", ReadText("a"));
    EXPECT_EQ("old d", ReadText("sub/d"));
    EXPECT_TRUE(told.Lines.empty());
    EXPECT_EQ(5u, FolderNames().size()) << "a temporary file beside a";
    // The third file fills the chunk: all three in place, told in their order.
    group.Add(Written("b", "new b"), 12);
    EXPECT_EQ((std::vector<std::string>{"10: ok", "11: ok", "12: ok"}), told.Lines);
    EXPECT_EQ("new a", ReadText("a"));
    EXPECT_EQ("new b", ReadText("b"));
    EXPECT_EQ("new d", ReadText("sub/d"));
    // One more, and the group goes before it is committed: its temporary goes with it.
    group.Add(Written("c", "new c"), 13);
  }
  EXPECT_EQ(3u, told.Lines.size());
  EXPECT_EQ("old c", ReadText("c"));
  EXPECT_EQ((std::vector<std::string>{"a", "b", "c", "sub"}), FolderNames());
  EXPECT_EQ(1u, std::distance(fs::directory_iterator("sub"), fs::directory_iterator()));

  // A chunk older than its time is committed at the next Add.
  ReplacingGroup group(told.Taker(), 100, std::chrono::milliseconds(0));
  group.Add(Written("c", "newer c"), 14);
  EXPECT_EQ("14: ok", told.Lines.back());
  EXPECT_EQ("newer c", ReadText("c"));
}

TEST(ReplacingGroup, AFileThatFailsKeepsItsOldOneAndTheOthersGoOn) {
  ScratchDir dir("file-io-test");
  ASSERT_TRUE(dir.Ready());
  for (const char* name : {"small1", "large", "small2", "gone"}) {
    WriteText(name, std::string("old ") + name);
  }
  // Under a file size limit of 100 kB the large file fails part way; the file named "gone" has
  // a folder put in its place once its new text is written, so its rename fails.
  const ChildResult child = RunInChild(
      [](std::string* output) {
        Told told;
        ReplacingGroup group(told.Taker(), 256, std::chrono::hours(1));
        group.Add(Written("small1", "new small1"), 0);
        group.Add(Written("large", std::string(1000000, 'x')), 1);
        auto gone = Written("gone", "new gone");
        fs::remove("gone");
        fs::create_directories("gone/inside");
        group.Add(std::move(gone), 2);
        group.Add(Written("small2", "new small2"), 3);
        group.Commit();
        for (const std::string& line : told.Lines) {
          *output += line + "\n";
        }
        return 0;
      },
      20, 100000);
  EXPECT_EQ(0, child.Signal);
  EXPECT_EQ(0, child.ExitCode);
  EXPECT_EQ("0: ok\n1: the file is too large\n2: a folder has that name\n3: ok\n", child.Output);
  EXPECT_EQ("new small1", ReadText("small1"));
  EXPECT_EQ("old large", ReadText("large"));
  EXPECT_EQ("new small2", ReadText("small2"));
  EXPECT_TRUE(fs::is_directory("gone/inside"));
  EXPECT_EQ((std::vector<std::string>{"gone", "large", "small1", "small2"}), FolderNames());
}

TEST(ReplacingGroup, AKilledRunLeavesOnlyTemporariesThatTheCleanupRemoves) {
  ScratchDir dir("file-io-test");
  ASSERT_TRUE(dir.Ready());
  for (const char* name : {"a", "b"}) {
    WriteText(name, std::string("old ") + name);
  }
  const ChildResult child = RunInChild([](std::string*) {
    ReplacingGroup group([](size_t, const FileError*) {}, 256, std::chrono::hours(1));
    group.Add(Written("a", "new a"), 0);
    group.Add(Written("b", "new b"), 1);
    _exit(3);  // as a run killed before its chunk is committed
    return 0;
  });
  EXPECT_EQ(3, child.ExitCode);
  EXPECT_EQ("old a", ReadText("a"));
  EXPECT_EQ("old b", ReadText("b"));
  EXPECT_EQ(4u, FolderNames().size());
  const std::time_t later = std::time(nullptr) + 10;
  EXPECT_EQ(1, RemoveStaleTemporaries("a", later));
  EXPECT_EQ(1, RemoveStaleTemporaries("b", later));
  EXPECT_EQ((std::vector<std::string>{"a", "b"}), FolderNames());
}

TEST(RemoveStaleTemporaries, RemovesOnlyOldUnlockedTemporariesWithThePackagesMark) {
  ScratchDir dir("file-io-test");
  const std::time_t now = std::time(nullptr);
  const auto age = [](const char* name, std::time_t changed) {
    const timespec times[2] = {{changed, 0}, {changed, 0}};
    utimensat(AT_FDCWD, name, times, AT_SYMLINK_NOFOLLOW);
  };
  const auto plant = [&age](const char* name, std::time_t changed) {
    WriteText(name, "left by a killed run");
    age(name, changed);
  };
  plant(".ZOLT.OUT.~vl-Ab12Cd", now - 3600);  // its writer is gone
  plant(".ZOLT.OUT.~vl-Zz99Yy", now + 3600);  // changed after the run began
  plant(".ZOLT.OUT.~vl-short", now - 3600);   // not a name of ours
  plant(".ZOLT.OUT.tmp-backup", now - 3600);  // a user's file of the old pattern
  plant(".ZOLT.TST.~vl-Ab12Cd", now - 3600);  // another target's
  plant("ZOLT.OUT", now - 3600);
  fs::create_directory(".ZOLT.OUT.~vl-Folder");
  fs::create_symlink("ZOLT.OUT", ".ZOLT.OUT.~vl-Linked");
  age(".ZOLT.OUT.~vl-Linked", now - 3600);
  // A writer that has been at it since before the run: old, but its lock is held.
  const std::vector<std::string> planted = FolderNames();
  ReplacingFile live;
  FileError error;
  ASSERT_TRUE(live.Open("ZOLT.OUT", &error)) << error.Reason;
  std::string liveName;
  for (const std::string& name : FolderNames()) {
    if (std::find(planted.begin(), planted.end(), name) == planted.end()) {
      liveName = name;
    }
  }
  ASSERT_TRUE(liveName.size() == 20 && liveName.starts_with(".ZOLT.OUT.~vl-"))
      << "the temporary file carries the mark: " << liveName;
  age(liveName.c_str(), now - 3600);

  EXPECT_EQ(1, RemoveStaleTemporaries("ZOLT.OUT", now));
  std::vector<std::string> expected = {".ZOLT.OUT.tmp-backup",
                                       ".ZOLT.OUT.~vl-Folder",
                                       ".ZOLT.OUT.~vl-Linked",
                                       ".ZOLT.OUT.~vl-Zz99Yy",
                                       ".ZOLT.OUT.~vl-short",
                                       ".ZOLT.TST.~vl-Ab12Cd",
                                       "ZOLT.OUT",
                                       liveName};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(expected, FolderNames());
  EXPECT_EQ(0, RemoveStaleTemporaries("ZOLT.OUT", now));
  // Once written and renamed into place, the lock is gone with the temporary name.
  live.Write("new");
  ASSERT_TRUE(live.Commit(&error)) << error.Reason;
  EXPECT_EQ("new", ReadText("ZOLT.OUT"));
  const int fd = open("ZOLT.OUT", O_RDONLY);
  EXPECT_EQ(0, flock(fd, LOCK_EX | LOCK_NB));
  close(fd);
  EXPECT_LE(ProgramStartTime(), now);
  EXPECT_GT(ProgramStartTime(), 0);
}

}  // namespace
}  // namespace common
