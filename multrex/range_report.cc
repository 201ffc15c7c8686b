// The lines of the range report.
#include "multrex/range_report.h"

#include <cassert>

#include "common/number_text.h"
#include "multrex/sweep.h"
#include "toolkit/format_number.h"

namespace multrex {
namespace {

// A number in the standard print form: its number text and one blank.
std::string Printed(float value) { return common::NumberText(value) + " "; }

// A label and its value in the next print zone.
std::string ZoneLine(const char* label, float value) {
  return common::JoinPrintZones({label, Printed(value)}) + common::LineEnd;
}

// A label with its value right behind it.
std::string JoinedLine(const char* label, float value) {
  return label + Printed(value) + common::LineEnd;
}

// Two label-value pairs on one line, each value right behind its label.
std::string PairLine(const char* label1, float value1, const char* label2, float value2) {
  return label1 + Printed(value1) + label2 + Printed(value2) + common::LineEnd;
}

constexpr const char* Rupture = "Modulus of Rupture    :";
constexpr const char* Thickness = "Slab Thickness        :";
constexpr const char* Support = "Support(K-value)      :";
constexpr const char* Alpha = "Coeff. of Thermal Exp.:";
constexpr const char* SlabLengthInches = "Slab Length(in.)      :";

// The four lines of design values that stay fixed in a sweep of `parameter`. The slab length
// is in inches in every one.
std::string FixedValueLines(int parameter, const models::EngineInput& in) {
  const float h = in.SlabThickness[1];
  const float length = in.SlabLength[1];
  switch (parameter) {
    case 1:
      return ZoneLine(Rupture, in.ModulusOfRupture) + ZoneLine("Slab Length           :", length) +
             ZoneLine(Support, in.SubgradeModulus) + JoinedLine(Alpha, in.ThermalCoefficient);
    case 2:
      return JoinedLine(Thickness, h) + JoinedLine("Slab Length (in.)     :", length) +
             JoinedLine(Support, in.SubgradeModulus) + JoinedLine(Alpha, in.ThermalCoefficient);
    case 3:
      return JoinedLine(Thickness, h) + JoinedLine(Rupture, in.ModulusOfRupture) +
             JoinedLine(Support, in.SubgradeModulus) + JoinedLine(Alpha, in.ThermalCoefficient);
    case 4:
      return JoinedLine(Rupture, in.ModulusOfRupture) + JoinedLine(Thickness, h) +
             JoinedLine(SlabLengthInches, length) + JoinedLine(Support, in.SubgradeModulus);
    case 5:
      return JoinedLine(Rupture, in.ModulusOfRupture) + JoinedLine(Thickness, h) +
             JoinedLine(SlabLengthInches, length) + JoinedLine(Alpha, in.ThermalCoefficient);
    case 6:
      return PairLine(Rupture, in.ModulusOfRupture,
                      "  Coeff. of Thermal Exp.:", in.ThermalCoefficient) +
             PairLine(Thickness, h, "    Subbase Thickness      :", in.BaseThickness) +
             JoinedLine(SlabLengthInches, length) + JoinedLine(Support, in.SubgradeModulus);
    case 7:
      return PairLine(Rupture, in.ModulusOfRupture,
                      "  Coeff. of Thermal Exp.:", in.ThermalCoefficient) +
             PairLine(Thickness, h, "    Subbase Modulus        :", in.BaseModulus) +
             JoinedLine(SlabLengthInches, length) + JoinedLine(Support, in.SubgradeModulus);
    default:
      assert(false && "parameter outside 1..7");
      return "";
  }
}

}  // namespace

std::string RangeReportText(int parameter, const models::EngineInput& input, float target,
                            const std::vector<SweepRow>& rows) {
  std::string out = FixedValueLines(parameter, input);
  out += common::Trim(common::NumberText(target)) + "% Slab Cracking" + common::LineEnd;
  out += std::string("  ") + common::LineEnd;
  out += std::string("\"") + SweptParameters[parameter - 1].ReportName + "\" \"" +
         "         EASL(E+06)\"" + common::LineEnd;
  for (size_t r = 0; r < rows.size() && r < MaxSweepValues; ++r) {
    const SweepRow& row = rows[r];
    // A value of 0 ends the table, as an empty row does.
    if (row.Value == 0.0f) {
      break;
    }
    if (row.Esal == NoEsalMarker) {
      out += common::JoinPrintZones({Printed(row.Value), "         NO ESAL VALUE"});
    } else {
      out += common::JoinPrintZones(
          {Printed(row.Value), "        ", toolkit::FormatNumber(7.0f, 2.0f, row.Esal)});
    }
    out += common::LineEnd;
  }
  return out;
}

std::vector<std::string> RangeReportScreenLines(int parameter, const models::EngineInput& input,
                                                float target, const std::vector<SweepRow>& rows) {
  const std::string text = RangeReportText(parameter, input, target, rows);
  std::vector<std::string> lines;
  for (std::string_view line : common::SplitLines(text)) {
    lines.emplace_back(line);
  }
  // The table's rows follow the four design lines, the target, the blank line and the
  // column heading.
  constexpr size_t FirstRowLine = 7;
  const std::string targetText = common::Trim(common::NumberText(target));
  for (size_t r = 0; r < rows.size() && FirstRowLine + r < lines.size(); ++r) {
    if (rows[r].Esal != NoEsalMarker) {
      continue;
    }
    lines[FirstRowLine + r] +=
        rows[r].PastInYearOne
            ? " (past " + targetText + " % in year 1)"
            : " (not reached; largest " +
                  common::Trim(toolkit::FormatNumber(9.0f, 1.0f, rows[r].LargestEsal)) +
                  " million ESALs)";
  }
  return lines;
}

std::string NoResultReportText() { return std::string("No result is obtained") + common::LineEnd; }

std::string NoResultMessage(float target) {
  return "No ESAL value can cause " + common::NumberText(target) + "% cracking !";
}

}  // namespace multrex
