// The file-error messages and codes, in a scratch folder of their own.
#include "vorlane/file_errors.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

#include "common/file_io.h"
#include "common/test_files.h"
#include "toolkit/help_line.h"
#include "toolkit/memory_console.h"
#include "vorlane/vorlane_state.h"

namespace vorlane {
namespace {

namespace fs = std::filesystem;

using common::ReadText;
using common::WriteText;

// Keeps rows 20 and 22 as they were when the message's key was asked for.
class MessageConsole : public toolkit::MemoryConsole {
 public:
  // The rows are copied before the base class hands over the key, because the message is cleared
  // once the key is read. Tests therefore look at these copies for the message and at RowText for
  // the screen afterwards. Another key read would overwrite the copies.
  std::string ReadKey() override {
    messageRow = RowText(20);
    boxRow = RowText(22);
    // Columns count from 1 here, so column 64 is the character at index 63 of the row's text, the
    // first letter of a short message.
    messageCell = CellAt(20, 64);
    return MemoryConsole::ReadKey();
  }
  std::string messageRow;
  std::string boxRow;
  toolkit::Cell messageCell;
};

class FileErrorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scratch_.Ready());
    root_ = scratch_.Path();
    // Every message is shown with state_.Slots, so they are filled before a test can cause one.
    toolkit::InitHelpTexts(state_.Slots);
  }
  // The names in the scratch folder, for exact comparison: a temporary file left behind shows up
  // too, even one whose name starts with a dot. A directory iterator has no fixed order, hence the
  // sort, which puts capitals before small letters.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(root_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  common::ScratchDir scratch_{"file-errors-test"};
  // Tests create files by relative names while Files() lists root_, so they rely on the scratch
  // folder being the current folder.
  fs::path root_;
  VorlaneState state_;
};

TEST_F(FileErrorsTest, MissingFileShowsFileNotFoundAndLeavesCode53) {
  MessageConsole console;
  console.Type("x");
  std::string contents = "untouched";
  EXPECT_FALSE(ReadWholeFile(console, state_, "NOFILE.DEF", &contents));
  EXPECT_EQ(FileError::NotFound, state_.FileErrorCode);
  EXPECT_EQ("untouched", contents);
  EXPECT_EQ("File Not Found", console.messageRow.substr(63, 14));
  EXPECT_EQ((toolkit::Cell{'F', 15, 0, true}), console.messageCell) << "blinking white on black";
  // No key left and no overrun together mean that the message took the one typed key and asked for
  // no second.
  EXPECT_EQ(0u, console.KeysLeft());
  EXPECT_EQ(0, console.Overruns()) << "exactly one key";
  EXPECT_EQ(std::string(16, ' '), console.RowText(20).substr(63, 16)) << "cleared after the key";
}

TEST_F(FileErrorsTest, BadNamesShowBadFileNameAndLeaveCode64) {
  const char* names[] = {"", "   ", "a*.def", "what?", "<in>", "a|b", "\"q\"", "bell\a"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    MessageConsole console;
    console.Type("x");
    // Neither reading nor writing clears the code on its own, so without this reset the value from
    // the previous name would satisfy the check below.
    state_.FileErrorCode = FileError::None;
    std::string contents;
    EXPECT_FALSE(ReadWholeFile(console, state_, name, &contents));
    EXPECT_EQ(FileError::BadName, state_.FileErrorCode);
    EXPECT_EQ("Bad File Name", console.messageRow.substr(63, 13));
    state_.FileErrorCode = FileError::None;
    EXPECT_FALSE(WriteWholeFile(console, state_, name, "text"));
    EXPECT_EQ(FileError::BadName, state_.FileErrorCode);
  }
  // The name is checked before any path is built, so a refused write creates nothing.
  EXPECT_TRUE(Files().empty());
}

TEST_F(FileErrorsTest, ReadFindsTheFileInAnyCaseAndIgnoresSurroundingBlanks) {
  WriteText("INPUTS.DEF", "design\r\n");
  toolkit::MemoryConsole console;
  std::string contents;
  EXPECT_TRUE(ReadWholeFile(console, state_, "  inputs.def   ", &contents));
  EXPECT_EQ("design\r\n", contents);
  EXPECT_EQ(FileError::None, state_.FileErrorCode);
  // No key was typed, so a message that waits for one would count as an overrun.
  EXPECT_EQ(0, console.Overruns()) << "no message";
}

