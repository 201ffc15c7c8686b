// Child programs and the copy command, with small shell scripts standing in for the programs.
#include "toolkit/run_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "common/test_files.h"
#include "toolkit/file_names.h"
#include "toolkit/help_line.h"
#include "toolkit/memory_console.h"

namespace toolkit {
namespace {

namespace fs = std::filesystem;

using common::ReadText;
using common::WriteText;

// The tests' scratch folder with a working folder, a program folder and a PATH folder
// inside it; PATH is restored afterwards.
class ProgramFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scratch_.Ready());
    root_ = scratch_.Path();
    const char* path = std::getenv("PATH");
    // The value is copied into a string before setenv runs, because setenv may invalidate the
    // pointer that getenv returned.
    oldPath_ = path != nullptr ? path : "";
    fs::create_directory(root_ / "work");
    fs::create_directory(ProgramFolder());
    fs::create_directory(PathFolder());
    fs::current_path(root_ / "work");
    // The system folders stay behind the scratch one, so a stray touch or another utility would
    // really run if a command text ever reached a shell. The last argument makes setenv replace
    // the existing value.
    setenv("PATH", (PathFolder() + ":/usr/bin:/bin").c_str(), 1);
    InitHelpTexts(slots_);
  }
  void TearDown() override { setenv("PATH", oldPath_.c_str(), 1); }

  std::string ProgramFolder() const { return (root_ / "bin").string(); }
  std::string PathFolder() const { return (root_ / "path").string(); }

  // Leaves a runnable shell script in the folder. An empty body still gives a valid script, which
  // ends with status 0.
  static void WriteScript(const std::string& folder, const std::string& name,
                          const std::string& body) {
    std::string path = folder + "/" + name;
    // The stream is a temporary, so the file is closed when this statement ends. Starting a script
    // that is still open for writing could fail as busy.
    std::ofstream(path) << "#!/bin/sh\n" << body;
    chmod(path.c_str(), 0755);
  }
  // Row text without its trailing blanks.
  std::string Row(int row) const {
    std::string text = console_.RowText(row);
    // On an all-blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is
    // an empty string.
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
  // Names of the direct entries of the working folder, folders, links and pipes included. Tests
  // compare the whole list, so a leftover temporary or a second spelling of a name shows up.
  std::vector<std::string> WorkFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(root_ / "work")) {
      names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified. Sorting by bytes puts capitals first, so "ZOLT.OUT" comes
    // before "mine.prn" in the expected lists.
    std::sort(names.begin(), names.end());
    return names;
  }

  common::ScratchDir scratch_{"run-command-test"};
  fs::path root_;
  std::string oldPath_;
  MemoryConsole console_;
  ScreenSlots slots_;
};

using RunCommandTest = ProgramFolders;

// Keeps the screen as it was when the first key was asked for: a message is cleared once
// its key has been read.
class SnapshotConsole : public MemoryConsole {
 public:
  std::string ReadKey() override {
    // Only the first call takes the picture, as the vector is filled from then on. Later calls
    // just pass the key through.
    if (rowsAtKey.empty()) {
      for (int row = 1; row <= ScreenRows; ++row) {
        std::string text = RowText(row);
        rowsAtKey.push_back(text.substr(0, text.find_last_not_of(' ') + 1));
      }
    }
    return MemoryConsole::ReadKey();
  }
  // Stays empty when no key was asked for, so tests check that before they index it.
  std::vector<std::string> rowsAtKey;  // rowsAtKey[0] is row 1
};
using FileNamesTest = ProgramFolders;

