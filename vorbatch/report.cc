// The report command: the files read, the engine run, the document built and written.
#include "vorbatch/report.h"

#include <sys/stat.h>

#include <filesystem>

#include "common/command_line.h"
#include "common/file_io.h"
#include "common/number_text.h"
#include "common/sha256.h"
#include "graphs/vector_canvas.h"
#include "models/station_list.h"
#include "toolkit/file_names.h"
#include "vorbatch/output_files.h"
#include "vorbatch/run.h"

namespace vorbatch {
namespace {

constexpr size_t FooterDigits = 16;  // hex digits of the design file's SHA-256 in the footer

// The results text cut before each slab case's header (its "Project Name" line), one text
// per case, so that the age plot's reader takes each case as the first.
std::vector<std::string> CaseTexts(const std::string& results) {
  std::vector<std::string> texts;
  size_t start = std::string::npos;
  size_t at = 0;
  while (at < results.size()) {
    size_t end = results.find('\n', at);
    end = end == std::string::npos ? results.size() : end + 1;
    if (results.compare(at, 14, "\"Project Name ") == 0) {
      if (start != std::string::npos) {
        texts.push_back(results.substr(start, at - start));
      }
      start = at;
    }
    at = end;
  }
  if (start != std::string::npos) {
    texts.push_back(results.substr(start));
  }
  return texts;
}

std::string Limit(double value) { return common::Trim(common::NumberTextDigits(value, 7)); }

// The shipped station tables this run can see: each station's file in the design file's
// folder, else where vorlane finds it (the current folder, then the package's data folder).
std::vector<StationText> StationTexts(const std::string& designPath) {
  std::vector<StationText> found;
  const std::string folder = std::filesystem::path(designPath).parent_path().string();
  for (const models::StationEntry& station : models::StationTable) {
    std::string path = folder.empty() ? "" : folder + "/" + station.FileName;
    std::error_code ignored;
    if (path.empty() || !std::filesystem::is_regular_file(path, ignored)) {
      path = toolkit::FindDataFile(station.FileName, toolkit::PackageDataFolder());
    }
    std::string text;
    common::FileError error;
    if (common::ReadWholeFile(path, &text, &error)) {
      found.push_back({station.FileName, station.Name, text});
    }
  }
  return found;
}

}  // namespace

bool BuildReport(const ReportOptions& options, const std::string& text, std::time_t modified,
                 const std::string& rangeText, const std::vector<StationText>& stations,
                 ReportDocument* document, std::string* error) {
  const std::string& name = options.Design;
  models::EngineInput design;
  std::string results;
  if (!ReadDesign(text, name, &design, error) ||
      !AnalyseDesign(design, name, options.CrackMode, &results, error)) {
    return false;
  }
  ReportLimits limits{options.MaxCracking, options.MaxFaulting};
  ReportDocument d;
  if (!CaseResultsOf(results, name, limits, &d.Cases, error)) {
    return false;
  }
  for (CaseResults& c : d.Cases) {
    const auto k = static_cast<size_t>(std::clamp(c.SlabCase, 1, models::MaxSlabCases));
    c.Title = "Slab case " + std::to_string(c.SlabCase) + ": " +
              common::Trim(common::NumberText(design.SlabThickness[k])) + " in. thick, joints " +
              common::Trim(common::NumberText(design.SlabLength[k] / 12.0f)) + " ft apart";
  }
  // Design files hold the screens' PC character codes; the pages take UTF-8.
  design.ProjectName = graphs::PageText(design.ProjectName);
  d.Title = "Design report: " + std::filesystem::path(name).filename().string();
  d.Preamble.push_back(
      "Project: " + (design.ProjectName.empty() ? std::string("(no name)") : design.ProjectName));
  d.Preamble.push_back(
      std::string("Analysis: ") +
      (options.CrackMode == Mode::Longitudinal ? "longitudinal" : "transverse") +
      " cracking, fixed data set, as \"Perform Analysis\" runs it; load spectra given as "
      "percentages take the default equivalency factors.");
  if (limits.MaxCracking || limits.MaxFaulting) {
    std::string line = "Limits at the end of the design life:";
    if (limits.MaxCracking) {
      line += " cracked slabs " + Limit(*limits.MaxCracking) + " %";
    }
    if (limits.MaxFaulting) {
      line += std::string(limits.MaxCracking ? "," : "") + " faulting " +
              Limit(*limits.MaxFaulting) + " in./joint";
    }
    d.Preamble.push_back(line + ".");
  }
  d.Inputs = InputGroups(design);
  RunFigures figures;
  const std::vector<std::vector<std::string>>& firstRows = d.Cases.front().Years.Rows;
  if (!d.Cases.front().Years.Heading.empty() && d.Cases.front().Years.Heading.size() > 1 &&
      d.Cases.front().Years.Heading[1] == "ESAL's" && !firstRows.empty()) {
    figures.CumulativeEsal = firstRows.back()[1];
  }
  d.Derived = DerivedValues(design, figures);
  d.StationSentence = StationTableSentence(design, stations);
  if (options.Joint) {
    d.Joint = JointFaultingTable(design, results);
  }
  const std::vector<std::string> caseTexts = CaseTexts(results);
  for (size_t k = 0; k < caseTexts.size(); ++k) {
    CaseGraph graph;
    graph.SlabCase = static_cast<int>(k) + 1;
    std::string why;
    // The results are the run's own, not a file: the line is the line of the case's table.
    if (!graphs::ReadAgeResults(caseTexts[k], "the results of " + name, &graph.Results, &why)) {
      graph.NotDrawn =
          "Graphs of slab case " + std::to_string(graph.SlabCase) + " not drawn: " + why;
    }
    d.Graphs.push_back(std::move(graph));
  }
  if (!options.RangeFile.empty()) {
    // Judged as the csv command judges it, so that a results file given by mistake is named
    // as what it is not, and only the exact line "No result is obtained" means no result.
    graphs::RangeResults range;
    const graphs::RangeReportForm form = graphs::RangeReportFormOf(rangeText);
    if (form == graphs::RangeReportForm::Other) {
      *error = graphs::NotARangeReport(options.RangeFile);
      return false;
    }
    if (form == graphs::RangeReportForm::NoResult) {
      range.NoResult = true;
    } else if (!graphs::ReadRangeResults(rangeText, options.RangeFile, &range, error)) {
      return false;
    }
    d.Range = range;
    d.RangeName = std::filesystem::path(options.RangeFile).filename().string();
  }
  d.Footer.Version = common::VersionText("vorbatch");
  while (!d.Footer.Version.empty() &&
         (d.Footer.Version.back() == '\n' || d.Footer.Version.back() == ' ')) {
    d.Footer.Version.pop_back();
  }
  d.Footer.DesignName = name;
  d.Footer.Modified = modified;
  d.Footer.Digest = common::Sha256Hex(text).substr(0, FooterDigits);
  d.Size = options.Letter ? Paper::Letter : Paper::A4;
  *document = std::move(d);
  return true;
}

int MakeReport(const ReportOptions& options, Streams& streams) {
  std::vector<NamedFile> inputs = {{"the design file", options.Design}};
  if (!options.RangeFile.empty()) {
    inputs.push_back({"the range report", options.RangeFile});
  }
  std::string error;
  if (!CheckOutputs(inputs, {{"the report", options.Output}}, &error)) {
    streams.Err << "vorbatch report: " << error << '\n';
    return 2;
  }
  // The report file is opened before any work, as every command's outputs are, so that a
  // target that may not be replaced stops it at once; the old file stays until the new one
  // is complete.
  common::ReplacingFile output;
  common::FileError fileError;
  if (!output.Open(options.Output, &fileError)) {
    streams.Err << "vorbatch report: " << CannotWrite(options.Output, fileError) << '\n';
    return 2;
  }
  std::string text;
  if (!common::ReadWholeFile(options.Design, &text, &fileError)) {
    streams.Err << "vorbatch report: cannot read " << options.Design << " (" << fileError.Reason
                << ")\n";
    return 1;
  }
  struct stat status {};
  std::time_t modified = 0;
  if (stat(options.Design.c_str(), &status) == 0) {
    modified = status.st_mtime;
  }
  std::string rangeText;
  if (!options.RangeFile.empty() &&
      !common::ReadWholeFile(options.RangeFile, &rangeText, &fileError)) {
    streams.Err << "vorbatch report: cannot read " << options.RangeFile << " (" << fileError.Reason
                << ")\n";
    return 1;
  }
  ReportDocument document;
  if (!BuildReport(options, text, modified, rangeText, StationTexts(options.Design), &document,
                   &error)) {
    streams.Err << "vorbatch report: " << error << '\n';
    return 1;
  }
  for (const CaseGraph& graph : document.Graphs) {
    if (!graph.NotDrawn.empty()) {
      streams.Err << "vorbatch report: " << graph.NotDrawn << '\n';
    }
  }
  std::string pdf;
  if (!ReportPdf(document, &pdf, &error)) {
    streams.Err << "vorbatch report: " << error << '\n';
    return 1;
  }
  output.Write(pdf);
  if (!output.Commit(&fileError)) {
    streams.Err << "vorbatch report: " << CannotWrite(options.Output, fileError) << '\n';
    return 1;
  }
  streams.Out << "Wrote " << options.Output << '\n';
  streams.Out.flush();
  if (!streams.Out) {
    streams.Err << "vorbatch report: standard output: write error\n";
    return 1;
  }
  return 0;
}

int ReportEntry(const std::vector<std::string>& arguments, Streams& streams) {
  ReportOptions options;
  bool help = false;
  std::string error;
  if (!ParseReportOptions(arguments, &options, &help, &error)) {
    return UsageError("report", ReportHelpText, error, streams);
  }
  return help ? ShowHelp(ReportHelpText, streams) : MakeReport(options, streams);
}

}  // namespace vorbatch
