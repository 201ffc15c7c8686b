// The stress chain against the worked start-up slab and its variants, the branch points of
// the factors, and the agreement of the engine's single-precision constants.
#include "models/stress_functions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace models {
namespace {

// The stress analysis start-up values: single axle with single tires, one layer,
// bituminous shoulder, dT 25.
StressInputs StartUp() {
  StressInputs in;
  in.AxleType = 0;
  in.AxleLoad = 18000.0f;
  in.TirePressure = 100.0f;
  in.TransverseSpacing = 88.0f;
  in.DualSpacing = 12.0f;
  in.LongitudinalSpacing = 48.0f;
  in.LayerSystem = 1;
  in.ShoulderType = 1;
  in.SlabModulus = 4000000.0f;
  in.BaseModulus = 1000000.0f;
  in.SlabThickness = 7.0f;
  in.BaseThickness = 8.0f;
  in.PoissonRatio = 0.15f;
  in.SubgradeModulus = 200.0f;
  in.SlabLength = 144.0f;
  in.ThermalCoefficient = 0.00000555f;
  in.TemperatureDifferential = 25.0f;
  in.AggInterlockStiffness = 0.5f;
  in.WidenedLaneWidth = 24.0f;
  return in;
}

constexpr float StressTolerance = 0.05f;    // the screen shows one decimal
constexpr float FactorTolerance = 0.0005f;  // the screen shows three decimals
constexpr float Blank = NAN;                // row not shown

// Expects `value` within `tolerance` of `expected`, or the row absent when expected is NaN.
void ExpectRow(const char* row, bool shown, float value, float expected, float tolerance) {
  SCOPED_TRACE(row);
  if (std::isnan(expected)) {
    EXPECT_FALSE(shown);
    return;
  }
  EXPECT_TRUE(shown);
  EXPECT_NEAR(value, expected, tolerance);
}

TEST(ComputeStressSummary, MatchesTheWorkedSlabs) {
  // Expected rows of "Summary of Results" for the start-up slab and its variants.
  struct Case {
    const char* name;
    void (*change)(StressInputs&);
    float infinite, slabSize, shoulder, twoLayer, top, combined, underWheel, combinedWheel, bottom;
  };
  const Case cases[] = {
      {"start-up values", [](StressInputs&) {}, 434.6f, 1.000f, Blank, Blank, 434.6f, 640.7f, Blank,
       Blank, Blank},
      {"transverse spacing 72", [](StressInputs& in) { in.TransverseSpacing = 72.0f; }, 444.9f,
       1.000f, Blank, Blank, 444.9f, 651.0f, Blank, Blank, Blank},
      {"bonded layers, tied shoulder",
       [](StressInputs& in) {
         in.LayerSystem = 3;
         in.ShoulderType = 2;
       },
       434.6f, 1.000f, 0.979f, 0.142f, 60.6f, 266.7f, Blank, Blank, 69.3f},
      {"unbonded layers", [](StressInputs& in) { in.LayerSystem = 2; }, 434.6f, 1.000f, Blank,
       0.760f, 330.3f, 536.3f, Blank, Blank, 96.3f},
      {"dual tandem, outer widened lane",
       [](StressInputs& in) {
         in.AxleType = 2;
         in.ShoulderType = 3;
       },
       188.8f, 1.000f, 0.580f, Blank, 188.8f, 394.9f, 109.5f, 315.5f, Blank},
      {"nighttime differential -20", [](StressInputs& in) { in.TemperatureDifferential = -20.0f; },
       434.6f, 1.000f, Blank, Blank, 434.6f, 308.8f, Blank, Blank, Blank},
      {"no differential", [](StressInputs& in) { in.TemperatureDifferential = 0.0f; }, 434.6f,
       1.000f, Blank, Blank, 434.6f, Blank, Blank, Blank, Blank},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StressInputs in = StartUp();
    c.change(in);
    const StressSummary s = ComputeStressSummary(in);
    EXPECT_NEAR(s.InfiniteSlabStress, c.infinite, StressTolerance);
    EXPECT_NEAR(s.SlabSizeFactor, c.slabSize, FactorTolerance);
    ExpectRow("shoulder factor", s.HasShoulderFactor, s.ShoulderFactor, c.shoulder,
              FactorTolerance);
    ExpectRow("two-layer factor", s.HasTwoLayers, s.TwoLayerFactor, c.twoLayer, FactorTolerance);
    EXPECT_NEAR(s.TopLayerStress, c.top, StressTolerance);
    ExpectRow("combined", s.HasCurling, s.CombinedStress, c.combined, StressTolerance);
    ExpectRow("under wheel", s.HasWidenedLane, s.UnderWheelStress, c.underWheel, StressTolerance);
    ExpectRow("combined under wheel", s.HasWidenedLane && s.HasCurling, s.CombinedUnderWheelStress,
              c.combinedWheel, StressTolerance);
    ExpectRow("bottom layer", s.HasBottomLayer, s.BottomLayerStress, c.bottom, StressTolerance);
  }
}

TEST(ComputeStressSummary, StartUpIntermediates) {
  const StressSummary s = ComputeStressSummary(StartUp());
  EXPECT_NEAR(s.Radius, 27.65f, 0.005f);
  EXPECT_NEAR(s.LoadRadius, 5.352f, 0.0005f);
  EXPECT_EQ(s.SpacingFactor, 0.0f);  // St / l = 3.18 lies past 3
  EXPECT_NEAR(s.CurlingStress, 206.1f, StressTolerance);

  StressInputs tandem = StartUp();
  tandem.AxleType = 2;
  EXPECT_NEAR(ComputeStressSummary(tandem).LoadRadius, 16.26f, 0.005f);
}

TEST(ComputeStressSummary, LargeNighttimeDifferentialGivesNoCurling) {
  // Past about -39 F the correction of the start-up slab turns negative; uncorrected, -70 F
  // gave about +1746 psi, a nighttime differential raising the stress.
  for (const float dT : {-40.0f, -50.0f, -70.0f, -100.0f}) {
    SCOPED_TRACE(dT);
    StressInputs in = StartUp();
    in.TemperatureDifferential = dT;
    const StressSummary s = ComputeStressSummary(in);
    EXPECT_TRUE(s.HasCurling);
    EXPECT_EQ(s.CurlingStress, 0.0f);
    EXPECT_FALSE(std::signbit(s.CurlingStress));  // no "-0.0" on the screen
    EXPECT_EQ(s.CombinedStress, s.TopLayerStress);
  }
  // Smaller differentials keep the sign of dT.
  StressInputs in = StartUp();
  in.TemperatureDifferential = -30.0f;
  EXPECT_LT(ComputeStressSummary(in).CurlingStress, 0.0f);
}

TEST(ComputeStressSummary, ZeroBaseThicknessLeavesBottomLayerBlank) {
  for (const int32_t layers : {2, 3}) {
    SCOPED_TRACE(layers);
    StressInputs in = StartUp();
    in.LayerSystem = layers;
    in.BaseThickness = 0.0f;
    const StressSummary s = ComputeStressSummary(in);
    EXPECT_TRUE(s.HasTwoLayers);
    EXPECT_FALSE(s.HasBottomLayer);
    // With no base the equivalent slab is the slab itself.
    EXPECT_NEAR(s.TwoLayerFactor, 1.0f, FactorTolerance);
    EXPECT_NEAR(s.TopLayerStress, 434.6f, StressTolerance);
  }
}

TEST(ComputeStressSummary, ExtremeDualAxleIsEvaluatedAsWritten) {
  // Within the entry bounds the dual-tire regression can turn negative; the chain runs on
  // and shows the negative stresses rather than failing.
  StressInputs in = StartUp();
  in.AxleType = 1;
  in.AxleLoad = 100000.0f;
  in.TirePressure = 60.0f;
  in.DualSpacing = 36.0f;
  in.SlabModulus = 500000.0f;
  in.SlabThickness = 4.0f;
  in.PoissonRatio = 0.1f;
  in.SubgradeModulus = 700.0f;
  const StressSummary s = ComputeStressSummary(in);
  EXPECT_NEAR(s.LoadRadius, -9.97f, 0.01f);
  EXPECT_TRUE(std::isfinite(s.TopLayerStress));
  EXPECT_LT(s.TopLayerStress, 0.0f);
}

TEST(WheelSpacingFactor, BranchesAndCap) {
  const float l = 27.65f;
  const float a = 5.352f;
  // Wheel groups at one point double the stress; the straight line meets the polynomial.
  EXPECT_FLOAT_EQ(WheelSpacingFactor(0.0f, a, l, AnalysisConstants), 1.0f);
  const float below = WheelSpacingFactor(0.12499f * l, a, l, AnalysisConstants);
  const float at = WheelSpacingFactor(0.125f * l, a, l, AnalysisConstants);
  EXPECT_NEAR(below, at, 1e-4f);
  EXPECT_GT(WheelSpacingFactor(3.0f * l, a, l, AnalysisConstants), 0.0f);
  EXPECT_EQ(WheelSpacingFactor(3.01f * l, a, l, AnalysisConstants), 0.0f);
  // a / l above 0.3 counts as 0.3.
  EXPECT_EQ(WheelSpacingFactor(40.0f, 0.45f * l, l, AnalysisConstants),
            WheelSpacingFactor(40.0f, 0.3f * l, l, AnalysisConstants));
}

TEST(SlabSizeFactor, IsOneForLongSlabsAndNeverAbove) {
  const float l = 27.65f;
  EXPECT_EQ(SlabSizeFactor(5.01f * l, 5.352f, l), 1.0f);
  for (float m = 0.5f; m <= 5.0f; m += 0.25f) {
    SCOPED_TRACE(m);
    const float fs = SlabSizeFactor(m * l, 5.352f, l);
    EXPECT_LE(fs, 1.0f);
    EXPECT_GT(fs, 0.0f);
  }
  EXPECT_EQ(SlabSizeFactor(3.0f * l, 0.6f * l, l), SlabSizeFactor(3.0f * l, 0.3f * l, l));
}

TEST(TiedShoulderFactor, AggregateInterlockBranches) {
  const float l = 27.6539f;
  const float a = 5.3524f;
  // Hand calculations with r = a / l = 0.19355.
  EXPECT_NEAR(TiedShoulderFactor(5.0f, a, l), 0.7909f, 1e-4f);  // linear branch at 5
  EXPECT_NEAR(TiedShoulderFactor(6.0f, a, l), 0.7750f, 1e-4f);  // logarithmic above 5
  EXPECT_EQ(TiedShoulderFactor(0.0f, a, l), 1.0f);
  EXPECT_EQ(TiedShoulderFactor(2.0f, 0.5f * l, l), TiedShoulderFactor(2.0f, 0.3f * l, l));
}

TEST(WidenedLaneFactor, DistanceBeyondOneAndAHalfRadiiCountsAsThat) {
  const float l = 27.65f;
  const float a = 5.352f;
  EXPECT_EQ(WidenedLaneFactor(1.5f * l, a, l), WidenedLaneFactor(3.0f * l, a, l));
  EXPECT_FLOAT_EQ(WidenedLaneFactor(0.0f, a, l), 1.0f);
  EXPECT_NEAR(WidenedLaneFactor(0.12499f * l, a, l), WidenedLaneFactor(0.125f * l, a, l), 1e-4f);
  EXPECT_LE(WidenedLaneFactor(0.2f * l, 0.01f, l), 1.0f);
}

TEST(EdgeStress, LoadRatioIsNotCapped) {
  // The edge formula takes a / l as it is; only the factors cap it.
  const float l = 27.65f;
  EXPECT_NE(EdgeStress(18000.0f, 7.0f, 4e6f, 0.15f, 200.0f, 0.4f * l, l),
            EdgeStress(18000.0f, 7.0f, 4e6f, 0.15f, 200.0f, 0.3f * l, l));
}

TEST(StressConstants, EngineAgreesWithTheAnalysisWithinRounding) {
  const float l = 27.6539f;
  for (const float dT : {-35.0f, -20.0f, 10.0f, 25.0f, 40.0f}) {
    SCOPED_TRACE(dT);
    const float analysis =
        CurlingStress(4e6f, 0.00000555f, dT, 200.0f, 144.0f, l, AnalysisConstants);
    const float engine = CurlingStress(4e6f, 0.00000555f, dT, 200.0f, 144.0f, l, EngineConstants);
    EXPECT_NEAR(engine, analysis, 1e-4f * std::fabs(analysis) + 1e-3f);
  }
  EXPECT_EQ(CurlingStress(4e6f, 0.00000555f, -70.0f, 200.0f, 144.0f, l, EngineConstants), 0.0f);
  for (const float St : {10.0f, 40.0f, 72.0f}) {
    EXPECT_NEAR(WheelSpacingFactor(St, 5.352f, l, EngineConstants),
                WheelSpacingFactor(St, 5.352f, l, AnalysisConstants), 1e-5f);
  }
  const float tridemAnalysis =
      EquivalentLoadRadius(3, 54000.0f, 100.0f, 12.0f, 48.0f, l, AnalysisConstants);
  const float tridemEngine =
      EquivalentLoadRadius(3, 54000.0f, 100.0f, 12.0f, 48.0f, l, EngineConstants);
  EXPECT_GT(tridemAnalysis, 0.0f);
  EXPECT_NEAR(tridemEngine, tridemAnalysis, 1e-5f * tridemAnalysis);
  EXPECT_EQ(EquivalentLoadRadius(4, 18000.0f, 100.0f, 12.0f, 48.0f, l, EngineConstants), 0.0f);
}

}  // namespace
}  // namespace models
