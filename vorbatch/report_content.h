// What the design report says, worked out as texts: the inputs of a design grouped as the
// design menu groups them (the screens' words, the value, the unit), the derived values the
// screens do not show, the year table of every slab case with its end-of-life verdicts, and
// the joint analysis's faulting table. Pure: the caller hands over the design, the results
// text of its run and the station tables; no file, engine or drawing here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/engine_input.h"

namespace vorbatch {

// One line of inputs: the screens' words, the value as the screens show it, the unit.
struct ReportItem {
  std::string Label, Value, Unit;
};

// A table: a heading cell per column and a unit line under it, the rows of cells.
struct ReportTable {
  std::vector<std::string> Heading;
  std::vector<std::string> Units;
  std::vector<std::vector<std::string>> Rows;
  std::vector<bool> Bold;  // per row: printed in bold (the end-of-life row)
};

// A section of the inputs: its title, its lines, and tables that belong to it (the load
// spectra, the temperature classes, the monthly values), each with a caption.
struct ReportGroup {
  std::string Title;
  std::vector<ReportItem> Items;
  std::vector<std::string> TableCaptions;
  std::vector<ReportTable> Tables;
};

// The groups of inputs: General Information, Pavement Data and Layers, Shoulder, Joints and
// Dowels, Base, Concrete Strength, Foundation Support, Environmental Data, Traffic Data,
// Fatigue Model; only the lines the design's choices make meaningful (as the screens ask
// them), every slab case.
std::vector<ReportGroup> InputGroups(const models::EngineInput& design);

// The cumulative ESALs of the design life when the results have an ESAL column: the last
// year row of slab case 1, as printed.
struct RunFigures {
  std::string CumulativeEsal;  // millions, as the results file prints it; empty: none
};

// The derived values: the cumulative ESALs over the life, the mean equivalency factor of
// load spectra given as percentages, the daily trucks (or ESALs) the analysis takes in the
// first and the last year, the design modulus of rupture after the variability with its rule,
// and the radius of relative stiffness of every slab case.
ReportGroup DerivedValues(const models::EngineInput& design, const RunFigures& run);

struct ReportLimits {
  std::optional<double> MaxCracking;  // percent
  std::optional<double> MaxFaulting;  // inches per joint
};

// The results of one slab case.
struct CaseResults {
  int SlabCase = 1;
  std::string Title;  // "Slab case 1: 7 in. thick, joints 12 ft apart"
  ReportTable Years;  // the year rows as the results file prints them; the last one bold
  // Each limit given, one line: "Cracked slabs at the end of the design life: 2.4 %; limit
  // 15 %: pass".
  std::vector<std::string> Verdicts;
  std::vector<bool> Passed;  // per verdict
  // Not empty when the cumulative traffic passes 20 million ESALs: the screens' caution and
  // the first year past it.
  std::string Caution;
};

// The results of every slab case in `results` (the results text of the run, "ZOLT.OUT"),
// named `fileName` in messages. False with one line in `*error` when the text cannot be read
// as results; `*cases` is then untouched.
bool CaseResultsOf(std::string_view results, const std::string& fileName,
                   const ReportLimits& limits, std::vector<CaseResults>* cases, std::string* error);

// The joint analysis of slab case 1 with the design's own traffic (the yearly ESALs of the
// first and the last year), as the screens' joint analysis lists it: the year, the
// cumulative ESALs and the faulting of the undoweled joint and of dowels of 1, 1.25, 1.5 and
// 1.75 in. Not empty `Note` says why there is no table (load spectra given as repetitions
// carry no ESALs) or what the listing stopped at.
struct JointTable {
  std::string Traffic;  // the yearly traffic the table uses, in words
  ReportTable Years;
  std::string Caution;  // as CaseResults::Caution
  std::string Note;
};
JointTable JointFaultingTable(const models::EngineInput& design, const std::string& results);

// A station table as shipped: its file name, station name and text.
struct StationText {
  std::string FileName, Station, Text;
};

// When the design's temperature distribution is a column of one of `tables` (class by
// class the same differentials and frequencies): the sentence that names the table and says
// the shipped tables are synthetic. Empty otherwise.
std::string StationTableSentence(const models::EngineInput& design,
                                 const std::vector<StationText>& tables);

}  // namespace vorbatch
