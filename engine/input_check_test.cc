/*
 * Pins down which inputs the check refuses and which it lets through, including the exact wording
 * of its messages. A row pairs a fixture with a change to its input and the message expected.
 * CheckCases loads the fixture anew for each row, applies the change and compares both verdict and
 * text, so rows share no state and their order is free. The first two tests hold refusals, of
 * values that break an equation and of values that ruin the radius of relative stiffness. The last
 * holds odd values that the chosen analysis never uses and that must pass.
 */
#include "models/input_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/engine_test_support.h"

namespace engine {
namespace {

using testing::FixtureInput;

// Rows are brace-filled by position, so the field order must stay in step with the tables below.
struct Case {
  const char* name;
  const char* fixture;
  std::function<void(models::EngineInput&)> change;
  const char* message;  // empty: accepted
};

// EXPECT checks let the remaining rows run after a failure, and the trace puts the row's name on
// it.
void CheckCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Filled along with the input. The change below touches only the input, so messages still
    // point at the line where the fixture holds the value.
    models::InputLines lines;
    models::EngineInput input = FixtureInput(c.fixture, &lines);
    c.change(input);
    // Starts empty for each row, so an accepted row also proves that the check wrote no message.
    std::string error;
    // The name passed here is what the expected messages begin with.
    const bool accepted = CheckEngineInput(input, lines, "ZOLT$", &error);
    EXPECT_EQ(std::string(c.message).empty(), accepted);
    // Compares contents, not pointers, because one side is a std::string; a change of a single
    // character in a message fails the row.
    EXPECT_EQ(c.message, error);
  }
}