TEST_F(RunCommandTest, BatchProgramLinesStayOnTheScreenInGreyOnBlack) {
  // The script mixes what a batch program may send: a carriage return before the line feed, a tab,
  // a line on standard error, a UTF-8 degree sign (octal 302 260), and a last line without a line
  // feed, put together from two printf calls.
  WriteScript(ProgramFolder(), "zolt",
              "printf 'Case 1\\r\\n'\nprintf 'Year\\t1\\n' \necho 'no ZOLT$' >&2\n"
              "printf '70\\302\\260F '\nprintf 'tail without end'\n");
  // A different colour is set first, so that finding 7 on 0 below proves the batch output chose it
  // and did not inherit it.
  console_.SetColour(15, 3);
  console_.Clear();
  RunCommand(console_, slots_, "zolt", ProgramFolder());

  EXPECT_EQ("Case 1", Row(1));
  // The tab moves to the next stop of eight columns: "Year" fills columns 1 to 4, four blanks
  // follow, and the 1 stands in column 9.
  EXPECT_EQ("Year    1", Row(2));
  EXPECT_EQ("no ZOLT$", Row(3));
  // The literal is split after \xF8 because the F that follows is a hex digit and would be taken
  // into the escape.
  EXPECT_EQ(
      "70\xF8"
      "F tail without end",
      Row(4))
      << "UTF-8 becomes PC characters";
  EXPECT_EQ(7, console_.CellAt(1, 1).fg);
  EXPECT_EQ(0, console_.CellAt(1, 1).bg);
  EXPECT_EQ(0, console_.Suspends()) << "a batch program keeps the screen";
  EXPECT_EQ(0, console_.Overruns()) << "no key is waited for";
}

TEST_F(RunCommandTest, BatchOutputScrollsLikeAConsole) {
  WriteScript(ProgramFolder(), "zolto",
              "i=1\nwhile [ $i -le 30 ]; do echo \"line $i\"; i=$((i+1)); done\n");
  console_.Clear();
  RunCommand(console_, slots_, "zolto", ProgramFolder());
  EXPECT_EQ("line 7", Row(1));
  EXPECT_EQ("line 30", Row(24));
  EXPECT_EQ("", Row(25));
  EXPECT_EQ(25, console_.CursorRow());
}

TEST_F(RunCommandTest, ProgramFolderComesBeforePathAndPathServesTheRest) {
  WriteScript(ProgramFolder(), "zolt", "echo beside\n");
  WriteScript(PathFolder(), "zolt", "echo on-path\n");
  WriteScript(PathFolder(), "zolto", "echo zolto-on-path\n");
  console_.Clear();
  RunCommand(console_, slots_, "zolt", ProgramFolder());
  // The second run goes on at the cursor the first one left, which is why its line is expected on
  // row 2.
  RunCommand(console_, slots_, "zolto", ProgramFolder());
  EXPECT_EQ("beside", Row(1));
  EXPECT_EQ("zolto-on-path", Row(2));
}

TEST_F(RunCommandTest, FullScreenProgramIsHandedTheTerminalAndGetsNoArguments) {
  // The script writes to a file since this kind of program has the terminal itself, and its output
  // does not pass through the console's cells. "$#" is the argument count, expected to be 0 in
  // spite of the extra words.
  WriteScript(ProgramFolder(), "dm", "echo \"$# $(pwd)\" > ran.txt\n");
  RunCommand(console_, slots_, "dm  extra words", ProgramFolder());
  EXPECT_EQ(1, console_.Suspends());
  EXPECT_EQ("0 " + fs::current_path().string() + "\n", ReadText("ran.txt"));
}

