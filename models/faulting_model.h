// Yearly distresses of the transverse analysis besides cracking: joint spalling, joint
// faulting (undoweled and doweled) and the present serviceability rating.
// Pure: single precision, no file or screen I/O.
#pragma once

#include <cstdint>

#include "models/engine_input.h"

namespace engine {

// Yearly growth rate of joint spalling from the joint flags (DCracking, LiquidSealant,
// PreformedSeal, Doweled) and the FreezingIndex. Computed once per run.
float SpallingRate(const models::EngineInput& input);

// Percent of joints spalled in year `year` (an S-curve from about 0.12 at year 0 toward
// 100) at spalling rate `rate`.
float SpalledPercent(float rate, float year);

// Spalled joints per mile, unrounded (it enters the PSR), for `jointsPerMile` joints.
float SpalledJoints(float rate, float year, float jointsPerMile);

// The printed spalled joints per mile: trunc(spalledJoints + 0.5).
int32_t SpalledJointsPerMile(float spalledJoints);

// Faulting per joint divided by CumulativeEsal^0.25 (undoweled) or ^0.5 (doweled), for the
// input's joint, base, soil and climate data, the yearly k, slab length L and thickness h
// (inches), at `cumulativeEsal` millions of ESALs (the undoweled erosion term grows with
// it). Not limited below 0.
float FaultingCoefficient(const models::EngineInput& input, float cumulativeEsal, float k, float L,
                          float h);

// Mean faulting per joint (inches): coefficient x CumulativeEsal^0.25 for undoweled joints
// (Doweled 0), ^0.5 otherwise. 0 for 0 ESALs; cumulativeEsal at least 0.
float FaultPerJoint(const models::EngineInput& input, float coefficient, float cumulativeEsal);

// Present serviceability rating of year `year` from the faulting per joint (inches), the
// joints per mile, the percent of slabs cracked and the unrounded spalled joints per mile.
// Not limited below.
float Psr(float faultPerJoint, float jointsPerMile, float year, float crackedPercent,
          float spalledJoints);

}  // namespace engine
