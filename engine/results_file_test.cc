/*
 * Pins the text of the results output character by character: number fields first, then the case
 * heading, the year rows and the trace lines that hold such fields. Expected strings are spelled
 * out with their blanks, so a change of one column width shows as a failure. The heading and row
 * tests start from one shared input and switch options on their own copy, so no test depends on
 * another having run. The heading is built once with quote marks for the results file and once
 * with blanks for the screen.
 */
#include "models/results_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

// A fixed field is right-aligned in its width, drops the zero before the point and turns wholly to
// stars when the text does not fit. With width 5 and one decimal, 1000.0 needs the six characters
// of "1000.0" and so gives five stars.
TEST(ResultFields, FixedFormsRoundAndOverflow) {
  struct Case {
    const char* name;
    // Float literals widen to double without being rounded again, so 0.35f arrives as about
    // 0.349999994. That is below the tie, and one decimal gives .3 and not .4.
    double value;
    int width, decimals;
    const char* text;
  };
  // The sign is settled after rounding: -0.26f keeps its minus as -.3, while -0.01f rounds to
  // nothing and prints .0. A zero before the point appears only where no digit would otherwise
  // stand there, as in "0." for 0.3 without decimals.
  const Case cases[] = {
      {"fault of .05 inches", 0.05f, 13, 2, "          .05"},
      {"no zero before the point", 0.25, 5, 2, "  .25"},
      {"zero with decimals", 0.0, 5, 1, "   .0"},
      {"a lone zero before the point", 0.3, 5, 0, "   0."},
      {"the point stays with no decimals", 100.0, 5, 0, " 100."},
      {"ties round away from zero", 0.125, 5, 2, "  .13"},
      {"a tie that the forms cut short", 0.5625, 5, 3, " .563"},
      {"negative ties too", -2.5, 5, 0, "  -3."},
      {"a float just below the tie", 0.35f, 5, 1, "   .3"},
      {"carry into a new digit", 99.96f, 5, 1, "100.0"},
      {"negative keeps its sign", -0.26f, 6, 1, "   -.3"},
      {"minus zero prints without a sign", -0.01f, 5, 1, "   .0"},
      {"minus zero in three decimals", -0.0004f, 13, 3, "         .000"},
      {"exactly the field width", 12.345f, 6, 3, "12.345"},
      {"too wide shows stars", 1000.0, 5, 1, "*****"},
      {"negative too wide", -100.0, 5, 1, "*****"},
      {"infinity shows stars", std::numeric_limits<float>::infinity(), 5, 1, "*****"},
      {"NaN shows stars", std::nan(""), 13, 2, "*************"},
      {"tiny values round to zero", 1e-30f, 10, 7, "  .0000000"},
      {"largest float", std::numeric_limits<float>::max(), 8, 1, "********"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.text, FixedField(c.value, c.width, c.decimals));
  }
}

// The exponent form puts the mantissa below 1, so 0.000123 is .123 times ten to the -3 and prints
// .12E-03.
TEST(ResultFields, ExponentFormsRoundAndOverflow) {
  struct Case {
    const char* name;
    double value;
    int width, decimals;
    const char* text;
  };
  // Rounding can push the mantissa to 1, which must then shift the exponent: 9.96 is .996E+01,
  // rounds to 1.00E+01 and prints .10E+02. An exponent of three digits takes the place of the E,
  // which keeps the text the same length: 1.23e-101 is .123 times ten to the -100, printed
  // .12-100.
  const Case cases[] = {
      {"damage of .000123", 0.000123f, 11, 2, "    .12E-03"},
      {"damage of 1", 1.0, 11, 2, "    .10E+01"},
      {"zero", 0.0, 11, 2, "    .00E+00"},
      {"minus zero has no sign", -0.0, 11, 2, "    .00E+00"},
      {"mantissa carry raises the exponent", 9.96f, 11, 2, "    .10E+02"},
      {"ties away from zero", 0.125, 11, 2, "    .13E+00"},
      {"negative", -0.5, 11, 2, "   -.50E+00"},
      {"large float", 3.0e38f, 12, 2, "     .30E+39"},
      {"three decimals", 1410065408.0, 10, 3, "  .141E+10"},
      {"last two-digit exponent", 1.23e-100, 10, 2, "   .12E-99"},
      {"three-digit exponent drops the E", 1.23e-101, 10, 2, "   .12-100"},
      {"smallest doubles", 1e-300, 10, 3, "  .100-299"},
      {"does not fit", 0.5, 6, 2, "******"},
      {"infinite damage shows stars", std::numeric_limits<float>::infinity(), 11, 2, "***********"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.text, ExpField(c.value, c.width, c.decimals));
  }
}

