// No command writes over its inputs or writes two outputs into one file: every command line
// that would is refused before any work, naming both files, and leaves every file as it was.
#include "vorbatch/output_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/test_files.h"
#include "vorbatch/commands.h"

namespace vorbatch {
namespace {

using common::ReadText;
using common::WriteText;

// Runs whole command lines, and CheckOutputs and CannotWrite directly, against real files to see
// which output names are refused and in what words. Each test first takes a scratch folder and
// then uses relative names, so the files it compares afterwards are the ones the commands were
// given. Clashes are found through file identity for files that exist and through normalised paths
// for those still to be made, and the tests cover both. The refusals must come before any work,
// which is why the tests also look for files that should not have appeared.
const std::filesystem::path Examples = std::filesystem::path(VORLANE_SOURCE) / "examples";

TEST(CheckOutputs, RefusesEveryCommandLineThatWritesOverAFileItUses) {
  common::ScratchDir scratch("vorbatch-outputs");
  ASSERT_TRUE(scratch.Ready());
  // Kept in memory as the reference that the files are compared with after every case.
  const std::string design = ReadText(Examples / "county-road.def");
  WriteText("X.def", design);
  WriteText("SITE.OUT", design);  // a design saved under its results file's name
  WriteText("range.prn", "No result is obtained\r\n");
  // The folder has to exist for the system to follow "sub/../link.def" to the link, and from there
  // to X.def.
  std::filesystem::create_directory("sub");
  // A second name for X.def: its stamp has the same device and inode, so the two give one key
  // although their paths differ.
  std::filesystem::create_symlink("X.def", "link.def");
  // The command lines up to their output options; each case adds its own outputs at the end.
  const std::string sweep[] = {"sweep", "X.def", "--vary", "SlabThickness=8:10:1"};
  const std::string reliability[] = {"reliability", "X.def", "--cv",   "SlabThickness=5",
                                     "--runs",      "10",    "--seed", "1"};
  struct Case {
    std::vector<std::string> arguments;
    // Only the beginning of the line; its ending, "; nothing was written", is the same for all
    // cases and is checked in the loop.
    const char* message;  // the line on standard error
  };
  // Joins a head and a tail into one command line. The head is a generic parameter because the two
  // arrays differ in length, 4 and 8 words.
  auto with = [](const auto& head, std::vector<std::string> tail) {
    std::vector<std::string> all(std::begin(head), std::end(head));
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
  };
  // X.OUT, res/X.OUT and new.csv do not exist, so those clashes rest on paths alone:
  // res/../res/X.OUT normalises to res/X.OUT even with no folder res. The message names the later
  // file first and the one it ran into second, so the wording also fixes the order of judging:
  // inputs, then results files before the CSV file, and the CSV file before the tornado chart.
  const Case cases[] = {
      {{"run", "--csv", "X.def", "X.def"},
       "vorbatch run: the CSV file X.def is the same file as the design file X.def"},
      {{"run", "--out", ".", "--csv", "X.OUT", "X.def"},
       "vorbatch run: the CSV file X.OUT is the same file as the results file ./X.OUT"},
      {{"run", "--out", "res", "--csv", "res/../res/X.OUT", "X.def"},
       "vorbatch run: the CSV file res/../res/X.OUT is the same file as the results file "
       "res/X.OUT"},
      {{"run", "SITE.OUT"},
       "vorbatch run: the results file ./SITE.OUT is the same file as the design file SITE.OUT"},
      {{"run", "--csv", "sub/../link.def", "X.def"},
       "vorbatch run: the CSV file sub/../link.def is the same file as the design file X.def"},
      {{"run", "--csv", "-", "X.def"}, "vorbatch run: the CSV file is given as -"},
      {with(reliability, {"--csv", "X.def"}),
       "vorbatch reliability: the CSV file X.def is the same file as the design file X.def"},
      {with(sweep, {"--csv", "X.def"}),
       "vorbatch sweep: the CSV file X.def is the same file as the design file X.def"},
      {with(sweep, {"--sensitivity", "./X.def"}),
       "vorbatch sweep: the sensitivity file ./X.def is the same file as the design file X.def"},
      {with(sweep, {"--tornado", "link.def"}),
       "vorbatch sweep: the tornado chart link.def is the same file as the design file X.def"},
      {with(sweep, {"--csv", "new.csv", "--tornado", "new.csv"}),
       "vorbatch sweep: the tornado chart new.csv is the same file as the CSV file new.csv"},
      {{"report", "X.def", "-o", "X.def"},
       "vorbatch report: the report X.def is the same file as the design file X.def"},
      {{"report", "X.def", "--range", "range.prn", "-o", "range.prn"},
       "vorbatch report: the report range.prn is the same file as the range report range.prn"},
      {{"report", "X.def", "-o", "-"}, "vorbatch report: the report is given as -"},
  };
  // All cases share one folder, so each must leave it as it found it or the next would start from
  // changed files.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    std::istringstream in;
    std::ostringstream out, err;
    Streams streams{in, out, err, false, false};
    EXPECT_EQ(2, RunCommandLine(c.arguments, streams));
    EXPECT_EQ(0u, err.str().find(c.message)) << err.str();
    EXPECT_NE(std::string::npos, err.str().find("; nothing was written\n")) << err.str();
    EXPECT_EQ("", out.str());
    // Also covers the cases that name link.def, since writing through the link would change X.def.
    EXPECT_EQ(design, ReadText("X.def"));
    EXPECT_EQ(design, ReadText("SITE.OUT"));
    EXPECT_EQ("No result is obtained\r\n", ReadText("range.prn"));
    // The results file that a run of X.def would have made in the current folder.
    EXPECT_FALSE(std::filesystem::exists("X.OUT"));
    EXPECT_FALSE(std::filesystem::exists("res"));  // not even the --out folder is made
    EXPECT_FALSE(std::filesystem::exists("new.csv"));
  }
}

// Names that are two files pass, and so do outputs whose folder is missing (that is judged
// when the file is opened).
TEST(CheckOutputs, DistinctFilesPass) {
  common::ScratchDir scratch("vorbatch-outputs");
  ASSERT_TRUE(scratch.Ready());
  WriteText("a.def", "a");
  WriteText("b.csv", "b");
  std::string error;
  // Covers two files that exist, one still to be made, and one whose folder is missing. The last
  // shares its file name with the design but not its folder, so the keys differ.
  EXPECT_TRUE(CheckOutputs(
      {{"the design file", "a.def"}},
      {{"the CSV file", "b.csv"}, {"the results file", "./A.OUT"}, {"the report", "missing/a.def"}},
      &error))
      << error;
}

// An output that cannot be opened stops every command the same way, before any work:
// status 2 and the one wording, naming the folder that is missing.
TEST(CannotWrite, EveryCommandRefusesAnOutputInAMissingFolderAlike) {
  common::ScratchDir scratch("vorbatch-outputs");
  ASSERT_TRUE(scratch.Ready());
  // A complete example design, so that the output is the one thing wrong with each command line.
  WriteText("X.def", ReadText(Examples / "county-road.def"));
  // What follows the command's name; every case asks for the same nodir/o, so the expected texts
  // differ in that name alone.
  const std::string unwritable =
      ": nodir/o: the file cannot be written (the folder nodir does not exist)\n";
  const std::vector<std::string> cases[] = {
      {"run", "--csv", "nodir/o", "X.def"},
      {"sweep", "X.def", "--vary", "SlabThickness=8:10:1", "--tornado", "nodir/o"},
      {"reliability", "X.def", "--cv", "SlabThickness=5", "--runs", "2", "--seed", "1", "--csv",
       "nodir/o"},
      {"report", "X.def", "-o", "nodir/o"},
  };
  for (const std::vector<std::string>& arguments : cases) {
    SCOPED_TRACE(arguments[0]);
    std::istringstream in;
    std::ostringstream out, err;
    Streams streams{in, out, err, false, false};
    EXPECT_EQ(2, RunCommandLine(arguments, streams));
    // Compares all of standard error, so no usage text or progress may be written along with the
    // message.
    EXPECT_EQ("vorbatch " + arguments[0] + unwritable, err.str());
    // The run case would leave this file if it analysed the design before opening its CSV file.
    EXPECT_FALSE(std::filesystem::exists("X.OUT"));
  }
}

TEST(CannotWrite, NamesTheMissingFolder) {
  common::ScratchDir scratch("vorbatch-outputs");
  ASSERT_TRUE(scratch.Ready());
  // An ordinary file, used below as if it were a folder.
  WriteText("plain", "");
  struct Case {
    const char* path;
    const char* message;
  };
  // Both parent folders are looked up after the failure: nodir is not there, while plain exists
  // and so is reported as not being a folder.
  const Case cases[] = {
      {"nodir/x.pdf", "nodir/x.pdf: the file cannot be written (the folder nodir does not exist)"},
      {"plain/x.csv", "plain/x.csv: the file cannot be written (the folder plain is not a folder)"},
  };
  for (const Case& c : cases) {
    common::ReplacingFile file;
    common::FileError error;
    // The open has to fail to fill in the error. NotFound must be set in both cases, or
    // CannotWrite would print the error's own reason and not name the folder.
    ASSERT_FALSE(file.Open(c.path, &error));
    EXPECT_EQ(c.message, CannotWrite(c.path, error));
  }
}

}  // namespace
}  // namespace vorbatch
