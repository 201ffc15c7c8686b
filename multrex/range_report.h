// The range report that replaces the engine results file after a sweep: the fixed design
// values, the target cracking and one line per swept value with its ESALs. Pure text: no
// screen or file I/O here.
#pragma once

#include <string>
#include <vector>

#include "models/engine_input.h"

namespace multrex {

constexpr float NoEsalMarker = 500000.0f;  // a results row whose value gave no ESALs

// One row of the results table: the swept value and the ESALs (millions) at the target
// cracking, or NoEsalMarker.
struct SweepRow {
  float Value = 0.0f;
  float Esal = NoEsalMarker;
  // Why a row has no ESALs, for the screen (the report does not say): year 1's cracking was
  // already at or above the target, else the largest cumulative ESALs (millions) of the run.
  bool PastInYearOne = false;
  float LargestEsal = 0.0f;
};

// The report of a sweep of parameter 1..7 with at least one result: four lines of the
// fixed design values of `input` (the values at the end of the sweep; the swept parameter
// has none), "20% Slab Cracking" for `target`, a line of two blanks, the quoted column
// heading ("Slab Thickness" "         EASL(E+06)") and one line per row, from the first up
// to the first whose value is 0 (at most 50): the value in a print zone, then
// "         NO ESAL VALUE" or the ESALs with two decimals in seven cells behind an eight-blank
// print zone. Numbers in the standard print form, lines ended by CR LF.
std::string RangeReportText(int parameter, const models::EngineInput& input, float target,
                            const std::vector<SweepRow>& rows);

// The report's lines as the results screen shows them: those of RangeReportText, where a row
// without ESALs reads "NO ESAL VALUE (past 20 % in year 1)" or "NO ESAL VALUE (not reached;
// largest 50.3 million ESALs)" with the run's own target and largest ESALs.
std::vector<std::string> RangeReportScreenLines(int parameter, const models::EngineInput& input,
                                                float target, const std::vector<SweepRow>& rows);

// The report of a sweep that gave no result at all: "No result is obtained" and CR LF.
std::string NoResultReportText();

// The screen message of such a sweep: "No ESAL value can cause  20% cracking !" (the target
// as standard number text, its leading blank kept).
std::string NoResultMessage(float target);

}  // namespace multrex