TEST_F(FileErrorsTest, WriteReplacesTheOldFileAndLeavesNoTemporary) {
  WriteText("JOINTS.PRN", "old report");
  toolkit::MemoryConsole console;
  // The trailing blank is dropped and the existing JOINTS.PRN is the file replaced; otherwise the
  // list below would hold a second file, joints.prn.
  EXPECT_TRUE(WriteWholeFile(console, state_, "joints.prn ", "new report\r\n"));
  EXPECT_EQ("new report\r\n", ReadText("JOINTS.PRN"));
  EXPECT_TRUE(WriteWholeFile(console, state_, "fresh.def", "x"));
  EXPECT_EQ((std::vector<std::string>{"JOINTS.PRN", "fresh.def"}), Files());
  EXPECT_EQ(FileError::None, state_.FileErrorCode);
}

TEST_F(FileErrorsTest, WriteIntoAFolderOfThatNameFailsWithAMessageAndKeepsEverything) {
  fs::create_directory("REPORTS.PRN");
  WriteText("REPORTS.PRN/kept", "inside");
  MessageConsole console;
  console.Type("x");
  EXPECT_FALSE(WriteWholeFile(console, state_, "REPORTS.PRN", "results"));
  EXPECT_EQ(FileError::WriteFailure, state_.FileErrorCode);
  // A message with a name and a reason is looked for in row 22, unlike the short fixed texts,
  // which appear in row 20.
  EXPECT_NE(std::string::npos,
            console.boxRow.find("Cannot write REPORTS.PRN (a folder has that name)"));
  EXPECT_EQ("inside", ReadText("REPORTS.PRN/kept"));
  EXPECT_EQ((std::vector<std::string>{"REPORTS.PRN"}), Files());
  EXPECT_EQ(0u, console.KeysLeft());
}

TEST_F(FileErrorsTest, WriteIntoAFolderWithoutPermissionKeepsTheOldFile) {
  if (geteuid() == 0) {
    GTEST_SKIP() << "permissions do not bind root";
  }
  WriteText("inputs.def", "old");
  // The new text goes into a temporary file in the same folder, so a folder without write
  // permission stops the write even though inputs.def itself is writable. Read and search
  // permission stay, so the name can still be looked up.
  fs::permissions(root_, fs::perms::owner_read | fs::perms::owner_exec);
  MessageConsole console;
  console.Type("x");
  EXPECT_FALSE(WriteWholeFile(console, state_, "inputs.def", "new"));
  EXPECT_NE(std::string::npos, console.boxRow.find("Cannot write inputs.def (no permission)"));
  EXPECT_EQ("old", ReadText("inputs.def"));
}

TEST_F(FileErrorsTest, AFileThatExistsButCannotBeReadSaysWhyAndLeavesCode57) {
  // Nothing opens the other end of this pipe, so a plain open for reading would block; /dev/zero
  // below would never reach an end.
  ASSERT_EQ(0, mkfifo("pipe.def", 0644));
  fs::create_symlink("/dev/zero", "zero.def");
  fs::create_directory("folder.def");
  // Only empty lines, yet past the reader's bound: refused by its size before it is read.
  WriteText("huge.def", std::string(static_cast<size_t>(common::MaxWholeFileBytes) + 1, '\n'));
  struct Case {
    const char* name;
    const char* message;
  };
  const Case cases[] = {
      {"pipe.def", "Cannot read pipe.def (a pipe, not a regular file)"},
      {"zero.def", "Cannot read zero.def (a device, not a regular file)"},
      {"folder.def", "Cannot read folder.def (a folder has that name)"},
      {"huge.def", "Cannot read huge.def (larger than 4 MB)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // In a child with a time bound: a read that blocks on the pipe or reads the device for
    // ever ends the case.
    const common::ChildResult child = common::RunInChild([&](std::string* output) {
      MessageConsole console;
      console.Type("x");
      std::string contents = "untouched";
      // What the child changes in state_ and contents does not reach the parent, so the row, the
      // code and the contents go back together in the output text.
      const bool read = ReadWholeFile(console, state_, c.name, &contents);
      *output = console.boxRow + "|" + std::to_string(static_cast<int>(state_.FileErrorCode)) +
                "|" + contents;
      // The child ends with 0 only if the read was refused and its message took the typed key.
      return read || console.KeysLeft() != 0 ? 1 : 0;
    });
    EXPECT_EQ(0, child.Signal);
    EXPECT_EQ(0, child.ExitCode);
    EXPECT_NE(std::string::npos, child.Output.find(c.message)) << child.Output;
    EXPECT_NE(std::string::npos, child.Output.find("|57|untouched")) << child.Output;
  }
}

TEST_F(FileErrorsTest, WriteKeepsAReadOnlyFileAndNeverWritesIntoAPipe) {
  // The owner's write bit decides, for root as well.
  WriteText("kept.def", "old design");
  // Renaming over a file needs permission on the folder, not on the file, so the replacement would
  // succeed here unless the file's own mode were checked first.
  chmod("kept.def", 0444);
  ASSERT_EQ(0, mkfifo("pipe.prn", 0644));
  struct Case {
    const char* name;
    const char* message;
  };
  const Case cases[] = {
      {"kept.def", "Cannot write kept.def (the file is read-only)"},
      {"pipe.prn", "Cannot write pipe.prn (a pipe, not a regular file)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const common::ChildResult child = common::RunInChild([&](std::string* output) {
      MessageConsole console;
      console.Type("x");
      const bool written = WriteWholeFile(console, state_, c.name, "new design");
      *output = console.boxRow;
      return written ? 1 : 0;
    });
    EXPECT_EQ(0, child.Signal);
    EXPECT_EQ(0, child.ExitCode);
    EXPECT_NE(std::string::npos, child.Output.find(c.message)) << child.Output;
  }
  EXPECT_EQ("old design", ReadText("kept.def"));
  // A rename could also have put a regular file in the pipe's place; it has to be a pipe still.
  EXPECT_TRUE(fs::is_fifo("pipe.prn"));
  EXPECT_EQ((std::vector<std::string>{"kept.def", "pipe.prn"}), Files());
}

