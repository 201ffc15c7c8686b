// The design report: its command line, its texts (inputs, derived values, verdicts, the joint
// table, the station-table sentence) and the PDF file as poppler's tools read it back.
#include "vorbatch/report.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "common/test_files.h"
#include "models/design_files.h"
#include "models/joint_faulting.h"
#include "models/station_list.h"
#include "vorbatch/csv.h"
#include "vorbatch/report_content.h"
#include "vorbatch/run.h"

namespace vorbatch {
namespace {

const std::filesystem::path Examples = std::filesystem::path(VORLANE_SOURCE) / "examples";

// The standard output of `command` (a shell command line of the test's own making).
std::string Output(const std::string& command) {
  std::string text;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    return text;
  }
  char buffer[4096];
  size_t n = 0;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
    text.append(buffer, n);
  }
  pclose(pipe);
  return text;
}

bool HaveTool(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// `text` with every run of blanks and line ends made one blank.
std::string Collapsed(const std::string& text) {
  std::string out;
  bool blank = false;
  for (const char c : text) {
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f') {
      blank = true;
    } else {
      if (blank && !out.empty()) {
        out += ' ';
      }
      blank = false;
      out += c;
    }
  }
  return out;
}

const ReportItem* FindItem(const std::vector<ReportGroup>& groups, const std::string& label) {
  for (const ReportGroup& g : groups) {
    for (const ReportItem& item : g.Items) {
      if (item.Label == label) {
        return &item;
      }
    }
  }
  return nullptr;
}

TEST(ReportCommandLine, OptionsAndUsageErrors) {
  ReportOptions options;
  bool help = false;
  std::string error;
  ASSERT_TRUE(ParseReportOptions({"a.def", "--max-cracking=15", "--joint", "-o", "r.pdf", "--paper",
                                  "letter", "--range=R.OUT", "--max-faulting", ".12"},
                                 &options, &help, &error))
      << error;
  EXPECT_EQ("a.def", options.Design);
  EXPECT_EQ("r.pdf", options.Output);
  EXPECT_EQ(15.0, options.MaxCracking);
  EXPECT_EQ(0.12, options.MaxFaulting);
  EXPECT_TRUE(options.Joint);
  EXPECT_TRUE(options.Letter);
  EXPECT_EQ("R.OUT", options.RangeFile);

  const std::vector<std::pair<std::vector<std::string>, std::string>> wrong = {
      {{"a.def"}, "vorbatch report: no report file given (-o REPORT.pdf)"},
      {{"-o", "r.pdf"}, "vorbatch report: no design file given"},
      {{"a.def", "b.def", "-o", "r.pdf"}, "vorbatch report: one design file only, found 2"},
      {{"a.def", "-o", "r.pdf", "--paper=a5"},
       "vorbatch report: --paper must be a4 or letter, found \"a5\""},
      {{"a.def", "-o", "r.pdf", "--mode=longitudinal", "--max-faulting=.1"},
       "vorbatch report: the longitudinal analysis gives no faulting; --max-faulting goes with "
       "--mode transverse"},
  };
  for (const auto& [arguments, message] : wrong) {
    EXPECT_FALSE(ParseReportOptions(arguments, &options, &help, &error));
    EXPECT_EQ(message, error);
  }
}