TEST_F(RunCommandTest, MissingOrBrokenProgramSaysSoAndWaitsForAKey) {
  struct Case {
    const char* name;
    const char* command;
    int row, column;  // where the line shows while the key is awaited
    const char* line;
  };
  // The file exists but has no execute bit, and is expected to give the same message as an absent
  // one.
  WriteScript(ProgramFolder(), "multrex", "");
  chmod((ProgramFolder() + "/multrex").c_str(), 0644);  // not runnable
  const Case cases[] = {
      {"utility absent: a message over the menu", "prs", 22, 3, "prs: program not found"},
      {"package program not runnable", "multrex", 22, 3, "multrex: program not found"},
      {"unknown program", "nosuchtool", 22, 3, "nosuchtool: program not found"},
      {"engine absent: a line on the plain screen", "zolt", 1, 1, "zolt: program not found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh console for each case keeps the key and suspend counts from adding up over the
    // table.
    SnapshotConsole console;
    console.Clear();
    console.Type("x");
    RunCommand(console, slots_, c.command, ProgramFolder());
    // Ends the test when no key was asked for, since the next line would index an empty vector.
    ASSERT_FALSE(console.rowsAtKey.empty());
    // Rows and columns count from 1 in the table and from 0 in the vector and string. Only the
    // length of the expected line is compared, so a frame or other text to its right does not
    // matter.
    EXPECT_EQ(c.line, console.rowsAtKey[static_cast<size_t>(c.row - 1)].substr(
                          static_cast<size_t>(c.column - 1), strlen(c.line)));
    EXPECT_EQ(0u, console.KeysLeft()) << "one key is read";
    EXPECT_EQ(0, console.Overruns()) << "and only one";
    EXPECT_EQ(0, console.Suspends());
    EXPECT_NE(std::string::npos, console.RowText(25).find("Enter any key to continue"));
  }
}

TEST_F(RunCommandTest, ReturnsTheChildsExitStatus) {
  struct Case {
    const char* name;
    const char* command;
    int status;
  };
  WriteScript(ProgramFolder(), "zolt", "echo rows\n");
  WriteScript(ProgramFolder(), "zolto", "echo 'ZOLT$: file not found' >&2\nexit 1\n");
  WriteScript(ProgramFolder(), "dm", "exit 3\n");
  // The shell sends SIGTERM to itself, so the child ends by a signal and not by an exit status.
  // With SIGTERM as 15 the expected status is 128 + 15 = 143.
  WriteScript(ProgramFolder(), "multrex", "kill -TERM $$\n");
  WriteScript(ProgramFolder(), "prs", "");
  chmod((ProgramFolder() + "/prs").c_str(), 0644);  // not runnable: not found
  // Source of the copy that succeeds. The table names it in lower case, so the lookup ignoring
  // case is needed here too.
  WriteText("ZOLT.OUT", "results");
  const Case cases[] = {
      {"batch program ending well", "zolt", 0},
      {"batch program refusing its input", "zolto", 1},
      {"full-screen program with a status", "dm", 3},
      {"ended by a signal", "multrex", 128 + SIGTERM},
      {"program not found", "nosuchtool", NotFoundStatus},
      {"package program not runnable", "prs", NotFoundStatus},
      {"copy that replaces its target", "copy zolt.out saved.prn", 0},
      {"copy of a missing source", "copy nothing.out saved.prn", 1},
      {"empty command", "  ", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryConsole console;
    console.Type(" ");  // the key after a message, when there is one
    EXPECT_EQ(c.status, RunCommand(console, slots_, c.command, ProgramFolder()));
  }
}

TEST_F(RunCommandTest, CopyFindsTheSourceInAnyCaseAndReplacesTheTarget) {
  WriteText("ZOLT.OUT", "results\r\nrow 2\r\n");
  WriteText("mine.prn", "old copy");
  console_.Clear();
  RunCommand(console_, slots_, "copy zolt.out mine.prn", ProgramFolder());
  EXPECT_EQ("results\r\nrow 2\r\n", ReadText("mine.prn"));
  // The list also shows that no second file named "zolt.out" came from the typed spelling.
  EXPECT_EQ((std::vector<std::string>{"ZOLT.OUT", "mine.prn"}), WorkFiles()) << "no temporary left";
  EXPECT_EQ(0, console_.Overruns());
}

TEST_F(RunCommandTest, CopyIntoAnExistingNameOfOtherCaseReplacesThatFile) {
  WriteText("ZOLT.OUT", "new");
  WriteText("REPORTS.PRN", "old");
  // The command word is in capitals here, and the target keeps the spelling it has on disk: no
  // "reports.prn" appears beside "REPORTS.PRN".
  RunCommand(console_, slots_, "COPY zolt.out reports.prn", ProgramFolder());
  EXPECT_EQ("new", ReadText("REPORTS.PRN"));
  EXPECT_EQ((std::vector<std::string>{"REPORTS.PRN", "ZOLT.OUT"}), WorkFiles());
}

TEST_F(RunCommandTest, CopyTakesTypedNamesAsTheirUtf8Names) {
  // "r" 130 "sultats.out" and "b" 129 "ro.prn" as typed on the screens.
  WriteText("r\u00e9sultats.out", "rows");
  // These escapes need no split literal: neither s nor r is a hex digit, so \x82 and \x81 end
  // where they should.
  RunCommand(console_, slots_, "copy r\x82sultats.out b\x81ro.prn", ProgramFolder());
  EXPECT_EQ("rows", ReadText("b\u00fcro.prn"));
  EXPECT_EQ(0, console_.Overruns());
}

TEST_F(RunCommandTest, FailedCopyChangesNothingAndSaysWhy) {
  struct Case {
    const char* name;
    const char* command;
    const char* line;
  };
  // A read-only target is kept for root too: the owner's write bit is what counts.
  const Case cases[] = {
      {"missing source", "copy zolt.out saved.prn", "File not found - zolt.out"},
      {"target is a folder", "copy here.txt folder", "Cannot write folder: a folder has that name"},
      {"bad target name", "copy here.txt a*b", "Bad file name - a*b"},
      {"no target", "copy here.txt", "copy: give one source file and one target file"},
      {"read-only target", "copy here.txt kept.prn",
       "Cannot write kept.prn: the file is read-only"},
      {"target is a pipe", "copy here.txt pipe", "Cannot write pipe: a pipe, not a regular file"},
      {"source is a pipe", "copy pipe x.prn", "Cannot read pipe: a pipe, not a regular file"},
      {"source is a device", "copy zero x.prn", "Cannot read zero: a device, not a regular file"},
  };
  WriteText("here.txt", "text");
  fs::create_directory("folder");
  WriteText("folder/inside", "kept");
  WriteText("kept.prn", "old");
  chmod("kept.prn", 0444);
  // Opening a pipe that nobody writes to would block, so the copy has to look at the file's type
  // before it opens the file in the ordinary way.
  ASSERT_EQ(0, mkfifo("pipe", 0644));
  // The device is reached through a link, so its type must be judged from what the link leads to.
  // Reading it would never come to an end.
  fs::create_symlink("/dev/zero", "zero");
  // Taken after the set-up, as the list that must be unchanged after each case. A "saved.prn", an
  // "x.prn" or a temporary would break the match.
  const std::vector<std::string> files = WorkFiles();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // In a child with a time bound, so that a copy that blocks on the pipe or reads the
    // device for ever ends the case instead of the test run.
    const common::ChildResult child = common::RunInChild([&](std::string* output) {
      SnapshotConsole console;
      console.Clear();
      console.Type(" ");
      RunCommand(console, slots_, c.command, ProgramFolder());
      // Fewer than 22 rows means that no key was asked for, and a key left over means that the
      // message did not wait. Either makes the child end with 1, with no output set.
      if (console.rowsAtKey.size() < 22 || console.KeysLeft() != 0) {
        return 1;
      }
      *output = console.rowsAtKey[21];
      return 0;
    });
    EXPECT_EQ(0, child.Signal);
    // Must hold before the output is cut below: it is filled only on the path that returns 0.
    ASSERT_EQ(0, child.ExitCode) << "a message and its key";
    EXPECT_EQ(c.line, child.Output.substr(2, strlen(c.line))) << "row 22, column 3";
    // The child works on the same folder, so the parent can check the files after it has ended.
    EXPECT_EQ(files, WorkFiles());
    EXPECT_EQ("kept", ReadText("folder/inside"));
    EXPECT_EQ("old", ReadText("kept.prn"));
  }
}

TEST_F(RunCommandTest, CopyFollowsALinkAtTheTarget) {
  WriteText("ZOLT.TST", "trace\r\n");
  fs::create_directory("keep");
  WriteText("keep/trace.prn", "old");
  fs::create_symlink("keep/trace.prn", "trace.prn");
  RunCommand(console_, slots_, "copy zolt.tst trace.prn", ProgramFolder());
  // Renaming a finished copy onto the link itself would turn "trace.prn" into a regular file and
  // leave "keep/trace.prn" old. The file the link leads to must be the one replaced.
  EXPECT_TRUE(fs::is_symlink("trace.prn"));
  EXPECT_EQ("trace\r\n", ReadText("keep/trace.prn"));
  EXPECT_EQ((std::vector<std::string>{"ZOLT.TST", "keep", "trace.prn"}), WorkFiles());
}

TEST_F(RunCommandTest, TypedTextNeverReachesAShell) {
  WriteText("ZOLT.OUT", "r");
  // The target holds no blank, so it is one word and becomes a file name as it stands. A shell
  // would end the command at the semicolon, expand ${IFS} to a blank and create "pwned".
  RunCommand(console_, slots_, "copy zolt.out x;touch${IFS}pwned", ProgramFolder());
  // Here the first word is "dm;touch", which names no program, so nothing is started.
  RunCommand(console_, slots_, "dm;touch pwned2", ProgramFolder());
  EXPECT_FALSE(fs::exists("pwned"));
  EXPECT_FALSE(fs::exists("pwned2"));
  EXPECT_EQ("r", ReadText("x;touch${IFS}pwned"));
}

TEST(FileNames, ValidNamesAndCaseInsensitiveLookup) {
  struct Case {
    const char* name;
    const char* text;
    bool valid;
  };
  // The literal of the control case is split because \x01b would be read as the single character
  // 0x1B.
  const Case cases[] = {
      {"plain", "inputs.def", true},
      {"blanks around", "  JOINTS.PRN ", true},
      {"empty", "", false},
      {"only blanks", "   ", false},
      {"star", "a*.def", false},
      {"question mark", "a?.def", false},
      {"angle", "a<b", false},
      {"pipe", "a|b", false},
      {"quote", "\"a\"", false},
      {"control",
       "a\x01"
       "b",
       false},
      {"tab inside", "a\tb", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.valid, IsValidFileName(c.text));
  }
}

TEST_F(FileNamesTest, NothingFoundLeavesTheName) {
  // With no match the name comes back unchanged, even when its folder does not exist.
  EXPECT_EQ("ZOLT.OUT", FindFileIgnoringCase("ZOLT.OUT"));
  EXPECT_EQ("folder/x.prn", FindFileIgnoringCase("folder/x.prn"));
}

// The current folder is "work"; the data folder stands beside it.
TEST_F(FileNamesTest, DataFilesComeFromTheCurrentFolderFirstThenTheDataFolder) {
  const std::string data = (root_ / "share").string();
  fs::create_directory(data);
  // The same table under two spellings: the request "OWN.TAB" matches the data folder's file
  // exactly, yet the current folder's "own.tab" must win.
  WriteText("own.tab", "mine");
  WriteText(data + "/OWN.TAB", "shared");
  WriteText(data + "/LV.TAB", "shared");
  WriteText(data + "/SPECTRA.AXL", "shared");
  // The folder exists but holds no "LV.TAB", while the data folder has one. Getting "sub/LV.TAB"
  // back therefore shows that a name with a folder part skips the data folder.
  fs::create_directory("sub");
  struct Case {
    const char* name;
    const char* typed;
    std::string found;
  };
  const Case cases[] = {
      {"the user's own table wins, in any case", "OWN.TAB", "own.tab"},
      {"missing here: the data folder's", "LV.TAB", data + "/LV.TAB"},
      {"the data folder ignores case too", "spectra.axl", data + "/SPECTRA.AXL"},
      {"in neither: the name as asked", "CAI.TAB", "CAI.TAB"},
      {"a name with a folder is not looked up there", "sub/LV.TAB", "sub/LV.TAB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.found, FindDataFile(c.typed, data));
  }
  EXPECT_EQ("LV.TAB", FindDataFile("LV.TAB", "")) << "no data folder: the current one only";
}

TEST(PackageDataFolder, IsShareVorlaneBesideTheProgramsFolder) {
  // The path is compared as text, so the ".." must stay in it and not be resolved.
  EXPECT_EQ(RunningProgramFolder() + "/../share/vorlane", PackageDataFolder());
}

}  // namespace
}  // namespace toolkit
