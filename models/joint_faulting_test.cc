// Checks the faulting model against the worked start-up example (hand calculation, four
// significant digits) and its behaviour at the edges of its inputs.
#include "models/joint_faulting.h"

#include <gtest/gtest.h>

#include <cmath>

namespace models {
namespace {

// The start-up pavement of the joint analysis: undoweled, granular base, soil class 1,
// no subdrains, bituminous shoulder, 0.8 and 1.2 million ESALs.
FaultingInputs StartUpInputs() {
  FaultingInputs in;
  in.Values = StartUpInput();
  in.EsalFirstYear = 0.8f;
  in.EsalLastYear = 1.2f;
  return in;
}

TEST(FaultingAnalysis, StartUpUndoweledMatchesWorkedExample) {
  const FaultingResult r = FaultingAnalysis(StartUpInputs());
  ASSERT_TRUE(r.Error.empty());
  EXPECT_FALSE(r.Doweled);
  EXPECT_NEAR(27.654f, r.Geometry.StiffnessRadius, 0.001f);
  EXPECT_NEAR(0.03326f, r.Geometry.JointOpening, 0.00001f);
  EXPECT_NEAR(0.04979f, r.Geometry.CornerDeflection, 0.00001f);
  EXPECT_NEAR(0.04305f, r.Coefficients[0], 0.00001f);
  EXPECT_NEAR(0.09661f, r.Coefficients[1], 0.00001f);
  EXPECT_NEAR(0.04174f, r.Coefficients[2], 0.00001f);
  ASSERT_EQ(20u, r.Years.size());
  EXPECT_NEAR(0.82f, r.Years[0].CumulativeEsal, 1e-6f);
  EXPECT_NEAR(0.046f, r.Years[0].Faulting[0], 0.0005f);  // the pumping term governs
  EXPECT_NEAR(20.2f, r.Years[19].CumulativeEsal, 1e-4f);
  EXPECT_NEAR(0.188f, r.Years[19].Faulting[0], 0.0005f);  // the 1-in dowel term governs
  for (const FaultingYear& y : r.Years) {
    EXPECT_EQ(y.Year == 20, y.CautionBefore) << "year " << y.Year;
  }
  EXPECT_EQ(0, r.NegativeTrafficYear);
}

TEST(FaultingAnalysis, StartUpDoweledMatchesWorkedExample) {
  FaultingInputs in = StartUpInputs();
  in.Values.Doweled = 1;
  const FaultingResult r = FaultingAnalysis(in);
  ASSERT_TRUE(r.Error.empty());
  EXPECT_TRUE(r.Doweled);
  const float c[] = {0.03972f, 0.02022f, 0.01248f, 0.00887f};
  const float year20[] = {0.179f, 0.091f, 0.056f, 0.040f};
  ASSERT_EQ(20u, r.Years.size());
  for (int d = 0; d < 4; ++d) {
    SCOPED_TRACE(d);
    EXPECT_NEAR(c[d], r.Coefficients[static_cast<size_t>(d)], 0.00001f);
    EXPECT_NEAR(year20[d], r.Years[19].Faulting[static_cast<size_t>(d)], 0.0005f);
  }
}

TEST(FaultingAnalysis, EdgesOfTheInputs) {
  // An unknown base code has no restraint, so the joint does not open.
  FaultingInputs unknownBase = StartUpInputs();
  unknownBase.Values.BaseType = 7;
  EXPECT_EQ(0.0f, FaultingAnalysis(unknownBase).Geometry.JointOpening);

  // A design life of 10 stops the growth halfway: year 10 adds 0.8 + 0.4 * 10 / 20.
  FaultingInputs ten = StartUpInputs();
  ten.Values.DesignLife = 10.0f;
  const FaultingResult r10 = FaultingAnalysis(ten);
  ASSERT_EQ(10u, r10.Years.size());
  EXPECT_NEAR(1.0f, r10.Years[9].CumulativeEsal - r10.Years[8].CumulativeEsal, 1e-5f);

  // A design life of 40 keeps the divisor 20: year 40 adds 0.8 + 0.4 * 2 = 1.6.
  FaultingInputs forty = StartUpInputs();
  forty.Values.DesignLife = 40.0f;
  const FaultingResult r40 = FaultingAnalysis(forty);
  ASSERT_EQ(40u, r40.Years.size());
  EXPECT_NEAR(1.6f, r40.Years[39].CumulativeEsal - r40.Years[38].CumulativeEsal, 1e-4f);
  int cautions = 0;
  for (const FaultingYear& y : r40.Years) {
    cautions += y.CautionBefore ? 1 : 0;
  }
  EXPECT_EQ(1, cautions);
}

TEST(FaultingAnalysis, StopsBeforeTheFirstNegativeTraffic) {
  // N(40) = 41 En - E1 < 0 when En < E1 / 41; every earlier year stays at or above 0.
  FaultingInputs in = StartUpInputs();
  in.Values.DesignLife = 40.0f;
  in.EsalFirstYear = 4.1f;
  in.EsalLastYear = 0.05f;
  const FaultingResult r = FaultingAnalysis(in);
  EXPECT_TRUE(r.Error.empty());
  EXPECT_EQ(40, r.NegativeTrafficYear);
  ASSERT_EQ(39u, r.Years.size());
  for (const FaultingYear& y : r.Years) {
    EXPECT_TRUE(std::isfinite(y.Faulting[0])) << "year " << y.Year;
  }
}

TEST(FaultingAnalysis, TrafficThatRoundsToZeroIsNotNegative) {
  // First year 1, last year 0: N(i) = i - i (i + 1) / 40, exactly 0 in year 39 (single
  // precision gives about -1E-06) and -1 in year 40.
  struct Case {
    const char* name;
    int32_t doweled;
  };
  for (const Case& c : {Case{"undoweled", 0}, Case{"doweled", 1}}) {
    SCOPED_TRACE(c.name);
    FaultingInputs in = StartUpInputs();
    in.Values.DesignLife = 40.0f;
    in.Values.Doweled = c.doweled;
    in.EsalFirstYear = 1.0f;
    in.EsalLastYear = 0.0f;
    const FaultingResult r = FaultingAnalysis(in);
    EXPECT_EQ(40, r.NegativeTrafficYear);
    ASSERT_EQ(39u, r.Years.size());
    const FaultingYear& year39 = r.Years.back();
    EXPECT_EQ(39, year39.Year);
    EXPECT_EQ(0.0f, year39.CumulativeEsal);
    for (float f : year39.Faulting) {
      EXPECT_EQ(0.0f, f);
    }
  }
}

TEST(FaultingAnalysis, UsesAsManyDowelsAsTheSlabNeeds) {
  // A soft foundation from a file (k 5) gives l of about 69.5 in: 6 dowels. With k 0.2, l is
  // about 155.5 in and needs 14 dowels, past any 10-dowel table. The most loaded dowel carries
  // 4050 / W with W = n - 12 n (n - 1) / (2 l), so the coefficient falls as dowels are added.
  for (const float k : {5.0f, 0.2f}) {
    SCOPED_TRACE(k);
    FaultingInputs in = StartUpInputs();
    in.Values.Doweled = 1;
    in.Values.SubgradeModulus = k;
    const FaultingResult r = FaultingAnalysis(in);
    ASSERT_TRUE(r.Error.empty());
    const double l = r.Geometry.StiffnessRadius;
    const double z = r.Geometry.JointOpening;
    const double n = std::floor(l / 12.0) + 1.0;
    const double w = n - 12.0 * n * (n - 1.0) / (2.0 * l);
    // The 1-in dowel: I = pi / 64, beta = (K / (4 Es I))^0.25.
    const double inertia = 3.14159 / 64.0;
    const double beta = std::pow(1500000.0 / (4.0 * 29000000.0 * inertia), 0.25);
    const double stress = 1500000.0 * (4050.0 / w) * (2.0 + beta * z) /
                          (4.0 * beta * beta * beta * 29000000.0 * inertia);
    const double expected = 0.003 * std::pow(stress / 1000.0, 2.0) + 56.0 * std::pow(k, -1.809);
    EXPECT_NEAR(expected, r.Coefficients[0], expected * 1e-4);
  }
}

TEST(FaultingAnalysis, ReportsInputsWithoutADefinedModel) {
  FaultingInputs in = StartUpInputs();
  in.Values.SubgradeModulus = 0.0f;
  const FaultingResult r = FaultingAnalysis(in);
  EXPECT_FALSE(r.Error.empty());
  EXPECT_TRUE(r.Years.empty());
}

}  // namespace
}  // namespace models
