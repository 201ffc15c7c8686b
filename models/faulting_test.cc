#include "models/faulting.h"

#include <gtest/gtest.h>

#include "models/stress_functions.h"

namespace models {
namespace {

TEST(Faulting, StartUpJointQuantities) {
  // 7-in slab, E 4000000, mu .15, k 200: l = 27.654 in; 12-ft slab on a granular base.
  const float l = RelativeStiffnessRadius(4000000.0f, 7.0f, 0.15f, 200.0f);
  EXPECT_NEAR(l, 27.654f, 0.001f);
  EXPECT_NEAR(JointOpening(0.8f, 144.0f, 5.55e-6f, 50.0f), 0.03326f, 0.00001f);
  EXPECT_NEAR(CornerDeflection(l, 200.0f), 0.04979f, 0.00001f);
  EXPECT_LT(CornerDeflection(6.0f, 200.0f), 0.0f);
}

TEST(Faulting, DowelCountIsNotLimited) {
  // The wheel's shear spreads over trunc(l / 12 + 1) dowels with weights (l - 12 (i - 1)) / l,
  // so the first dowel carries 4050 / 4.68 lbs at l = 100 (9 dowels) and 4050 / 5.923 at
  // l = 130 (11 dowels; 10 would give 4050 / 5.846). The bearing stress follows the shear.
  const float at100 = MaxDowelBearingStress(1.25f, 29e6f, 1.5e6f, 0.03f, 100.0f);
  const float at130 = MaxDowelBearingStress(1.25f, 29e6f, 1.5e6f, 0.03f, 130.0f);
  EXPECT_GT(at130, 0.0f);
  EXPECT_NEAR(at130 / at100, 0.79013f, 0.0001f);
}

// The two analyses read the known codes alike and differ on the codes outside them.
TEST(Faulting, BaseCodesUnderEachCallersRules) {
  struct Case {
    int32_t code;
    float engineOpen, engineRestraint, jointOpen, jointRestraint, erosion;
  };
  const Case cases[] = {
      {1, 0, 0.8f, 0, 0.8f, 0.09661f},    {2, 0, 0.65f, 0, 0.65f, 0.048643f},
      {3, 0, 0.65f, 0, 0.65f, 0.052739f}, {4, 0, 0.65f, 0, 0.65f, 0.052739f},
      {5, 0, 0.65f, 0, 0.65f, 0.039019f}, {6, 1, 0.65f, 1, 0.65f, 0.041746f},
      {0, 1, 0.65f, 0, 0.0f, 0.04546f},   {7, 1, 0.65f, 0, 0.0f, 0.04546f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const BaseIndicators engine = BaseIndicatorsOf(c.code, EngineBaseRules);
    const BaseIndicators joint = BaseIndicatorsOf(c.code, JointAnalysisBaseRules);
    EXPECT_EQ(c.engineOpen, engine.OpenGraded);
    EXPECT_EQ(c.engineRestraint, engine.Restraint);
    EXPECT_EQ(c.jointOpen, joint.OpenGraded);
    EXPECT_EQ(c.jointRestraint, joint.Restraint);
    // The joint analysis's erosion factor: the engine's differs only where a code counts
    // as open graded under its rules alone.
    EXPECT_NEAR(c.erosion, BaseErosionFactor(joint), 0.000001f);
  }
}

}  // namespace
}  // namespace models
