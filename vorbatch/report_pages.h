// The design report's pages: its texts laid out on A4 or Letter portrait pages in a DejaVu
// face, the tables broken across pages with their headings repeated, the graphs drawn by the
// graphs' own code on the vector canvas, and on every page a footer that traces the page to
// its design file. Writes the PDF file's bytes into memory; the caller writes the file.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "graphs/graphs_files.h"
#include "vorbatch/report_content.h"

namespace vorbatch {

enum class Paper { A4, Letter };

// What the footer of every page says besides "page N of M".
struct ReportFooter {
  std::string Version;       // "vorbatch (VORLANE) 1.0.0"
  std::string DesignName;    // the design file's name as given
  std::time_t Modified = 0;  // its modification time, also the PDF's dates
  std::string Digest;        // the first 16 hex digits of its SHA-256
};

// The age plot of one slab case, or why it cannot be drawn.
struct CaseGraph {
  int SlabCase = 1;
  graphs::AgeResults Results;
  std::string NotDrawn;  // empty, or "Graphs of slab case 1 not drawn: <the reader's message>"
};

struct ReportDocument {
  std::string Title;                  // "Design report: interstate-doweled.def"
  std::vector<std::string> Preamble;  // lines under the title: the project, the analysis
  std::vector<ReportGroup> Inputs;
  ReportGroup Derived;
  std::string StationSentence;  // empty when the climate is not a shipped table
  std::vector<CaseResults> Cases;
  std::optional<JointTable> Joint;
  std::vector<CaseGraph> Graphs;
  std::optional<graphs::RangeResults> Range;
  std::string RangeName;  // the range report's file name
  ReportFooter Footer;
  Paper Size = Paper::A4;
};

// The report as PDF bytes. The PDF's creation and modification dates are Footer.Modified,
// so the same document gives the same bytes. False with `*error` when cairo fails.
bool ReportPdf(const ReportDocument& document, std::string* pdf, std::string* error);

// "2027-01-02 19:58 UTC": the footer's form of a modification time.
std::string FooterDate(std::time_t when);

// "2027-01-02T19:58:26Z": the PDF metadata's form of the same time.
std::string MetadataDate(std::time_t when);

}  // namespace vorbatch