// The rows the design's choices call for, and only those: ESAL traffic has no ADTT rows and
// load spectra have their tables; a two-layer doweled design shows the base and the dowels.
TEST(ReportInputs, RowsFollowTheDesignsChoices) {
  models::EngineInput design = models::StartUpInput();
  std::vector<ReportGroup> groups = InputGroups(design);
  ASSERT_EQ(10u, groups.size());
  EXPECT_EQ("Slab Length", FindItem(groups, "Slab Length")->Label);
  EXPECT_EQ("12", FindItem(groups, "Slab Length")->Value);  // 144 inches shown in feet
  EXPECT_EQ("ft", FindItem(groups, "Slab Length")->Unit);
  EXPECT_EQ(nullptr, FindItem(groups, "ADTT at the end of design period"));
  EXPECT_EQ(nullptr, FindItem(groups, "Dowel Diameter"));
  EXPECT_EQ(nullptr, FindItem(groups, "Thickness of the Base"));
  EXPECT_NE(nullptr, FindItem(groups, "Average 18 kip ESAL's in first year"));

  design.TrafficMode = 1;
  design.SpectraGivenAs = 1;
  design.LayerSystem = 2;
  design.Doweled = 1;
  design.FoundationMode = 2;
  design.TemperatureMode = 1;  // with monthly k a monthly analysis, which takes truck shares
  groups = InputGroups(design);
  EXPECT_EQ("3000", FindItem(groups, "ADTT at the end of design period")->Value);
  EXPECT_EQ(nullptr, FindItem(groups, "Average 18 kip ESAL's in first year"));
  EXPECT_EQ("1.25", FindItem(groups, "Dowel Diameter")->Value);
  EXPECT_EQ("8", FindItem(groups, "Thickness of the Base")->Value);
  const ReportGroup& traffic = groups[8];
  ASSERT_EQ("Traffic Data", traffic.Title);
  // The monthly truck distribution (a monthly analysis), then one table per axle type.
  ASSERT_EQ(5u, traffic.Tables.size());
  EXPECT_EQ(9u, traffic.Tables[2].Rows.size());  // single axle, dual tires
  EXPECT_EQ((std::vector<std::string>{"0 - 3", "2.7", "100"}), traffic.Tables[2].Rows[0]);
  EXPECT_EQ(12u, groups[6].Tables.at(0).Rows.size());  // monthly k
}

TEST(ReportDerivedValues, StrengthTrafficAndStiffness) {
  models::EngineInput design = models::StartUpInput();
  design.RuptureVariation = 15.0f;
  ReportGroup derived = DerivedValues(design, RunFigures{"20.20"});
  EXPECT_EQ("20.20", derived.Items[0].Value);
  // 700 less 1.03 x 15 % of 700; the start-up slab's l = 27.654 in.
  const ReportItem& strength = derived.Items[3];
  EXPECT_NE(std::string::npos, strength.Label.find("1.03"));
  EXPECT_EQ("591.85", strength.Value);
  EXPECT_EQ("27.65", derived.Items.back().Value);
  EXPECT_EQ("in.", derived.Items.back().Unit);

  // Spectra as percentages: the default factors' mean, trucks of years 1 and 20.
  design.TrafficMode = 1;
  design.SpectraGivenAs = 1;
  derived = DerivedValues(design, RunFigures{});
  EXPECT_NEAR(0.7531, common::TextToNumber(derived.Items[1].Value), 0.0001);
  EXPECT_EQ("2525", derived.Items[2].Value);
  EXPECT_EQ(0u, derived.Items[2].Label.find("Daily trucks in year 1, as the analysis counts it"));
  EXPECT_EQ("Daily trucks in year 20", derived.Items[3].Label);
  EXPECT_EQ("3000", derived.Items[3].Value);

  // Traffic as ESAL's: year 1 is the first year's .05 million plus one year's growth toward
  // .08 million in year 20, (.05 + .0015) x 1E+06 / 365 = 141.1 a day, and says so.
  design.TrafficMode = 0;
  design.EsalFirstYear = 0.05f;
  design.EsalLastYear = 0.08f;
  design.DesignLife = 20.0f;
  derived = DerivedValues(design, RunFigures{"1.3"});
  const ReportItem* yearOne = nullptr;
  for (const ReportItem& item : derived.Items) {
    if (item.Label.starts_with("Daily 18-kip ESAL's in year 1,")) {
      yearOne = &item;
    }
  }
  ASSERT_NE(nullptr, yearOne);
  EXPECT_NE(std::string::npos, yearOne->Label.find("as the analysis counts it")) << yearOne->Label;
  EXPECT_NEAR(141.1, common::TextToNumber(yearOne->Value), 0.05) << yearOne->Value;
}

