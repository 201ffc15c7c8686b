// Finite-volume column of nodes, the theta-method step with a tridiagonal solve, and the two
// years of a slab under the synthetic weather.
#include "climate/heat_model.h"

#include <cassert>
#include <cmath>

namespace climate {
namespace {

constexpr double KelvinOffset = 273.15;
constexpr double SecondsPerHour = 3600.0;
constexpr double CrankNicolson = 0.5;
constexpr double FahrenheitPerKelvin = 1.8;

// The surface condition of the energy balance with the weather `w`, the radiation term
// linearised about the surface temperature `surfaceC` at the start of the step.
SurfaceCondition EnergyBalance(const Weather& w, double convection, double surfaceC) {
  // The fourth-power law needs kelvin. Its tangent at the start temperature, emitted +
  // emittedSlope x (T0 - surfaceC), keeps the system linear; the parts without T0 go into
  // FluxConstant. At 20 deg C the emission is about 377 W/m2 and its slope about 5.1 W/(m2 K).
  double k = surfaceC + KelvinOffset;
  double emitted = ConcreteEmissivity * StefanBoltzmann * k * k * k * k;
  double emittedSlope = 4.0 * ConcreteEmissivity * StefanBoltzmann * k * k * k;
  SurfaceCondition c;
  c.FluxConstant = ConcreteAbsorptivity * w.SolarWm2 + convection * w.AirC +
                   ConcreteEmissivity * w.SkyLongwaveWm2 - emitted + emittedSlope * surfaceC;
  c.FluxSlope = convection + emittedSlope;
  return c;
}

}  // namespace

// Each interval gives half its heat capacity to the node at either end, so a node on a layer
// boundary collects one half from each material. The surface node starts at 0 and gets a single
// half.
HeatColumn BuildHeatColumn(const std::vector<Layer>& layers) {
  assert(!layers.empty());
  HeatColumn column;
  column.Depth.push_back(0.0);
  column.Capacity.push_back(0.0);
  for (const Layer& layer : layers) {
    assert(layer.Thickness > 0.0 && layer.MaxSpacing > 0.0);
    // The small allowance keeps a thickness that is a whole number of spacings from getting
    // one interval more through rounding.
    int intervals = static_cast<int>(std::ceil(layer.Thickness / layer.MaxSpacing - 1e-9));
    // An 8 in. slab at 0.5 in. spacing gets 16 intervals, so its bottom is node 16.
    double h = layer.Thickness / intervals;
    double capacity = layer.Properties.Density * layer.Properties.HeatCapacity * h;
    double top = column.Depth.back();
    for (int i = 1; i <= intervals; ++i) {
      column.Capacity.back() += capacity / 2.0;
      // Measured from the layer's top each time, so rounding does not build up from node to node.
      column.Depth.push_back(top + layer.Thickness * i / intervals);
      column.Capacity.push_back(capacity / 2.0);
      column.Conductance.push_back(layer.Properties.Conductivity / h);
    }
    column.LayerBottom.push_back(column.Depth.size() - 1);
  }
  return column;
}

// Sets up one heat balance per free node, eliminates downwards and substitutes back upwards,
// overwriting `*t` with the new temperatures.
double StepColumn(const HeatColumn& column, double dt, double theta, const SurfaceCondition& before,
                  const SurfaceCondition& after, double bottomTemperature, std::vector<double>* t) {
  std::vector<double>& temp = *t;
  const size_t nodes = column.Depth.size();
  assert(nodes >= 2 && temp.size() == nodes);
  const size_t last = nodes - 1;  // held at the bottom temperature
  const std::vector<double>& g = column.Conductance;
  // Must come before the rows are built, because the heat flow of the last free node already uses
  // this value.
  temp[last] = bottomTemperature;

  // The tridiagonal system of nodes 0..last-1: sub[i] T[i-1] + diag[i] T[i] + super[i] T[i+1]
  // = rhs[i].
  std::vector<double> sub(last), diag(last), super(last), rhs(last);
  for (size_t i = 0; i < last; ++i) {
    double capacity = column.Capacity[i] / dt;
    double upper = i > 0 ? g[i - 1] : 0.0;
    // Net conduction into the node at the start of the step; it enters with weight 1 - theta.
    double flowNow = g[i] * (temp[i + 1] - temp[i]);
    if (i > 0) {
      flowNow += upper * (temp[i - 1] - temp[i]);
    }
    sub[i] = -theta * upper;
    super[i] = -theta * g[i];
    diag[i] = capacity + theta * (upper + g[i]);
    rhs[i] = capacity * temp[i] + (1.0 - theta) * flowNow;
  }
  // One fixed end is enough to make the whole step fixed: the first row then just states the
  // surface temperature at the end.
  if (before.Fixed || after.Fixed) {
    sub[0] = 0.0;
    super[0] = 0.0;
    diag[0] = 1.0;
    rhs[0] = after.Temperature;
  } else {
    // The part of the flux that depends on the new surface temperature is unknown, so it moves to
    // the left side.
    diag[0] += theta * after.FluxSlope;
    rhs[0] += theta * after.FluxConstant +
              (1.0 - theta) * (before.FluxConstant - before.FluxSlope * temp[0]);
  }
  // The held bottom node enters the last row as a known value.
  rhs[last - 1] += theta * g[last - 1] * bottomTemperature;
  super[last - 1] = 0.0;

  // Kept because the back substitution overwrites it, while the returned heat still needs it.
  const double surfaceBefore = temp[0];
  // No pivoting is needed: the capacity term keeps each diagonal larger than its neighbours'
  // coefficients together.
  for (size_t i = 1; i < last; ++i) {
    double factor = sub[i] / diag[i - 1];
    diag[i] -= factor * super[i - 1];
    rhs[i] -= factor * rhs[i - 1];
  }
  temp[last - 1] = rhs[last - 1] / diag[last - 1];
  // The test comes before the decrement, so the unsigned index runs down to 0 without wrapping.
  for (size_t i = last - 1; i-- > 0;) {
    temp[i] = (rhs[i] - super[i] * temp[i + 1]) / diag[i];
  }

  if (before.Fixed || after.Fixed) {
    return 0.0;
  }
  // The same weighting as in the solve, so the heat counted matches the heat stored and conducted
  // away.
  return dt * (theta * (after.FluxConstant - after.FluxSlope * temp[0]) +
               (1.0 - theta) * (before.FluxConstant - before.FluxSlope * surfaceBefore));
}

// The subgrade takes what is left of the 3 m: under a 10 in. slab, 3 - 0.254 - 0.1524 = 2.5936 m.
// Slab and base must together stay thinner than that depth.
std::vector<Layer> PavementLayers(double slabInches) {
  double slab = slabInches * MetresPerInch;
  double base = BaseInches * MetresPerInch;
  return {{Concrete, slab, MaxSlabSpacing},
          {CrushedStoneBase, base, MaxBaseSpacing},
          {SubgradeSoil, LowerBoundaryDepth - slab - base, MaxSubgradeSpacing}};
}

SlabYear SimulateSlab(const YearWeather& weather, double slabInches) {
  assert(weather.StepsPerHour >= 1);
  const HeatColumn column = BuildHeatColumn(PavementLayers(slabInches));
  const size_t slabBottom = column.LayerBottom.front();
  const int stepsPerHour = weather.StepsPerHour;
  const int steps = HoursPerYear * stepsPerHour;
  const double dt = SecondsPerHour / stepsPerHour;
  // At 9 mph this is 5.7 + 3.8 x 4.02, about 21 W/(m2 K), constant for the year.
  const double convection = ConvectionStill + ConvectionPerWind * weather.WindMph * MetresPerMph;

  std::vector<double> t(column.Depth.size(), weather.AnnualMeanC);
  SlabYear year;
  year.HourlyDifferentialF.reserve(HoursPerYear);
  // Both passes use the same weather, and `t` is not reset between them, so the recorded year
  // starts from the spin-up's final temperatures.
  for (int pass = 0; pass < 2; ++pass) {
    const bool recorded = pass == 1;
    for (int n = 0; n < steps; ++n) {
      const Weather& now = weather.Steps[static_cast<size_t>(n)];
      // The last step reads one entry past the year's steps, so Steps must hold steps + 1 entries.
      const Weather& next = weather.Steps[static_cast<size_t>(n) + 1];
      SurfaceCondition before = EnergyBalance(now, convection, t[0]);
      // The end temperature is not known yet, so this condition is linearised about the starting
      // one too.
      SurfaceCondition after = EnergyBalance(next, convection, t[0]);
      double heat = StepColumn(column, dt, CrankNicolson, before, after, weather.AnnualMeanC, &t);
      if (!recorded) {
        continue;
      }
      year.NetSurfaceHeat += heat;
      year.AbsorbedSolar += dt * ConcreteAbsorptivity *
                            (CrankNicolson * next.SolarWm2 + (1.0 - CrankNicolson) * now.SolarWm2);
      // Sampled at the end of each hour: with 4 steps an hour, first after step n = 3. A
      // difference needs only the factor 1.8, not the offset of 32.
      if ((n + 1) % stepsPerHour == 0) {
        year.HourlyDifferentialF.push_back(
            static_cast<float>((t[0] - t[slabBottom]) * FahrenheitPerKelvin));
      }
    }
  }
  return year;
}

}  // namespace climate