TEST(ResultFields, IntegersOverflowToStars) {
  EXPECT_EQ("        1", IntField(1, 9));
  EXPECT_EQ("   -12", IntField(-12, 6));
  EXPECT_EQ("***", IntField(1000, 3));
}

// Options not set here keep the defaults of EngineInput, and the heading test relies on them for
// its undoweled, one-layer, bituminous, field-slab and ESAL lines.
models::EngineInput HeadingInput() {
  models::EngineInput input;
  input.ProjectName = "Route 66 extension";
  input.ModulusOfRupture = 650.4f;
  // Lies on a tie, so the heading must show k as 200; the rupture modulus of 650.4 likewise prints
  // as 650.
  input.SubgradeModulus = 199.5f;
  input.SlabCaseCount = 1;
  // Slab cases are counted from 1, so element 0 stays unused here.
  input.SlabThickness[1] = 9.0f;
  input.SlabLength[1] = 180.0f;
  return input;
}

TEST(CaseHeader, TransverseEsalHeadingInTheResultsFile) {
  const models::EngineInput input = HeadingInput();
  // The length is passed as 15 feet while the input holds 180 inches. The ratio line works in
  // inches: 180 / 36 = 5.0. The project name is cut to its first 11 characters.
  const std::vector<std::string> lines = CaseHeaderLines(FileMarker, input, 36.0f, 15.0f, 1);
  const std::vector<std::string> expected = {
      "\"Project Name : Route 66 ex",
      "\"      l =\" 15.0\"  ; Slab length (feet)",
      "\"      h =\"  9.0\"  ; Slab thickness (in.)",
      " \"Undoweled Joint",
      "",
      "\"    rrs =\" 36.0\"  ; Radius of Relative Stiffness (in.)",
      "\"l / rrs =\"  5.0",
      "\"     mr =\"  650\"  ; Modulus of Rupture (psi)",
      "\"      k =\"  200\"  ; Foundation Support (pci)",
      "",
      " \"One Layer System",
      " \"Bituminous Shoulder",
      "\"Fatigue Model = Field Slabs",
      "\"Traffic Data  = ESAL's",
      "",
      " \"                   DAMAGE BY YEAR",
      " \"                   --------------",
      " \"        \"\"   ESAL \"\" Fatigue\"\"  Transverse \"\"  Fault \"\" Spalling\"\"     PSR",
      " \"    Year\"\"  (E+06)\"\" Damage \"\"  Cracking(%)\"\" (in/jt)\"\"(No./mile)",
      "",
  };
  EXPECT_EQ(expected, lines);
}

TEST(CaseHeader, VariantLines) {
  models::EngineInput input = HeadingInput();
  // An empty name must still leave its blanks in the line.
  input.ProjectName = "";
  input.Doweled = 1;
  input.DowelDiameter = 1.25f;
  input.LayerSystem = 2;
  input.BaseThickness = 6.0f;
  input.ShoulderType = 3;
  input.FatigueModel = 3;
  input.TrafficMode = 1;
  input.SpectraGivenAs = 0;
  input.CrackingMode = 1;
  std::vector<std::string> lines = CaseHeaderLines(ScreenMarker, input, 36.0f, 15.0f, 1);
  ASSERT_EQ(19u, lines.size());  // one heading line without the ESAL column
  EXPECT_EQ(" Project Name :            ", lines[0]);
  EXPECT_EQ("  dowdia =  1.25   ; Dowel Diameter (in.)", lines[3]);
  EXPECT_EQ(" Two Layers (Unbonded)    Base Thickness =  6.0in.", lines[10]);
  EXPECT_EQ(26u, lines[10].find("Base"));  // column 27
  EXPECT_EQ("  Outer Widened Lane", lines[11]);
  EXPECT_EQ(" Fatigue Model = PCA", lines[12]);
  EXPECT_EQ(" Traffic Data  = Load Spectra (No. of load repetitions)", lines[13]);
  EXPECT_EQ("      Year    Damage    Longitudinal Cracking(%)", lines[17]);
  EXPECT_EQ("", lines[18]);

  // Doweled, TrafficMode and CrackingMode carry over from the first half. Only the spectra form
  // brings back the ESAL column, whose units need a second heading line, hence 20 lines and a
  // shift of the last ones by one.
  input.LayerSystem = 3;
  input.SpectraGivenAs = 1;
  input.FatigueModel = 2;
  input.ShoulderType = 2;
  lines = CaseHeaderLines(FileMarker, input, 36.0f, 15.0f, 1);
  ASSERT_EQ(20u, lines.size());
  EXPECT_EQ("\"Two Layers (Bonded)      Base Thickness =  6.0in.", lines[10]);
  EXPECT_EQ(" \"Tied Shoulder", lines[11]);
  EXPECT_EQ("\"Fatigue Model = Beams", lines[12]);
  EXPECT_EQ("\"Traffic Data  = Load Spectra (% of ADTT)", lines[13]);
  EXPECT_EQ(" \"        \"\"   ESAL \"\" Fatigue\"\" Longitudinal", lines[17]);
  EXPECT_EQ(" \"    Year\"\"  (E+06)\"\" Damage \"\" Cracking(%)", lines[18]);
}