// The year rows are the results file's own texts, the last in bold, and each limit gets its
// verdict; the caution stands from the first year past 20 million ESALs.
TEST(ReportResults, YearRowsVerdictsAndCaution) {
  models::EngineInput design = models::StartUpInput();
  std::string results, error;
  ASSERT_TRUE(AnalyseDesign(design, "start.def", Mode::Transverse, &results, &error)) << error;
  std::vector<CaseResults> cases;
  ASSERT_TRUE(CaseResultsOf(results, "start.def", ReportLimits{15.0, 0.01}, &cases, &error))
      << error;
  ASSERT_EQ(1u, cases.size());
  ResultsRows rows;
  std::vector<std::string> warnings;
  ASSERT_TRUE(ReadResultsRows(results, "start.def", &rows, &warnings, &error));
  const ReportTable& years = cases[0].Years;
  ASSERT_EQ(rows.YearRows.size(), years.Rows.size());
  const YearRow& last = rows.YearRows.back();
  EXPECT_EQ((std::vector<std::string>{last.Year, last.Esal, last.Damage, last.Cracked,
                                      last.Faulting, last.Spalling, last.Psr}),
            years.Rows.back());
  EXPECT_TRUE(years.Bold.back());
  EXPECT_FALSE(years.Bold.front());
  ASSERT_EQ(2u, cases[0].Verdicts.size());
  const bool crackingMet = common::TextToNumber(common::Trim(last.Cracked)) <= 15.0;
  EXPECT_EQ(crackingMet, cases[0].Passed[0]) << cases[0].Verdicts[0];
  EXPECT_NE(std::string::npos, cases[0].Verdicts[1].find(": fail")) << cases[0].Verdicts[1];
  EXPECT_EQ(std::string(models::FaultingCautionLine) + " (from year 20)", cases[0].Caution);

  // A cracking that does not fit its field cannot meet a limit.
  std::string starred = results;
  const size_t at = starred.rfind(last.Cracked);
  starred.replace(at, last.Cracked.size(), std::string(last.Cracked.size(), '*'));
  ASSERT_TRUE(CaseResultsOf(starred, "start.def", ReportLimits{100.0, {}}, &cases, &error));
  EXPECT_FALSE(cases[0].Passed[0]) << cases[0].Verdicts[0];
}

// The worked joint analysis example: the start-up pavement with its own 0.8 and 1.2 million
// ESALs a year, year 20: undoweled 0.188 in., doweled 0.179, 0.091, 0.056 and 0.040 in.
TEST(ReportJointTable, StartUpPavementAsTheJointAnalysisListsIt) {
  const JointTable table = JointFaultingTable(models::StartUpInput(), "");
  ASSERT_TRUE(table.Note.empty()) << table.Note;
  ASSERT_EQ(20u, table.Years.Rows.size());
  EXPECT_EQ((std::vector<std::string>{"20", "20.2", ".19", ".18", ".09", ".06", ".04"}),
            table.Years.Rows.back());
  EXPECT_EQ(std::string(models::FaultingCautionLine) + " (from year 20)", table.Caution);

  models::EngineInput repetitions = models::StartUpInput();
  repetitions.TrafficMode = 1;
  repetitions.SpectraGivenAs = 0;
  EXPECT_TRUE(JointFaultingTable(repetitions, "").Years.Rows.empty());
}

