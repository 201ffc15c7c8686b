#include "multrex/sweep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/design_inputs.h"

namespace multrex {
namespace {

TEST(SweepValues, RunsUpDownOrNotAtAll) {
  struct Case {
    const char* name;
    ParameterRange range;
    std::vector<float> values;
  };
  // Whole numbers and quarters are exact in binary, so accumulating them brings in no rounding. In
  // the last case 1.75 + 0.75 = 2.5 lies above 2 and is not stored.
  const Case cases[] = {
      {"up by one", {8.0f, 12.0f, 1.0f}, {8.0f, 9.0f, 10.0f, 11.0f, 12.0f}},
      {"down by one", {12.0f, 8.0f, -1.0f}, {12.0f, 11.0f, 10.0f, 9.0f, 8.0f}},
      {"up from above the end", {12.0f, 8.0f, 1.0f}, {}},
      {"one value", {15.0f, 15.0f, 1.0f}, {15.0f}},
      {"stops before passing the end", {1.0f, 2.0f, 0.75f}, {1.0f, 1.75f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.values, SweepValues(c.range));
  }
}

// The count comes from the accumulated single-precision value, not from (b - a) / d + 1:
// ten steps of 0.1 from 1 add up to a little more than 2 in single precision, so the sweep
// ends one value short of 2. The initial thickness range has 33 values.
TEST(SweepValues, CountsWithTheAccumulatedValue) {
  EXPECT_EQ(10u, SweepValues({1.0f, 2.0f, 0.1f}).size());
  // The step 0.5 is exact, so here the plain count holds: (20 - 4) / 0.5 + 1 = 33.
  EXPECT_EQ(33u, SweepValues(SweptParameters[0].Initial).size());
  // Lower equals Upper and the value never moves, so only the cap ends the loop, at 51 values.
  EXPECT_EQ(static_cast<size_t>(MaxSweepValues) + 1, SweepValues({1.0f, 1.0f, 0.0f}).size());
}

// The first range of each parameter spans the bounds the design screens allow its input (the
// slab length in feet), so a range study starts where the screens stop; only the base
// thickness starts at 1 inch instead of 0.
TEST(InitialRanges, SpanTheScreensBoundsOfTheInputs) {
  using D = models::DesignInput;
  const D inputs[ParameterCount] = {D::SlabThickness,      D::ModulusOfRupture, D::SlabLength,
                                    D::ThermalCoefficient, D::SubgradeModulus,  D::BaseModulus,
                                    D::BaseThickness};
  const auto ranges = InitialRanges();
  for (int p = 1; p <= ParameterCount; ++p) {
    SCOPED_TRACE(SweptParameters[p - 1].ReportName);
    const models::InputBounds bounds = models::ShownBounds(inputs[p - 1]);
    EXPECT_EQ(p == 7 ? 1.0f : bounds.Min, ranges[p].Lower);
    EXPECT_EQ(bounds.Max, ranges[p].Upper);
  }
  EXPECT_EQ(8.0f, ranges[3].Lower) << "the slab length in feet";
  EXPECT_EQ(100.0f, ranges[3].Upper);
}

TEST(OfferedParameterCount, FiveForOneLayerSevenForTwo) {
  EXPECT_EQ(5, OfferedParameterCount(1));
  EXPECT_EQ(7, OfferedParameterCount(2));
  EXPECT_EQ(7, OfferedParameterCount(3));
}

TEST(StoreSweptValue, ChangesOnlyTheSweptValueOfSlabCaseOne) {
  models::EngineInput input = models::StartUpInput();
  input.SlabCaseCount = 2;
  // A second slab case with a length of its own shows a store that reaches beyond index 1. The 15
  // feet stored below become 12 * 15 = 180 inches there.
  input.SlabLength[2] = 240.0f;
  StoreSweptValue(3, 15.0f, &input);
  EXPECT_EQ(180.0f, input.SlabLength[1]);
  EXPECT_EQ(240.0f, input.SlabLength[2]);
  StoreSweptValue(1, 9.5f, &input);
  EXPECT_EQ(9.5f, input.SlabThickness[1]);
  StoreSweptValue(4, 6.0E-6f, &input);
  EXPECT_EQ(6.0E-6f, input.ThermalCoefficient);
  StoreSweptValue(7, 9.0f, &input);
  EXPECT_EQ(9.0f, input.BaseThickness);
}

TEST(RangeRefusal, TestsTheLimitsTheIncrementAndTheCount) {
  const ParameterRange current = {8.0f, 12.0f, 1.0f};
  struct Case {
    const char* name;
    ParameterRange current;
    ParameterRange entered;
    const char* refusal;
  };
  // The literal 12.0000005f rounds to the next float above 12, about 12.00000095, which the slack
  // still admits. "nothing to run" passes because zero values are not more than 50. The tiny alpha
  // step would need about 81 values, but counting stops at 51, which is enough to refuse it.
  const Case cases[] = {
      {"inside", current, {8.0f, 12.0f, 1.0f}, ""},
      {"lower limit below", current, {6.0f, 12.0f, 1.0f}, "Value must be between 8 and 12"},
      {"upper limit above", current, {8.0f, 12.1f, 1.0f}, "Value must be between 8 and 12"},
      {"upper limit a hair above", current, {8.0f, 12.0000005f, 1.0f}, ""},
      {"downwards", current, {12.0f, 8.0f, -1.0f}, ""},
      {"nothing to run", current, {12.0f, 8.0f, 1.0f}, ""},
      {"negative limits shown with their sign",
       {-5.0f, 5.0f, 1.0f},
       {-6.0f, 5.0f, 1.0f},
       "Value must be between-5 and 5"},
      {"increment 0", current, {8.0f, 12.0f, 0.0f}, "Increment must not be 0"},
      {"fifty values", {1.0f, 100.0f, 1.0f}, {1.0f, 50.0f, 1.0f}, ""},
      {"fifty-one values",
       {1.0f, 100.0f, 1.0f},
       {1.0f, 51.0f, 1.0f},
       "The range holds more than 50 values"},
      {"the initial alpha range", SweptParameters[3].Initial, SweptParameters[3].Initial, ""},
      {"alpha by a tiny step",
       SweptParameters[3].Initial,
       {2.0E-6f, 1.0E-5f, 1.0E-7f},
       "The range holds more than 50 values"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One side is a std::string, so this compares the characters and not the pointers.
    EXPECT_EQ(c.refusal, RangeRefusal(c.current, c.entered));
  }
}

}  // namespace
}  // namespace multrex
