// The command line: GNU forms of the options, the usage errors with their messages, and the
// table of commands with their help.
#include "vorbatch/options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "vorbatch/commands.h"

namespace vorbatch {
namespace {

// Tests the command line at two levels: the parsers and ReadDecimal called directly, and whole
// command lines sent through RunCommandLine by RunLine, which swaps string streams for the
// terminal and hands back the status and both texts. The direct calls check the values that land
// in the option records; the whole lines check the exact wording, the exit status and which stream
// a text goes to. The last test walks the table from Subcommands(), so a command added there is
// held to the same help and error layout.
struct Call {
  int status = -1;
  std::string out, err;
};

// Standard input is an empty stream, and the output streams are new on each call, so no text
// carries over from one command line to the next.
Call RunLine(const std::vector<std::string>& arguments) {
  std::istringstream in;
  std::ostringstream out, err;
  Streams streams{in, out, err, false};
  Call call;
  call.status = RunCommandLine(arguments, streams);
  call.out = out.str();
  call.err = err.str();
  return call;
}

TEST(ParseOptions, GnuFormsInAnyOrder) {
  // Starts true so that the check below shows the parser clearing the flag itself when --help is
  // absent.
  bool help = true;
  std::string error;
  RunOptions run;
  // Operands stand before, between and after the options. After "--" the name "--odd.def" is an
  // operand despite its dashes, and a lone "-" is an operand too.
  ASSERT_TRUE(ParseRunOptions({"a.def", "--jobs=3", "-m", "longitudinal", "b.def", "--out", "res",
                               "--csv=rows.csv", "--", "--odd.def", "-"},
                              &run, &help, &error))
      << error;
  EXPECT_FALSE(help);
  EXPECT_EQ(3, run.Jobs);
  EXPECT_EQ(Mode::Longitudinal, run.CrackMode);
  EXPECT_EQ("res", run.OutFolder);
  EXPECT_EQ("rows.csv", run.CsvFile);
  // The operands keep their order, and the "--" that ended the options is not among them.
  EXPECT_EQ((std::vector<std::string>{"a.def", "b.def", "--odd.def", "-"}), run.Designs);

  ThicknessOptions thickness;
  // Mixes separate values, values after "=" and the short form with its value attached (-j2);
  // decimals without a leading zero must pass as well.
  ASSERT_TRUE(ParseThicknessOptions({"start.def", "--max-cracking", "15", "--step=.25", "--from",
                                     "8", "--to=12", "--max-faulting=.12", "-j2"},
                                    &thickness, &help, &error))
      << error;
  EXPECT_EQ("start.def", thickness.Design);
  // The two limits are optionals: an empty one compares unequal to any number, so these lines also
  // check that the limit was set.
  EXPECT_EQ(15.0, thickness.MaxCracking);
  EXPECT_EQ(0.12, thickness.MaxFaulting);
  EXPECT_EQ(8.0, thickness.From);
  EXPECT_EQ(12.0, thickness.To);
  EXPECT_EQ(0.25, thickness.Step);
  EXPECT_EQ(2, thickness.Jobs);

  CsvOptions csv;
  ASSERT_TRUE(ParseCsvOptions({"--format", "json", "A.OUT", "B.OUT"}, &csv, &help, &error));
  EXPECT_TRUE(csv.Json);
  EXPECT_EQ((std::vector<std::string>{"A.OUT", "B.OUT"}), csv.Files);

  // --help anywhere is the command's help; no operand is needed then.
  ASSERT_TRUE(ParseThicknessOptions({"--help"}, &thickness, &help, &error)) << error;
  EXPECT_TRUE(help);
}

TEST(RunCommandLine, UsageErrorsSayWhatIsWrong) {
  struct Case {
    std::vector<std::string> arguments;
    // The first line of standard error only, without its line feed.
    const char* error;
  };
  // The last grids each reach one rule alone. From 6 to 16.005 by .01 is 1000.5 steps, and the
  // half step beyond the 1001 thicknesses 6.00 to 16.00 already counts as too many. From 1e30 to
  // 1e30 is one thickness, and up to 1e300 by 1e297 is about 1000 steps, so the count lets both
  // through and the 20 in. limit must refuse them. From 8 to 8 passes both tests, but 8 + 1e-30 is
  // still 8 in a double, so the step itself is refused.
  const Case cases[] = {
      {{}, "vorbatch: no command given (run, csv, thickness, sweep, reliability or report)"},
      {{"bogus"},
       "vorbatch: unknown command \"bogus\" (run, csv, thickness, sweep, reliability or report)"},
      {{"--bogus"},
       "vorbatch: unknown command \"--bogus\" (run, csv, thickness, sweep, reliability or report)"},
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
      {{"csv"},
       "vorbatch csv: no results file given (or - to read their names from standard input)"},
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
      {{"thickness", "a.def", "--max-cracking=15", "--from=6", "--to=16.005", "--step=.01"},
       "vorbatch thickness: the grid holds more than 1001 thicknesses; take a larger --step"},
      {{"thickness", "a.def", "--max-cracking=15", "--from=1e30", "--to=1e30"},
       "vorbatch thickness: --to must not be above 20 in., the thickest slab the design screens "
       "allow"},
      {{"thickness", "a.def", "--max-cracking=15", "--to=1e300", "--step=1e297"},
       "vorbatch thickness: --to must not be above 20 in., the thickest slab the design screens "
       "allow"},
      {{"thickness", "a.def", "--max-cracking=15", "--from=8", "--to=8", "--step=1e-30"},
       "vorbatch thickness: --step is below the precision of a slab thickness"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    const Call call = RunLine(c.arguments);
    EXPECT_EQ(2, call.status);
    // A command's usage line and help pointer may follow, so the text is cut after its first line
    // feed. With no line feed at all, npos + 1 wraps to 0 and the cut text is empty, which fails
    // the comparison.
    EXPECT_EQ(std::string(c.error) + "\n", call.err.substr(0, call.err.find('\n') + 1));
    EXPECT_EQ("", call.out);
  }
}

// The numbers of the options are read as the design files write them, and nothing else.
TEST(ReadDecimal, TheDesignFilesNumbersOnly) {
  // Blanks on either side, a plus sign, a bare point at either end, and "D" as well as "E" before
  // the exponent: 1.5D1 is 15.
  const std::pair<const char*, double> taken[] = {
      {"15", 15.0}, {" 15", 15.0}, {"15 ", 15.0},   {"+15", 15.0},
      {".5", 0.5},  {"5.", 5.0},   {"1.5E+01", 15}, {"1.5D1", 15.0},
  };
  for (const auto& [text, value] : taken) {
    SCOPED_TRACE(text);
    // No value in the table is -1, so a read that returned true without storing its number would
    // show.
    double read = -1.0;
    ASSERT_TRUE(ReadDecimal(text, &read));
    EXPECT_EQ(value, read);
  }
  // The C library's strtod would take the hexadecimal forms, "inf" and "nan", and would stop
  // quietly at the "x" of "15x"; here the whole text must be one decimal number. 1E+999 is well
  // formed but past the range of a double.
  for (const char* text :
       {"", " ", "0x10", "0x1p4", "inf", "nan", "15x", "15 16", "1E", "1E+999", "--15", "1,5"}) {
    SCOPED_TRACE(text);
    double read = -1.0;
    EXPECT_FALSE(ReadDecimal(text, &read));
    // A refused text leaves the caller's number as it was.
    EXPECT_EQ(-1.0, read);
  }
  // Sends a hexadecimal value through a real option, to show that the command applies the same
  // rule and does not take 0x10 as 16.
  const Call hex = RunLine({"thickness", "a.def", "--max-cracking", "0x10"});
  EXPECT_EQ(2, hex.status);
  EXPECT_EQ("vorbatch thickness: --max-cracking must be a number not below 0, found \"0x10\"",
            hex.err.substr(0, hex.err.find('\n')));
}

// Every command of the table answers --help with its usage line and a wrong call with that
// line and the pointer to its help; the program's help lists every command.
TEST(Subcommands, HelpAndShortUsageOfEveryCommand) {
  const Call program = RunLine({"--help"});
  EXPECT_EQ(0, program.status);
  // A find that gives 0 means the text begins with these words.
  EXPECT_EQ(0u, program.out.find("Usage: vorbatch COMMAND"));
  EXPECT_EQ(program.out, RunLine({"-h"}).out);
  EXPECT_EQ(0u, RunLine({"--version"}).out.find("vorbatch (VORLANE) "));
  // The column is measured from the line feed before the "run" line to that command's summary, so
  // "run" has to be the first entry of the table.
  const size_t first = program.out.find("\n  run ");
  const size_t summaryColumn = program.out.find(Subcommands()[0].Summary, first) - first;
  for (const Subcommand& command : Subcommands()) {
    const std::string name(command.Name);
    SCOPED_TRACE(name);
    // Each command's line, its summary in the column of the others.
    const size_t line = program.out.find("\n  " + name + " ");
    ASSERT_NE(std::string::npos, line) << program.out;
    EXPECT_EQ(program.out.find(command.Summary, line) - line, summaryColumn) << program.out;
    const Call help = RunLine({name, "--help"});
    EXPECT_EQ(0, help.status);
    // Kept with its line feed, because the same line must come back word for word in the error
    // text below.
    const std::string usage = help.out.substr(0, help.out.find('\n') + 1);
    EXPECT_EQ(0u, usage.find("Usage: vorbatch " + name + " ")) << help.out;
    // No operand is given either, so the unknown option has to be reported ahead of the missing
    // file.
    const Call wrong = RunLine({name, "--no-such-option"});
    EXPECT_EQ(2, wrong.status);
    // The whole of standard error is compared: the message, the usage line and the pointer to the
    // help, with nothing before, between or after them.
    EXPECT_EQ("vorbatch " + name + ": unknown option --no-such-option\n" + usage +
                  "Try 'vorbatch " + name + " --help' for more information.\n",
              wrong.err);
  }
}

}  // namespace
}  // namespace vorbatch
