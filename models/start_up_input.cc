// The start-up values of the design: the pavement, traffic and climate that the design
// screens show before any design file is read.
#include "models/engine_input.h"

namespace models {
namespace {

// The initial axle load distribution: per axle type, the lower and upper load (kips) and
// the percentage of all axles of each level. The percentages add up to 100.
struct InitialLevel {
  float lower;
  float upper;
  float percent;
};

// The four tables share one total of 100 percent: 0.1 here, then 50.0, 49.5 and 0.4. Raising a
// level in one table means lowering another by the same amount.
constexpr InitialLevel SingleTireLevels[] = {{18.0f, 20.0f, 0.05f}, {20.0f, 22.0f, 0.05f}};
constexpr InitialLevel DualTireLevels[] = {
    {0.0f, 3.0f, 2.7f},   {3.0f, 6.0f, 6.4f},   {6.0f, 9.0f, 10.7f},
    {9.0f, 12.0f, 22.0f}, {12.0f, 15.0f, 5.2f}, {15.0f, 18.0f, 2.1f},
    {18.0f, 21.0f, 0.6f}, {21.0f, 24.0f, 0.2f}, {24.0f, 27.0f, 0.1f}};
constexpr InitialLevel TandemLevels[] = {
    {0.0f, 5.0f, 0.7f},   {5.0f, 10.0f, 0.4f},  {10.0f, 15.0f, 4.5f},  {15.0f, 20.0f, 9.8f},
    {20.0f, 25.0f, 7.5f}, {25.0f, 30.0f, 9.2f}, {30.0f, 35.0f, 10.1f}, {35.0f, 40.0f, 6.6f},
    {40.0f, 45.0f, 0.6f}, {45.0f, 50.0f, 0.1f}};
constexpr InitialLevel TridemLevels[] = {
    {0.0f, 20.0f, 0.05f},  {20.0f, 25.0f, 0.05f}, {25.0f, 30.0f, 0.05f}, {30.0f, 35.0f, 0.05f},
    {35.0f, 40.0f, 0.05f}, {40.0f, 45.0f, 0.05f}, {45.0f, 50.0f, 0.05f}, {50.0f, 55.0f, 0.05f}};

constexpr float InitialTirePressure = 100.0f;   // psi
// Applied to the full 100 percent this makes 2000 thousand repetitions; the 22.0 percent level
// alone gets 440.
constexpr float RepetitionsPerPercent = 20.0f;  // thousands of repetitions per percent

// Nineteen fractions that add up to 1.00, one for each temperature class set in StartUpInput.
constexpr float InitialClassFrequency[] = {0.01f, 0.08f, 0.13f, 0.13f, 0.1f,  0.08f, 0.06f,
                                           0.04f, 0.05f, 0.04f, 0.04f, 0.03f, 0.03f, 0.03f,
                                           0.04f, 0.04f, 0.03f, 0.03f, 0.01f};

// Taking the table by reference to an array lets N come from its length, so LevelCount follows
// when a row is added or removed. The level arrays of EngineInput must have room for index N.
template <size_t N>
void SetLevels(models::EngineInput& v, int t, const InitialLevel (&levels)[N]) {
  v.LevelCount[t] = static_cast<int32_t>(N);
  for (size_t i = 0; i < N; ++i) {
    // Levels are stored from index 1 while the tables count from 0, so slot 0 is not written here.
    const size_t j = i + 1;
    v.LevelLowerLoad[t][j] = levels[i].lower;
    v.LevelLoad[t][j] = levels[i].upper;
    v.LevelPercent[t][j] = levels[i].percent;
    v.LevelTirePressure[t][j] = InitialTirePressure;
    v.LevelRepetitions[t][j] = RepetitionsPerPercent * levels[i].percent;
  }
}

}  // namespace

EngineInput StartUpInput() {
  EngineInput v;

  v.ProjectName.clear();
  v.ModulusOfRupture = 700.0f;
  v.RuptureVariation = 0.0f;
  v.DesignLife = 20.0f;
  v.OpeningAge = 0.1f;
  v.OpeningMonth = 1.0f;

  // The day and night shares are percentages of the same trucks and add up to 100.
  v.DaytimeTruckPercent = 75.0f;
  v.NighttimeTruckPercent = 25.0f;
  v.AxlesPerTruck = 3.0f;
  v.WheelPathOffset = 18.0f;
  v.WheelPathDeviation = 12.0f;
  v.StrengthGainFlag = 0;

  v.AdttBegin = 2500.0f;
  v.AdttEnd = 3000.0f;
  v.FatigueModel = 1;
  v.Group5Spare = 0.5f;
  v.FoundationMode = 1;

  v.EsalFirstYear = 0.8f;
  v.EsalLastYear = 1.2f;
  v.TrafficMode = 0;
  v.TemperatureMode = 3;
  v.SpectraGivenAs = 1;

  // The second argument is the axle type index, and it must match the table: 0 single tire, 1 dual
  // tire, 2 tandem, 3 tridem.
  SetLevels(v, 0, SingleTireLevels);
  SetLevels(v, 1, DualTireLevels);
  SetLevels(v, 2, TandemLevels);
  SetLevels(v, 3, TridemLevels);
  for (int t = 0; t < AxleTypes; ++t) {
    v.TransverseSpacing[t] = 88.0f;
    v.DualSpacing[t] = 12.0f;
    v.LongitudinalSpacing[t] = 48.0f;
  }

  // The three counts must agree with each other and with the loop below: 6 + 13 = 19.
  v.TemperatureClassCount = 19;
  v.NegativeClassCount = 6;
  v.PositiveClassCount = 13;
  for (int i = 1; i <= 19; ++i) {
    // Steps of 2 degrees from -12 at class 1 to 24 at class 19. Classes 1 to 6 are below 0 and
    // class 7 is exactly 0, which counts as positive, as it does in SelectStationColumn.
    v.ClassDifferential[i] = static_cast<float>(2 * i - 14);
    v.ClassFrequency[i] = InitialClassFrequency[i - 1];
  }
  for (int m = 1; m <= Months; ++m) {
    v.DayDifferential[m] = 15.0f;
    v.NightDifferential[m] = -10.0f;
    v.MonthlySubgradeModulus[m] = 200.0f;
    // One twelfth of 100, rounded: twelve such shares add up to 99.996.
    v.MonthlyTruckPercent[m] = 8.333f;
  }

  v.LayerSystem = 1;
  v.ShoulderType = 1;
  v.AggInterlockStiffness = 0.5f;
  v.WidenedLaneWidth = 24.0f;

  v.SlabModulus = 4000000.0f;
  v.BaseModulus = 1000000.0f;
  // Slab cases count from 1, so the single case uses index 1 of the thickness and length arrays.
  v.SlabCaseCount = 1;
  v.BaseThickness = 8.0f;
  v.SlabThickness[1] = 7.0f;
  v.SlabLength[1] = 144.0f;

  v.SubgradeModulus = 200.0f;
  v.PoissonRatio = 0.15f;
  v.ThermalCoefficient = 5.55E-06f;

  v.Doweled = 0;
  v.DCracking = 0;
  v.LiquidSealant = 0;
  v.PreformedSeal = 0;
  v.JointStiffness = 0.5f;
  // The dowel values are filled in even though Doweled is 0. MaxDowelBearingStress needs all three
  // above 0.
  v.DowelDiameter = 1.25f;
  v.DowelModulus = 29000000.0f;
  v.DowelSupportModulus = 1500000.0f;

  v.BaseType = 1;
  v.Subdrains = 0;
  v.SubgradeSoil = 1;
  // With base type 1 (restraint 0.8), the 144-inch slab and the coefficient above, JointOpening
  // gives 0.8 * 144 * (0.00013875 + 0.00015), about 0.0333 inches.
  v.TemperatureRange = 50.0f;
  v.FreezingIndex = 0.0f;

  return v;
}

}  // namespace models
