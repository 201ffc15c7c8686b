// The engine's stresses: the single-precision chain against the stress analysis, the
// edge-distance factor, the per-tire stress and the branch rules of the position factors.
#include "models/stress_model.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/model_test_inputs.h"
#include "models/stress_functions.h"

namespace engine {
namespace {

// Half of the last digit of the expected stresses, which are given in psi to one decimal.
constexpr float StressTolerance = 0.05f;

// Copies the engine's input into the form the stress analysis takes, so that both sides work on
// the same slab. Axle types count from 0 and slab cases from 1. P is in pounds, unlike the level
// loads of the engine input, which are in kips.
models::StressInputs AnalysisInputs(const models::EngineInput& in, int32_t g, float P, float dT) {
  models::StressInputs s;
  s.AxleType = g;
  s.AxleLoad = P;
  // Must equal the pressure passed to EquivalentLoadRadius in the agreement test, or the two load
  // radii would differ.
  s.TirePressure = 100.0f;
  s.TransverseSpacing = in.TransverseSpacing[g];
  s.DualSpacing = in.DualSpacing[g];
  s.LongitudinalSpacing = in.LongitudinalSpacing[g];
  s.LayerSystem = in.LayerSystem;
  s.ShoulderType = in.ShoulderType;
  s.SlabModulus = in.SlabModulus;
  s.BaseModulus = in.BaseModulus;
  s.SlabThickness = in.SlabThickness[1];
  s.BaseThickness = in.BaseThickness;
  s.PoissonRatio = in.PoissonRatio;
  s.SubgradeModulus = in.SubgradeModulus;
  s.SlabLength = in.SlabLength[1];
  s.ThermalCoefficient = in.ThermalCoefficient;
  s.TemperatureDifferential = dT;
  s.AggInterlockStiffness = in.AggInterlockStiffness;
  s.WidenedLaneWidth = in.WidenedLaneWidth;
  return s;
}

// The chain runs in order: the stiffness radius from thickness and k, the load radius from that,
// then the edge stress from the load radius. The analysis is given no temperature differential,
// because the chain takes none.
TEST(SlabEdgeStress, SinglePrecisionChainAgreesWithTheStressAnalysis) {
  struct Case {
    const char* name;
    int32_t g, layers, shoulder;
    float load, expected;  // expected top-layer stress from the worked slabs
  };
  // NAN marks a row without a worked figure; it is checked only for agreement between the two
  // computations.
  const Case cases[] = {
      {"start-up single axle", 0, 1, 1, 18000.0f, 434.6f},
      {"bonded, tied shoulder", 0, 3, 2, 18000.0f, 60.6f},
      {"unbonded", 0, 2, 1, 18000.0f, 330.3f},
      {"dual tandem", 2, 1, 1, 18000.0f, 188.8f},
      {"dual tires", 1, 1, 1, 18000.0f, NAN},
      {"tridem", 3, 1, 2, 54000.0f, NAN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    models::EngineInput in = StartUpModelInput();
    in.LayerSystem = c.layers;
    in.ShoulderType = c.shoulder;
    const float h = in.SlabThickness[1];
    const float k = in.SubgradeModulus;
    const float l = StiffnessRadius(in, h, k);
    // One value serves every row, because neither the layer system nor the shoulder may change the
    // stiffness radius.
    EXPECT_NEAR(l, 27.65f, 0.005f);
    const float a = EquivalentLoadRadius(in, c.load, 100.0f, c.g, l);
    const float engine = SlabEdgeStress(in, c.load, k, a, in.SlabLength[1], h, c.g);
    const models::StressSummary analysis =
        models::ComputeStressSummary(AnalysisInputs(in, c.g, c.load, 0.0f));
    // The tolerance is relative, to leave room for accumulated single-precision rounding: at 434.6
    // psi it allows about 0.004 psi.
    EXPECT_NEAR(a, analysis.LoadRadius, 1e-5f * analysis.LoadRadius);
    EXPECT_NEAR(engine, analysis.TopLayerStress, 1e-5f * std::fabs(analysis.TopLayerStress));
    if (!std::isnan(c.expected)) {
      EXPECT_NEAR(engine, c.expected, StressTolerance);
    }
  }
}

TEST(SlabEdgeStress, WidenedLaneActsOnlyThroughTheWheelPosition) {
  models::EngineInput bituminous = StartUpModelInput();
  models::EngineInput widened = bituminous;
  widened.ShoulderType = 3;
  const float l = StiffnessRadius(bituminous, 7.0f, 200.0f);
  const float a = EquivalentLoadRadius(bituminous, 18000.0f, 100.0f, 1, l);
  // Compared exactly, since the shoulder type 3 must not touch this stress at all. TireEdgeStress
  // is where the lane width takes effect.
  EXPECT_EQ(SlabEdgeStress(widened, 18000.0f, 200.0f, a, 144.0f, 7.0f, 1),
            SlabEdgeStress(bituminous, 18000.0f, 200.0f, a, 144.0f, 7.0f, 1));
}

// The sign of the stress follows that of the differential. Strong negative differentials must give
// exactly zero: -20 still gives -125.8 psi, but -50 and -70 give none.
TEST(CurlingStress, EngineCurlingOfTheStartUpSlab) {
  const models::EngineInput in = StartUpModelInput();
  const float l = StiffnessRadius(in, 7.0f, 200.0f);
  EXPECT_NEAR(CurlingStress(in, 200.0f, 25.0f, l, 144.0f), 206.1f, StressTolerance);
  EXPECT_NEAR(CurlingStress(in, 200.0f, -20.0f, l, 144.0f), -125.8f, StressTolerance);
  EXPECT_EQ(CurlingStress(in, 200.0f, -50.0f, l, 144.0f), 0.0f);
  EXPECT_EQ(CurlingStress(in, 200.0f, -70.0f, l, 144.0f), 0.0f);
}

TEST(EdgeDistanceFactor, BranchesAndCaps) {
  const float l = 30.0f;
  const float a = 6.0f;
  EXPECT_FLOAT_EQ(EdgeDistanceFactor(0.0f, a, l), 1.0f);
  // The two points lie just below and at 0.125 l, here 3.75, where the formula changes; the
  // branches must meet there within 1e-4.
  EXPECT_NEAR(EdgeDistanceFactor(0.12499f * l, a, l), EdgeDistanceFactor(0.125f * l, a, l), 1e-4f);
  // The factor is still positive at exactly 3 l, here 90, and drops to zero just past it.
  EXPECT_GT(EdgeDistanceFactor(3.0f * l, a, l), 0.0f);
  EXPECT_EQ(EdgeDistanceFactor(3.01f * l, a, l), 0.0f);
  // A radius of almost nothing tries the upper cap over the whole range of distances: the factor
  // may not exceed its value of 1 at the edge.
  for (float t = 0.0f; t <= 3.0f; t += 0.01f) {
    EXPECT_LE(EdgeDistanceFactor(t * l, 0.001f, l), 1.0f) << t;
  }
  // Radii of 0.5 l and 0.3 l give the same factor, so the cap on a / l has taken hold by 0.3.
  EXPECT_EQ(EdgeDistanceFactor(10.0f, 0.5f * l, l), EdgeDistanceFactor(10.0f, 0.3f * l, l));
}

TEST(TireEdgeStress, CarriesTheWholeTireLoad) {
  // One 9000-pound tire at the edge stresses the slab as one side of an 18-kip single axle
  // does: the start-up edge stress of 434.6 psi.
  models::EngineInput in = StartUpModelInput();
  // The radius is that of a circle carrying 9000 pounds at 100 psi: the square root of 9000 / (100
  // pi) is 5.3524 inches.
  EXPECT_NEAR(TireEdgeStress(in, 9000.0f, 200.0f, 5.3524f, 7.0f), 434.6f, StressTolerance);

  in.ShoulderType = 3;
  const float bare = TireEdgeStress(StartUpModelInput(), 9000.0f, 200.0f, 5.3524f, 7.0f);
  const float lane24 = TireEdgeStress(in, 9000.0f, 200.0f, 5.3524f, 7.0f);
  EXPECT_LT(lane24, bare);
  // Widths past 1.5 l (41.5 in.) all count as 1.5 l.
  in.WidenedLaneWidth = 60.0f;
  const float lane60 = TireEdgeStress(in, 9000.0f, 200.0f, 5.3524f, 7.0f);
  in.WidenedLaneWidth = 100.0f;
  EXPECT_EQ(TireEdgeStress(in, 9000.0f, 200.0f, 5.3524f, 7.0f), lane60);
  // Strictly lower, so the start-up width must lie below the cap; otherwise both widths would
  // count alike and the stresses would be equal.
  EXPECT_LT(lane60, lane24);
}

// The arguments run S, x, y, a, l and axle type. For type 2 the first factor is exactly 1 while y
// is zero or negative and departs from 1 once y is positive.
TEST(PositionFactors, TandemAtOrBeyondTheReferenceAndRatioCap) {
  const float l = 27.65f;
  EXPECT_EQ(PositionFactorA(0.5f, 20.0f, 0.0f, 4.0f, l, 2), 1.0f);
  EXPECT_EQ(PositionFactorA(0.5f, 20.0f, -3.0f, 4.0f, l, 2), 1.0f);
  EXPECT_NE(PositionFactorA(0.5f, 20.0f, 3.0f, 4.0f, l, 2), 1.0f);
  // Radii of 0.7 l and 0.5 l must count alike, while 0.4 l must still differ in the second factor.
  // That places its cap above 0.4 and no higher than 0.5, unlike the lower cap of
  // EdgeDistanceFactor.
  for (const int32_t g : {0, 1, 2}) {
    SCOPED_TRACE(g);
    EXPECT_EQ(PositionFactorA(2.0f, 20.0f, 5.0f, 0.7f * l, l, g),
              PositionFactorA(2.0f, 20.0f, 5.0f, 0.5f * l, l, g));
    EXPECT_EQ(PositionFactorB(2.0f, 20.0f, 5.0f, 0.7f * l, l, g),
              PositionFactorB(2.0f, 20.0f, 5.0f, 0.5f * l, l, g));
    EXPECT_NE(PositionFactorB(2.0f, 20.0f, 5.0f, 0.4f * l, l, g),
              PositionFactorB(2.0f, 20.0f, 5.0f, 0.5f * l, l, g));
  }
}

TEST(JointCurlStress, NoDifferentialNoStress) {
  const models::EngineInput in = StartUpModelInput();
  const float a = 4.0f;
  const float l = 27.65f;
  // The stress is put together from three parts: the scale holds the differential and slab length,
  // the position holds x and y, and the ratios hold the tire radius. Only the differential, y and
  // axle type vary here.
  const auto curl = [&](float dT, float y, int32_t g) {
    return JointCurlStress(JointCurlScaleOf(in, dT, l, 144.0f), 0.5f,
                           TirePositionOf(20.0f, y, l, g), TireRatiosOf(a, l), g);
  };
  for (const int32_t g : {0, 1, 2}) {
    for (const float y : {-4.0f, 4.0f}) {
      EXPECT_EQ(curl(0.0f, y, g), 0.0f);
    }
  }
  // Shows that the zeros above come from the differential and not from a position that gives no
  // stress anyway.
  EXPECT_NE(curl(15.0f, 4.0f, 1), 0.0f);
}

// The lane functions must give each lane's bits as the functions of one position do: the
// positions run across the edge (x <= 0), the joint reference (y <= 0 and y > 0) and far in,
// with a tire radius under and over the capped ratio.
TEST(LaneFunctions, EachLaneAsOnePosition) {
  const models::EngineInput in = StartUpModelInput();
  const float l = 27.65f;
  const float S = 0.5f;
  const JointCurlScale scale = JointCurlScaleOf(in, 12.5f, l, 180.0f);
  // Eight values for each lane array. With a larger PositionLanes the added lanes would be zero
  // and unwanted, so these lists must grow with it.
  const float x[PositionLanes] = {-3.0f, 0.0f, 0.5f, 7.25f, 18.0f, 30.1f, 55.0f, 90.0f};
  const float y[PositionLanes] = {-40.0f, -6.5f, -0.25f, 0.0f, 0.125f, 3.0f, 14.5f, 61.0f};
  const bool wanted[PositionLanes] = {true, true, true, true, true, true, true, true};
  // 4 / 27.65 is about 0.14, under the cap on a / l, and 0.7 is over it.
  for (const float a : {4.0f, 0.7f * l}) {
    const TireRatios ratios = TireRatiosOf(a, l);
    for (const int32_t g : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << "a " << a << " g " << g);
      TirePositions at;
      // Must be filled first, as the three lane functions below read the positions from it.
      TirePositionsOf(x, y, l, g, true, at);
      float factorsA[PositionLanes];
      float factorsB[PositionLanes];
      float curls[PositionLanes];
      PositionFactorsA(S, at, ratios, g, wanted, factorsA);
      PositionFactorsB(S, at, ratios, g, factorsB);
      JointCurlStresses(scale, S, at, ratios, g, curls);
      for (size_t b = 0; b < PositionLanes; ++b) {
        SCOPED_TRACE(b);
        const TirePosition one = TirePositionOf(x[b], y[b], l, g);
        // Bits are compared because plain float equality would take 0 and -0 as the same and would
        // fail on two identical NaN values.
        EXPECT_EQ(std::bit_cast<uint32_t>(at.U1[b]), std::bit_cast<uint32_t>(one.U1));
        EXPECT_EQ(std::bit_cast<uint32_t>(at.U2[b]), std::bit_cast<uint32_t>(one.U2));
        EXPECT_EQ(std::bit_cast<uint32_t>(at.ExpU2[b]), std::bit_cast<uint32_t>(one.ExpU2));
        EXPECT_EQ(std::bit_cast<uint32_t>(factorsA[b]),
                  std::bit_cast<uint32_t>(PositionFactorA(S, one, ratios, g)));
        EXPECT_EQ(std::bit_cast<uint32_t>(factorsB[b]),
                  std::bit_cast<uint32_t>(PositionFactorB(S, one, ratios, g)));
        EXPECT_EQ(std::bit_cast<uint32_t>(curls[b]),
                  std::bit_cast<uint32_t>(JointCurlStress(scale, S, one, ratios, g)));
      }
    }
  }
}

// The peak is 1 / sqrt(2 pi), and one deviation out it is multiplied by exp(-0.5), about 0.6065.
// The two sides must match exactly, since wheel-path shifts run in both directions.
TEST(NormalDensity, StandardValues) {
  EXPECT_NEAR(NormalDensity(0.0f), 0.398942f, 1e-6f);
  EXPECT_NEAR(NormalDensity(1.0f), 0.241970f, 1e-6f);
  EXPECT_EQ(NormalDensity(-1.5f), NormalDensity(1.5f));
}

}  // namespace
}  // namespace engine
