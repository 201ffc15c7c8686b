// The search for the thinnest slab on a grid of thicknesses that meets the limits of cracking
// and faulting at the end of the design life, and its report. The search is pure: it calls
// the caller's trial for each thickness it needs (an engine run, or a table in tests).
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vorbatch {

// The end-of-life values of one trial thickness as the results file prints them (the last
// year row of slab case 1); an empty text where the layout has none or the field was asterisks.
struct TrialValues {
  std::string Cracked, Faulting, Spalling, Psr;
};

struct ThicknessLimits {
  std::optional<double> MaxCracking;  // percent
  std::optional<double> MaxFaulting;  // inches per joint
};

// The most thicknesses of a grid.
constexpr size_t MaxGridThicknesses = 1001;

// The number of thicknesses of the grid, counted before any is made: from + k x step up to
// `to` (a value within a millionth of a step above `to` counts as `to`), and `to` itself as
// the last when it is off the step; nothing past `limit` or without a step above 0.
std::optional<size_t> GridThicknessCount(double from, double to, double step, size_t limit);

// The thicknesses of that grid as single-precision slab thicknesses, each the grid's
// decimal value to a millionth of an inch. Empty past MaxGridThicknesses.
std::vector<float> GridThicknesses(double from, double to, double step);

// What one grid value gave.
struct Trial {
  bool Run = false;  // false: skipped by the bisection
  TrialValues Values;
  std::string Error;        // not empty: the analysis refused this thickness, and why
  bool CrackingMet = true;  // within MaxCracking (true when there is no such limit)
  bool FaultingMet = true;
  bool Met() const { return CrackingMet && FaultingMet; }
};

struct ThicknessSearch {
  std::vector<float> Thicknesses;
  std::vector<Trial> Trials;   // one per thickness
  bool RanEveryValue = false;  // the results broke the trend, so every value was run
  int Required = -1;           // index of the thinnest thickness that meets the limits; -1: none
};

// Runs the trials of the grid indices given, filling for each its values or, when the
// analysis refuses that thickness, its message (an empty message: the values hold).
using RunTrials =
    std::function<void(const std::vector<size_t>& indices, std::vector<TrialValues>* values,
                       std::vector<std::string>* errors)>;

// Finds the thinnest grid value whose trial meets `limits`. `trial(thickness, &values,
// &error)` runs one thickness; it returns false with a message when the analysis refuses it,
// and that value is kept as a trial that meets no limit given (the search goes on). While the
// values met so far fall (do not rise) with thickness, the grid is bisected: the thinnest
// value first, then the thickest, then the middle of the values between the thickest that
// fails and the thinnest that meets. Once a value breaks that trend, every grid value is run
// (through `runAll`, which gets the indices not yet run, or one by one through `trial` when
// `runAll` is empty). A value a limit cannot be read from (asterisks, or a thickness not
// analysed) fails that limit and counts as higher than any number.
ThicknessSearch FindThickness(const std::vector<float>& thicknesses, const ThicknessLimits& limits,
                              const std::function<bool(float, TrialValues*, std::string*)>& trial,
                              const RunTrials& runAll = {});

// The limits a trial failed: "cracking", "faulting", "cracking and faulting", or "" for none.
std::string FailedLimits(const Trial& trial);

// The report: a heading, one line per grid thickness (its cracking, faulting, spalling and
// PSR as printed, "pass" or "fail" per limit, "skipped", or "not analysed" with the analysis's
// message below the table), a line saying when every value was run because a result broke
// the trend, and as the last line one of
//   "Required slab thickness: 9.5 in. (governed by cracking)"
//   "Required slab thickness: 6 in. (the thinnest tried; every limit met)"
//   "Required slab thickness: none of 6 to 16 in. meets the limits"
// where the governing limits are those that fail at the next thinner grid value. Lines end
// with LF.
std::string ThicknessReport(const ThicknessSearch& search, const ThicknessLimits& limits);

}  // namespace vorbatch