TEST(ReportStationSentence, NamesTheTableTheDistributionCameFrom) {
  const std::filesystem::path path =
      std::filesystem::path(VORLANE_BIN) / ".." / "station_tables" / "CAI.TAB";
  const std::string text = common::ReadText(path);
  if (text.empty()) {
    GTEST_SKIP() << "no station tables built at " << path;
  }
  models::StationTableContents contents;
  models::StationDistribution column;
  std::string error;
  ASSERT_TRUE(models::ParseStationTable(text, "CAI.TAB", &contents, &error)) << error;
  ASSERT_TRUE(models::SelectStationColumn(contents, 1, "CAI.TAB", &column, &error)) << error;
  models::EngineInput design = models::StartUpInput();
  design.TemperatureClassCount = static_cast<int32_t>(column.Differential.size());
  for (size_t i = 0; i < column.Differential.size(); ++i) {
    design.ClassDifferential[i + 1] = column.Differential[i];
    design.ClassFrequency[i + 1] = column.Frequency[i];
  }
  const std::vector<StationText> tables = {{"LV.TAB", "LAS VEGAS, NV", "nothing"},
                                           {"CAI.TAB", "CAIRO, IL", text}};
  const std::string sentence = StationTableSentence(design, tables);
  EXPECT_NE(std::string::npos, sentence.find("CAI.TAB (CAIRO, IL) (its 10 in. column)"))
      << sentence;
  EXPECT_NE(std::string::npos, sentence.find("synthetic")) << sentence;
  design.ClassFrequency[2] += 0.001f;
  EXPECT_EQ("", StationTableSentence(design, tables));
  EXPECT_EQ("", StationTableSentence(models::StartUpInput(), tables));
}

// A report as the command makes it, written into the scratch folder.
struct MadeReport {
  ReportDocument Document;
  std::string Results;  // the run's results text (what vorbatch run writes as NAME.OUT)
  std::string Pdf;
};

MadeReport Make(const std::string& path, const ReportOptions& base, std::time_t modified) {
  MadeReport made;
  ReportOptions options = base;
  options.Design = path;
  const std::string name = std::filesystem::path(path).filename().string();
  const std::string text = common::ReadText(options.Design);
  std::string error;
  EXPECT_TRUE(BuildReport(options, text, modified, "", {}, &made.Document, &error)) << error;
  EXPECT_TRUE(AnalyseDesignText(text, name, options.CrackMode, &made.Results, &error)) << error;
  EXPECT_TRUE(ReportPdf(made.Document, &made.Pdf, &error)) << error;
  return made;
}

