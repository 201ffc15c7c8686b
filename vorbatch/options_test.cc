// The command line: GNU forms of the options and the usage errors with their messages.
#include "vorbatch/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorbatch {
namespace {

TEST(ParseCommandLine, GnuFormsInAnyOrder) {
  CommandLine line;
  std::string error;
  ASSERT_TRUE(ParseCommandLine({"run", "a.def", "--jobs=3", "-m", "longitudinal", "b.def", "--out",
                                "res", "--csv=rows.csv", "--", "--odd.def", "-"},
                               &line, &error))
      << error;
  EXPECT_EQ(Command::Run, line.Which);
  EXPECT_EQ(3, line.Run.Jobs);
  EXPECT_EQ(Mode::Longitudinal, line.Run.CrackMode);
  EXPECT_EQ("res", line.Run.OutFolder);
  EXPECT_EQ("rows.csv", line.Run.CsvFile);
  EXPECT_EQ((std::vector<std::string>{"a.def", "b.def", "--odd.def", "-"}), line.Run.Designs);

  ASSERT_TRUE(ParseCommandLine({"thickness", "start.def", "--max-cracking", "15", "--step=.25",
                                "--from", "8", "--to=12", "--max-faulting=.12", "-j2"},
                               &line, &error))
      << error;
  EXPECT_EQ(Command::Thickness, line.Which);
  EXPECT_EQ("start.def", line.Thickness.Design);
  EXPECT_EQ(15.0, line.Thickness.MaxCracking);
  EXPECT_EQ(0.12, line.Thickness.MaxFaulting);
  EXPECT_EQ(8.0, line.Thickness.From);
  EXPECT_EQ(12.0, line.Thickness.To);
  EXPECT_EQ(0.25, line.Thickness.Step);
  EXPECT_EQ(2, line.Thickness.Jobs);

  ASSERT_TRUE(ParseCommandLine({"csv", "--format", "json", "A.OUT", "B.OUT"}, &line, &error));
  EXPECT_TRUE(line.Csv.Json);
  EXPECT_EQ((std::vector<std::string>{"A.OUT", "B.OUT"}), line.Csv.Files);

  // --help anywhere after the command is that command's help; no operand is needed then.
  ASSERT_TRUE(ParseCommandLine({"thickness", "--help"}, &line, &error)) << error;
  EXPECT_TRUE(line.Help);
  EXPECT_EQ(Command::Thickness, line.Which);
  ASSERT_TRUE(ParseCommandLine({}, &line, &error));
  EXPECT_TRUE(line.Help);
  EXPECT_EQ(Command::Help, line.Which);
}

TEST(ParseCommandLine, UsageErrorsSayWhatIsWrong) {
  struct Case {
    std::vector<std::string> arguments;
    const char* error;
  };
  const Case cases[] = {
      {{"sweep"}, "vorbatch: unknown command \"sweep\" (run, csv or thickness)"},
      {{"--bogus"}, "vorbatch: unknown command \"--bogus\" (run, csv or thickness)"},
      {{"run", "--bogus", "a.def"}, "vorbatch run: unknown option --bogus"},
      {{"run", "a.def", "--jobs"}, "vorbatch run: the option --jobs needs a value"},
      {{"run", "--jobs=0", "a.def"},
       "vorbatch run: --jobs must be a whole number from 1 to 4096, found \"0\""},
      {{"run", "-j", "2x", "a.def"},
       "vorbatch run: --jobs must be a whole number from 1 to 4096, found \"2x\""},
      {{"run", "--mode=diagonal", "a.def"},
       "vorbatch run: --mode must be transverse or longitudinal, found \"diagonal\""},
      {{"run"},
       "vorbatch run: no design file given (or - to read their names from standard input)"},
      {{"csv", "--format=xml", "A.OUT"},
       "vorbatch csv: --format must be csv or json, found \"xml\""},
      {{"csv"}, "vorbatch csv: no results file given"},
      {{"thickness", "a.def", "b.def", "--max-cracking=15"},
       "vorbatch thickness: one design file only, found 2"},
      {{"thickness", "a.def"},
       "vorbatch thickness: give a limit: --max-cracking, --max-faulting or both"},
      {{"thickness", "a.def", "--max-cracking", "many"},
       "vorbatch thickness: --max-cracking must be a number not below 0, found \"many\""},
      {{"thickness", "a.def", "--mode=longitudinal", "--max-faulting=.1"},
       "vorbatch thickness: the longitudinal analysis gives no faulting; --max-faulting goes "
       "with --mode transverse"},
      {{"thickness", "a.def", "--max-cracking=15", "--from=12", "--to=8"},
       "vorbatch thickness: the grid needs --from above 0, --to not below --from and --step "
       "above 0"},
      {{"thickness", "a.def", "--max-cracking=15", "--step=0.001"},
       "vorbatch thickness: the grid holds more than 1001 thicknesses; take a larger --step"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    CommandLine line;
    std::string error;
    EXPECT_FALSE(ParseCommandLine(c.arguments, &line, &error));
    EXPECT_EQ(c.error, error);
  }
}

// Every help text begins with its usage line, which a wrong call repeats on the error.
TEST(HelpText, UsageLineFirstAndInTheShortUsage) {
  for (const Command command : {Command::Help, Command::Run, Command::Csv, Command::Thickness}) {
    const std::string help = HelpText(command);
    const std::string usage = "Usage: vorbatch " + CommandName(command);
    EXPECT_EQ(0u, help.find(usage)) << help;
    EXPECT_EQ(0u, UsageText(command).find(help.substr(0, help.find('\n') + 1)));
    EXPECT_NE(std::string::npos, UsageText(command).find("--help' for more information."));
  }
}

}  // namespace
}  // namespace vorbatch