// Line numbers of the fixtures: transverse_esal_yearly has groups 1..6 on lines 1..6, the
// months on 7..18, groups 13, 14, 15, 16, 17, 19 on 19..24. transverse_spectra_monthly has
// groups 1..7 on 1..7, six levels on 8..13, spacings 14..16, months 17..28, groups 13, 14 on
// 29, 30, slab cases 31..33, groups 16..19 on 34..37. longitudinal_spectra_monthly: levels on
// 8..11, spacings 12..14, months 15..26, slab case 29.
TEST(CheckEngineInput, RefusesValuesThatBreakAnEquation) {
  CheckCases({
      {"a design life of no whole month", "transverse_esal_yearly",
       [](models::EngineInput& in) { in.DesignLife = 0.05f; },
       "ZOLT$, line 3: DesignLife must hold at least one whole month (DesignLife x 12 of 1 or "
       "more), found .05"},
      {"a design life just short of a month", "longitudinal_spectra_monthly",
       [](models::EngineInput& in) { in.DesignLife = 0.0833f; },  // x 12 = .9996
       "ZOLT$, line 3: DesignLife must hold at least one whole month (DesignLife x 12 of 1 or "
       "more), found .0833"},
      {"a design life of .08 years", "transverse_repetitions_distribution",
       [](models::EngineInput& in) { in.DesignLife = 0.08f; },
       "ZOLT$, line 3: DesignLife must hold at least one whole month (DesignLife x 12 of 1 or "
       "more), found .08"},
      {"zero modulus of rupture", "transverse_esal_yearly",
       [](models::EngineInput& in) { in.ModulusOfRupture = 0.0f; },
       "ZOLT$, line 3: ModulusOfRupture must be above 0, found 0"},
      {"design modulus of rupture not above 0", "transverse_esal_yearly",
       [](models::EngineInput& in) { in.RuptureVariation = 100.0f; },  // 650 - 669.5
       "ZOLT$, line 3: the design modulus of rupture (ModulusOfRupture - RuptureVariation x "
       "ModulusOfRupture x 1.03 / 100) must be above 0, found -19.49998"},
      {"zero slab modulus", "transverse_esal_yearly",
       [](models::EngineInput& in) { in.SlabModulus = 0.0f; },
       "ZOLT$, line 20: SlabModulus must be above 0, found 0"},
      {"zero yearly k", "transverse_esal_yearly",
       [](models::EngineInput& in) { in.SubgradeModulus = 0.0f; },
       "ZOLT$, line 22: SubgradeModulus must be above 0, found 0"},
      {"Poisson's ratio of 1", "transverse_esal_yearly",
       [](models::EngineInput& in) { in.PoissonRatio = 1.0f; },
       "ZOLT$, line 22: PoissonRatio must lie between -1 and 1, found 1"},
      {"zero thickness of the second case", "transverse_spectra_monthly",
       [](models::EngineInput& in) { in.SlabThickness[2] = 0.0f; },
       "ZOLT$, line 32: SlabThickness of slab case 2 must be above 0, found 0"},
      {"zero slab length", "transverse_esal_yearly",
       [](models::EngineInput& in) { in.SlabLength[1] = 0.0f; },
       "ZOLT$, line 21: SlabLength of slab case 1 must be above 0, found 0"},
      {"zero tire pressure of a loaded level", "transverse_spectra_monthly",
       [](models::EngineInput& in) { in.LevelTirePressure[1][2] = 0.0f; },
       "ZOLT$, line 10: LevelTirePressure of axle type 1 level 2 must be above 0, found 0"},
      {"tandem axle spacing of 0", "transverse_spectra_monthly",
       [](models::EngineInput& in) { in.LongitudinalSpacing[2] = 0.0f; },
       "ZOLT$, line 15: LongitudinalSpacing of the tandem axle must be above 0, found 0"},
      {"zero monthly k", "transverse_spectra_monthly",
       [](models::EngineInput& in) { in.MonthlySubgradeModulus[3] = 0.0f; },
       "ZOLT$, line 19: MonthlySubgradeModulus of month 3 must be above 0, found 0"},
      {"opening month 13", "transverse_spectra_monthly",
       [](models::EngineInput& in) { in.OpeningMonth = 13.0f; },
       "ZOLT$, line 3: OpeningMonth must be a month 1 to 12, found 13"},
      {"opening month below 1", "transverse_spectra_monthly",
       [](models::EngineInput& in) { in.OpeningMonth = 0.5f; },
       "ZOLT$, line 3: OpeningMonth must be a month 1 to 12, found .5"},
      {"strength gain at a negative age", "transverse_spectra_monthly",
       [](models::EngineInput& in) { in.OpeningAge = -0.1f; },  // -.1 + 1/12 in the first month
       "ZOLT$, line 3: the strength gain needs an age above 0 (OpeningAge + months since "
       "opening / 12), found -.01666667 years in month 7"},
      {"strength gain at age 0 exactly", "transverse_spectra_monthly",
       [](models::EngineInput& in) { in.OpeningAge = -1.0f / 12.0f; },
       "ZOLT$, line 3: the strength gain needs an age above 0 (OpeningAge + months since "
       "opening / 12), found 0 years in month 7"},
      {"strength gain turning the modulus negative", "transverse_spectra_monthly",
       [](models::EngineInput& in) {
         // Adding 1/12 leaves an age just above 0, which satisfies the age rule of the two rows
         // before. The refusal has to come from the modulus itself, which the strength gain has
         // made negative.
         in.OpeningAge = -0.0831f;
       },  // age 2.3E-04 years: x = -3.632, factor -.057
       "ZOLT$, line 3: the strength gain makes the modulus of rupture -35.80267 psi at age "
       "2.333373E-04 years; it must be above 0"},
      {"longitudinal year 1 ending in a month without trucks", "longitudinal_spectra_monthly",
       [](models::EngineInput& in) { in.MonthlyTruckPercent[2] = 0.0f; },  // opening in March
       "ZOLT$, line 16: the longitudinal analysis scales later years by the traffic of the "
       "last month of year 1 (month 2), which has no trucks while an earlier month has; give "
       "MonthlyTruckPercent of that month a value above 0"},
      {"longitudinal tandem without dual spacing", "longitudinal_spectra_monthly",
       [](models::EngineInput& in) { in.DualSpacing[2] = 0.0f; },
       "ZOLT$, line 13: DualSpacing of the tandem axle must be above 0, found 0"},
      {"negative equivalency factor", "transverse_esal_yearly",
       [](models::EngineInput& in) { in.EquivalencyFactor = -1.0f; },
       "ZOLT$, line 1: EquivalencyFactor must not be below 0, found -1"},
      {"zero dowel diameter", "transverse_spectra_monthly",
       [](models::EngineInput& in) { in.DowelDiameter = 0.0f; },
       "ZOLT$, line 36: DowelDiameter must be above 0, found 0"},
      {"negative freezing index", "transverse_esal_yearly",
       [](models::EngineInput& in) { in.FreezingIndex = -10.0f; },
       "ZOLT$, line 24: FreezingIndex must not be below 0, found -10"},
      {"negative joint opening", "transverse_esal_yearly",
       [](models::EngineInput& in) { in.TemperatureRange = -100.0f; },  // 5.5E-6 x -50 + .00015 < 0
       "ZOLT$, line 24: the joint opening (ThermalCoefficient x TemperatureRange / 2 + .00015) "
       "must not be below 0, found TemperatureRange -100"},
      {"negative corner deflection", "transverse_esal_yearly",
       [](models::EngineInput& in) { in.SlabModulus = 5000.0f; },  // l = (5000 x 729 / 2346)^.25
       "ZOLT$, line 20: SlabModulus 5000 gives slab case 1 a radius of relative stiffness of "
       "6.278305 in.; the faulting of undoweled joints needs 6.381 in. or more"},
      {"negative base thickness of two layers", "transverse_repetitions_distribution",
       [](models::EngineInput& in) { in.BaseThickness = -1.0f; },
       "ZOLT$, line 21: a two-layer system needs BaseModulus and BaseThickness not below 0, "
       "found 30000 and -1"},
      {"a tandem load the radius regression cannot take", "transverse_spectra_monthly",
       [](models::EngineInput& in) {
         // Spread over eight tires, 1,000,000 pounds at 1 psi needs 125,000 square inches each, a
         // circle of radius 199. Load and pressure are each above 0, so only the equivalent radius
         // can give the row away.
         in.LevelLoad[2][1] = 1000.0f;  // 1000 kips on 1 psi tires: a0 = 199 in.
         in.LevelTirePressure[2][1] = 1.0f;
       },
       "ZOLT$, line 11: the load of axle type 2 level 1 gives an equivalent load radius of ******* "
       "in. on slab case 1; check its tire pressure and the axle's spacings"},
  });
}