// The two sample designs and the start-up design with load spectra as percentages (tables of
// levels over pages): every input's words, value and unit in the PDF's text in that order, every
// year row of the results file, a footer on every page, embedded fonts, the page size of each
// paper, the same bytes from the same input, and page 1 as a picture.
TEST(ReportPdfFile, SampleDesignsReadBackWithPoppler) {
  for (const char* tool : {"pdftotext", "pdffonts", "pdfinfo", "pdftoppm"}) {
    if (!HaveTool(tool)) {
      GTEST_SKIP() << tool << " is not installed (poppler-utils)";
    }
  }
  common::ScratchDir scratch("vorbatch-report");
  ASSERT_TRUE(scratch.Ready());
  ReportOptions options;
  options.MaxCracking = 15.0;
  options.MaxFaulting = 0.12;
  options.Joint = true;
  models::EngineInput spectra = models::StartUpInput();
  spectra.TrafficMode = 1;
  spectra.SpectraGivenAs = 1;
  common::WriteText("spectra.def", models::InputGroupsText(spectra));
  for (const std::string& name :
       {(Examples / "interstate-doweled.def").string(), (Examples / "county-road.def").string(),
        std::string("spectra.def")}) {
    SCOPED_TRACE(name);
    const std::time_t modified = 1800000000;  // 2027-01-15 08:00 UTC
    const MadeReport made = Make(name, options, modified);
    common::WriteText("r.pdf", made.Pdf);
    const std::string text = Collapsed(Output("pdftotext -raw r.pdf -"));
    for (const ReportGroup& group : made.Document.Inputs) {
      EXPECT_NE(std::string::npos, text.find(group.Title)) << group.Title;
      for (const ReportItem& item : group.Items) {
        const std::string line = Collapsed(item.Label + " " + item.Value + " " + item.Unit);
        EXPECT_NE(std::string::npos, text.find(line)) << line;
      }
      for (const ReportTable& table : group.Tables) {
        for (const std::vector<std::string>& row : table.Rows) {
          std::string cells;
          for (const std::string& cell : row) {
            cells += cell + " ";
          }
          EXPECT_NE(std::string::npos, text.find(Collapsed(cells))) << cells;
        }
      }
    }
    ResultsRows rows;
    std::vector<std::string> warnings;
    std::string error;
    ASSERT_TRUE(ReadResultsRows(made.Results, name, &rows, &warnings, &error)) << error;
    ASSERT_FALSE(rows.YearRows.empty());
    for (const YearRow& r : rows.YearRows) {
      const std::string row = Collapsed(r.Year + " " + r.Esal + " " + r.Damage + " " + r.Cracked +
                                        " " + r.Faulting + " " + r.Spalling + " " + r.Psr);
      EXPECT_NE(std::string::npos, text.find(" " + row + " ")) << row;
    }
    const std::string info = Output("TZ=UTC pdfinfo -isodates r.pdf");
    EXPECT_NE(std::string::npos, info.find("CreationDate:    2027-01-15T08:00:00Z")) << info;
    EXPECT_NE(std::string::npos, info.find("ModDate:         2027-01-15T08:00:00Z")) << info;
    EXPECT_NE(std::string::npos, info.find("Page size:       595.276 x 841.89 pts (A4)")) << info;
    const int pages = std::stoi(info.substr(info.find("Pages:") + 6));
    const std::string digest = made.Document.Footer.Digest;
    EXPECT_EQ(16u, digest.size());
    for (int page = 1; page <= pages; ++page) {
      const std::string own = Collapsed(Output("pdftotext -raw -f " + std::to_string(page) +
                                               " -l " + std::to_string(page) + " r.pdf -"));
      EXPECT_NE(std::string::npos,
                own.find("page " + std::to_string(page) + " of " + std::to_string(pages)))
          << own;
      EXPECT_NE(std::string::npos, own.find("modified 2027-01-15 08:00 UTC SHA-256 " + digest));
      EXPECT_NE(std::string::npos, own.find("vorbatch (VORLANE) "));
    }
    const std::string fonts = Output("pdffonts r.pdf");
    EXPECT_NE(std::string::npos, fonts.find("DejaVuSans")) << fonts;
    std::istringstream lines(fonts);
    std::string fontLine;
    int listed = 0;
    while (std::getline(lines, fontLine)) {
      if (fontLine.find("DejaVu") != std::string::npos) {
        ++listed;
        EXPECT_NE(std::string::npos, fontLine.find(" yes yes ")) << "not embedded: " << fontLine;
      }
    }
    EXPECT_GT(listed, 0);

    // The same input gives the same bytes; another modification time other dates.
    EXPECT_EQ(made.Pdf, Make(name, options, modified).Pdf);
    EXPECT_NE(made.Pdf, Make(name, options, modified + 60).Pdf);

    ReportOptions letter = options;
    letter.Letter = true;
    common::WriteText("letter.pdf", Make(name, letter, modified).Pdf);
    EXPECT_NE(std::string::npos,
              Output("pdfinfo letter.pdf").find("Page size:       612 x 792 pts (letter)"));

    ASSERT_EQ(0, std::system("pdftoppm -r 50 -f 1 -l 1 -png r.pdf page >/dev/null 2>&1"));
    const std::string png = common::ReadText("page-1.png");
    EXPECT_EQ(0u, png.rfind("\x89PNG", 0));
  }
}

