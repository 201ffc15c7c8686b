// Field forms, headings, rows and trace records of the engine's output files.
#include "models/results_file.h"

#include <cmath>
#include <cstdlib>

#include "common/decimal_digits.h"
#include "common/number_text.h"

namespace engine {
namespace {

// Turns numbers into fixed-width text fields and joins them into the heading, year-row and trace
// lines of the output files. Values go through IntField, FixedField or ExpField, which
// right-justify the text or fill the field with asterisks, so one bad value cannot shift the
// columns after it. Nothing here keeps state, so each line depends only on the arguments passed.
// Headings and rows both ask HasEsalColumn, so a caller must pass the same input to both. The row
// widths must also agree with the column tables in results_rows.cc, which cut a line by position
// alone.
std::string Stars(int width) { return std::string(static_cast<size_t>(width), '*'); }

std::string RightJustified(const std::string& text, int width) {
  // The length must be checked before the padding is computed: the subtraction below is unsigned
  // and would wrap to a huge count for a text longer than the field.
  if (static_cast<int>(text.size()) > width) {
    return Stars(width);
  }
  return std::string(static_cast<size_t>(width) - text.size(), ' ') + text;
}

// A line of label texts: each text after the marker; every text but the last also followed
// by the marker.
std::string MarkedTexts(char marker, const std::vector<const char*>& texts) {
  // The blank and the first marker take columns 1 and 2, so "    Year" puts "Year" in columns 7 to
  // 10, where FindYearHeading looks for it.
  std::string line = " ";
  for (size_t i = 0; i < texts.size(); ++i) {
    line += marker;
    line += texts[i];
    if (i + 1 < texts.size()) {
      line += marker;
    }
  }
  return line;
}

}  // namespace

std::string IntField(int64_t value, int width) {
  return RightJustified(std::to_string(value), width);
}

std::string FixedField(double value, int width, int decimals) {
  if (!std::isfinite(value)) {
    return Stars(width);
  }
  // The field writes its point even with no decimals ("0.", "12.").
  std::string text = common::FixedText(value, decimals);
  // The point is added before the text is justified, so it counts towards the width: 123 in 3
  // columns with 0 decimals becomes "123." and prints as "***".
  if (decimals == 0) {
    text.push_back('.');
  }
  return RightJustified(text, width);
}

std::string ExpField(double value, int width, int decimals) {
  if (!std::isfinite(value)) {
    return Stars(width);
  }
  // Zero skips the digit step below and keeps this mantissa and exponent 0, which gives ".00E+00"
  // for 2 digits.
  std::string mantissa(static_cast<size_t>(decimals), '0');
  int exponent = 0;  // of the form .d1d2... x 10^exponent
  if (value != 0.0) {
    const common::DecimalDigits rounded = common::SignificantDigits(value, decimals);
    mantissa = rounded.Digits;
    // The digits come with an exponent for the form d.dd, and the point here stands before the
    // first digit, so the exponent goes up by one: 0.000123 has digits "12" and exponent -4,
    // printed as ".12E-03".
    exponent = rounded.Exponent + 1;
  }
  const bool isZero = mantissa.find_first_not_of('0') == std::string::npos;
  std::string text = (value < 0.0 && !isZero) ? "-." : ".";
  text += mantissa;
  const int magnitude = std::abs(exponent);
  if (magnitude <= 99) {
    text += "E" + common::ExponentText(exponent, 2);
  } else if (magnitude <= 999) {
    // Leaving out the E makes room for the third digit, so ".12-100" is as long as ".12E-03" and
    // needs no wider field.
    text += common::ExponentText(exponent, 3);
  } else {
    return Stars(width);
  }
  return RightJustified(text, width);
}

// The column is dropped only when TrafficMode is 1 and SpectraGivenAs is not 1. With TrafficMode 0
// it stays whatever SpectraGivenAs holds.
bool HasEsalColumn(const models::EngineInput& input) {
  return !(input.TrafficMode == 1 && input.SpectraGivenAs != 1);
}

// Only the heading block asks this. The two row functions do not check the mode, so the caller
// must choose the one that matches the heading.
bool HasTransverseHeadings(const models::EngineInput& input) { return input.CrackingMode == 2; }

std::vector<std::string> CaseHeaderLines(char marker, const models::EngineInput& input,
                                         float radius, float jointSpacingFeet, int32_t slabCase) {
  const std::string m(1, marker);
  std::vector<std::string> lines;
  // Cut first, then padded, so the name takes exactly 11 characters: "ABC" gets eight blanks, and
  // an empty name prints as 11 blanks.
  std::string name = input.ProjectName.substr(0, 11);
  name.resize(11, ' ');
  lines.push_back(m + "Project Name : " + name);
  lines.push_back(m + "      l =" + m + FixedField(static_cast<double>(jointSpacingFeet), 5, 1) +
                  m + "  ; Slab length (feet)");
  lines.push_back(
      m + "      h =" + m +
      FixedField(static_cast<double>(input.SlabThickness[static_cast<size_t>(slabCase)]), 5, 1) +
      m + "  ; Slab thickness (in.)");
  // Both branches add exactly one line, so the lines below keep their place in the block.
  if (input.Doweled == 0) {
    lines.push_back(" " + m + "Undoweled Joint");
  } else {
    lines.push_back(m + " dowdia =" + m +
                    FixedField(static_cast<double>(input.DowelDiameter), 5, 2) + m +
                    "  ; Dowel Diameter (in.)");
  }
  lines.emplace_back();
  lines.push_back(m + "    rrs =" + m + FixedField(static_cast<double>(radius), 5, 1) + m +
                  "  ; Radius of Relative " + "Stiffness (in.)");
  // The slab length is turned into inches to match the radius: 15 feet with a radius of 36 gives
  // 180 / 36, printed as "  5.0".
  lines.push_back(m + "l / rrs =" + m +
                  FixedField(static_cast<double>(jointSpacingFeet * 12.0f / radius), 5, 1));
  // The moduli are rounded to whole units the way the engine truncates: trunc(x + 0.5).
  const auto rounded = [](float x) -> int64_t {
    // Adding a half and truncating takes 649.5 to 650 and 649.4 to 649.
    const double r = std::trunc(static_cast<double>(x) + 0.5);
    // Converting a double beyond the range of int64_t is undefined, so large and non-finite values
    // are caught first. INT64_MAX has 19 digits and therefore prints as asterisks in the 5 columns
    // used below.
    return std::isfinite(r) && std::fabs(r) < 1e15 ? static_cast<int64_t>(r) : INT64_MAX;
  };
  lines.push_back(m + "     mr =" + m + IntField(rounded(input.ModulusOfRupture), 5) + m +
                  "  ; Modulus of Rupture (psi)");
  lines.push_back(m + "      k =" + m + IntField(rounded(input.SubgradeModulus), 5) + m +
                  "  ; Foundation Support (pci)");
  lines.emplace_back();
  if (input.LayerSystem == 1) {
    lines.push_back(" " + m + "One Layer System");
  } else {
    std::string line = m + "Two Layers " + (input.LayerSystem == 2 ? "(Unbonded)" : "(Bonded)");
    // The two texts differ in length, 22 and 20 characters with the marker, so padding to 26
    // starts "Base Thickness =" in the same column for both.
    line.resize(26, ' ');
    lines.push_back(line + "Base Thickness =" +
                    FixedField(static_cast<double>(input.BaseThickness), 5, 1) + "in.");
  }
  const char* shoulder = input.ShoulderType == 1   ? "Bituminous Shoulder"
                         : input.ShoulderType == 2 ? "Tied Shoulder"
                                                   : "Outer Widened Lane";
  lines.push_back(" " + m + shoulder);
  const char* model = input.FatigueModel == 1   ? "Field Slabs"
                      : input.FatigueModel == 2 ? "Beams"
                                                : "PCA";
  lines.push_back(m + "Fatigue Model = " + model);
  const char* traffic = input.TrafficMode == 0      ? "ESAL's"
                        : input.SpectraGivenAs == 1 ? "Load Spectra (% of ADTT)"
                                                    : "Load Spectra (No. of load repetitions)";
  lines.push_back(m + "Traffic Data  = " + traffic);
  lines.emplace_back();
  lines.push_back(" " + m + "                   DAMAGE BY YEAR");
  lines.push_back(" " + m + "                   --------------");
  const bool esal = HasEsalColumn(input);
  if (HasTransverseHeadings(input)) {
    // The reader takes the layout from the units line: "(E+06)" announces the ESAL column and
    // "(in/jt)" the transverse columns. A change to either text must be made in LayoutOfHeading
    // too.
    if (esal) {
      lines.push_back(MarkedTexts(marker, {"        ", "   ESAL ", " Fatigue", "  Transverse ",
                                           "  Fault ", " Spalling", "     PSR"}));
      lines.push_back(MarkedTexts(
          marker, {"    Year", "  (E+06)", " Damage ", "  Cracking(%)", " (in/jt)", "(No./mile)"}));
    } else {
      lines.push_back(MarkedTexts(
          marker, {"        ", " Fatigue", "  Transverse ", "  Fault ", " Spalling", "     PSR"}));
      lines.push_back(
          MarkedTexts(marker, {"    Year", " Damage ", "  Cracking(%)", " (in/jt)", "(No./mile)"}));
    }
  } else if (esal) {
    lines.push_back(MarkedTexts(marker, {"        ", "   ESAL ", " Fatigue", " Longitudinal"}));
    lines.push_back(MarkedTexts(marker, {"    Year", "  (E+06)", " Damage ", " Cracking(%)"}));
  } else {
    lines.push_back(MarkedTexts(marker, {"    Year", "  Damage", "  Longitudinal Cracking(%)"}));
  }
  // LargestCumulativeEsal steps two lines on from the "Year" line to reach the first row, so
  // exactly one line must stand between them.
  lines.emplace_back();
  return lines;
}

// The widths add up to 76 columns with the ESALs and 66 without, the spans of TransverseWithEsal
// and Transverse in results_rows.cc. The five blanks and the 5-column cracking field are read back
// as one field of 10.
std::string TransverseRowLine(const models::EngineInput& input, const YearRow& row) {
  std::string line = IntField(row.Year, 9);
  const bool esal = HasEsalColumn(input);
  if (esal) {
    line += FixedField(static_cast<double>(row.CumulativeEsal), 10, 2);
  }
  line += ExpField(static_cast<double>(row.CumulativeDamage), 11, 2);
  line += "     ";
  line += FixedField(static_cast<double>(row.CrackedPercent), 5, 1);
  line += FixedField(static_cast<double>(row.FaultPerJoint), 13, 2);
  line += IntField(row.SpalledJointsPerMile, 10);
  // The PSR has one decimal beside the ESAL column and three without it, so 4.1 prints as "4.1" or
  // "4.100". The width is 13 either way.
  line += FixedField(static_cast<double>(row.Psr), 13, esal ? 1 : 3);
  return line;
}

// With the ESALs the row has 41 columns and the damage takes 12 of them; without, it has 38 and
// the damage takes 11. The blanks before the cracking differ as well, so the two branches cannot
// share their damage field.
std::string LongitudinalRowLine(const models::EngineInput& input, const YearRow& row) {
  std::string line = IntField(row.Year, 9);
  if (HasEsalColumn(input)) {
    line += FixedField(static_cast<double>(row.CumulativeEsal), 10, 2);
    line += ExpField(static_cast<double>(row.CumulativeDamage), 12, 2);
    line += "     ";
  } else {
    line += ExpField(static_cast<double>(row.CumulativeDamage), 11, 2);
    line += "             ";
  }
  line += FixedField(static_cast<double>(row.CrackedPercent), 5, 1);
  return line;
}

std::string PageBreakLine() { return " \f"; }

std::vector<std::string> TraceLines(const TraceClimate& climate) {
  // The sized constructor makes four empty strings and the climate line is appended as the fifth;
  // the axle and level records start the same way.
  std::vector<std::string> lines(4);
  lines.push_back("L =" + FixedField(static_cast<double>(climate.Radius), 5, 1) +
                  "     K =" + FixedField(static_cast<double>(climate.K), 5, 0) +
                  "     T =" + FixedField(static_cast<double>(climate.Differential), 5, 0) +
                  "     M =" + IntField(climate.Index, 3) +
                  "     DN =" + IntField(climate.DayNight, 2));
  return lines;
}

std::vector<std::string> TraceLines(const TraceAxle& axle) {
  std::vector<std::string> lines(3);
  lines.push_back("         AXLE =" + IntField(axle.Geometry, 2) +
                  "         LOAD =" + FixedField(static_cast<double>(axle.TireLoad), 6, 0) +
                  "         NREP =" + FixedField(static_cast<double>(axle.Repetitions), 10, 0));
  return lines;
}

std::vector<std::string> TraceLines(const TraceLevel& level) {
  std::vector<std::string> lines(2);
  lines.push_back("A =" + FixedField(static_cast<double>(level.Radius), 4, 1) +
                  "    DAVG =" + FixedField(static_cast<double>(level.MeanDistance), 4, 0) +
                  "    Z =" + FixedField(static_cast<double>(level.Z), 4, 1) +
                  "    LOADST =" + FixedField(static_cast<double>(level.EdgeStress), 8, 1) +
                  "    F =" + FixedField(static_cast<double>(level.Rupture), 7, 1));
  lines.push_back("  Dd            SR            STRT/F   N(i)     n(i)");
  return lines;
}

// The nine fields stand under the column heading of the TraceLevel record with no separator
// between them, 76 columns in all. The damage has 7 decimals in 10 columns, so 99.9999999 just
// fits and 100 prints as asterisks.
std::vector<std::string> TraceLines(const TracePosition& p) {
  return {FixedField(static_cast<double>(p.Shift), 5, 1) +
          FixedField(static_cast<double>(p.RelativeY), 7, 3) +
          FixedField(static_cast<double>(p.Factor), 7, 3) +
          FixedField(static_cast<double>(p.LoadStress), 8, 1) +
          FixedField(static_cast<double>(p.StressRatio), 7, 3) + ExpField(p.Allowable, 10, 3) +
          FixedField(static_cast<double>(p.Applied), 9, 0) +
          FixedField(static_cast<double>(p.Damage), 10, 7) +
          FixedField(static_cast<double>(p.DamageSum), 13, 7)};
}

// The braces hold one empty string, so the caller gets one empty line and not an empty list.
std::vector<std::string> TraceLines(const TraceDirectionEnd&) { return {""}; }

// The lambda picks the overload by the type the record holds. A new record type needs its own
// TraceLines overload: without one it would convert back to TraceRecord and call this function
// again without end.
std::vector<std::string> TraceLines(const TraceRecord& record) {
  return std::visit([](const auto& r) { return TraceLines(r); }, record);
}

}  // namespace engine
