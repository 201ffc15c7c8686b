#include "models/driver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine_test_support.h"
#include "models/damage_references.h"
#include "models/longitudinal.h"
#include "models/results_file.h"
#include "models/traffic.h"
#include "models/transverse.h"

namespace engine {
namespace {

using testing::FixtureInput;

// The year rows of a results text (the lines that start with two blanks), without CR LF.
std::vector<std::string> YearRows(const std::string& results) {
  std::vector<std::string> rows;
  std::istringstream in(results);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    if (line.size() > 2 && line[0] == ' ' && line[1] == ' ') {
      rows.push_back(line);
    }
  }
  return rows;
}

std::string Transverse(const models::EngineInput& input) {
  std::string results;
  std::ostringstream screen;
  CaseEndEcho echo(screen);
  RunTransverseAnalysis(input, &results, echo);
  return results;
}

std::string Longitudinal(const models::EngineInput& input) {
  std::string results;
  std::ostringstream screen;
  CaseEndEcho echo(screen);
  RunLongitudinalAnalysis(input, &results, nullptr, echo);
  return results;
}

// Columns of the transverse row with the ESAL column, and of the longitudinal rows.
std::string EsalField(const std::string& row) { return row.substr(9, 10); }
std::string TransverseDamageField(const std::string& row) { return row.substr(19, 11); }
std::string TransverseCracking(const std::string& row) { return row.substr(35, 5); }
std::string LongitudinalDamageField(const std::string& row) { return row.substr(19, 12); }
std::string LongitudinalCracking(const std::string& row) { return row.substr(36, 5); }

TEST(Traffic, CasesGrowthAndSteps) {
  models::EngineInput input = FixtureInput("transverse_esal_yearly");
  TrafficModel traffic = TrafficModelOf(input);
  EXPECT_EQ(TrafficCase::Esal, traffic.Case);
  // (1.2 - .6) x 1E6 / (20.5 x 365) = 80.1871 ESALs a day per year; .6 x 1E6 / 365 = 1643.84.
  EXPECT_NEAR(80.1871f, traffic.TrafficGrowth, 1e-3f);
  EXPECT_NEAR(1643.836f, traffic.TrafficBase, 1e-2f);
  EXPECT_EQ(1.0f, traffic.AxleFactor);
  // The last year of 20.5 holds six months: (21 x 80.1871 + 1643.836) x 6 / 12 = 1663.88.
  EXPECT_NEAR(1663.88f, YearStepTraffic(traffic, 21, 6), 1e-2f);
  EXPECT_NEAR(1724.02f, YearStepTraffic(traffic, 1, 12), 1e-2f);
  EXPECT_NEAR(0.629268f, YearEsal(1.0f, YearStepTraffic(traffic, 1, 12)), 1e-6f);

  input = FixtureInput("transverse_spectra_monthly");
  traffic = TrafficModelOf(input);
  EXPECT_EQ(TrafficCase::PercentOfAdtt, traffic.Case);
  EXPECT_NEAR(133.333f, traffic.TrafficGrowth, 1e-3f);  // (1200 - 800) / 3
  EXPECT_EQ(800.0f, traffic.TrafficBase);
  EXPECT_EQ(3.0f, traffic.AxleFactor);
  // One month in at 9 percent: (133.333 / 12 + 800) x 9 x .12 = 876.
  EXPECT_FLOAT_EQ(876.0f, MonthStepTraffic(traffic, 1.0f / 12.0f, 9.0f));
  EXPECT_NEAR(0.031536f, MonthEsal(1.2f, 876.0f), 1e-7f);  // 876 x 1.2 x 30 / 1E6

  input = FixtureInput("transverse_repetitions_distribution");
  traffic = TrafficModelOf(input);
  EXPECT_EQ(TrafficCase::Repetitions, traffic.Case);
  EXPECT_EQ(0.0f, traffic.TrafficGrowth);
  EXPECT_EQ(1.0f, traffic.TrafficBase);
  EXPECT_EQ(1.0f, traffic.AxleFactor);
  EXPECT_EQ(0.5f, YearStepTraffic(traffic, 5, 6));
}

TEST(Traffic, NeverBelowZero) {
  TrafficModel falling;
  falling.TrafficGrowth = -100.0f;
  falling.TrafficBase = 1000.0f;
  EXPECT_EQ(0.0f, YearStepTraffic(falling, 10, 12));  // reaches 0 at the end of the life
  EXPECT_EQ(0.0f, YearStepTraffic(falling, 11, 6));   // carried past it: would be -50
  EXPECT_EQ(0.0f, MonthStepTraffic(falling, 11.0f, 8.0f));
  EXPECT_EQ(0.0f, MonthStepTraffic(falling, 1.0f, -8.0f));
}

TEST(Transverse, FallingTrafficAddsNothingPastZero) {
  // ESALs falling from 1 million to 0 over 10.5 years: the half year 11 would carry the fall
  // below zero, (11 x -260.9 + 2739.7) x 6 / 12 = -65.2 ESALs a day.
  models::EngineInput input = FixtureInput("transverse_esal_yearly");
  input.EsalFirstYear = 1.0f;
  input.EsalLastYear = 0.0f;
  input.DesignLife = 10.5f;
  const std::vector<std::string> rows = YearRows(Transverse(input));
  ASSERT_EQ(11u, rows.size());
  EXPECT_EQ(EsalField(rows[9]), EsalField(rows[10]));
  EXPECT_EQ(TransverseDamageField(rows[9]), TransverseDamageField(rows[10]));
}

TEST(TransverseDamageTable, SameSumsAsTheReference) {
  struct Case {
    const char* fixture;
    int32_t lastJ, lastIndex;
  };
  const Case cases[] = {
      {"transverse_esal_yearly", 2, 1},
      {"transverse_spectra_monthly", 2, 12},
      {"transverse_repetitions_distribution", 1, 4},
  };
  const float ruptures[] = {627.9f, 640.5f, 627.9f, 700.0f};  // back and forth
  std::vector<float> traffics = {876.0f, 1.0f, 0.0f, 12345.6f};
  for (int s = 1; s <= 15; ++s) {
    traffics.push_back(37.5f * static_cast<float>(s * s));
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    const models::EngineInput input = FixtureInput(c.fixture);
    for (int32_t slabCase = 1; slabCase <= input.SlabCaseCount; ++slabCase) {
      const float L = input.SlabLength[static_cast<size_t>(slabCase)];
      const float h = input.SlabThickness[static_cast<size_t>(slabCase)];
      TransverseDamageTable table(input, L, h);
      for (float rupture : ruptures) {
        for (int32_t q = 1; q <= c.lastIndex; ++q) {
          for (int32_t J = 1; J <= c.lastJ; ++J) {
            // One step at a time, and all of them in one call (wide enough for the vector
            // registers).
            std::vector<float> together(traffics.size());
            table.Damages(J, q, rupture, 2.5f, traffics.data(), traffics.size(), together.data());
            for (size_t s = 0; s < traffics.size(); ++s) {
              const float direct =
                  testing::ReferenceTransverseDamage(input, J, q, rupture, 2.5f, traffics[s], L, h);
              float alone = 0.0f;
              table.Damages(J, q, rupture, 2.5f, &traffics[s], 1, &alone);
              ASSERT_EQ(direct, alone) << "case " << slabCase << " J " << J << " q " << q
                                       << " rupture " << rupture << " traffic " << traffics[s];
              ASSERT_EQ(direct, together[s]) << "step " << s << " of " << traffics.size();
            }
          }
        }
      }
    }
  }
}

// Steps of one climate case with moduli of rupture of their own (the strength gain) are
// summed side by side; each sum must be the one of its step alone, also where neighbours
// share a modulus or the moduli go back.
TEST(TransverseDamageTable, StepsOfTheirOwnRuptureSumAsAlone) {
  const float ruptures[] = {627.9f, 640.5f, 640.5f, 700.0f, 612.0f};
  const float traffics[] = {876.0f, 1.0f, 0.0f, 12345.6f, 50.0f};
  constexpr size_t Steps = std::size(ruptures);
  for (const char* fixture : {"transverse_spectra_monthly", "transverse_esal_yearly"}) {
    SCOPED_TRACE(fixture);
    const models::EngineInput input = FixtureInput(fixture);
    for (int32_t slabCase = 1; slabCase <= input.SlabCaseCount; ++slabCase) {
      const float L = input.SlabLength[static_cast<size_t>(slabCase)];
      const float h = input.SlabThickness[static_cast<size_t>(slabCase)];
      TransverseDamageTable table(input, L, h);
      for (int32_t J = 1; J <= 2; ++J) {
        float damages[Steps];
        table.Damages(J, 1, ruptures, 2.5f, traffics, Steps, damages);
        for (size_t s = 0; s < Steps; ++s) {
          ASSERT_EQ(
              testing::ReferenceTransverseDamage(input, J, 1, ruptures[s], 2.5f, traffics[s], L, h),
              damages[s])
              << "case " << slabCase << " J " << J << " step " << s;
        }
      }
    }
  }
}

TEST(Transverse, MonthlyStepsStartInTheOpeningMonth) {
  // Six months of traffic, all of it in January. Opening in July the steps are months 7..12
  // and carry nothing; opening in August they reach January as the sixth step, at age
  // 6 / 12: ((1200 - 800) / .5 x .5 + 800) x 100 x .12 = 14400 a day, and
  // 14400 x 1.2 x 30 / 1E6 = .5184 million ESALs.
  models::EngineInput input = FixtureInput("transverse_spectra_monthly");
  input.DesignLife = 0.5f;
  input.SlabCaseCount = 1;
  input.StrengthGainFlag = 0;
  for (int m = 1; m <= 12; ++m) {
    input.MonthlyTruckPercent[static_cast<size_t>(m)] = m == 1 ? 100.0f : 0.0f;
  }
  input.OpeningMonth = 7.0f;
  std::vector<std::string> rows = YearRows(Transverse(input));
  ASSERT_EQ(1u, rows.size());
  EXPECT_EQ("       .00", EsalField(rows[0]));
  EXPECT_EQ("    .00E+00", TransverseDamageField(rows[0]));
  input.OpeningMonth = 8.9f;  // truncated to August
  rows = YearRows(Transverse(input));
  ASSERT_EQ(1u, rows.size());
  EXPECT_EQ("       .52", EsalField(rows[0]));
  EXPECT_NE("    .00E+00", TransverseDamageField(rows[0]));
}

TEST(Transverse, MonthlyLastYearHasItsMonthsOnly) {
  // A steady 10000 trucks a day spread evenly: every month carries 10000 x 8.3333 x .12 =
  // 10000 ESALs a day, .3 million a month; 20 years give 72, the half year 21 adds 1.8.
  models::EngineInput input = FixtureInput("transverse_spectra_monthly");
  input.EquivalencyFactor = 1.0f;
  input.AdttBegin = input.AdttEnd = 10000.0f;
  input.DesignLife = 20.5f;
  input.SlabCaseCount = 1;
  for (int m = 1; m <= 12; ++m) {
    input.MonthlyTruckPercent[static_cast<size_t>(m)] = 100.0f / 12.0f;
  }
  const std::vector<std::string> rows = YearRows(Transverse(input));
  ASSERT_EQ(21u, rows.size());
  EXPECT_EQ("      3.60", EsalField(rows[0]));
  EXPECT_EQ("     72.00", EsalField(rows[19]));
  EXPECT_EQ("     73.80", EsalField(rows[20]));
}

TEST(Transverse, LevelsWithoutLoadAddNothing) {
  const models::EngineInput input = FixtureInput("transverse_spectra_monthly");
  models::EngineInput withoutTridem = input;
  withoutTridem.LevelCount[3] = 0;
  for (float load : {0.0f, -5.0f}) {
    models::EngineInput unloaded = input;
    unloaded.LevelLoad[3][1] = load;
    unloaded.LevelTirePressure[3][1] = 0.0f;  // would give an infinite radius
    EXPECT_EQ(Transverse(withoutTridem), Transverse(unloaded)) << "load " << load;
  }
}

TEST(Longitudinal, LevelsWithoutLoadAddNothing) {
  const models::EngineInput input = FixtureInput("longitudinal_spectra_monthly");
  models::EngineInput withoutSingle = input;
  withoutSingle.LevelCount[0] = 0;
  models::EngineInput unloaded = input;
  unloaded.LevelLoad[0][1] = 0.0f;
  unloaded.LevelTirePressure[0][1] = 0.0f;
  EXPECT_EQ(Longitudinal(withoutSingle), Longitudinal(unloaded));
}

TEST(Transverse, NoApplicationsNoDamageWhateverTheStrength) {
  // PCA with a modulus of rupture of 20 psi: stress ratios near 13 give N = 10^-145, which
  // is 0 in single precision. Without traffic every group has n = 0 and adds nothing.
  models::EngineInput input = FixtureInput("transverse_esal_yearly");
  input.FatigueModel = 3;
  input.ModulusOfRupture = 20.0f;
  input.RuptureVariation = 0.0f;
  input.EsalFirstYear = input.EsalLastYear = 0.0f;
  std::vector<std::string> rows = YearRows(Transverse(input));
  ASSERT_EQ(21u, rows.size());
  for (const std::string& row : rows) {
    EXPECT_EQ("    .00E+00", TransverseDamageField(row));
    EXPECT_EQ("   .0", TransverseCracking(row));
  }
  // With traffic the damage is too large for its field, and every slab has cracked.
  input.EsalFirstYear = input.EsalLastYear = 1.0f;
  rows = YearRows(Transverse(input));
  ASSERT_EQ(21u, rows.size());
  EXPECT_EQ("***********", TransverseDamageField(rows[0]));
  EXPECT_EQ("100.0", TransverseCracking(rows[0]));
  EXPECT_EQ(std::string::npos, Transverse(input).find("nan"));
}

TEST(Longitudinal, YearOneWithoutTrafficScalesToNothing) {
  // No month carries trucks: year 1 sums only the starting values of its 24 calls
  // (24 x 1E-31) and its last month has no traffic, so the later years add nothing even
  // though their yearly traffic is not 0.
  models::EngineInput input = FixtureInput("longitudinal_spectra_monthly");
  for (int m = 1; m <= 12; ++m) {
    input.MonthlyTruckPercent[static_cast<size_t>(m)] = 0.0f;
  }
  const std::vector<std::string> rows = YearRows(Longitudinal(input));
  ASSERT_EQ(2u, rows.size());
  EXPECT_EQ("     .24E-29", LongitudinalDamageField(rows[0]));
  EXPECT_EQ("     .24E-29", LongitudinalDamageField(rows[1]));
  EXPECT_NE("       .00", EsalField(rows[1]));  // the year has traffic
}

TEST(Longitudinal, OneYearWhoseTrafficFallsToNothingRuns) {
  // ESALs falling from 1 million a year to 0 over one monthly year: month m carries
  // 2739.7 x (1 - m / 12) x 8.333 x .12 ESALs a day, so the year sums 2739.7 x 5.5 x .99996
  // x 30 / 1E6 = .452 million, and December none; the damage of year 1 is not scaled.
  models::EngineInput input = FixtureInput("longitudinal_esal_yearly");
  input.FoundationMode = 2;
  input.DesignLife = 1.0f;
  input.EsalFirstYear = 1.0f;
  input.EsalLastYear = 0.0f;
  const std::vector<std::string> rows = YearRows(Longitudinal(input));
  ASSERT_EQ(1u, rows.size());
  EXPECT_EQ("       .45", EsalField(rows[0]));
  EXPECT_NE("************", LongitudinalDamageField(rows[0]));
  EXPECT_GT(std::strtod(LongitudinalDamageField(rows[0]).c_str(), nullptr), 1e-20);
}

TEST(Longitudinal, LaterYearWithoutTrafficAddsNoDamage) {
  // ESALs falling from 1 million to 0 over 1.5 years: year 1 carries (2739.7 - 1826.5) =
  // 913.2 a day, the half year 2 would carry a negative traffic and carries none. PCA with
  // 20 psi makes the damage of year 1 infinite; year 2 adds nothing to it (not 0 x infinity),
  // so the cracking stays a number.
  models::EngineInput input = FixtureInput("longitudinal_esal_yearly");
  input.FatigueModel = 3;
  input.ModulusOfRupture = 20.0f;
  input.RuptureVariation = 0.0f;
  input.EsalFirstYear = 1.0f;
  input.EsalLastYear = 0.0f;
  input.DesignLife = 1.5f;
  const std::vector<std::string> rows = YearRows(Longitudinal(input));
  ASSERT_EQ(2u, rows.size());
  EXPECT_EQ("************", LongitudinalDamageField(rows[0]));
  EXPECT_EQ("100.0", LongitudinalCracking(rows[0]));
  EXPECT_EQ("************", LongitudinalDamageField(rows[1]));
  EXPECT_EQ("100.0", LongitudinalCracking(rows[1]));
}

TEST(Longitudinal, RepetitionsGiveEveryFullYearTheDamageOfYearOne) {
  models::EngineInput input = FixtureInput("longitudinal_repetitions_distribution");
  input.SlabCaseCount = 1;
  const std::vector<std::string> rows = YearRows(Longitudinal(input));
  ASSERT_EQ(4u, rows.size());
  const double first = std::strtod(rows[0].substr(9, 11).c_str(), nullptr);
  EXPECT_GT(first, 0.0);
  for (size_t y = 1; y < rows.size(); ++y) {
    // Two printed digits: within 5 percent.
    EXPECT_NEAR(static_cast<double>(y + 1) * first,
                std::strtod(rows[y].substr(9, 11).c_str(), nullptr),
                0.05 * static_cast<double>(y + 1) * first);
  }
}

TEST(Echo, ZoltShowsHeadingsAndRowsZoltoOnlyTheCaseEnds) {
  const models::EngineInput input = FixtureInput("transverse_spectra_monthly");  // three slab cases
  std::string results;
  std::ostringstream screen;
  ScreenEcho screenEcho(screen);
  RunTransverseAnalysis(input, &results, screenEcho);
  const std::string shown = screen.str();
  std::string heading;
  const float radius = 33.249f;  // (4.2E6 x 8^3 / (12 x .9775 x 150))^.25
  for (const std::string& line : CaseHeaderLines(ScreenMarker, input, radius, 15.0f, 1)) {
    heading += (line.empty() ? line : line.substr(1)) + "\n";
  }
  EXPECT_EQ(heading, shown.substr(0, heading.size()));
  EXPECT_NE(std::string::npos, shown.find("\n dowdia =  1.25   ; Dowel Diameter (in.)\n"));
  EXPECT_EQ(std::string::npos, shown.find('"'));
  EXPECT_EQ(std::string::npos, shown.find('\f'));
  EXPECT_EQ(std::string::npos, shown.find('\r'));
  // Every row shown is the row stored, without its first character.
  for (const std::string& row : YearRows(results)) {
    EXPECT_NE(std::string::npos, shown.find("\n" + row.substr(1) + "\n")) << row;
  }
  std::ostringstream quiet;
  CaseEndEcho caseEndEcho(quiet);
  std::string quietResults;
  RunTransverseAnalysis(input, &quietResults, caseEndEcho);
  EXPECT_EQ("\n\n\n", quiet.str());
  EXPECT_EQ(results, quietResults);
}

}  // namespace
}  // namespace engine