// The command writes its file only when the report is complete: a design that cannot be
// read leaves the old file as it was.
TEST(MakeReport, AFailedReportLeavesTheOldFile) {
  common::ScratchDir scratch("vorbatch-report");
  ASSERT_TRUE(scratch.Ready());
  common::WriteText("bad.def", "NAME\r\n700 0 twenty\r\n");
  common::WriteText("r.pdf", "old");
  ReportOptions options;
  options.Design = "bad.def";
  options.Output = "r.pdf";
  std::istringstream in;
  std::ostringstream out, err;
  Streams streams{in, out, err, false, false};
  EXPECT_EQ(1, MakeReport(options, streams));
  EXPECT_NE(std::string::npos, err.str().find("bad.def, line 2")) << err.str();
  EXPECT_EQ("old", common::ReadText("r.pdf"));

  options.Design = (Examples / "county-road.def").string();
  EXPECT_EQ(0, MakeReport(options, streams)) << err.str();
  EXPECT_EQ(0u, common::ReadText("r.pdf").rfind("%PDF-", 0));

  // The file is written, but the line saying so is lost (a full disk): a failure.
  std::remove("r.pdf");
  std::ostream full(nullptr);
  Streams toFull{in, full, err, false, false};
  err.str("");
  EXPECT_EQ(1, MakeReport(options, toFull));
  EXPECT_EQ("vorbatch report: standard output: write error\n", err.str());
  EXPECT_EQ(0u, common::ReadText("r.pdf").rfind("%PDF-", 0));

  // A file name that is not UTF-8 still makes its pages (cairo refuses such text).
  common::WriteText("ramp\xff.def", common::ReadText(options.Design));
  options.Design = "ramp\xff.def";
  EXPECT_EQ(0, MakeReport(options, streams)) << err.str();
}

// A range report adds its plot, with the swept parameter's unit; one that cannot be read
// stops the report with the reader's message.
TEST(ReportRange, ThePlotOfARangeReportOrItsMessage) {
  if (!HaveTool("pdftotext")) {
    GTEST_SKIP() << "pdftotext is not installed (poppler-utils)";
  }
  common::ScratchDir scratch("vorbatch-report");
  ASSERT_TRUE(scratch.Ready());
  const std::string range = common::ReadText(std::filesystem::path(VORLANE_SOURCE) / "graphs" /
                                             "testdata" / "range_thickness.prn");
  ASSERT_FALSE(range.empty());
  ReportOptions options;
  options.Design = (Examples / "county-road.def").string();
  options.RangeFile = "sweeps/THICK.OUT";
  const std::string text = common::ReadText(options.Design);
  ReportDocument document;
  std::string error;
  ASSERT_TRUE(BuildReport(options, text, 0, range, {}, &document, &error)) << error;
  ASSERT_TRUE(document.Range.has_value());
  std::string pdf;
  ASSERT_TRUE(ReportPdf(document, &pdf, &error)) << error;
  common::WriteText("r.pdf", pdf);
  // The page as laid out: each added unit on the line of its axis's name.
  const std::string shown = Collapsed(Output("pdftotext -layout r.pdf -"));
  EXPECT_NE(std::string::npos, shown.find("Range analysis: THICK.OUT")) << shown;
  EXPECT_NE(std::string::npos, shown.find("Slab Thickness (in.)")) << shown;
  EXPECT_NE(std::string::npos, shown.find("ESALS (18-kip, log scale)")) << shown;

  EXPECT_FALSE(BuildReport(options, text, 0, "just one line\r\n", {}, &document, &error));
  EXPECT_EQ(0u, error.find("sweeps/THICK.OUT")) << error;

  // An ordinary run's results, or a first line that merely holds "result", is not a range
  // report; only the exact line "No result is obtained" is the report of no result.
  std::string results;
  models::EngineInput design;
  ASSERT_TRUE(ReadDesign(text, options.Design, &design, &error)) << error;
  ASSERT_TRUE(AnalyseDesign(design, options.Design, Mode::Transverse, &results, &error)) << error;
  for (const std::string& wrong : {results, std::string("results of my road\r\n 1 2\r\n")}) {
    EXPECT_FALSE(BuildReport(options, text, 0, wrong, {}, &document, &error));
    EXPECT_EQ("sweeps/THICK.OUT: not a range report (no \"EASL(E+06)\" heading)", error);
  }
  ASSERT_TRUE(BuildReport(options, text, 0, "No result is obtained\r\n", {}, &document, &error))
      << error;
  ASSERT_TRUE(document.Range.has_value());
  EXPECT_TRUE(document.Range->NoResult);
}