// A value that leaves the radius of relative stiffness without meaning for what the run does
// with it is named by its own line, whatever the traffic or the equation that fails.
TEST(CheckEngineInput, NamesTheValueThatMakesTheRadiusUndefined) {
  // These values are above 0 and fit a float; the trouble appears only in the arithmetic. A k of
  // 1E+38 times 12 passes the float limit of about 3.4E+38, and dividing by infinity gives a
  // radius of 0. A thickness of 1E-20 cubed underflows to 0 with the same result. Other rows keep
  // a finite radius that is too small for a later step, such as the 6.381 in. below which the
  // corner deflection of undoweled joints turns negative.
  CheckCases({
      {"a k that overflows the radius to 0, with ESAL traffic", "transverse_esal_yearly",
       [](models::EngineInput& in) { in.SubgradeModulus = 1E+38f; },
       "ZOLT$, line 22: SubgradeModulus 1E+38 gives slab case 1 a radius of relative stiffness "
       "of 0 in.; it must be a finite number above 0"},
      {"the same in the longitudinal analysis", "longitudinal_esal_yearly",
       [](models::EngineInput& in) { in.SubgradeModulus = 1E+38f; },
       "ZOLT$, line 22: SubgradeModulus 1E+38 gives slab case 1 a radius of relative stiffness "
       "of 0 in.; it must be a finite number above 0"},
      {"a slab modulus that overflows the radius", "longitudinal_esal_yearly",
       [](models::EngineInput& in) { in.SlabModulus = 1E+38f; },
       "ZOLT$, line 20: SlabModulus 1E+38 gives slab case 1 a radius of relative stiffness of "
       "******* in.; it must be a finite number above 0"},
      {"a thickness whose cube overflows", "longitudinal_esal_yearly",
       [](models::EngineInput& in) { in.SlabThickness[1] = 1E+12f; },
       "ZOLT$, line 21: SlabThickness 1E+12 of slab case 1 gives the slab a radius of relative "
       "stiffness of ******* in.; it must be a finite number above 0"},
      {"a thickness whose cube underflows", "transverse_spectra_monthly",
       [](models::EngineInput& in) { in.SlabThickness[3] = 1E-20f; },
       "ZOLT$, line 33: SlabThickness 1E-20 of slab case 3 gives the slab a radius of relative "
       "stiffness of 0 in.; it must be a finite number above 0"},
      {"the yearly k of a monthly run (the headings and faulting use it)",
       "transverse_spectra_monthly", [](models::EngineInput& in) { in.SubgradeModulus = 1E+38f; },
       "ZOLT$, line 34: SubgradeModulus 1E+38 gives slab case 1 a radius of relative stiffness "
       "of 0 in.; it must be a finite number above 0"},
      {"a monthly k that underflows the radius", "transverse_spectra_monthly",
       [](models::EngineInput& in) { in.MonthlySubgradeModulus[3] = 1E-30f; },
       "ZOLT$, line 19: MonthlySubgradeModulus 1E-30 of month 3 gives slab case 2 a radius of "
       "relative stiffness of ******* in.; it must be a finite number above 0"},
      {"a monthly k too stiff for the dual-tire radius", "transverse_spectra_monthly",
       [](models::EngineInput& in) { in.MonthlySubgradeModulus[3] = 1E+36f; },
       "ZOLT$, line 19: MonthlySubgradeModulus 1E+36 of month 3 gives slab case 1 a radius of "
       "relative stiffness of 1.163604E-07 in., on which the load of axle type 2 level 1 has "
       "an equivalent load radius of ******* in."},
      {"a slab modulus too small for the dual-tire radius", "transverse_spectra_monthly",
       [](models::EngineInput& in) { in.SlabModulus = 1E-5f; },
       "ZOLT$, line 30: SlabModulus 1E-05 gives slab case 1 a radius of relative stiffness of "
       ".04130191 in., on which the load of axle type 2 level 1 has an equivalent load radius "
       "of ******* in."},
      {"a k too stiff for undoweled faulting", "transverse_esal_yearly",
       [](models::EngineInput& in) { in.SubgradeModulus = 1E+20f; },
       "ZOLT$, line 22: SubgradeModulus 1E+20 gives slab case 1 a radius of relative stiffness "
       "of 1.255661E-03 in.; the faulting of undoweled joints needs 6.381 in. or more"},
      {"a slab too thin for undoweled faulting", "transverse_esal_yearly",
       [](models::EngineInput& in) { in.SlabThickness[1] = 0.001f; },
       "ZOLT$, line 21: SlabThickness 1E-03 of slab case 1 gives the slab a radius of relative "
       "stiffness of .03613541 in.; the faulting of undoweled joints needs 6.381 in. or more"},
  });
}

