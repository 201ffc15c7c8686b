// Spalling, faulting and PSR against the start-up pavement, whose faulting coefficients
// were worked out by hand for the joint analysis (same regressions).
#include "models/faulting_model.h"

#include <gtest/gtest.h>

#include "engine/model_test_inputs.h"
#include "models/stress_model.h"

namespace engine {
namespace {

// Comes to 440 joints a mile, the count behind the expected joints and PSR values below.
constexpr float JointsPerMile = 5280.0f / 12.0f;  // 12-foot slabs

// Each row changes one field of a fresh start-up input, so its distance from 0.1373 is a single
// regression term, as in 0.1373 + 0.3415 = 0.4788 for D cracking.
TEST(Spalling, RateFromTheJointFlags) {
  struct Case {
    const char* name;
    void (*change)(models::EngineInput&);
    float rate;
  };
  const Case cases[] = {
      {"no flags", [](models::EngineInput&) {}, 0.1373f},
      {"D cracking", [](models::EngineInput& in) { in.DCracking = 1; }, 0.4788f},
      {"doweled", [](models::EngineInput& in) { in.Doweled = 1; }, -0.0517f},
      {"liquid sealant", [](models::EngineInput& in) { in.LiquidSealant = 1; }, 0.1173f},
      {"preformed seal", [](models::EngineInput& in) { in.PreformedSeal = 1; }, -0.0127f},
      {"freezing index 1000", [](models::EngineInput& in) { in.FreezingIndex = 1000.0f; }, 0.3643f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    models::EngineInput in = StartUpModelInput();
    c.change(in);
    EXPECT_NEAR(SpallingRate(in), c.rate, 1e-6f);
  }
}

TEST(Spalling, YearOneOfTheStartUpJoints) {
  const float rate = SpallingRate(StartUpModelInput());
  EXPECT_NEAR(SpalledPercent(rate, 1.0f), 0.142f, 0.0005f);
  EXPECT_NEAR(SpalledPercent(rate, 0.0f), 0.1238f, 0.0001f);  // 1 / 8.078
  const float joints = SpalledJoints(rate, 1.0f, JointsPerMile);
  EXPECT_NEAR(joints, 0.625f, 0.001f);
  EXPECT_EQ(SpalledJointsPerMile(joints), 1);
}

// The pair around 2.5 pins the threshold: 2.9999 truncates to 2, while 3.0 stays 3.
TEST(Spalling, PrintedJointsRoundHalfUp) {
  EXPECT_EQ(SpalledJointsPerMile(0.0f), 0);
  EXPECT_EQ(SpalledJointsPerMile(2.4999f), 2);
  EXPECT_EQ(SpalledJointsPerMile(2.5f), 3);
  EXPECT_EQ(SpalledJointsPerMile(439.6f), 440);
}

TEST(Faulting, UndoweledStartUpJoint) {
  const models::EngineInput in = StartUpModelInput();
  // Without traffic only the climate and deflection terms are left: c(1) = 0.04305. Each
  // erosion unit adds 0.0565 times the granular-base term 0.09661.
  const float bare = FaultingCoefficient(in, 0.0f, 200.0f, 144.0f, 7.0f);
  EXPECT_NEAR(bare, 0.04305f, 0.00005f);
  // Subtracting the traffic-free value cancels the other terms, so only erosion at one unit of
  // traffic is measured.
  EXPECT_NEAR(FaultingCoefficient(in, 1.0f, 200.0f, 144.0f, 7.0f) - bare, 0.0565f * 0.09661f,
              0.00001f);
  // Year 1 of the start-up traffic: 0.82 million ESALs, 0.046 in.
  const float coefficient = FaultingCoefficient(in, 0.82f, 200.0f, 144.0f, 7.0f);
  EXPECT_NEAR(FaultPerJoint(in, coefficient, 0.82f), 0.046f, 0.0005f);
  // Exact equality is fair here, because a positive power of 0 is 0 and wipes out the coefficient.
  EXPECT_EQ(FaultPerJoint(in, coefficient, 0.0f), 0.0f);
}

// Thicker dowels bear less stress and fault less. The last column is the coefficient times the
// square root of 20.2, about 4.494: 0.02022 gives 0.091 for the 1.25 diameter.
TEST(Faulting, DoweledStartUpJointByDiameter) {
  struct Case {
    float diameter, coefficient, yearTwenty;
  };
  const Case cases[] = {
      {1.00f, 0.03972f, 0.179f},
      {1.25f, 0.02022f, 0.091f},
      {1.50f, 0.01248f, 0.056f},
      {1.75f, 0.00887f, 0.040f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.diameter);
    models::EngineInput in = StartUpModelInput();
    in.Doweled = 1;
    in.DowelDiameter = c.diameter;
    // The doweled coefficient does not grow with the traffic.
    const float coefficient = FaultingCoefficient(in, 20.2f, 200.0f, 144.0f, 7.0f);
    EXPECT_NEAR(coefficient, c.coefficient, 0.00005f);
    // Compared exactly since the doweled branch never reads the traffic, so both calls do the same
    // arithmetic.
    EXPECT_EQ(FaultingCoefficient(in, 0.0f, 200.0f, 144.0f, 7.0f), coefficient);
    EXPECT_NEAR(FaultPerJoint(in, coefficient, 20.2f), c.yearTwenty, 0.0005f);
  }
}

// Traffic is 1 rather than 0 to keep the erosion term alive; without it a base type would act only
// through its restraint, and types with equal restraint could not be told apart.
TEST(Faulting, BaseTypesThatShareATerm) {
  auto coefficient = [](int32_t base) {
    models::EngineInput in = StartUpModelInput();
    in.BaseType = base;
    return FaultingCoefficient(in, 1.0f, 200.0f, 144.0f, 7.0f);
  };
  EXPECT_EQ(coefficient(3), coefficient(4));  // cement treated, with or without subbase
  EXPECT_EQ(coefficient(6), coefficient(0));  // open graded takes any other code
  EXPECT_NE(coefficient(1), coefficient(2));
  EXPECT_NE(coefficient(5), coefficient(6));
}

TEST(Psr, FallsWithAgeAndEachDistress) {
  struct Case {
    const char* name;
    float fault, year, cracked, spalled, psr;
  };
  const Case cases[] = {
      {"year 1, no distress", 0.0f, 1.0f, 0.0f, 0.0f, 4.4265f},
      {"year 20, no distress", 0.0f, 20.0f, 0.0f, 0.0f, 3.733f},
      {"all distresses", 0.05f, 1.0f, 10.0f, 10.0f, 4.1078f},
      {"not limited below", 0.5f, 40.0f, 100.0f, 400.0f, -0.769f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(Psr(c.fault, JointsPerMile, c.year, c.cracked, c.spalled), c.psr, 0.0001f);
  }
}

}  // namespace
}  // namespace engine
