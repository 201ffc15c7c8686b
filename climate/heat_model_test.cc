#include "climate/heat_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "climate/climate_test_support.h"

namespace climate {
namespace {

TEST(BuildHeatColumn, PutsLayerBoundariesOnNodesAndKeepsSpacings) {
  HeatColumn column = BuildHeatColumn(PavementLayers(10.0));
  ASSERT_EQ(3u, column.LayerBottom.size());
  EXPECT_NEAR(10.0 * MetresPerInch, column.Depth[column.LayerBottom[0]], 1e-12);
  EXPECT_NEAR(16.0 * MetresPerInch, column.Depth[column.LayerBottom[1]], 1e-12);
  EXPECT_NEAR(LowerBoundaryDepth, column.Depth.back(), 1e-12);
  EXPECT_EQ(20u, column.LayerBottom[0]);  // half-inch nodes through the slab
  for (size_t i = 0; i < column.LayerBottom[0]; ++i) {
    EXPECT_LE(column.Depth[i + 1] - column.Depth[i], 0.5 * MetresPerInch + 1e-12);
  }
  // The capacities add up to the column's heat capacity.
  double capacity = 0.0;
  for (double c : column.Capacity) {
    capacity += c;
  }
  double slab = 10.0 * MetresPerInch;
  double base = 6.0 * MetresPerInch;
  double expected = slab * 2400.0 * 920.0 + base * 2100.0 * 880.0 +
                    (LowerBoundaryDepth - slab - base) * 1800.0 * 1100.0;
  EXPECT_NEAR(expected, capacity, 1e-6 * expected);
}

TEST(StepColumn, SinusoidalSurfaceDecaysAndLagsAsInASemiInfiniteSolid) {
  // A deep homogeneous column under a daily sine of the surface temperature. The analytical
  // solution T = A exp(-z/d) sin(wt - z/d), d = sqrt(2 alpha / w), starts the run, so only
  // the scheme's own error remains; amplitude and phase are taken by Fourier projection over
  // the last day.
  const Material solid{1.6, 2400.0, 920.0};
  const double alpha = solid.Conductivity / (solid.Density * solid.HeatCapacity);
  const double omega = 2.0 * std::numbers::pi / 86400.0;
  const double d = std::sqrt(2.0 * alpha / omega);
  const double amplitude = 10.0;
  HeatColumn column = BuildHeatColumn({{solid, 3.0, 0.5 * MetresPerInch}});
  std::vector<double> t(column.Depth.size());
  for (size_t i = 0; i < t.size(); ++i) {
    double z = column.Depth[i];
    t[i] = amplitude * std::exp(-z / d) * std::sin(-z / d);
  }
  const double dt = 900.0;
  const int stepsPerDay = 96;
  const double depths[] = {0.05, 0.10, 0.20};
  size_t node[3];
  for (int j = 0; j < 3; ++j) {
    node[j] = static_cast<size_t>(std::lround(depths[j] / (0.5 * MetresPerInch)));
  }
  double sine[3] = {};
  double cosine[3] = {};
  const int days = 4;
  for (int n = 0; n < days * stepsPerDay; ++n) {
    SurfaceCondition before{true, amplitude * std::sin(omega * n * dt), 0.0, 0.0};
    SurfaceCondition after{true, amplitude * std::sin(omega * (n + 1) * dt), 0.0, 0.0};
    StepColumn(column, dt, 0.5, before, after, 0.0, &t);
    if (n >= (days - 1) * stepsPerDay) {
      double phase = omega * (n + 1) * dt;
      for (int j = 0; j < 3; ++j) {
        sine[j] += t[node[j]] * std::sin(phase) * 2.0 / stepsPerDay;
        cosine[j] += t[node[j]] * std::cos(phase) * 2.0 / stepsPerDay;
      }
    }
  }
  for (int j = 0; j < 3; ++j) {
    SCOPED_TRACE(depths[j]);
    double z = column.Depth[node[j]];
    double decay = std::hypot(sine[j], cosine[j]) / amplitude;
    double lag = -std::atan2(cosine[j], sine[j]);
    EXPECT_NEAR(std::exp(-z / d), decay, 0.01 * std::exp(-z / d));
    EXPECT_NEAR(z / d, lag, 0.01 * z / d);
  }
}

TEST(StepColumn, TwoLayerSteadyStateIsLinearWithContinuousFlux) {
  const Material upper{1.6, 2400.0, 920.0};
  const Material lower{0.4, 1800.0, 1100.0};
  HeatColumn column = BuildHeatColumn({{upper, 0.25, 0.01}, {lower, 0.5, 0.02}});
  std::vector<double> t(column.Depth.size(), 0.0);
  SurfaceCondition top{true, 30.0, 0.0, 0.0};
  // A fully implicit step of a practically endless length lands on the steady state.
  StepColumn(column, 1e15, 1.0, top, top, 10.0, &t);
  // Series resistances: q = 20 / (0.25 / 1.6 + 0.5 / 0.4) = 14.2222 W/m2.
  const double q = 20.0 / (0.25 / 1.6 + 0.5 / 0.4);
  const double interface = 30.0 - q * 0.25 / 1.6;
  for (size_t i = 0; i < t.size(); ++i) {
    double z = column.Depth[i];
    double exact = z <= 0.25 ? 30.0 - q * z / 1.6 : interface - q * (z - 0.25) / 0.4;
    EXPECT_NEAR(exact, t[i], 1e-6) << "depth " << z;
  }
  size_t boundary = column.LayerBottom[0];
  double fluxAbove = column.Conductance[boundary - 1] * (t[boundary - 1] - t[boundary]);
  double fluxBelow = column.Conductance[boundary] * (t[boundary] - t[boundary + 1]);
  EXPECT_NEAR(q, fluxAbove, 1e-6);
  EXPECT_NEAR(q, fluxBelow, 1e-6);
}

TEST(StepColumn, FluxSurfaceKeepsTheHeatBalance) {
  // With the bottom held at the start temperature and a flux into the surface, the heat the
  // step reports equals the change of stored heat plus what left through the bottom.
  HeatColumn column = BuildHeatColumn(PavementLayers(8.0));
  std::vector<double> t(column.Depth.size(), 15.0);
  SurfaceCondition flux{false, 0.0, 600.0 + 20.0 * 15.0, 20.0};
  double entered = 0.0;
  double leftBottom = 0.0;
  const size_t last = t.size() - 1;
  for (int n = 0; n < 200; ++n) {
    double before = column.Conductance[last - 1] * (t[last - 1] - t[last]);
    entered += StepColumn(column, 900.0, 0.5, flux, flux, 15.0, &t);
    double after = column.Conductance[last - 1] * (t[last - 1] - t[last]);
    leftBottom += 900.0 * (before + after) / 2.0;
  }
  double stored = 0.0;
  for (size_t i = 0; i < last; ++i) {
    stored += column.Capacity[i] * (t[i] - 15.0);
  }
  EXPECT_GT(entered, 0.0);
  // The half capacity of the held bottom node is outside the balance; what reaches it is
  // counted as leaving.
  EXPECT_NEAR(entered, stored + leftBottom, 1e-6 * entered);
}

TEST(SimulateSlab, RecordedYearIsPeriodic) {
  // Started from the annual mean with the lower boundary at 3 m, the year after the spin-up
  // takes in (net) almost nothing of the solar heat it absorbs.
  for (const char* station : {"LV.TAB", "SALEM.TAB", "FARGO.TAB"}) {
    SCOPED_TRACE(station);
    YearWeather weather = BuildYearWeather(ShippedNormals(station), StepsPerHour);
    SlabYear year = SimulateSlab(weather, 10.0);
    EXPECT_EQ(static_cast<size_t>(HoursPerYear), year.HourlyDifferentialF.size());
    EXPECT_GT(year.AbsorbedSolar, 0.0);
    EXPECT_LT(std::fabs(year.NetSurfaceHeat), 0.02 * year.AbsorbedSolar)
        << "net " << year.NetSurfaceHeat << " of " << year.AbsorbedSolar;
  }
}

}  // namespace
}  // namespace climate
