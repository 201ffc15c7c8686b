// The report's texts from the design, its results and the station tables.
#include "vorbatch/report_content.h"

#include <array>
#include <cmath>

#include "common/number_text.h"
#include "models/equivalency_factors.h"
#include "models/joint_faulting.h"
#include "models/station_list.h"
#include "models/stress_functions.h"
#include "vorbatch/csv.h"

namespace vorbatch {
namespace {

// Turns a design, the results text of its run and the station tables into the strings, tables and
// verdicts of the report. InputGroups collects one section from each group builder, which choose
// their lines and tables by the design's mode codes. CaseResultsOf and JointFaultingTable both
// parse the results text through ReadResultsRows, while DerivedValues recomputes its figures from
// the design. The functions share no mutable state and can be called in any order. Design arrays
// of months, classes, levels and slab cases are read from index 1, axle types from index 0.
constexpr std::array<const char*, 13> MonthNames = {
    "",     "January", "February",  "March",   "April",    "May",     "June",
    "July", "August",  "September", "October", "November", "December"};
// Indexed from 0 by the axle type loop in TrafficGroup, unlike the other name tables here, whose
// entry 0 is an empty placeholder because their codes start at 1.
constexpr std::array<const char*, 4> AxleTypeNames = {
    "Single Axle - Single Tire", "Single Axle - Dual Tire", "Dual Tandem Axle", "Tridem Axle"};
constexpr std::array<const char*, 7> BaseTypeNames = {"",
                                                      "Granular",
                                                      "Asphalt Cement",
                                                      "Cement Treated w/o Granular Subbase",
                                                      "Cement Treated with Granular Subbase",
                                                      "Lean Concrete",
                                                      "Open Graded"};

const char* Degrees = "\u00b0F";

// The standard number text without its leading blank, as a form field shows a value.
std::string Shown(float value) { return common::Trim(common::NumberText(value)); }

// Only a positive flag counts as set: 0 and negative values both read "No".
std::string YesNo(int32_t flag) { return flag > 0 ? "Yes" : "No"; }

// The name of code `code` in `names` (index from 1), or the code itself when it has none.
template <size_t N>
std::string NameOf(const std::array<const char*, N>& names, int32_t code) {
  // The test for 1 comes first so that a negative code never reaches the conversion to size_t,
  // where it would become a huge index. With N = 4 the codes 1 to 3 have names, and 0 or 4 falls
  // through.
  if (code >= 1 && static_cast<size_t>(code) < N) {
    return names[static_cast<size_t>(code)];
  }
  return "code " + std::to_string(code);
}

// The month is a float in the design, so it is rounded only to pick the name, and the number
// itself is shown as given: 6.4 keeps its value and is named June. A value that rounds outside 1
// to 12 is shown without a name, which also keeps the index inside MonthNames.
std::string MonthName(float month) {
  const int m = static_cast<int>(std::nearbyint(month));
  if (m >= 1 && m <= 12) {
    return Shown(month) + " (" + MonthNames[static_cast<size_t>(m)] + ")";
  }
  return Shown(month);
}

std::string LayerSystemName(int32_t code) {
  static constexpr std::array<const char*, 4> names = {
      "", "One Layer System", "Two Layers - Unbonded", "Two Layers - Bonded"};
  return NameOf(names, code);
}

std::string ShoulderName(int32_t code) {
  static constexpr std::array<const char*, 4> names = {"", "Bituminous Shoulder", "Tied Shoulder",
                                                       "Outer Widened Lane"};
  return NameOf(names, code);
}

std::string FatigueModelName(int32_t code) {
  static constexpr std::array<const char*, 4> names = {"", "Field Slabs", "Beams", "PCA"};
  return NameOf(names, code);
}

std::string TemperatureModeName(int32_t code) {
  static constexpr std::array<const char*, 4> names = {"", "Yearly Average", "Monthly Average",
                                                       "Yearly Distribution"};
  return NameOf(names, code);
}

// Decides whether TrafficGroup lists the monthly truck shares. Monthly temperatures or a monthly k
// are each enough, but a temperature distribution (mode 3) rules the table out even when the
// foundation is monthly.
bool MonthlyAnalysis(const models::EngineInput& d) {
  return d.TemperatureMode != 3 && (d.TemperatureMode == 2 || d.FoundationMode == 2);
}

// True only for load spectra given as percentages of the truck traffic. SpectraGivenAs has no
// meaning under the other traffic modes, so both codes are tested.
bool PercentSpectra(const models::EngineInput& d) {
  return d.TrafficMode == 1 && d.SpectraGivenAs == 1;
}

ReportGroup GeneralGroup(const models::EngineInput& d) {
  ReportGroup g{"General Information", {}, {}, {}};
  g.Items.push_back({"Name of Project", d.ProjectName, ""});
  g.Items.push_back({"Design Life", Shown(d.DesignLife), "years"});
  g.Items.push_back(
      {"Month in which pavement will be opened to traffic", MonthName(d.OpeningMonth), ""});
  g.Items.push_back({"Time after PCC slab placement that pavement will be opened to traffic",
                     Shown(d.OpeningAge), "years"});
  return g;
}

ReportGroup PavementGroup(const models::EngineInput& d) {
  ReportGroup g{"Pavement Data: Layers", {}, {}, {}};
  g.Items.push_back({"Number of Layers", LayerSystemName(d.LayerSystem), ""});
  g.Items.push_back({"Elastic Modulus of Concrete", Shown(d.SlabModulus), "psi"});
  g.Items.push_back({"Poisson Ratio", Shown(d.PoissonRatio), ""});
  // The count is held between 1 and MaxSlabCases, so a count of 0 still lists the first case and a
  // too large one cannot read past the arrays. DerivedValues applies the same bounds, which keeps
  // the two sections on the same cases.
  const int cases = std::min(std::max(d.SlabCaseCount, 1), models::MaxSlabCases);
  for (int c = 1; c <= cases; ++c) {
    // The labels carry a case number only when there is more than one case to tell apart.
    const std::string which = cases > 1 ? " (slab case " + std::to_string(c) + ")" : "";
    g.Items.push_back({"Slab Thickness" + which, Shown(d.SlabThickness[c]), "in."});
    // The design holds the length in inches and the report shows feet: 180 becomes 15.
    g.Items.push_back({"Slab Length" + which, Shown(d.SlabLength[c] / 12.0f), "ft"});
  }
  // Codes 2 and 3 are the two-layer systems; a one-layer design has no base values to show.
  if (d.LayerSystem > 1) {
    g.Items.push_back({"Elastic Modulus of Base", Shown(d.BaseModulus), "psi"});
    g.Items.push_back({"Thickness of the Base", Shown(d.BaseThickness), "in."});
  }
  return g;
}

ReportGroup ShoulderGroup(const models::EngineInput& d) {
  ReportGroup g{"Pavement Data: Shoulder", {}, {}, {}};
  g.Items.push_back({"Shoulder Type", ShoulderName(d.ShoulderType), ""});
  // Each shoulder type brings its own single value, and type 1 has none, so its group ends after
  // the type line.
  if (d.ShoulderType == 2) {
    g.Items.push_back(
        {"Non-dimensional Stiffness (AGG/kl)", Shown(d.AggInterlockStiffness), "dimensionless"});
  } else if (d.ShoulderType == 3) {
    g.Items.push_back({"Widened Lane", Shown(d.WidenedLaneWidth), "in."});
  }
  return g;
}

ReportGroup JointsGroup(const models::EngineInput& d) {
  ReportGroup g{"Pavement Data: Joints and Dowels", {}, {}, {}};
  g.Items.push_back({"Joint Type", d.Doweled == 1 ? "Doweled" : "Undoweled", ""});
  g.Items.push_back({"D Cracking", YesNo(d.DCracking), ""});
  g.Items.push_back({"Liquid Sealant", YesNo(d.LiquidSealant), ""});
  g.Items.push_back({"Preformed Seal", YesNo(d.PreformedSeal), ""});
  // JointStiffness is one field with two meanings: D/skl for a doweled joint, AGG/kl for an
  // undoweled one. The label therefore has to follow the same Doweled test as the dowel lines.
  if (d.Doweled == 1) {
    g.Items.push_back({"Dowel Diameter", Shown(d.DowelDiameter), "in."});
    g.Items.push_back(
        {"Non-dimensional Stiffness (D/skl)", Shown(d.JointStiffness), "dimensionless"});
    g.Items.push_back({"Esteel", Shown(d.DowelModulus), "psi"});
    g.Items.push_back({"K (modulus of dowel support)", Shown(d.DowelSupportModulus), "pci"});
  } else {
    g.Items.push_back(
        {"Non-dimensional Stiffness (AGG/kl)", Shown(d.JointStiffness), "dimensionless"});
  }
  return g;
}

ReportGroup BaseGroup(const models::EngineInput& d) {
  ReportGroup g{"Pavement Data: Base", {}, {}, {}};
  g.Items.push_back({"Base Type", NameOf(BaseTypeNames, d.BaseType), ""});
  g.Items.push_back({"Longitudinal Subdrains", YesNo(d.Subdrains), ""});
  return g;
}

ReportGroup ConcreteGroup(const models::EngineInput& d) {
  ReportGroup g{"Concrete Strength", {}, {}, {}};
  g.Items.push_back(
      {"Modulus of rupture 3rd point loading at 28 days", Shown(d.ModulusOfRupture), "psi"});
  g.Items.push_back({"Coefficient of Variation", Shown(d.RuptureVariation), "%"});
  g.Items.push_back({"Strength gain after opening", YesNo(d.StrengthGainFlag), ""});
  return g;
}

ReportGroup FoundationGroup(const models::EngineInput& d) {
  ReportGroup g{"Foundation Support", {}, {}, {}};
  g.Items.push_back({"Foundation Support", d.FoundationMode == 2 ? "Monthly" : "Yearly", ""});
  if (d.FoundationMode == 2) {
    // The mean is taken from the design as it stands, not worked out here from the twelve monthly
    // values listed below it.
    g.Items.push_back({"k (mean of the months)", Shown(d.SubgradeModulus), "psi/in"});
    ReportTable t{{"Month", "k"}, {"", "psi/in"}, {}, {}};
    for (int m = 1; m <= models::Months; ++m) {
      t.Rows.push_back({MonthNames[static_cast<size_t>(m)], Shown(d.MonthlySubgradeModulus[m])});
    }
    // Captions and tables are parallel lists matched by position, so every table pushed in these
    // builders needs exactly one caption pushed with it.
    g.TableCaptions.push_back("Monthly k (psi/in)");
    g.Tables.push_back(t);
  } else {
    g.Items.push_back({"k", Shown(d.SubgradeModulus), "psi/in"});
  }
  g.Items.push_back({"Subgrade soil", d.SubgradeSoil == 2 ? "A-1 - A-3" : "A-4 - A-7", ""});
  return g;
}

ReportGroup EnvironmentGroup(const models::EngineInput& d) {
  ReportGroup g{"Environmental Data", {}, {}, {}};
  g.Items.push_back({"Alpha, coeff. of thermal expansion of concrete", Shown(d.ThermalCoefficient),
                     std::string("strain / ") + Degrees});
  g.Items.push_back(
      {"Average Annual Pavement Temperature Range", Shown(d.TemperatureRange), Degrees});
  g.Items.push_back({"Freezing Index", Shown(d.FreezingIndex), "degree days"});
  g.Items.push_back({"Temp. Differential", TemperatureModeName(d.TemperatureMode), ""});
  if (d.TemperatureMode == 3) {
    // The count is shown as the design gives it, while the table below is cut to 0 to MaxClasses
    // rows so that the loop stays inside the class arrays.
    g.Items.push_back({"Temperature classes", std::to_string(d.TemperatureClassCount), ""});
    ReportTable t{{"Class", "Differential", "Frequency"}, {"", Degrees, "fraction"}, {}, {}};
    const int n = std::min(std::max(d.TemperatureClassCount, 0), models::MaxClasses);
    for (int i = 1; i <= n; ++i) {
      t.Rows.push_back(
          {std::to_string(i), Shown(d.ClassDifferential[i]), Shown(d.ClassFrequency[i])});
    }
    g.TableCaptions.push_back("Temperature differential through the slab (top minus bottom)");
    g.Tables.push_back(t);
  } else if (d.TemperatureMode == 2) {
    ReportTable t{{"Month", "Daytime", "Nighttime"}, {"", Degrees, Degrees}, {}, {}};
    for (int m = 1; m <= models::Months; ++m) {
      t.Rows.push_back({MonthNames[static_cast<size_t>(m)], Shown(d.DayDifferential[m]),
                        Shown(d.NightDifferential[m])});
    }
    g.TableCaptions.push_back("Temperature differential through the slab by month");
    g.Tables.push_back(t);
  } else {
    // Without monthly values or a distribution, the one yearly pair of differentials is read from
    // entry 1 of the monthly arrays.
    g.Items.push_back(
        {"Temperature differential during daytime", Shown(d.DayDifferential[1]), Degrees});
    g.Items.push_back(
        {"Temperature differential during nighttime", Shown(d.NightDifferential[1]), Degrees});
  }
  return g;
}

ReportGroup TrafficGroup(const models::EngineInput& d) {
  ReportGroup g{"Traffic Data", {}, {}, {}};
  // Any mode other than 1 is treated as yearly ESAL's; DerivedValues and JointFaultingTable split
  // the traffic the same way.
  if (d.TrafficMode != 1) {
    g.Items.push_back({"Traffic given as", "ESAL's", ""});
    g.Items.push_back({"Average 18 kip ESAL's in first year", Shown(d.EsalFirstYear), "millions"});
    g.Items.push_back({"Average 18 kip ESAL's in last year", Shown(d.EsalLastYear), "millions"});
  } else {
    g.Items.push_back({"Traffic given as", "Load Spectra", ""});
    g.Items.push_back(
        {"Load spectra given as",
         d.SpectraGivenAs == 1 ? "Percentage of ADTT" : "Number of axle load repetitions", ""});
    // Truck counts and axles per truck apply only to percentages; spectra given as repetitions
    // already state the loads directly.
    if (d.SpectraGivenAs == 1) {
      g.Items.push_back(
          {"Average Daily Truck Traffic (ADTT) at beginning", Shown(d.AdttBegin), "trucks/day"});
      g.Items.push_back({"ADTT at the end of design period", Shown(d.AdttEnd), "trucks/day"});
      g.Items.push_back({"Mean Axles per truck", Shown(d.AxlesPerTruck), "axles"});
    }
  }
  g.Items.push_back({"Percent Trucks during Daytime", Shown(d.DaytimeTruckPercent), "%"});
  // The design stores only the daytime share, and the night gets the rest: 60 by day gives 40 by
  // night.
  g.Items.push_back(
      {"Percent Trucks during Nighttime", Shown(100.0f - d.DaytimeTruckPercent), "%"});
  g.Items.push_back(
      {"Mean distance from slab edge to outer wheel", Shown(d.WheelPathOffset), "in."});
  g.Items.push_back(
      {"Standard deviation of lateral distribution", Shown(d.WheelPathDeviation), "in."});
  if (MonthlyAnalysis(d)) {
    ReportTable t{{"Month", "Trucks"}, {"", "%"}, {}, {}};
    for (int m = 1; m <= models::Months; ++m) {
      t.Rows.push_back({MonthNames[static_cast<size_t>(m)], Shown(d.MonthlyTruckPercent[m])});
    }
    g.TableCaptions.push_back("Monthly Truck Distribution");
    g.Tables.push_back(t);
  }
  if (d.TrafficMode == 1) {
    const bool percent = d.SpectraGivenAs == 1;
    for (int t = 0; t < models::AxleTypes; ++t) {
      // The level count is bounded at both ends before it drives the loop, so a negative count
      // gives no rows and a large one stops at MaxLevels.
      const int n = std::min(std::max(d.LevelCount[static_cast<size_t>(t)], 0), models::MaxLevels);
      const auto type = static_cast<size_t>(t);
      g.TableCaptions.push_back(std::string(AxleTypeNames[type]) + ": wheel spacings " +
                                Shown(d.TransverseSpacing[type]) + " in. transverse, " +
                                Shown(d.DualSpacing[type]) + " in. dual, " +
                                Shown(d.LongitudinalSpacing[type]) + " in. longitudinal");
      // The same flag selects the heading, the unit and, in the loop below, the array read. They
      // must change together, or percentages would be printed under a heading for thousands of
      // repetitions.
      ReportTable table{
          {"Load Level", percent ? "% of total" : "Expected Repetitions", "Tire Pressure"},
          {"kips", percent ? "%" : "1000's", "psi"},
          {},
          {}};
      for (int j = 1; j <= n; ++j) {
        const auto level = static_cast<size_t>(j);
        table.Rows.push_back(
            {Shown(d.LevelLowerLoad[type][level]) + " - " + Shown(d.LevelLoad[type][level]),
             Shown(percent ? d.LevelPercent[type][level] : d.LevelRepetitions[type][level]),
             Shown(d.LevelTirePressure[type][level])});
      }
      // An axle type without levels keeps its caption and gets one row saying so; the blank cells
      // fill the row to the width of the three headings.
      if (n == 0) {
        table.Rows.push_back({"no levels", "", ""});
      }
      g.Tables.push_back(table);
    }
  }
  return g;
}

ReportGroup FatigueGroup(const models::EngineInput& d) {
  ReportGroup g{"Fatigue Model", {}, {}, {}};
  g.Items.push_back({"Fatigue Model", FatigueModelName(d.FatigueModel), ""});
  return g;
}

// The cells of a year row the layout has, in column order.
std::vector<std::string> RowCells(const YearRow& row, bool esal, bool transverse) {
  // The two flags are those CaseResultsOf used to build the headings. The order and the conditions
  // here must match that code, or the cells land under the wrong heading.
  std::vector<std::string> cells = {row.Year};
  if (esal) {
    cells.push_back(row.Esal);
  }
  cells.push_back(row.Damage);
  cells.push_back(row.Cracked);
  if (transverse) {
    cells.push_back(row.Faulting);
    cells.push_back(row.Spalling);
    cells.push_back(row.Psr);
  }
  return cells;
}

// "2.4 %; limit 15 %: pass" for the printed value `printed` against `limit`.
std::string Verdict(const std::string& what, const std::string& printed, double limit,
                    const std::string& unit, bool* passed) {
  // The limit is checked against the rounded figure the results print, so the verdict agrees with
  // the number the reader sees. A value equal to the limit passes. A blank field is never parsed
  // and counts as a fail.
  const std::string value = common::Trim(printed);
  const bool readable = !value.empty();
  *passed = readable && common::TextToNumber(value) <= limit;
  const std::string limitText = common::Trim(common::NumberTextDigits(limit, 7));
  return what + " at the end of the design life: " +
         (readable ? value + " " + unit : std::string("not printed (too wide for its field)")) +
         "; limit " + limitText + " " + unit + ": " + (*passed ? "pass" : "fail");
}

}  // namespace

// The order of this list is the order of the sections handed to the caller. Each builder reads
// only the design, so none depends on another having run.
std::vector<ReportGroup> InputGroups(const models::EngineInput& design) {
  return {GeneralGroup(design),    PavementGroup(design),    ShoulderGroup(design),
          JointsGroup(design),     BaseGroup(design),        ConcreteGroup(design),
          FoundationGroup(design), EnvironmentGroup(design), TrafficGroup(design),
          FatigueGroup(design)};
}

ReportGroup DerivedValues(const models::EngineInput& d, const RunFigures& run) {
  ReportGroup g{"Derived Values", {}, {}, {}};
  // An empty text means that the run printed no ESAL column, and the line then says so in words
  // instead of showing a blank value.
  if (!run.CumulativeEsal.empty()) {
    g.Items.push_back({"Cumulative 18-kip ESAL's over the design life",
                       common::Trim(run.CumulativeEsal), "millions"});
  } else {
    g.Items.push_back({"Cumulative 18-kip ESAL's over the design life",
                       "not counted (load spectra given as repetitions)", ""});
  }
  // The engine's traffic model: the daily measure of year Y is base + Y x growth.
  const int months = static_cast<int>(d.DesignLife * 12.0f);
  // Rounds a started year up to a whole one: 20 years are 240 months and give 20, while 20.5 years
  // are 246 months and give 21.
  const int years = (months + 11) / 12;
  // Spectra given as repetitions enter neither branch, since they carry no daily trucks or ESAL's
  // to derive.
  if (PercentSpectra(d)) {
    const float factor = models::MeanEquivalencyFactor(d, models::DefaultLevelFactors(d));
    g.Items.push_back({"Mean equivalency factor of the load spectra (default factors)",
                       Shown(factor), "ESAL's per axle"});
    // Growth is linear over the design life: 1000 trucks rising to 2000 in 20 years is 50 a year,
    // so year 1 shows 1050 and year 20 shows 2000.
    const float growth = (d.AdttEnd - d.AdttBegin) / d.DesignLife;
    g.Items.push_back(
        {"Daily trucks in year 1, as the analysis counts it (the ADTT at the "
         "beginning plus one year's growth)",
         Shown(d.AdttBegin + growth), "trucks/day"});
    g.Items.push_back({"Daily trucks in year " + std::to_string(years),
                       Shown(d.AdttBegin + static_cast<float>(years) * growth), "trucks/day"});
  } else if (d.TrafficMode != 1) {
    // The inputs are in millions a year, the analysis counts by the day: 0.365 million gives 1000
    // a day.
    const float base = d.EsalFirstYear * 1000000.0f / 365.0f;
    // The rise over the life is divided by the years and by 365 to give a daily step per year.
    // From 0.365 to 0.73 million in 20 years the step is 50, so year 1 shows 1050 a day and year
    // 20 shows 2000.
    const float growth = (d.EsalLastYear - d.EsalFirstYear) * 1000000.0f / (d.DesignLife * 365.0f);
    // Year 1 already carries one year's growth: more than the first year's input / 365.
    g.Items.push_back(
        {"Daily 18-kip ESAL's in year 1, as the analysis counts it (the first "
         "year's ESAL's plus one year's growth)",
         Shown(base + growth), "ESAL's/day"});
    g.Items.push_back({"Daily 18-kip ESAL's in year " + std::to_string(years),
                       Shown(base + static_cast<float>(years) * growth), "ESAL's/day"});
  }
  // RuptureVariation is a percentage, hence the division by 100: a mean of 650 psi with a
  // variation of 10 loses 66.95 and leaves 583.05 psi.
  const float design =
      d.ModulusOfRupture - d.RuptureVariation * d.ModulusOfRupture * 1.03f / 100.0f;
  g.Items.push_back(
      {"Design modulus of rupture: MR (1 - 1.03 CV / 100), the mean less 1.03 "
       "standard deviations",
       Shown(design), "psi"});
  const int cases = std::min(std::max(d.SlabCaseCount, 1), models::MaxSlabCases);
  for (int c = 1; c <= cases; ++c) {
    // The yearly k is used even when the foundation is monthly, which is why the label names it.
    const float l = models::RelativeStiffnessRadius(d.SlabModulus, d.SlabThickness[c],
                                                    d.PoissonRatio, d.SubgradeModulus);
    // Inputs that lead to an infinite or not-a-number radius are reported as "undefined" rather
    // than passed to the number formatting.
    g.Items.push_back({"Radius of relative stiffness (slab case " + std::to_string(c) + ", " +
                           Shown(d.SlabThickness[c]) + " in., yearly k)",
                       std::isfinite(l) ? common::FixedText(l, 2) : "undefined", "in."});
  }
  return g;
}

bool CaseResultsOf(std::string_view results, const std::string& fileName,
                   const ReportLimits& limits, std::vector<CaseResults>* cases,
                   std::string* error) {
  ResultsRows rows;
  // The reader needs somewhere to put its warnings; they are not passed on, and only a failed read
  // reaches the caller.
  std::vector<std::string> warnings;
  if (!ReadResultsRows(results, fileName, &rows, &warnings, error)) {
    return false;
  }
  // A range report or a text without year rows can be read but has nothing to tabulate. Refusing
  // it here also guarantees that every case built below has at least one row.
  if (rows.IsRange || rows.YearRows.empty()) {
    *error = fileName + ": the run gave no year rows";
    return false;
  }
  // Results are built in a local list and moved to the caller only at the end, so an early return
  // leaves the caller's list as it was.
  std::vector<CaseResults> read;
  for (const YearRow& row : rows.YearRows) {
    // A new case starts whenever the number differs from the previous row's, so this relies on the
    // rows of one slab case standing together. Rows numbered 1, 1, 2, 2 give two cases.
    if (read.empty() || read.back().SlabCase != row.SlabCase) {
      read.push_back({});
      read.back().SlabCase = row.SlabCase;
    }
  }
  for (CaseResults& c : read) {
    // Holds pointers into rows.YearRows, which stay valid because that vector is not changed after
    // the read.
    std::vector<const YearRow*> own;
    for (const YearRow& row : rows.YearRows) {
      if (row.SlabCase == c.SlabCase) {
        own.push_back(&row);
      }
    }
    // A column appears when at least one row of the case has a value for it, and rows without one
    // then show a blank cell. Each case decides for itself, so two cases may have different
    // columns.
    bool esal = false, transverse = false;
    for (const YearRow* row : own) {
      esal = esal || !row->Esal.empty();
      transverse = transverse || !row->Psr.empty() || !row->Faulting.empty();
    }
    ReportTable& t = c.Years;
    t.Heading = {"Year"};
    t.Units = {""};
    if (esal) {
      t.Heading.push_back("ESAL's");
      t.Units.push_back("millions");
    }
    // The headings and units are appended in the order in which RowCells pushes its cells; a
    // change to one needs the same change in the other.
    t.Heading.insert(t.Heading.end(), {"Damage", "Cracked slabs"});
    t.Units.insert(t.Units.end(), {"", "%"});
    if (transverse) {
      t.Heading.insert(t.Heading.end(), {"Faulting", "Spalling", "PSR"});
      t.Units.insert(t.Units.end(), {"in./joint", "joints/mile", ""});
    }
    for (const YearRow* row : own) {
      t.Rows.push_back(RowCells(*row, esal, transverse));
      // Compares addresses, not contents, so exactly one row is bold even if two rows hold the
      // same texts.
      t.Bold.push_back(row == own.back());
      // The test for an empty caution keeps the first year past the limit, since later rows of a
      // cumulative count would otherwise overwrite it. The caution concerns faulting, so a case
      // without the transverse columns gets none.
      if (esal && transverse && c.Caution.empty() &&
          common::TextToNumber(common::Trim(row->Esal)) >
              static_cast<double>(models::FaultingReliableEsal)) {
        c.Caution = std::string(models::FaultingCautionLine) + " (from year " +
                    common::Trim(row->Year) + ")";
      }
    }
    // The verdicts judge the end of the design life, taken as the last row of the case; the list
    // cannot be empty because the case was created from one of its rows.
    const YearRow& last = *own.back();
    // A limit that was not given adds neither a verdict nor a flag. Verdicts and Passed grow
    // together so that equal positions belong together.
    if (limits.MaxCracking) {
      bool passed = false;
      c.Verdicts.push_back(
          Verdict("Cracked slabs", last.Cracked, *limits.MaxCracking, "%", &passed));
      c.Passed.push_back(passed);
    }
    if (limits.MaxFaulting) {
      bool passed = false;
      if (transverse) {
        c.Verdicts.push_back(
            Verdict("Faulting", last.Faulting, *limits.MaxFaulting, "in./joint", &passed));
      } else {
        // A faulting limit cannot be shown to be met when the analysis gives no faulting, so the
        // flag keeps its initial false and the line says fail.
        c.Verdicts.push_back("Faulting: the longitudinal analysis gives none; limit " +
                             common::Trim(common::NumberTextDigits(*limits.MaxFaulting, 7)) +
                             " in./joint: fail");
      }
      c.Passed.push_back(passed);
    }
  }
  *cases = std::move(read);
  return true;
}

JointTable JointFaultingTable(const models::EngineInput& design, const std::string& results) {
  JointTable table;
  float first = 0.0f, last = 0.0f;
  // ESAL traffic takes both yearly figures straight from the design, so the results text is not
  // read at all in this branch.
  if (design.TrafficMode != 1) {
    first = design.EsalFirstYear;
    last = design.EsalLastYear;
    table.Traffic = "the design's yearly ESAL's: " + Shown(first) + " million in the first year, " +
                    Shown(last) + " million in the last";
  } else if (design.SpectraGivenAs == 1) {
    // The yearly ESAL's of the first and last year as the damage run counted them.
    ResultsRows rows;
    std::vector<std::string> warnings;
    std::string error;
    std::vector<float> cumulative;
    // A text that cannot be read leaves the list empty, just like a run without an ESAL column, so
    // both end in the same note below and the reader's own message is dropped.
    if (ReadResultsRows(results, "ZOLT.OUT", &rows, &warnings, &error)) {
      for (const YearRow& row : rows.YearRows) {
        // Only slab case 1 is taken: rows of a further case would start the cumulative count again
        // and spoil the difference formed below.
        if (row.SlabCase == 1 && !row.Esal.empty()) {
          cumulative.push_back(static_cast<float>(common::TextToNumber(common::Trim(row.Esal))));
        }
      }
    }
    if (cumulative.empty()) {
      table.Note = "The joint analysis needs yearly ESAL's; the run printed none.";
      return table;
    }
    first = cumulative.front();
    // The printed figures are cumulative, so the last year's traffic is the difference of the last
    // two: 1.0, 2.1 and 3.3 give 1.0 for the first year and 1.2 for the last. With a single row
    // the first year serves as both.
    last = cumulative.size() > 1 ? cumulative.back() - cumulative[cumulative.size() - 2] : first;
    table.Traffic =
        "the yearly ESAL's of the damage run (load spectra, default factors): " + Shown(first) +
        " million in the first year, " + Shown(last) + " million in the last";
  } else {
    table.Note = "No joint analysis: load spectra given as repetitions carry no yearly ESAL's.";
    return table;
  }
  models::FaultingInputs inputs;
  // The design is copied so that the dowel flag can be switched for the two runs without touching
  // the caller's design.
  inputs.Values = design;
  inputs.EsalFirstYear = first;
  inputs.EsalLastYear = last;
  // Both joint types are analysed whatever the design itself uses, so the table can set them side
  // by side; everything except this flag is the same in the two runs.
  inputs.Values.Doweled = 0;
  const models::FaultingResult undoweled = models::FaultingAnalysis(inputs);
  inputs.Values.Doweled = 1;
  const models::FaultingResult doweled = models::FaultingAnalysis(inputs);
  // One failed run is enough to give up the table, because each row needs figures from both. The
  // undoweled message goes first if both fail.
  if (!undoweled.Error.empty() || !doweled.Error.empty()) {
    table.Note = !undoweled.Error.empty() ? undoweled.Error : doweled.Error;
    return table;
  }
  ReportTable& t = table.Years;
  t.Heading = {"Year",       "ESAL's",     "Undoweled", "Dowel 1.00",
               "Dowel 1.25", "Dowel 1.50", "Dowel 1.75"};
  t.Units = {"", "millions", "in.", "in.", "in.", "in.", "in."};
  // The two runs are paired by position, so the listing stops with the shorter one.
  const size_t years = std::min(undoweled.Years.size(), doweled.Years.size());
  for (size_t i = 0; i < years; ++i) {
    const models::FaultingYear& u = undoweled.Years[i];
    const models::FaultingYear& w = doweled.Years[i];
    std::vector<std::string> cells = {
        std::to_string(u.Year),
        common::AddHalfFixedText(u.CumulativeEsal, models::FaultingEsalDecimals),
        common::AddHalfFixedText(u.Faulting[0], 2)};
    // Adds one cell per dowel diameter, and their order must be that of the four dowel headings
    // above. The undoweled run supplies only its first faulting value.
    for (const float f : w.Faulting) {
      cells.push_back(common::AddHalfFixedText(f, 2));
    }
    t.Rows.push_back(cells);
    // Marks the last row listed, which is the end of the shorter run and not necessarily the end
    // of the design life.
    t.Bold.push_back(i + 1 == years);
    // The caution and its year come from the undoweled run alone.
    if (u.CautionBefore) {
      table.Caution =
          std::string(models::FaultingCautionLine) + " (from year " + std::to_string(u.Year) + ")";
    }
  }
  // This note accompanies a table that has been filled, unlike the earlier ones, which are
  // returned in place of a table.
  if (undoweled.NegativeTrafficYear > 0) {
    table.Note = "The listing stops before year " + std::to_string(undoweled.NegativeTrafficYear) +
                 ", whose cumulative traffic would be below 0.";
  }
  return table;
}

std::string StationTableSentence(const models::EngineInput& design,
                                 const std::vector<StationText>& tables) {
  if (design.TemperatureMode != 3) {
    return "";
  }
  const int n = design.TemperatureClassCount;
  for (const StationText& station : tables) {
    models::StationTableContents contents;
    std::string error;
    // A table that cannot be parsed is passed over, so one bad station file does not keep the
    // others from being compared; its message is not reported.
    if (!models::ParseStationTable(station.Text, station.FileName, &contents, &error)) {
      continue;
    }
    for (int column = 0; column < contents.ColumnCount; ++column) {
      models::StationDistribution distribution;
      // The number of classes must agree before any are compared, because the loop below reads n
      // entries from the distribution's vectors.
      if (!models::SelectStationColumn(contents, column, station.FileName, &distribution, &error) ||
          static_cast<int>(distribution.Differential.size()) != n) {
        continue;
      }
      bool same = true;
      for (int i = 0; i < n && same; ++i) {
        const auto k = static_cast<size_t>(i);
        // The station vectors start at 0 and the design arrays at 1, hence the shift by one. The
        // small tolerances absorb float rounding; a difference beyond them in a single class
        // rejects the column.
        same = std::fabs(distribution.Differential[k] - design.ClassDifferential[i + 1]) < 1e-4f &&
               std::fabs(distribution.Frequency[k] - design.ClassFrequency[i + 1]) < 1e-6f;
      }
      // The first matching column ends the search, so the order of the tables and of their columns
      // decides which one is named when several agree.
      if (same) {
        // The thickness is mentioned only if the table lists one for this column; otherwise the
        // sentence simply leaves it out.
        const std::string thickness =
            static_cast<size_t>(column) < contents.Thicknesses.size()
                ? " (its " + Shown(contents.Thicknesses[static_cast<size_t>(column)]) +
                      " in. column)"
                : "";
        return "The temperature differentials are those of the station table " + station.FileName +
               " (" + station.Station + ")" + thickness +
               ". The station tables that come with the package are synthetic samples, not "
               "measured data: they were made by a heat model of the slab from climate normals.";
      }
    }
  }
  // Reached when no column matched, for example when a class was edited by hand; the report then
  // makes no statement about the source of the temperatures.
  return "";
}

}  // namespace vorbatch
