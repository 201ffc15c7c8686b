// The zolt and zolto programs as a user runs them: under a user locale that writes numbers
// with a comma, with a project name holding escape sequences, and under a file-size limit.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "common/comma_locale.h"
#include "engine/engine_run.h"
#include "engine/engine_test_support.h"
#include "models/echo.h"
#include "models/engine_input.h"

namespace engine {
namespace {

using testing::ReadText;
using testing::ScratchDir;
using testing::TestDataPath;
using testing::WriteText;

struct ProgramRun {
  int status = -1;  // the exit status, or 128 + the signal that ended the program
  std::string out;
  std::string err;
};

int StatusOf(int status) {
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Runs program `name` of the build in `dir`, with the variables `variables` ("A=1 B=2")
// set, and collects what it printed.
ProgramRun RunProgram(const std::string& name, const ScratchDir& dir,
                      const std::string& variables) {
  const std::string command = "cd '" + dir.Path().string() + "' && " + variables +
                              " exec '" VORLANE_BIN "/" + name + "' > stdout.txt 2> stderr.txt";
  ProgramRun run;
  run.status = StatusOf(std::system(command.c_str()));
  run.out = ReadText(dir / "stdout.txt");
  run.err = ReadText(dir / "stderr.txt");
  std::filesystem::remove(dir / "stdout.txt");
  std::filesystem::remove(dir / "stderr.txt");
  return run;
}

// Runs program `name` in `dir` with no file allowed to grow (ulimit -f 0); its messages
// come back through a pipe, which the limit does not stop.
ProgramRun RunWithoutFileSpace(const std::string& name, const ScratchDir& dir) {
  const std::string command = "cd '" + dir.Path().string() +
                              "' && (ulimit -f 0; exec '" VORLANE_BIN "/" + name +
                              "') 2>&1 >/dev/null";
  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    return run;
  }
  char buffer[512];
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
    run.err.append(buffer, got);
  }
  run.status = StatusOf(pclose(pipe));
  return run;
}

TEST(ScreenEcho, ShowsControlCharactersAsQuestionMarks) {
  std::ostringstream screen;
  ScreenEcho echo(screen);
  echo.ShowLine(" Project Name : \x1b]0;X\x07\x1b[2JZ");
  echo.EndCase();
  EXPECT_EQ("Project Name : ?]0;X??[2JZ\n\n", screen.str());
}

// Under LANG=de_DE.UTF-8 the programs write the same bytes as under any other locale: the
// results and trace files and zolt's screen, each against its golden file.
TEST(EnginePrograms, CommaLocaleGivesTheSameFilesAndScreen) {
  const common::CommaLocale locale;
  if (!locale.Ready()) {
    GTEST_SKIP() << common::CommaLocale::SkipReason();
  }
  const std::string setup =
      "LOCPATH='" + locale.Folder() + "' LANG=" + common::CommaLocale::Name + " LC_ALL=";
  for (const char* program : {"zolt", "zolto"}) {
    for (const char* name : {"transverse_esal_yearly", "longitudinal_trace"}) {
      SCOPED_TRACE(std::string(program) + " " + name);
      ScratchDir dir;
      std::filesystem::copy_file(TestDataPath(std::string(name) + ".zolt"), dir / InputFileName);
      const ProgramRun run = RunProgram(program, dir, setup);
      ASSERT_EQ(0, run.status) << run.err;
      EXPECT_EQ("", run.err);
      EXPECT_EQ(ReadText(TestDataPath(std::string(name) + ".out")),
                ReadText(dir / ResultsFileName));
      const std::filesystem::path trace = TestDataPath(std::string(name) + ".tst");
      if (std::filesystem::exists(trace)) {
        EXPECT_EQ(ReadText(trace), ReadText(dir / TraceFileName));
      }
      const std::filesystem::path screen = TestDataPath(std::string(name) + ".screen");
      if (std::string(program) == "zolt" && std::filesystem::exists(screen)) {
        EXPECT_EQ(ReadText(screen), run.out);
      }
    }
  }
}

// The SHA-256 checksum of file `path`, as sha256sum prints it.
std::string ChecksumOf(const std::filesystem::path& path) {
  const std::string command = "sha256sum '" + path.string() + "'";
  std::string text;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    return text;
  }
  char buffer[256];
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
    text.append(buffer, got);
  }
  pclose(pipe);
  return text.substr(0, text.find(' '));
}