TEST_F(FileErrorsTest, AWriteThatFailsPartWayKeepsTheOldFileByteForByte) {
  // The old text has 16 + 300 + 2 = 318 bytes, itself more than the limit, and is written here in
  // the parent, where the limit does not apply. A write straight into the file could not leave all
  // of it in place.
  const std::string old = "the old design\r\n" + std::string(300, '7') + "\r\n";
  WriteText("inputs.def", old);
  // Under a file size limit of 200 bytes the new text of 1000 fails with EFBIG.
  const common::ChildResult child = common::RunInChild(
      [this](std::string* output) {
        MessageConsole console;
        console.Type("x");
        const bool written = WriteWholeFile(console, state_, "inputs.def", std::string(1000, 'n'));
        *output = console.boxRow;
        return written ? 1 : 0;
      },
      20, 200);
  EXPECT_EQ(0, child.Signal);
  EXPECT_EQ(0, child.ExitCode);
  EXPECT_NE(std::string::npos, child.Output.find("Cannot write inputs.def (the file is too large)"))
      << child.Output;
  EXPECT_EQ(old, ReadText("inputs.def"));
  // The partly written temporary file must be gone as well.
  EXPECT_EQ((std::vector<std::string>{"inputs.def"}), Files());
}

TEST_F(FileErrorsTest, WriteFollowsALinkAndRemovesTemporariesOfAKilledRun) {
  fs::create_directory("designs");
  WriteText("designs/site.def", "old");
  fs::create_symlink("designs/site.def", "site.def");
  // The temporary belongs beside the file the link points to, not beside the link, so the cleanup
  // has to follow the link before it searches.
  WriteText("designs/.site.def.~vl-Killed", "left by a killed run");
  // Temporaries are judged against the program's start time. Dated an hour before it, this one
  // counts as left by an earlier run and not as one in use.
  const std::time_t longAgo = common::ProgramStartTime() - 3600;
  const timespec times[2] = {{longAgo, 0}, {longAgo, 0}};
  // The two times are last access and last modification, in that order.
  ASSERT_EQ(0, utimensat(AT_FDCWD, "designs/.site.def.~vl-Killed", times, 0));
  toolkit::MemoryConsole console;
  EXPECT_TRUE(WriteWholeFile(console, state_, "site.def", "new"));
  EXPECT_TRUE(fs::is_symlink("site.def"));
  EXPECT_EQ("new", ReadText("designs/site.def"));
  EXPECT_FALSE(fs::exists("designs/.site.def.~vl-Killed"));
  EXPECT_EQ((std::vector<std::string>{"designs", "site.def"}), Files());
}

// Records when the terminal was given back, so the order against the report shows.
class ShutdownConsole : public toolkit::MemoryConsole {
 public:
  // Writing to the same stream as the error report lets the pattern below check that the terminal
  // is restored before anything is printed.
  void Shutdown() override { std::fputs("[terminal restored]\n", stderr); }
};

TEST(FatalRuntimeError, RestoresTheTerminalThenReportsAndExitsWithTheCode) {
  ShutdownConsole console;
  // The call runs in a child process, so its exit does not end the test program.
  EXPECT_EXIT(FatalRuntimeError(console, 62, "Input past end of file"),
              ::testing::ExitedWithCode(62),
              "\\[terminal restored\\]\n62\nInput past end of file\n");
  // An exit status keeps only the low eight bits, so 300 would arrive as 44. The status becomes 1
  // instead, while the printed text still gives 300.
  EXPECT_EXIT(FatalRuntimeError(console, 300, "Odd code"), ::testing::ExitedWithCode(1),
              "300\nOdd code");
}

}  // namespace
}  // namespace vorlane
