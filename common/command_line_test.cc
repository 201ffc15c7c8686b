/*
 * Runs HandleProgramArguments on string streams instead of the real standard output and error, and
 * compares the status and both texts in full. RunWith does this for the ordinary calls, while the
 * failing output has a stream of its own. The last test checks UsageLine and HelpText directly for
 * a program that has a synopsis and options.
 */
#include "common/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace common {
namespace {

// The empty synopsis makes the usage line just "Usage: zolt"; Summary and Details end in "\n"
// because HelpText adds none to them.
constexpr ProgramUsage ZoltUsage{"zolt", "", "Reads ZOLT$ and writes ZOLT.OUT.\n",
                                 "Exit status: 0 when written.\n"};

struct Answer {
  int Status = 0;
  std::string Out;
  std::string Err;
};

// Puts the program name in front, as argv[0], so callers list only the real arguments and an empty
// list gives argc 1. The vector is a copy, so the insertion leaves the caller's list as it was.
Answer RunWith(std::vector<const char*> args) {
  args.insert(args.begin(), "zolt");
  std::ostringstream out;
  std::ostringstream err;
  Answer run;
  run.Status =
      HandleProgramArguments(static_cast<int>(args.size()), args.data(), ZoltUsage, out, err);
  run.Out = out.str();
  run.Err = err.str();
  return run;
}

// Both streams are compared in every case, so an answer sent to the wrong one fails even when its
// text is right. The version is written out as 1.0.0 and must follow the VORLANE_VERSION of the
// build.
TEST(HandleProgramArguments, AnswersHelpVersionAndWrongCalls) {
  const std::string usage = "Usage: zolt\n";
  const std::string tryHelp = "Try 'zolt --help' for more information.\n";
  struct Case {
    const char* name;
    std::vector<const char*> args;
    int status;
    std::string out, err;
  };
  // The two cases with --help in second place show that order decides: after --version it is not
  // reached, and after ZOLT$ the call stays wrong with status 2.
  const Case cases[] = {
      {"no arguments: the program goes on", {}, -1, "", ""},
      {"version", {"--version"}, 0, "zolt (VORLANE) 1.0.0\n", ""},
      {"the first of help and version wins",
       {"--version", "--help"},
       0,
       "zolt (VORLANE) 1.0.0\n",
       ""},
      {"unknown option",
       {"--bogus"},
       2,
       "",
       "zolt: unrecognized option '--bogus'\n" + usage + tryHelp},
      {"a short option is unknown too",
       {"-v"},
       2,
       "",
       "zolt: unrecognized option '-v'\n" + usage + tryHelp},
      {"an argument where none is taken",
       {"design.def"},
       2,
       "",
       "zolt: unexpected argument 'design.def'\n" + usage + tryHelp},
      {"a wrong call before help",
       {"ZOLT$", "--help"},
       2,
       "",
       "zolt: unexpected argument 'ZOLT$'\n" + usage + tryHelp},
      {"a lone dash is an argument",
       {"-"},
       2,
       "",
       "zolt: unexpected argument '-'\n" + usage + tryHelp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Answer run = RunWith(c.args);
    EXPECT_EQ(c.status, run.Status);
    EXPECT_EQ(c.out, run.Out);
    EXPECT_EQ(c.err, run.Err);
  }
}

// The full text fixes the blank lines as well: one before the options, one before the details and
// one before the manual page line.
TEST(HandleProgramArguments, HelpGoesToTheOutputWithUsageOptionsAndDetails) {
  const Answer run = RunWith({"--help"});
  EXPECT_EQ(0, run.Status);
  EXPECT_EQ("", run.Err);
  EXPECT_EQ(
      "Usage: zolt\n"
      "Reads ZOLT$ and writes ZOLT.OUT.\n"
      "\n"
      "Options:\n"
      "  --help      show this help and exit\n"
      "  --version   show the version and exit\n"
      "\n"
      "Exit status: 0 when written.\n"
      "\n"
      "The manual page: man zolt\n",
      run.Out);
}

TEST(HandleProgramArguments, AnOutputThatCannotBeWrittenEndsWithStatusOne) {
  std::ostringstream out;
  // A stream already marked bad drops what is written to it and stays failed through the flush, so
  // the handler sees the same state as after a failed write.
  out.setstate(std::ios::badbit);
  std::ostringstream err;
  const char* args[] = {"zolt", "--version"};
  EXPECT_EQ(1, HandleProgramArguments(2, args, ZoltUsage, out, err));
  EXPECT_EQ("zolt: cannot write the standard output\n", err.str());
}

// The option line is passed with its own indent and line end and appears unchanged. Details are
// empty here, so a single blank line stands between the options and the manual page line.
TEST(HelpText, PutsAProgramsOwnOptionsBeforeHelpAndVersion) {
  constexpr ProgramUsage climtab{"climtab", "[OPTION]... SITEFILE", "Makes tables.\n", ""};
  EXPECT_EQ("Usage: climtab [OPTION]... SITEFILE\n", UsageLine(climtab));
  EXPECT_EQ(
      "Usage: climtab [OPTION]... SITEFILE\n"
      "Makes tables.\n"
      "\n"
      "Options:\n"
      "  --out FOLDER   where the tables go\n"
      "  --help      show this help and exit\n"
      "  --version   show the version and exit\n"
      "\n"
      "The manual page: man climtab\n",
      HelpText(climtab, "  --out FOLDER   where the tables go\n"));
}

}  // namespace
}  // namespace common