// Guards against a check that is too strict. Several rows reuse a value refused above under
// another analysis or setting: a zero dowel diameter is refused for the spectra fixture but passes
// here, where the joints are undoweled. The empty message also requires that no error text is
// written.
TEST(CheckEngineInput, LeavesValuesTheRunDoesNotUse) {
  CheckCases({
      {"the monthly k of a yearly analysis", "transverse_esal_yearly",
       [](models::EngineInput& in) { in.MonthlySubgradeModulus[5] = 0.0f; }, ""},
      {"the opening month of a yearly analysis", "transverse_esal_yearly",
       [](models::EngineInput& in) { in.OpeningMonth = 0.0f; }, ""},
      {"the tire pressure of a level without load", "transverse_spectra_monthly",
       [](models::EngineInput& in) {
         // The load decides whether the pressure matters, so both are zeroed; a zero pressure
         // under a load is refused above.
         in.LevelLoad[3][1] = 0.0f;
         in.LevelTirePressure[3][1] = 0.0f;
       },
       ""},
      {"tridem tire pressure in the longitudinal analysis", "longitudinal_spectra_monthly",
       [](models::EngineInput& in) { in.LevelTirePressure[3][1] = 0.0f; }, ""},
      {"a design life of one month", "transverse_spectra_monthly",
       [](models::EngineInput& in) { in.DesignLife = 1.0f / 12.0f; }, ""},
      {"the k of a month never stepped", "transverse_spectra_monthly",
       [](models::EngineInput& in) {
         // Half a year is 0.5 x 12 = 6 steps from month 7, so January's k is never reached. A life
         // of seven months would reach it.
         in.DesignLife = 0.5f;  // months 7..12 only
         in.MonthlySubgradeModulus[1] = 0.0f;
       },
       ""},
      {"strength gain flag in a yearly analysis", "transverse_esal_yearly",
       [](models::EngineInput& in) {
         // An age of -5 years would fail the age rule if the strength gain were applied, but this
         // fixture runs by the year.
         in.StrengthGainFlag = 1;
         in.OpeningAge = -5.0f;
       },
       ""},
      {"a modulus the beams model never divides by", "transverse_spectra_monthly",
       [](models::EngineInput& in) {
         // The opening age is the one refused above for a negative modulus of rupture; only the
         // fatigue model differs.
         in.FatigueModel = 2;
         in.OpeningAge = -0.0831f;
       },
       ""},
      {"longitudinal year 1 without any trucks", "longitudinal_spectra_monthly",
       [](models::EngineInput& in) {
         // The rule refuses an empty last month only when an earlier month has trucks, so clearing
         // all twelve passes. Months count from 1, which leaves element 0 alone.
         for (int m = 1; m <= 12; ++m) {
           in.MonthlyTruckPercent[static_cast<size_t>(m)] = 0.0f;
         }
       },
       ""},
      {"a month without trucks before the last", "longitudinal_spectra_monthly",
       [](models::EngineInput& in) { in.MonthlyTruckPercent[1] = 0.0f; }, ""},
      {"one year of ESALs falling to 0 at its end", "longitudinal_esal_yearly",
       [](models::EngineInput& in) {
         // One million ESALs a year is 2739.7 a day, and the straight line to 0 arrives there in
         // the twelfth step. A life of one year has no later years to scale by that month, so it
         // passes.
         in.FoundationMode = 2;  // monthly steps
         in.DesignLife = 1.0f;
         in.EsalFirstYear = 1.0f;
         in.EsalLastYear = 0.0f;  // (-2739.7 x 12 / 12 + 2739.7) ESALs a day in December
       },
       ""},
      {"one year of trucks falling to 0 at its end", "longitudinal_spectra_monthly",
       [](models::EngineInput& in) {
         // The truck version of the row above: the twelfth month from March is February, where the
         // line from 500 a day reaches 0.
         in.DesignLife = 1.0f;  // March to February
         in.AdttEnd = 0.0f;     // (-500 x 12 / 12 + 500) trucks a day in February
       },
       ""},
      {"faulting inputs of the longitudinal analysis", "longitudinal_esal_yearly",
       [](models::EngineInput& in) {
         // All three values are refused above on the transverse fixture, where faulting reads
         // them. One row can hold them together because none may cause a message.
         in.EquivalencyFactor = -1.0f;
         in.FreezingIndex = -10.0f;
         in.SlabModulus = 5000.0f;
       },
       ""},
      {"dowel values of undoweled joints", "transverse_esal_yearly",
       [](models::EngineInput& in) { in.DowelDiameter = 0.0f; }, ""},
      {"repetition spectra ignore the monthly trucks", "longitudinal_spectra_monthly",
       [](models::EngineInput& in) {
         // The same empty February is refused above; switching how the spectra are given is what
         // makes it harmless.
         in.SpectraGivenAs = 0;
         in.MonthlyTruckPercent[2] = 0.0f;
       },
       ""},
  });
}

}  // namespace
}  // namespace engine
