// The design's inputs by name: the names as the code spells them, slab cases, and values set
// as the screens store them.
#include "models/design_inputs.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace models {
namespace {

TEST(FindDesignInput, ReadsNamesAndSlabCases) {
  struct Case {
    const char* text;
    std::optional<InputRef> ref;
  };
  const Case cases[] = {
      {"SlabThickness", InputRef{DesignInput::SlabThickness, 1}},
      {"SlabThickness[1]", InputRef{DesignInput::SlabThickness, 1}},
      {"SlabLength[5]", InputRef{DesignInput::SlabLength, 5}},
      {"SubgradeModulus", InputRef{DesignInput::SubgradeModulus, 1}},
      {"FreezingIndex", InputRef{DesignInput::FreezingIndex, 1}},
      {"SlabLength[6]", std::nullopt},
      {"SlabLength[0]", std::nullopt},
      {"SlabLength[]", std::nullopt},
      {"SlabLength[2", std::nullopt},
      {"SlabLength[2]x", std::nullopt},
      {"SubgradeModulus[2]", std::nullopt},  // one value for the whole design
      {"slabthickness", std::nullopt},       // the code's spelling only
      {"ProjectName", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.ref, FindDesignInput(c.text));
  }
  // Every name of the table reads back as itself.
  for (const DesignInputInfo& info : DesignInputTable) {
    for (int slabCase : {1, 3}) {
      if (slabCase != 1 && !info.PerSlabCase) {
        continue;
      }
      const InputRef ref{info.Input, slabCase};
      EXPECT_EQ(ref, FindDesignInput(InputName(ref))) << InputName(ref);
    }
  }
  EXPECT_EQ("SlabLength[2]", InputName({DesignInput::SlabLength, 2}));
}

TEST(SetInputValue, StoresAsTheScreensDo) {
  EngineInput design = StartUpInput();
  SetInputValue(&design, {DesignInput::SlabLength, 1}, 180.0f);
  EXPECT_EQ(180.0f, design.SlabLength[1]);
  EXPECT_EQ(180.0f, InputValue(design, {DesignInput::SlabLength, 1}));

  // Yearly k is the k of every month, as the Yearly form stores it; monthly k stays as it is.
  SetInputValue(&design, {DesignInput::SubgradeModulus, 1}, 250.0f);
  EXPECT_EQ(250.0f, design.SubgradeModulus);
  EXPECT_EQ(250.0f, design.MonthlySubgradeModulus[1]);
  EXPECT_EQ(250.0f, design.MonthlySubgradeModulus[12]);
  design.FoundationMode = 2;
  SetInputValue(&design, {DesignInput::SubgradeModulus, 1}, 300.0f);
  EXPECT_EQ(300.0f, design.SubgradeModulus);
  EXPECT_EQ(250.0f, design.MonthlySubgradeModulus[7]);

  SetInputValue(&design, {DesignInput::DaytimeTruckPercent, 1}, 60.0f);
  EXPECT_EQ(40.0f, design.NighttimeTruckPercent);
}

TEST(ScreenBounds, HoldTheScreensUnits) {
  // The slab length in inches for 8 to 100 feet; alpha the floats nearest 2.0E-6 and 1.0E-5.
  EXPECT_EQ(96.0f, ScreenBounds(DesignInput::SlabLength).Min);
  EXPECT_EQ(1200.0f, ScreenBounds(DesignInput::SlabLength).Max);
  EXPECT_EQ(2.0e-6f, ScreenBounds(DesignInput::ThermalCoefficient).Min);
  EXPECT_EQ(1.0e-5f, ScreenBounds(DesignInput::ThermalCoefficient).Max);
  EXPECT_EQ(50.0f, ScreenBounds(DesignInput::SubgradeModulus).Min);
  EXPECT_EQ(700.0f, ScreenBounds(DesignInput::SubgradeModulus).Max);
}

}  // namespace
}  // namespace models
