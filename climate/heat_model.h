// A one-dimensional heat model of a concrete slab on a granular base and the subgrade, solved
// by implicit finite differences, and the year of slab temperature differentials it gives.
// Pure: no file or screen I/O here. SI units inside (m, s, W, J, K or deg C).
#pragma once

#include <vector>

#include "climate/weather.h"

namespace climate {

// Thermal properties of one material.
struct Material {
  double Conductivity = 0.0;  // W/(m K)
  double Density = 0.0;       // kg/m3
  double HeatCapacity = 0.0;  // J/(kg K)
};

// Typical published values for the layers of a concrete pavement.
inline constexpr Material Concrete{1.6, 2400.0, 920.0};
inline constexpr Material CrushedStoneBase{1.4, 2100.0, 880.0};
inline constexpr Material SubgradeSoil{1.2, 1800.0, 1100.0};
constexpr double ConcreteAbsorptivity = 0.65;  // of solar radiation
constexpr double ConcreteEmissivity = 0.90;    // long-wave
// Convection coefficient h = ConvectionStill + ConvectionPerWind x wind (m/s), W/(m2 K).
constexpr double ConvectionStill = 5.7;
constexpr double ConvectionPerWind = 3.8;

// The pavement section and the grid of the model.
constexpr double MetresPerInch = 0.0254;
constexpr double MetresPerMph = 0.44704;
constexpr double BaseInches = 6.0;          // granular base under the slab
constexpr double LowerBoundaryDepth = 3.0;  // m below the surface, held at the annual mean
constexpr double MaxSlabSpacing = 0.5 * MetresPerInch;  // m between slab nodes
constexpr double MaxBaseSpacing = 1.0 * MetresPerInch;
constexpr double MaxSubgradeSpacing = 0.05;
constexpr int StepsPerHour = 4;  // time steps of 15 minutes

// One layer of the column, from the top down.
struct Layer {
  Material Properties;
  double Thickness = 0.0;   // m, above 0
  double MaxSpacing = 0.0;  // m, above 0: the layer gets ceil(Thickness / MaxSpacing) intervals
};

// The nodes of a column: node 0 is the surface, the last node the lower boundary. Each layer
// boundary is a node, so every interval lies in one material.
struct HeatColumn {
  std::vector<double> Depth;        // m below the surface, per node
  std::vector<double> Capacity;     // J/(m2 K): heat capacity of the node's share of the column
  std::vector<double> Conductance;  // W/(m2 K): between node i and node i + 1
  std::vector<size_t> LayerBottom;  // the node at the bottom of each layer
};

// Builds the column of `layers` (at least one, each with its thickness and spacing above 0).
HeatColumn BuildHeatColumn(const std::vector<Layer>& layers);

// The condition at the surface during a step: either a fixed temperature, or a heat flux into
// the surface that depends linearly on the surface temperature T0, FluxConstant -
// FluxSlope x T0 (W/m2, FluxSlope >= 0).
struct SurfaceCondition {
  bool Fixed = false;
  double Temperature = 0.0;  // deg C, when Fixed
  double FluxConstant = 0.0;
  double FluxSlope = 0.0;
};

// Advances the temperatures `*t` (deg C, one per node) by `dt` seconds with the theta
// method: theta 0.5 is Crank-Nicolson, 1 fully implicit. `before` and `after` are the
// surface conditions at the start and end of the step; the last node is held at
// `bottomTemperature`. Returns the heat that entered the surface over the step (J/m2), as
// the scheme counts it (0 with a fixed surface).
double StepColumn(const HeatColumn& column, double dt, double theta, const SurfaceCondition& before,
                  const SurfaceCondition& after, double bottomTemperature, std::vector<double>* t);

// The layers of a pavement with a slab `slabInches` thick (above 0) on the base and the
// subgrade down to LowerBoundaryDepth.
std::vector<Layer> PavementLayers(double slabInches);

// The year a slab records after a year of spin-up.
struct SlabYear {
  std::vector<float> HourlyDifferentialF;  // top minus bottom of the slab, deg F, per hour
  double AbsorbedSolar = 0.0;              // J/m2 of solar radiation absorbed in the recorded year
  double NetSurfaceHeat = 0.0;             // J/m2 that entered the ground in the recorded year
};

// Runs the pavement with a slab `slabInches` thick through `weather` (StepsPerHour steps per
// hour) for one year of spin-up and one recorded year, starting from the whole column at the
// annual mean air temperature, with Crank-Nicolson steps and the surface energy balance:
// absorbed solar, convection with the station's wind, long-wave exchange with the sky.
SlabYear SimulateSlab(const YearWeather& weather, double slabInches);

}  // namespace climate