TEST(YearRows, LayoutsOfEachAnalysis) {
  models::EngineInput input = HeadingInput();
  YearRow row;
  row.Year = 3;
  row.CumulativeEsal = 1.234f;
  row.CumulativeDamage = 0.000123f;
  row.CrackedPercent = 0.04f;
  row.FaultPerJoint = 0.05f;
  row.SpalledJointsPerMile = 7;
  // As a float this is slightly below 4.2345, so three decimals give 4.234 and not 4.235.
  row.Psr = 4.2345f;
  // Y int 9, ESAL fixed 10.2, damage exp 11.2, 5 blanks, cracking fixed 5.1, fault fixed
  // 13.2, spalling int 10, PSR fixed 13.1.
  EXPECT_EQ("        3      1.23    .12E-03        .0          .05         7          4.2",
            TransverseRowLine(input, row));
  // The damage field is one column wider here than in the transverse row, 12 against 11.
  EXPECT_EQ("        3      1.23     .12E-03        .0", LongitudinalRowLine(input, row));
  input.TrafficMode = 1;
  input.SpectraGivenAs = 0;
  // Without an ESAL column the row closes up, and PSR gains two decimals within the same 13
  // columns.
  EXPECT_EQ("        3    .12E-03        .0          .05         7        4.234",
            TransverseRowLine(input, row));
  // Here 13 blanks, not 5, part damage from cracking, which sets the figure under its longer
  // heading.
  EXPECT_EQ("        3    .12E-03" + std::string(13, ' ') + "   .0",
            LongitudinalRowLine(input, row));
  EXPECT_EQ(" \f", PageBreakLine());
}

// Each kind of trace record becomes its own block of lines: headings come with the climate, axle
// and level records, a position is a single row, and the end of a direction is one empty line.
TEST(TraceLines, Layouts) {
  std::vector<std::string> climate =
      TraceLines(TraceRecord{TraceClimate{36.04f, 200.0f, -12.0f, 7, 2}});
  ASSERT_EQ(5u, climate.size());
  EXPECT_EQ("", climate[0]);
  EXPECT_EQ("L = 36.0     K = 200.     T = -12.     M =  7     DN = 2", climate[4]);
  std::vector<std::string> axle = TraceLines(TraceRecord{TraceAxle{1, 4500.0f, 1234.4f}});
  ASSERT_EQ(4u, axle.size());
  EXPECT_EQ("         AXLE = 1         LOAD = 4500.         NREP =     1234.", axle[3]);
  // 301.25 is exact in binary, so it is a true tie and prints as 301.3.
  std::vector<std::string> heading =
      TraceLines(TraceRecord{TraceLevel{4.9f, 18.0f, 10.9f, 301.25f, 618.0f}});
  ASSERT_EQ(4u, heading.size());
  EXPECT_EQ("A = 4.9    DAVG = 18.    Z =10.9    LOADST =   301.3    F =  618.0", heading[2]);
  EXPECT_EQ("  Dd            SR            STRT/F   N(i)     n(i)", heading[3]);
  EXPECT_EQ(
      std::vector<std::string>{
          "  -.5   .301   .842   253.6   .410  .123E+08      12.  .0000010     .0000020"},
      TraceLines(TraceRecord{
          TracePosition{-0.49f, 0.301f, 0.842f, 253.6f, 0.41f, 1.23e7, 12.0f, 1.0e-6f, 2.0e-6f}}));
  EXPECT_EQ(std::vector<std::string>{""}, TraceLines(TraceRecord{TraceDirectionEnd{}}));
}

}  // namespace
}  // namespace engine
