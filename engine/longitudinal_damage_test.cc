// The longitudinal damage of a step with its integration over the wheel path, alone and
// for many steps at once.
#include "models/longitudinal_damage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <variant>
#include <vector>

#include "engine/model_test_inputs.h"

namespace engine {
namespace {

constexpr float StartUpTraffic = 0.8e6f / 365.0f;  // ESALs per day of the first year

// Three load levels of 10, 20 and 30 kips on single, dual-tire and tandem axles.
models::EngineInput WithSpectra(models::EngineInput in) {
  in.TrafficMode = 1;
  in.SpectraGivenAs = 1;
  in.LevelCount = {1, 1, 1, 0};
  for (int t = 0; t < 3; ++t) {
    in.LevelLoad[t][1] = 10.0f * static_cast<float>(t + 1);
    in.LevelPercent[t][1] = 30.0f;
    in.LevelTirePressure[t][1] = 100.0f;
  }
  return in;
}

float Damage(const models::EngineInput& in, int32_t dayNight, std::vector<TraceRecord>* trace) {
  return LongitudinalDamage(in, dayNight, 1, in.ModulusOfRupture, 1.0f, StartUpTraffic,
                            in.SlabLength[1], in.SlabThickness[1], trace);
}

// The wheel-path shifts of the traced positions, one list per direction.
std::vector<std::vector<float>> TracedShifts(const std::vector<TraceRecord>& trace) {
  std::vector<std::vector<float>> directions;
  bool open = false;  // a direction is being traced
  for (const TraceRecord& record : trace) {
    if (std::holds_alternative<TraceLevel>(record)) {
      directions.emplace_back();
      open = true;
    } else if (std::holds_alternative<TraceDirectionEnd>(record)) {
      open = false;
    } else if (const TracePosition* position = std::get_if<TracePosition>(&record)) {
      if (!open) {
        directions.emplace_back();
        open = true;
      }
      directions.back().push_back(position->Shift);
    }
  }
  return directions;
}

TEST(LongitudinalDamage, OnePositionWithoutWheelWander) {
  for (const bool spectra : {false, true}) {
    SCOPED_TRACE(spectra ? "spectra" : "ESALs");
    models::EngineInput in = StartUpModelInput();
    if (spectra) {
      in = WithSpectra(in);
    }
    in.WheelPathDeviation = 0.0f;
    std::vector<TraceRecord> trace;
    const float damage = Damage(in, 1, &trace);
    EXPECT_GT(damage, 1e-20f);
    EXPECT_TRUE(std::isfinite(damage));
    // One climate record, then for each level its axle, its heading and one position.
    ASSERT_EQ(trace.size(), spectra ? 10u : 4u);
    EXPECT_TRUE(std::holds_alternative<TraceClimate>(trace[0]));
    for (size_t i = 1; i < trace.size(); i += 3) {
      EXPECT_TRUE(std::holds_alternative<TraceAxle>(trace[i]));
      EXPECT_TRUE(std::holds_alternative<TraceLevel>(trace[i + 1]));
      ASSERT_TRUE(std::holds_alternative<TracePosition>(trace[i + 2]));
      EXPECT_EQ(std::get<TracePosition>(trace[i + 2]).Shift, 0.0f);
    }
    EXPECT_EQ(std::get<TracePosition>(trace.back()).DamageSum, damage);
  }
}

TEST(LongitudinalDamage, TridemsAndUnloadedLevelsAddNothing) {
  const models::EngineInput base = WithSpectra(StartUpModelInput());
  const float damage = Damage(base, 1, nullptr);

  models::EngineInput tridem = base;
  tridem.LevelCount[3] = 1;
  tridem.LevelLoad[3][1] = 60.0f;
  tridem.LevelPercent[3][1] = 50.0f;
  tridem.LevelTirePressure[3][1] = 100.0f;
  EXPECT_EQ(Damage(tridem, 1, nullptr), damage);

  for (const float load : {0.0f, -5.0f}) {
    SCOPED_TRACE(load);
    models::EngineInput unloaded = base;
    unloaded.LevelCount[0] = 2;
    unloaded.LevelLoad[0][2] = load;
    unloaded.LevelPercent[0][2] = 10.0f;
    unloaded.LevelTirePressure[0][2] = 100.0f;
    EXPECT_EQ(Damage(unloaded, 1, nullptr), damage);
  }
}

TEST(LongitudinalDamage, NoApplicationsNoDamageEvenWhereRepetitionsUnderflow) {
  // A beam-model slab whose far-out stresses drive N to 0: with no trucks the step adds
  // nothing to the starting sum, and never gives NaN.
  models::EngineInput in = WithSpectra(StartUpModelInput());
  in.FatigueModel = BeamsModel;
  in.JointStiffness = 15.0f;
  in.WheelPathOffset = 96.0f;
  in.WheelPathDeviation = 6.0f;
  EXPECT_TRUE(std::isinf(Damage(in, 1, nullptr)));  // N does underflow here
  for (int t = 0; t < 3; ++t) {
    in.LevelPercent[t][1] = 0.0f;
  }
  const float damage = Damage(in, 1, nullptr);
  EXPECT_FALSE(std::isnan(damage));
  EXPECT_NEAR(damage, 1e-31f, 1e-37f);
}

TEST(LongitudinalDamage, OrdinaryDesignsNeverReachTenDeviations) {
  // The stop at ten standard deviations leaves ordinary designs as they were: their
  // integration ends by the share test well inside that band.
  for (const int32_t model : {FieldSlabsModel, BeamsModel, PcaModel}) {
    for (const bool spectra : {false, true}) {
      for (const int32_t dayNight : {1, 2}) {
        SCOPED_TRACE(testing::Message()
                     << "model " << model << " spectra " << spectra << " case " << dayNight);
        models::EngineInput in = StartUpModelInput();
        in.FatigueModel = model;
        if (spectra) {
          in = WithSpectra(in);
        }
        std::vector<TraceRecord> trace;
        EXPECT_TRUE(std::isfinite(Damage(in, dayNight, &trace)));
        const auto directions = TracedShifts(trace);
        ASSERT_EQ(directions.size(), spectra ? 6u : 2u);
        for (const auto& shifts : directions) {
          for (const float p : shifts) {
            EXPECT_LE(std::fabs(p), 10.0f * in.WheelPathDeviation);
          }
        }
      }
    }
  }
}

TEST(LongitudinalDamage, EachDirectionStopsTenDeviationsOut) {
  // Joint stiffness 10 with the wheel path on the edge: inward, the position regressions
  // grow faster than the normal density falls, so without the stop the integration ran on
  // for some 2000 intervals. (Deviation 6 keeps every shift inside the trace's field.)
  models::EngineInput in = WithSpectra(StartUpModelInput());
  in.FatigueModel = BeamsModel;
  in.JointStiffness = 10.0f;
  in.WheelPathOffset = 0.0f;
  in.WheelPathDeviation = 6.0f;
  const float bound = 10.0f * in.WheelPathDeviation;
  std::vector<TraceRecord> trace;
  EXPECT_TRUE(std::isfinite(Damage(in, 1, &trace)));
  const auto directions = TracedShifts(trace);
  ASSERT_EQ(directions.size(), 6u);
  bool reachedBound = false;
  for (size_t d = 0; d < directions.size(); ++d) {
    const float side = d % 2 == 0 ? -1.0f : 1.0f;
    const std::vector<float>& shifts = directions[d];
    // Only the last interval of a direction may lie past the bound, by less than a step.
    for (size_t i = 0; i + 1 < shifts.size(); ++i) {
      EXPECT_LE(side * shifts[i], bound + 0.05f);
    }
    EXPECT_LT(side * shifts.back(), bound + 1.0f);
    reachedBound = reachedBound || side * shifts.back() > bound;
  }
  EXPECT_TRUE(reachedBound);

  // With a wider band the far intervals had run the damage up to about 1E8.
  in.WheelPathDeviation = 24.0f;
  const float damage = Damage(in, 1, nullptr);
  EXPECT_TRUE(std::isfinite(damage));
  EXPECT_LT(damage, 1.0f);
}

// Monthly spectra whose k repeats every third month, so that months share a foundation.
models::EngineInput MonthlySpectra() {
  models::EngineInput in = WithSpectra(StartUpModelInput());
  in.TemperatureMode = 2;
  for (int m = 1; m <= models::Months; ++m) {
    in.MonthlySubgradeModulus[m] = 100.0f + 50.0f * static_cast<float>(m % 3);
    in.DayDifferential[m] = 4.0f + 2.0f * static_cast<float>(m);
    in.NightDifferential[m] = -2.0f * static_cast<float>(m);
  }
  return in;
}

// Light single axles after a heavy one: their first intervals count for nothing against the
// sum, so their start moves out while N falls.
models::EngineInput LightLevelsLast() {
  models::EngineInput in = MonthlySpectra();
  in.LevelCount[0] = 3;
  for (int j = 1; j <= 3; ++j) {
    in.LevelLoad[0][j] = 30.0f / static_cast<float>(j * j * j);
    in.LevelPercent[0][j] = 30.0f / static_cast<float>(j * j * j);
    in.LevelTirePressure[0][j] = 100.0f;
  }
  return in;
}

// Runs to the stop ten deviations out (see EachDirectionStopsTenDeviationsOut).
models::EngineInput FarOut() {
  models::EngineInput in = MonthlySpectra();
  in.FatigueModel = BeamsModel;
  in.JointStiffness = 10.0f;
  in.WheelPathOffset = 0.0f;
  in.WheelPathDeviation = 6.0f;
  return in;
}

TEST(LongitudinalDamage, SumsOfTheHardIntegrationsStayPut) {
  // Sums to the bit of integrations that move their start or run to the band's end, as the
  // step-by-step integration gives them with each formula rounded once; the sample results
  // do not reach these paths.
  const struct {
    const char* name;
    models::EngineInput input;
    int32_t index, dayNight;
    float expected;
  } cases[] = {
      {"light levels, day", LightLevelsLast(), 1, 1, 0x1.d6a47p-10f},
      {"light levels, night", LightLevelsLast(), 1, 2, 0x1.9c9d02p-15f},
      {"light levels, warm day", LightLevelsLast(), 6, 1, 0x1.e87ae6p-11f},
      {"light levels, cold night", LightLevelsLast(), 6, 2, 0x1.753ab6p-48f},
      {"far out, day", FarOut(), 1, 1, 0x1.343608p-38f},
      {"far out, cold night", FarOut(), 6, 2, 0x1.9365bep-59f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LongitudinalDamage(c.input, c.dayNight, c.index, 640.0f, 2.5f, 900.0f, 180.0f, 9.0f,
                                 nullptr),
              c.expected);
  }
}

TEST(LongitudinalDamages, EachStepAsIfSummedAlone) {
  // Steps on one foundation are summed together; each must still stop where it would alone
  // (a step without traffic stops at once, a cold night sooner than a warm day).
  const models::EngineInput monthly = MonthlySpectra();
  models::EngineInput beams = monthly;
  beams.FatigueModel = BeamsModel;
  models::EngineInput pca = monthly;
  pca.FatigueModel = PcaModel;
  pca.ShoulderType = 3;
  models::EngineInput noWander = monthly;
  noWander.WheelPathDeviation = 0.0f;
  const models::EngineInput farOut = FarOut();
  const models::EngineInput lightLast = LightLevelsLast();
  models::EngineInput classes = StartUpModelInput();
  classes.TemperatureMode = 3;
  classes.TemperatureClassCount = 6;
  for (int i = 1; i <= 6; ++i) {
    classes.ClassDifferential[i] = -15.0f + 5.0f * static_cast<float>(i);
    classes.ClassFrequency[i] = 1.0f / 6.0f;
  }
  const struct {
    const char* name;
    const models::EngineInput& input;
  } cases[] = {{"field slabs", monthly}, {"beams", beams},    {"PCA, widened lane", pca},
               {"no wander", noWander},  {"far out", farOut}, {"light level last", lightLast},
               {"classes", classes}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const models::EngineInput& in = c.input;
    std::vector<TimeStep> steps;
    const int32_t lastIndex = in.TemperatureMode == 3 ? in.TemperatureClassCount : models::Months;
    const int32_t lastJ = in.TemperatureMode == 3 ? 1 : 2;
    for (int32_t q = lastIndex; q >= 1; --q) {
      for (int32_t J = 1; J <= lastJ; ++J) {
        const float traffic = q % 4 == 0 ? 0.0f : 300.0f * static_cast<float>(q);
        steps.push_back({J, q, 0.0f, q % 2 == 0 ? 640.0f : 700.0f, traffic});
      }
    }
    std::vector<float> damages(steps.size());
    LateralShifts shifts;
    LongitudinalDamages(in, steps.data(), steps.size(), 2.5f, 180.0f, 9.0f, shifts, damages.data());
    for (size_t s = 0; s < steps.size(); ++s) {
      const TimeStep& step = steps[s];
      EXPECT_EQ(damages[s], LongitudinalDamage(in, step.DayNight, step.Index, step.Rupture, 2.5f,
                                               step.Traffic, 180.0f, 9.0f, nullptr))
          << "J " << step.DayNight << " q " << step.Index;
    }
  }
}

}  // namespace
}  // namespace engine
