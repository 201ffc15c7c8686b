// The joint analysis faulting model: the joint opening, corner deflection and faulting
// coefficients of one slab, the cumulative traffic year by year and the average joint
// faulting of each year, undoweled or for four dowel diameters.
// Pure computation: no screen or file I/O here.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "models/engine_input.h"

namespace models {

// Dowel diameters of the doweled listing, inches.
constexpr std::array<float, 4> FaultingDowelDiameters = {1.0f, 1.25f, 1.5f, 1.75f};

// Decimals of the cumulative traffic in the listing. A cumulative traffic below 0 that
// shows as 0 with these decimals (single-precision rounding of an exact 0) counts as 0.
constexpr int FaultingEsalDecimals = 1;

// Cumulative traffic above which the faulting model is marked unreliable (millions of ESALs).
constexpr float FaultingReliableEsal = 20.0f;
// The caution the joint analysis listing and the design analysis give past that traffic.
constexpr const char* FaultingCautionLine =
    "CAUTION: Faulting analysis beyond 20 million ESAL's may be unreliable.";

// The slab quantities that every faulting coefficient uses.
struct JointGeometry {
  float StiffnessRadius = 0.0f;   // l, inches
  float JointOpening = 0.0f;      // z, inches
  float CornerDeflection = 0.0f;  // delta under a 9000-lb wheel, inches
};

// The inputs of the faulting model: the design data set's values (slab case 1 only) and the
// joint-analysis traffic in millions of ESALs per year.
struct FaultingInputs {
  models::EngineInput Values;
  float EsalFirstYear = 0.0f;
  float EsalLastYear = 0.0f;
};

// l, z and delta of slab case 1. The restraint factor is 0.8 for a granular base
// (BaseType 1), 0.65 for base types 2 to 6 and 0 for any other code, so an unknown base
// gives no joint opening. Values that make l undefined (k, E or h not above 0, Poisson
// ratio of 1 or more) give a non-finite l; FaultingAnalysis reports them.
JointGeometry JointFaultingGeometry(const models::EngineInput& values);

// The coefficients c(1..4), held in [0..3]. Doweled: one per dowel diameter, computed over
// as many dowels at 12-in spacing as fall within one radius of relative stiffness (no
// fixed limit), each at least 0. Undoweled: c(1) climate and deflection term, c(2) base
// erosion term, c(3) the fixed 1-in dowel term (not limited to 0), c(4) = 0.
std::array<float, 4> JointFaultingCoefficients(const models::EngineInput& values,
                                               const JointGeometry& geometry);

// One year of the listing.
struct FaultingYear {
  int Year = 0;
  float CumulativeEsal = 0.0f;      // millions
  std::array<float, 4> Faulting{};  // inches; doweled [0..3] by diameter, undoweled [0] only
  bool CautionBefore = false;       // first year above FaultingReliableEsal
};

struct FaultingResult {
  bool Doweled = false;
  JointGeometry Geometry;
  std::array<float, 4> Coefficients{};
  std::vector<FaultingYear> Years;
  // The first year whose cumulative traffic would be negative (shown below 0 with
  // FaultingEsalDecimals decimals), 0 when none; the listing stops before it, since the
  // faulting powers are undefined there. A year whose traffic rounds to 0 is listed with 0.
  int NegativeTrafficYear = 0;
  // Not empty when the model cannot be evaluated at all (no years are listed then): one
  // line in the user's terms.
  std::string Error;
};

// Runs the model for years 1 to DesignLife (rounded to the nearest whole year, at most
// models::MaxDesignYears). The yearly traffic grows by (last - first) / 20 per year
// whatever the design life, so past year 20 it keeps growing beyond the last-year value.
FaultingResult FaultingAnalysis(const FaultingInputs& inputs);

}  // namespace models
