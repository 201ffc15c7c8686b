// Designs through the engine in memory against the engine program, and the batch over files.
#include "vorbatch/run.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/test_files.h"
#include "models/design_files.h"
#include "vorbatch/batch.h"
#include "vorbatch/csv.h"

namespace vorbatch {
namespace {

using common::ReadText;
using common::ScratchDir;
using common::WriteText;

std::string ModelsTestFile(const std::string& name) {
  return ReadText(std::filesystem::path(VORLANE_SOURCE) / "models/testdata" / name);
}

// The results of the zolt program on `engineInput` as "ZOLT$" in a scratch folder.
std::string ZoltResults(const std::string& engineInput) {
  ScratchDir dir("vorbatch-zolt");
  WriteText("ZOLT$", engineInput);
  const int status = std::system("exec '" VORLANE_BIN "/zolt' > /dev/null 2>&1");
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  return ReadText("ZOLT.OUT");
}

// A design file's text with the slab thickness of the start-up design (7 in.) changed.
std::string StartUpWithThickness(const std::string& thickness) {
  std::string text = ModelsTestFile("initial.def");
  const std::string from = "\r\n 7             144 \r\n";
  text.replace(text.find(from), from.size(), "\r\n " + thickness + "  144 \r\n");
  return text;
}

// The first line of the engine input, typed by hand as the screens write it (print zones at
// columns 1, 15 and 29), then the design file: the zolt program must give what the batch
// gives in memory.
TEST(AnalyseDesignText, GivesWhatZoltGivesForTheScreensInput) {
  struct Case {
    const char* name;
    std::string design;
    Mode mode;
    const char* groupOne;
  };
  const Case cases[] = {
      {"start-up design, transverse", ModelsTestFile("initial.def"), Mode::Transverse,
       " 1             0             2 \r\n"},
      {"start-up design, longitudinal", ModelsTestFile("initial.def"), Mode::Longitudinal,
       " 1             0             1 \r\n"},
      {"a 9.5-inch slab", StartUpWithThickness("9.5"), Mode::Transverse,
       " 1             0             2 \r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string results, error;
    ASSERT_TRUE(AnalyseDesignText(c.design, "design.def", c.mode, &results, &error)) << error;
    EXPECT_EQ(ZoltResults(c.groupOne + c.design), results);
  }
}

// Spectra as percentages take the factor of the default table (0.7531 for the start-up
// spectra): the results equal zolt's on the input with that factor, and differ from a run
// with the factor 1.
TEST(AnalyseDesignText, SpectraAsPercentagesTakeTheDefaultFactor) {
  models::EngineInput design = models::StartUpInput();
  design.TrafficMode = 1;
  design.SpectraGivenAs = 1;
  std::string results, error;
  ASSERT_TRUE(AnalyseDesignText(models::DesignFileText(design), "spectra.def", Mode::Transverse,
                                &results, &error))
      << error;
  EXPECT_NEAR(0.7531f, models::DefaultSpectraFactor(design), 5e-5f);
  EXPECT_EQ(ZoltResults(models::AnalysisInputText(design, models::DefaultSpectraFactor(design), 2)),
            results);
  EXPECT_NE(ZoltResults(models::AnalysisInputText(design, 1.0f, 2)), results);
}

TEST(AnalyseDesignText, RefusalsNameTheDesignFileAndItsLine) {
  // A design life of 0.05 years holds no whole month: the design reader takes it, the
  // engine refuses it on line 3 of its input, which is line 2 of the design file.
  std::string design = ModelsTestFile("initial.def");
  design.replace(design.find(" 20 "), 4, " .05 ");
  std::string results = "old", error;
  EXPECT_FALSE(AnalyseDesignText(design, "short.def", Mode::Transverse, &results, &error));
  EXPECT_EQ(0u, error.find("short.def, line 2: ")) << error;
  EXPECT_EQ("old", results);
  // The reader's own message stays as it is.
  EXPECT_FALSE(AnalyseDesignText("x\r\n", "bad.def", Mode::Transverse, &results, &error));
  EXPECT_EQ("bad.def, line 2: the file ends before Modulus of Rupture", error);
}

TEST(ResultsFileName, BaseNameWithoutExtensionInUpperCase) {
  struct Case {
    const char* path;
    const char* name;
  };
  const Case cases[] = {
      {"start.def", "START.OUT"},     {"sites/ramp b.def", "RAMP B.OUT"},
      {"route.9.def", "ROUTE.9.OUT"}, {"noextension", "NOEXTENSION.OUT"},
      {".hidden", ".HIDDEN.OUT"},     {"/abs/Mixed_Case-2.DEF", "MIXED_CASE-2.OUT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(c.name, ResultsFileName(c.path));
  }
}

struct BatchRun {
  int status = -1;
  std::string out, err;
};

BatchRun RunBatch(RunOptions options, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  Streams streams{in, out, err, false};
  BatchRun run;
  run.status = RunDesigns(options, streams);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// Designs of many thicknesses, one of them unreadable in the middle.
std::vector<std::string> WriteDesigns(int count, int bad) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    const std::string name = "d" + std::to_string(i) + ".def";
    WriteText(name, i == bad ? std::string("broken\r\n")
                             : StartUpWithThickness(std::to_string(6 + i % 9)));
    names.push_back(name);
  }
  return names;
}

TEST(RunDesigns, FilesAndRowsAreTheSameForAnyJobsInInputOrder) {
  ScratchDir dir("vorbatch-run");
  ASSERT_TRUE(dir.Ready());
  const std::vector<std::string> names = WriteDesigns(30, 17);
  std::vector<std::string> csvs, errors;
  for (const int jobs : {1, 7}) {
    SCOPED_TRACE(jobs);
    RunOptions options;
    options.Jobs = jobs;
    options.OutFolder = "out" + std::to_string(jobs);
    options.CsvFile = "rows" + std::to_string(jobs) + ".csv";
    options.Designs = names;
    const BatchRun run = RunBatch(options);
    EXPECT_EQ(1, run.status);
    errors.push_back(run.err);
    csvs.push_back(ReadText(options.CsvFile));
    for (int i = 0; i < 30; ++i) {
      const std::filesystem::path file =
          std::filesystem::path(options.OutFolder) / ("D" + std::to_string(i) + ".OUT");
      if (i == 17) {
        EXPECT_FALSE(std::filesystem::exists(file));
        continue;
      }
      std::string results, error;
      ASSERT_TRUE(
          AnalyseDesignText(ReadText(names[i]), names[i], Mode::Transverse, &results, &error));
      EXPECT_EQ(results, ReadText(file)) << file;
    }
  }
  EXPECT_EQ("d17.def, line 2: the file ends before Modulus of Rupture\n", errors[0]);
  EXPECT_EQ(errors[0], errors[1]);
  EXPECT_EQ(csvs[0], csvs[1]);
  // The rows follow the input order: D0 first, D29 last, D17 absent.
  EXPECT_EQ(0u, csvs[0].find(std::string(YearRowsHeader) + "\nD0.OUT,1,1,"));
  EXPECT_NE(std::string::npos, csvs[0].find("\nD29.OUT,1,20,"));
  EXPECT_EQ(std::string::npos, csvs[0].find("D17.OUT"));
  EXPECT_LT(csvs[0].find("\nD16.OUT"), csvs[0].find("\nD18.OUT"));
}

TEST(RunDesigns, NamesFromStandardInputAndDuplicatesRefusedBeforeAnyRun) {
  ScratchDir dir("vorbatch-run");
  ASSERT_TRUE(dir.Ready());
  WriteText("a.def", ModelsTestFile("initial.def"));
  std::filesystem::create_directory("sub");
  WriteText("sub/A.DEF", ModelsTestFile("initial.def"));
  WriteText("b.def", ModelsTestFile("initial.def"));

  RunOptions options;
  options.Designs = {"-"};
  BatchRun run = RunBatch(options, "a.def\r\n\nb.def\n");
  EXPECT_EQ(0, run.status) << run.err;
  EXPECT_TRUE(std::filesystem::exists("A.OUT"));
  EXPECT_TRUE(std::filesystem::exists("B.OUT"));

  std::filesystem::remove("A.OUT");
  std::filesystem::remove("B.OUT");
  options.Designs = {"b.def", "a.def", "sub/A.DEF"};
  options.CsvFile = "rows.csv";
  run = RunBatch(options);
  EXPECT_EQ(2, run.status);
  EXPECT_EQ("vorbatch run: a.def and sub/A.DEF would both be written as A.OUT; nothing was run\n",
            run.err);
  EXPECT_FALSE(std::filesystem::exists("B.OUT"));
  EXPECT_FALSE(std::filesystem::exists("rows.csv"));

  options.Designs = {"-"};
  run = RunBatch(options, "\n");
  EXPECT_EQ(2, run.status);
  EXPECT_EQ("vorbatch run: no design file names on standard input\n", run.err);
}

TEST(RunDesigns, AMissingFileAndAnUnwritableOutputAreNamedAndTheOthersGoOn) {
  ScratchDir dir("vorbatch-run");
  ASSERT_TRUE(dir.Ready());
  WriteText("good.def", ModelsTestFile("initial.def"));
  WriteText("taken.def", ModelsTestFile("initial.def"));
  std::filesystem::create_directory("TAKEN.OUT");  // a folder where the output belongs
  RunOptions options;
  options.Designs = {"missing.def", "taken.def", "good.def"};
  const BatchRun run = RunBatch(options);
  EXPECT_EQ(1, run.status);
  EXPECT_EQ(
      "missing.def: file not found\n"
      "./TAKEN.OUT: the file cannot be written (a folder has that name)\n",
      run.err);
  EXPECT_FALSE(ReadText("GOOD.OUT").empty());
}

TEST(RunDesigns, ResultsThatCannotBeWrittenKeepTheOldFilesAndAreNamedInInputOrder) {
  ScratchDir dir("vorbatch-run");
  ASSERT_TRUE(dir.Ready());
  const std::vector<std::string> names = WriteDesigns(5, 2);
  WriteText("D1.OUT", "old results\r\n");
  // Under a file size limit of 1000 bytes every results file fails part way, as on a full disk.
  const common::ChildResult child = common::RunInChild(
      [&names](std::string* output) {
        RunOptions options;
        options.Jobs = 3;
        options.Designs = names;
        const BatchRun run = RunBatch(options);
        *output = run.err;
        return run.status;
      },
      60, 1000);
  EXPECT_EQ(0, child.Signal);
  EXPECT_EQ(1, child.ExitCode);
  const std::string tooLarge = ": the file cannot be written (the file is too large)\n";
  EXPECT_EQ("./D0.OUT" + tooLarge + "./D1.OUT" + tooLarge +
                "d2.def, line 2: the file ends before Modulus of Rupture\n" + "./D3.OUT" +
                tooLarge + "./D4.OUT" + tooLarge,
            child.Output);
  EXPECT_EQ("old results\r\n", ReadText("D1.OUT"));
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    left.push_back(entry.path().filename().string());
  }
  std::sort(left.begin(), left.end());
  EXPECT_EQ((std::vector<std::string>{"D1.OUT", "d0.def", "d1.def", "d2.def", "d3.def", "d4.def"}),
            left);
}

}  // namespace
}  // namespace vorbatch
