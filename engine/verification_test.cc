// The package against published relations: each row evaluates the published equation
// afresh, written out here from its source in double precision, and the package's function
// on the same inputs, and holds their difference to the row's tolerance. The rows are also
// the table of docs/verification.md: the test renders them and checks that the document
// holds the same table (VORLANE_WRITE_VERIFICATION=1 writes it there instead).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine_test_support.h"
#include "models/fatigue.h"
#include "models/faulting.h"
#include "models/stress_functions.h"

namespace engine {
namespace {

using testing::ReadText;
using testing::WriteText;

constexpr double Pi = 3.14159265358979;

// How a row holds the package to the published or independent value.
enum class Hold {
  Relative,  // |package / reference - 1| <= tolerance
  Absolute,  // |package - reference| <= tolerance
  Ratio,     // a different model: package / reference within [low, high]
};

struct Row {
  std::string Quantity;
  std::string Source;
  std::string Inputs;
  std::string Published;   // as the source prints it, or "-" where there is none
  double Reference = 0.0;  // the independent evaluation of the published equation
  double Package = 0.0;
  Hold Kind = Hold::Relative;
  double Low = 0.0;  // the tolerance, or the low end of the ratio
  double High = 0.0;
  std::string Note;
};

// `value` to `digits` significant digits, an exponent written as in "4E6" and "1.2E-5".
std::string Number(double value, int digits = 6) {
  std::ostringstream stream;
  stream << std::setprecision(digits) << value;
  std::string text = stream.str();
  const size_t e = text.find('e');
  if (e != std::string::npos) {
    const char sign = text[e + 1];
    size_t digit = e + 2;
    while (digit + 1 < text.size() && text[digit] == '0') {
      ++digit;
    }
    text = text.substr(0, e) + (sign == '-' ? "E-" : "E") + text.substr(digit);
  }
  return text;
}

std::string DifferenceOf(const Row& row) {
  switch (row.Kind) {
    case Hold::Relative:
      return Number((row.Package / row.Reference - 1.0) * 100.0, 2) + " %";
    case Hold::Absolute:
      return Number(row.Package - row.Reference, 2);
    case Hold::Ratio:
      return "ratio " + Number(row.Package / row.Reference, 3);
  }
  return "";
}

std::string ToleranceOf(const Row& row) {
  switch (row.Kind) {
    case Hold::Relative:
      return Number(row.Low * 100.0, 2) + " %";
    case Hold::Absolute:
      return Number(row.Low, 2);
    case Hold::Ratio:
      return "ratio " + Number(row.Low, 3) + " to " + Number(row.High, 3);
  }
  return "";
}

bool Holds(const Row& row) {
  switch (row.Kind) {
    case Hold::Relative:
      return std::fabs(row.Package / row.Reference - 1.0) <= row.Low;
    case Hold::Absolute:
      return std::fabs(row.Package - row.Reference) <= row.Low;
    case Hold::Ratio: {
      const double ratio = row.Package / row.Reference;
      return ratio >= row.Low && ratio <= row.High;
    }
  }
  return false;
}

// --- The published equations, written out from their sources.

double StiffnessRadius(double E, double h, double mu, double k) {
  return std::pow(E * h * h * h / (12.0 * (1.0 - mu * mu) * k), 0.25);
}

// Edge stress under a circular load P of radius a at the edge of an infinite slab, the
// revised edge formula (Ioannides, Thompson and Barenberg 1985).
double RevisedEdgeStress(double P, double h, double E, double mu, double k, double a) {
  const double l = StiffnessRadius(E, h, mu, k);
  return 3.0 * (1.0 + mu) * P / (Pi * (3.0 + mu) * h * h) *
         (std::log(E * h * h * h / (100.0 * k * std::pow(a, 4))) + 1.84 - 4.0 * mu / 3.0 +
          (1.0 - mu) / 2.0 + 1.18 * (1.0 + 2.0 * mu) * a / l);
}

// Westergaard's 1926 edge formula, with his equivalent radius b of the loaded area.
double ResistingRadius(double a, double h) {
  return a < 1.724 * h ? std::sqrt(1.6 * a * a + h * h) - 0.675 * h : a;
}
double WestergaardEdgeStress1926(double P, double h, double E, double mu, double k, double a) {
  const double l = StiffnessRadius(E, h, mu, k);
  return 0.572 * P / (h * h) * (4.0 * std::log10(l / ResistingRadius(a, h)) + 0.359);
}

// Bradbury's (1938) edge curling coefficient of a slab of length L / l.
double BradburyCoefficient(double relativeLength) {
  const double x = relativeLength / std::sqrt(8.0);
  return 1.0 - 2.0 * std::cos(x) * std::cosh(x) * (std::tan(x) + std::tanh(x)) /
                   (std::sin(2.0 * x) + std::sinh(2.0 * x));
}

// Allowable repetitions of the fatigue relations of the three models.
double PcaRepetitions(double sr) {
  if (sr < 0.45) {
    return INFINITY;  // unlimited
  }
  if (sr < 0.55) {
    return std::pow(4.2577 / (sr - 0.4325), 3.268);
  }
  return std::pow(10.0, (0.9718 - sr) / 0.0828);
}
double FieldSlabRepetitions(double sr) {
  return std::pow(10.0, std::pow(std::log10(2.0) * 316.559 * std::pow(sr, -5.3673), 0.22759861));
}
double BeamRepetitions(double sr) { return std::pow(10.0, 17.61 - 17.61 * sr); }

// Friberg's (1940) bearing stress of a dowel of diameter d and modulus Es in concrete of
// dowel support modulus K, carrying Pt across a joint opening z: the deflection of a beam
// on an elastic foundation at the joint face, K y0.
double FribergBearingStress(double Pt, double d, double Es, double K, double z) {
  const double I = Pi * std::pow(d, 4) / 64.0;
  const double beta = std::pow(K * d / (4.0 * Es * I), 0.25);
  return K * Pt * (2.0 + beta * z) / (4.0 * std::pow(beta, 3) * Es * I);
}

// The share of the 4050-pound wheel shear that the dowel under the wheel carries, when the
// dowels within one radius l of relative stiffness share it by their distance from it.
double ShareOfFirstDowel(double l) {
  double total = 0.0;
  for (int i = 1; i <= static_cast<int>(l / 12.0 + 1.0); ++i) {
    total += std::max(0.0, (l - (i - 1) * 12.0) / l);
  }
  return 4050.0 / total;
}

std::vector<Row> Rows() {
  std::vector<Row> rows;
  const auto f = [](double v) { return static_cast<float>(v); };

  // Edge stress: the package takes an axle load with one side (half of it) at the edge.
  struct Slab {
    double P, h, E, mu, k, a;
  };
  for (const Slab& s : {Slab{9000, 7, 4E6, 0.15, 200, 5.352}, Slab{800, 10, 4.6E6, 0.15, 160, 3},
                        Slab{12000, 12, 5E6, 0.2, 100, 7}, Slab{4500, 5, 3E6, 0.15, 400, 4}}) {
    const double l = StiffnessRadius(s.E, s.h, s.mu, s.k);
    Row row;
    row.Quantity = "edge stress, psi";
    row.Source = "revised edge formula, Ioannides et al. 1985";
    row.Inputs = "P " + Number(s.P) + " lb, h " + Number(s.h) + " in., E " + Number(s.E) +
                 " psi, mu " + Number(s.mu) + ", k " + Number(s.k) + " pci, a " + Number(s.a) +
                 " in.";
    row.Published = "-";
    row.Reference = RevisedEdgeStress(s.P, s.h, s.E, s.mu, s.k, s.a);
    row.Package = models::EdgeStress(f(2.0 * s.P), f(s.h), f(s.E), f(s.mu), f(s.k), f(s.a), f(l));
    row.Low = 1E-5;
    row.Note = "the package's formula with the axle load 2 P";
    rows.push_back(row);
  }
  {
    Row row;
    row.Quantity = "edge stress, psi";
    row.Source = "Westergaard 1926 edge formula (b 3.95 in., l 39.57 in.)";
    row.Inputs = "P 800 lb, h 10 in., E 4.6E6 psi, mu 0.15, k 160 pci, a 3 in.";
    row.Published = "20.0";
    row.Reference = WestergaardEdgeStress1926(800, 10, 4.6E6, 0.15, 160, 3);
    row.Package = models::EdgeStress(1600.0f, 10.0f, 4.6E6f, 0.15f, 160.0f, 3.0f,
                                     models::RelativeStiffnessRadius(4.6E6f, 10.0f, 0.15f, 160.0f));
    row.Kind = Hold::Ratio;
    row.Low = 1.2;
    row.High = 1.6;
    row.Note = "a different formula: the revised one lies above the 1926 one";
    rows.push_back(row);
  }

  // Curling: Bradbury's coefficient, the package's from L and l.
  const struct {
    double relative;
    const char* published;
  } curls[] = {{2, ".040"},  {3, ".181"},  {4, ".439"},  {5, ".714"},   {6, ".914"},
               {7, "1.027"}, {8, "1.076"}, {9, "1.086"}, {10, "1.076"}, {12, "1.039"}};
  for (const auto& c : curls) {
    Row row;
    row.Quantity = "curling coefficient C";
    row.Source =
        "Bradbury 1938, edge: C = 1 - 2 cos L cosh L (tan L + tanh L) / (sin 2L + sinh 2L)";
    row.Inputs = "L/l " + Number(c.relative) + " (l 30 in.)";
    row.Published = c.published;
    row.Reference = BradburyCoefficient(c.relative);
    row.Package = models::BradburyCoefficient(f(30.0 * c.relative), 30.0f);
    row.Kind = Hold::Absolute;
    row.Low = 1E-6;
    row.Note = "edge coefficient, mu does not enter; published to 3 decimals";
    rows.push_back(row);
  }
  {
    // The package's curling stress multiplies Bradbury's edge stress E alpha dT C / 2 by
    // its regression correction Rc.
    const double l = StiffnessRadius(4E6, 7, 0.15, 200);
    Row row;
    row.Quantity = "edge curling stress, psi";
    row.Source = "Bradbury 1938: E alpha dT C / 2";
    row.Inputs = "E 4E6 psi, alpha 5.55E-6, dT 25 F, k 200 pci, L 144 in., l " + Number(l) + " in.";
    row.Published = "-";
    row.Reference = 4E6 * 0.00000555 * 25 * BradburyCoefficient(144.0 / l) / 2.0;
    row.Package = models::CurlingStress(4E6f, 0.00000555f, 25.0f, 200.0f, 144.0f, f(l),
                                        models::AnalysisConstants);
    row.Kind = Hold::Ratio;
    row.Low = 0.8;
    row.High = 1.2;
    row.Note = "the package applies its regression correction Rc (the ratio) to Bradbury's stress";
    rows.push_back(row);
  }

  // Fatigue, model 3: the published table of the 1984 relation.
  const struct {
    double sr;
    const char* published;
  } pca[] = {{0.50, "7.6E5"}, {0.55, "1.24E5"}, {0.60, "3.1E4"}, {0.70, "1.9E3"}, {0.80, "1.2E2"}};
  for (const auto& c : pca) {
    Row row;
    row.Quantity = "allowable repetitions, PCA";
    row.Source = "PCA 1984 fatigue relation";
    row.Inputs = "stress ratio " + Number(c.sr);
    row.Published = c.published;
    row.Reference = PcaRepetitions(c.sr);
    row.Package = AllowableRepetitions(650.0f, 700.0f, 0.0f, f(700 * c.sr), PcaModel);
    row.Low = 5E-6;
    row.Note = "published to 2 or 3 digits";
    rows.push_back(row);
  }
  for (const double sr : {0.6, 0.9, 1.2, 1.5}) {
    Row row;
    row.Quantity = "allowable repetitions, field slabs";
    row.Source = "field-slab relation, log N = (log10 2 x 316.559 SR^-5.3673)^0.22759861";
    row.Inputs = "stress ratio " + Number(sr);
    row.Published = "-";
    if (sr >= 1.25) {
      row.Source = "field-slab relation beyond SR 1.25, log N = 4.284 - 1.7136 SR";
      row.Reference = std::pow(10.0, 4.284 - 1.7136 * sr);
    } else {
      row.Reference = FieldSlabRepetitions(sr);
    }
    row.Package = AllowableRepetitions(650.0f, 700.0f, 0.0f, f(650 * sr), FieldSlabsModel);
    row.Low = 1E-4;
    rows.push_back(row);
  }
  for (const double sr : {0.5, 0.8, 1.0}) {
    Row row;
    row.Quantity = "allowable repetitions, beams";
    row.Source = "beam relation, log N = 17.61 - 17.61 SR";
    row.Inputs = "stress ratio " + Number(sr);
    row.Published = "-";
    row.Reference = BeamRepetitions(sr);
    row.Package = AllowableRepetitions(650.0f, 700.0f, 0.0f, f(700 * sr), BeamsModel);
    row.Low = 1E-4;
    rows.push_back(row);
  }

  // Dowel bearing stress.
  const struct {
    double d, Es, K, z, l;
  } dowels[] = {
      {1.25, 29E6, 1.5E6, 0.03, 30}, {1.5, 29E6, 1.5E6, 0.05, 40}, {1.0, 29E6, 1E6, 0.1, 25}};
  for (const auto& c : dowels) {
    Row row;
    row.Quantity = "dowel bearing stress, psi";
    row.Source = "Friberg 1940: K Pt (2 + beta z) / (4 beta^3 Es I)";
    row.Inputs = "d " + Number(c.d) + " in., Es " + Number(c.Es) + " psi, K " + Number(c.K) +
                 " pci, z " + Number(c.z) + " in., l " + Number(c.l) + " in.";
    row.Published = "-";
    row.Reference = FribergBearingStress(ShareOfFirstDowel(c.l), c.d, c.Es, c.K, c.z);
    row.Package = models::MaxDowelBearingStress(f(c.d), f(c.Es), f(c.K), f(c.z), f(c.l));
    row.Low = 1E-5;
    row.Note = "Pt: the most loaded dowel's share of 4050 lb";
    rows.push_back(row);
  }
  return rows;
}

std::string TableOf(const std::vector<Row>& rows) {
  std::string table =
      "| quantity | source | inputs | published | independent | package | difference | "
      "tolerance | note |\n|---|---|---|---|---|---|---|---|---|\n";
  for (const Row& row : rows) {
    table += "| " + row.Quantity + " | " + row.Source + " | " + row.Inputs + " | " + row.Published +
             " | " + Number(row.Reference, 6) + " | " + Number(row.Package, 6) + " | " +
             DifferenceOf(row) + " | " + ToleranceOf(row) + " | " + row.Note + " |\n";
  }
  return table;
}

constexpr const char* TableStart = "<!-- table: made by engine/verification_test.cc -->\n";
constexpr const char* TableEnd = "<!-- end of table -->\n";

TEST(Verification, TheTestsOwnEvaluationGivesTheWorkedExample) {
  // Westergaard 1926: P 800 lb, h 10 in., mu 0.15, E 4.6E6 psi, k 160 pci, a 3 in. give
  // b 3.95 in., l 39.57 in. and 20.0 psi.
  EXPECT_NEAR(3.95, ResistingRadius(3, 10), 0.005);
  EXPECT_NEAR(39.57, StiffnessRadius(4.6E6, 10, 0.15, 160), 0.005);
  EXPECT_NEAR(20.0, WestergaardEdgeStress1926(800, 10, 4.6E6, 0.15, 160, 3), 0.05);
}

TEST(Verification, EveryRowHoldsAndTheDocumentShowsThem) {
  const std::vector<Row> rows = Rows();
  for (const Row& row : rows) {
    EXPECT_TRUE(Holds(row)) << row.Quantity << ", " << row.Inputs << ": reference " << row.Reference
                            << ", package " << row.Package;
    if (row.Published != "-") {
      // The independent evaluation gives the published value to its digits.
      const double published = std::strtod(row.Published.c_str(), nullptr);
      const size_t point = row.Published.find('.');
      const size_t exponent = row.Published.find('E');
      if (exponent == std::string::npos) {
        // Within a unit of its last digit: some were read from a chart.
        const int decimals = static_cast<int>(row.Published.size() - point - 1);
        EXPECT_NEAR(published, row.Reference, std::pow(10.0, -decimals))
            << row.Quantity << ", " << row.Inputs;
      } else {
        EXPECT_NEAR(1.0, row.Reference / published, 0.03) << row.Quantity << ", " << row.Inputs;
      }
    }
  }
  const std::filesystem::path document =
      std::filesystem::path(VORLANE_SOURCE) / "docs" / "verification.md";
  const std::string table = TableOf(rows);
  std::string text = ReadText(document);
  const size_t start = text.find(TableStart);
  const size_t end = text.find(TableEnd);
  ASSERT_NE(std::string::npos, start) << document;
  ASSERT_NE(std::string::npos, end) << document;
  const size_t body = start + std::string(TableStart).size();
  if (std::getenv("VORLANE_WRITE_VERIFICATION") != nullptr) {
    text.replace(body, end - body, table);
    WriteText(document, text);
    return;
  }
  // Line by line, so that a failure names the row that differs.
  std::istringstream computed(table);
  std::istringstream shown(text.substr(body, end - body));
  std::string want;
  std::string have;
  int line = 0;
  while (std::getline(computed, want)) {
    ++line;
    if (!std::getline(shown, have)) {
      have = "(no more lines)";
    }
    ASSERT_EQ(want, have) << "docs/verification.md, table line " << line
                          << ", is out of date: run engine_tests with "
                             "VORLANE_WRITE_VERIFICATION=1";
  }
  EXPECT_FALSE(std::getline(shown, have)) << "docs/verification.md has more rows: " << have;
}

}  // namespace
}  // namespace engine