// Two longitudinal designs with single tires, wheel wander and the wheel path on the edge,
// whose results turn on how each formula is rounded: the start of the lateral integration
// (one tire: Z - 0.75 a is exactly 0.25 a, so the third interval's shift is exactly 0 and
// the tire is not on the slab) and the side of the curling regression (y exactly 0). Each
// program gives the results file of each, with and without the trace, and the trace file:
// the first byte for byte, the second (3.2 MB) by its checksum.
TEST(EnginePrograms, RoundingOnTheSlabEdgeGivesTheStoredResults) {
  for (const char* program : {"zolt", "zolto"}) {
    for (const char* name : {"edge_tie_start", "edge_tie_curl_side"}) {
      for (const char* flavour : {".zolt", ".trace.zolt"}) {
        SCOPED_TRACE(std::string(program) + " " + name + flavour);
        ScratchDir dir;
        std::filesystem::copy_file(TestDataPath(std::string(name) + flavour), dir / InputFileName);
        const ProgramRun run = RunProgram(program, dir, "");
        ASSERT_EQ(0, run.status) << run.err;
        EXPECT_EQ(ReadText(TestDataPath(std::string(name) + ".out")),
                  ReadText(dir / ResultsFileName));
        if (std::string(flavour) == ".zolt") {
          EXPECT_FALSE(std::filesystem::exists(dir / TraceFileName));
          continue;
        }
        const std::filesystem::path trace = TestDataPath(std::string(name) + ".tst");
        if (std::filesystem::exists(trace)) {
          EXPECT_EQ(ReadText(trace), ReadText(dir / TraceFileName));
        } else {
          const std::string stored = ReadText(TestDataPath(std::string(name) + ".tst.sha256"));
          EXPECT_EQ(stored.substr(0, stored.find(' ')), ChecksumOf(dir / TraceFileName));
        }
      }
    }
  }
}

// A project name is echoed with each control character as "?"; the results file keeps the
// name as the input gave it.
TEST(EnginePrograms, ZoltEchoesNoControlCharacter) {
  ScratchDir dir;
  std::string input = ReadText(TestDataPath("transverse_esal_yearly.zolt"));
  const size_t nameStart = input.find('\n') + 1;
  input.replace(nameStart, input.find('\r', nameStart) - nameStart, "\x1b]0;X\x07\x1b[2JZ");
  WriteText(dir / InputFileName, input);
  const ProgramRun run = RunProgram("zolt", dir, "");
  ASSERT_EQ(0, run.status) << run.err;
  EXPECT_EQ(0u, run.out.find("Project Name : ?]0;X??[2JZ\n"));
  EXPECT_EQ(std::string::npos, run.out.find('\x1b'));
  EXPECT_EQ(std::string::npos, run.out.find('\x07'));
  EXPECT_NE(std::string::npos, ReadText(dir / ResultsFileName).find("\x1b]0;X\x07\x1b[2JZ"));
}

// A file-size limit makes the write fail (EFBIG), which is reported with a non-zero exit;
// the programs are not ended by SIGXFSZ, and the old results file stays byte for byte.
TEST(EnginePrograms, FileSizeLimitIsAFailedWriteNotASignal) {
  for (const char* program : {"zolt", "zolto"}) {
    SCOPED_TRACE(program);
    ScratchDir dir;
    std::filesystem::copy_file(TestDataPath("transverse_esal_yearly.zolt"), dir / InputFileName);
    WriteText(dir / ResultsFileName, "earlier results\r\n");
    const ProgramRun run = RunWithoutFileSpace(program, dir);
    EXPECT_NE(128 + SIGXFSZ, run.status);
    EXPECT_EQ(1, run.status);
    EXPECT_EQ("ZOLT.OUT: the file cannot be written (the file is too large)\n", run.err);
    EXPECT_EQ("earlier results\r\n", ReadText(dir / ResultsFileName));
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
      ++files;
    }
    EXPECT_EQ(2, files) << "no temporary file left";
  }
}

}  // namespace
}  // namespace engine