// Each slab case's graphs carry its own number; a case whose year table cannot be plotted
// (a joint spacing too wide for its field prints asterisks) says so in the report and on
// stderr rather than vanishing and shifting the cases after it.
TEST(ReportGraphs, EachCaseByItsOwnNumberOrWhyNot) {
  common::ScratchDir scratch("vorbatch-report");
  ASSERT_TRUE(scratch.Ready());
  models::EngineInput design = models::StartUpInput();
  design.SlabCaseCount = 3;
  design.SlabThickness = {0, 9, 10, 11, 0, 0};
  design.SlabLength = {0, 1e9f, 180, 240, 0, 0};
  const std::string text = models::DesignFileText(design);
  common::WriteText("three.def", text);
  ReportOptions options;
  options.Design = "three.def";
  options.Output = "r.pdf";
  ReportDocument document;
  std::string error;
  ASSERT_TRUE(BuildReport(options, text, 0, "", {}, &document, &error)) << error;
  ASSERT_EQ(3u, document.Graphs.size());
  EXPECT_EQ(0u, document.Graphs[0].NotDrawn.find("Graphs of slab case 1 not drawn: the results "
                                                 "of three.def, line "))
      << document.Graphs[0].NotDrawn;
  for (int k = 1; k < 3; ++k) {
    EXPECT_EQ(k + 1, document.Graphs[k].SlabCase);
    EXPECT_TRUE(document.Graphs[k].NotDrawn.empty()) << document.Graphs[k].NotDrawn;
  }
  // Each graph is of its own case's slab: 10 in. and 15 ft, 11 in. and 20 ft.
  EXPECT_EQ(10.0f, document.Graphs[1].Results.HeaderValues[3]);
  EXPECT_EQ(15.0f, document.Graphs[1].Results.HeaderValues[2]);
  EXPECT_EQ(11.0f, document.Graphs[2].Results.HeaderValues[3]);

  std::istringstream in;
  std::ostringstream out, err;
  Streams streams{in, out, err, false, false};
  ASSERT_EQ(0, MakeReport(options, streams)) << err.str();
  EXPECT_EQ("vorbatch report: " + document.Graphs[0].NotDrawn + "\n", err.str());
  if (HaveTool("pdftotext")) {
    const std::string shown = Collapsed(Output("pdftotext r.pdf -"));
    EXPECT_NE(std::string::npos, shown.find("Graphs of slab case 1 not drawn")) << shown;
    EXPECT_EQ(std::string::npos, shown.find("Graphs against age: slab case 1")) << shown;
    EXPECT_NE(std::string::npos, shown.find("Graphs against age: slab case 3")) << shown;
  }
}

// The program: the command from its table, a report written, a wrong call with status 2.
TEST(ReportProgram, WritesTheFileOrSaysHowToCallIt) {
  common::ScratchDir scratch("vorbatch-report");
  ASSERT_TRUE(scratch.Ready());
  const std::string program = std::string(VORLANE_BIN) + "/vorbatch";
  const std::string design = (Examples / "county-road.def").string();
  EXPECT_EQ("Wrote site.pdf\n",
            Output(program + " report '" + design + "' --joint --paper=letter -o site.pdf"));
  EXPECT_EQ(0u, common::ReadText("site.pdf").rfind("%PDF-", 0));
  const int status = std::system((program + " report '" + design + "' 2>err.txt").c_str());
  EXPECT_EQ(2, WEXITSTATUS(status));
  EXPECT_EQ(
      "vorbatch report: no report file given (-o REPORT.pdf)\n"
      "Usage: vorbatch report DESIGN.def [OPTION]... -o REPORT.pdf\n"
      "Try 'vorbatch report --help' for more information.\n",
      common::ReadText("err.txt"));
}

}  // namespace
}  // namespace vorbatch
