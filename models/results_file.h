// The lines of the engine's results file "ZOLT.OUT" (and of its screen echo) and of the
// trace file "ZOLT.TST": field forms, case headings, year rows and trace records.
// Pure text work: lines are returned without their line end; no file or screen I/O here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "models/engine_input.h"
#include "models/longitudinal_damage.h"

namespace engine {

constexpr char FileMarker = '"';    // marker character of the results file
constexpr char ScreenMarker = ' ';  // marker character of the screen echo
constexpr const char* ResultsLineEnd = "\r\n";

// --- Field forms. A value that does not fit its field, and any value that is not a finite
// number, fills the field with asterisks, so a line keeps its length. Decimal rounding is
// half away from zero on the exact binary value passed (a float converts exactly), as
// common::FixedText rounds.

// `value` right-justified in `width` columns.
std::string IntField(int64_t value, int width);

// `value` with `decimals` digits after the point, right-justified in `width` columns. The
// point is always written; a zero before it only when no other digit would be (0.25 with 2
// decimals is ".25", 0.3 with 0 decimals is "0."). A value that rounds to zero has no minus
// sign.
std::string FixedField(double value, int width, int decimals);

// `value` in exponent form ".d...dE+ee" (the point, `decimals` digits, E, sign, two digits),
// right-justified in `width` columns: 0.000123 in 11 columns with 2 digits is "    .12E-03".
// Zero is ".00E+00" and carries no minus sign. An exponent of three digits takes the place
// of the E (".12-100"), which only double-precision values reach.
std::string ExpField(double value, int width, int decimals);

// --- Case heading and rows.

// Which heading and row layout a run uses. The ESAL column is present unless the traffic is
// load spectra given as repetitions; the transverse headings go with CrackingMode 2 only.
bool HasEsalColumn(const models::EngineInput& input);
bool HasTransverseHeadings(const models::EngineInput& input);

// The heading block of slab case `slabCase` (1..SlabCaseCount): 20 lines, 19 for the
// longitudinal headings without the ESAL column, empty lines as empty strings.
// `marker` is FileMarker or ScreenMarker; `radius` is the radius of relative stiffness with
// the yearly k (inches) and `jointSpacingFeet` the slab length in feet.
std::vector<std::string> CaseHeaderLines(char marker, const models::EngineInput& input,
                                         float radius, float jointSpacingFeet, int32_t slabCase);

// The values printed in one year row.
struct YearRow {
  int32_t Year = 0;
  float CumulativeEsal = 0.0f;  // millions of ESALs
  float CumulativeDamage = 0.0f;
  float CrackedPercent = 0.0f;
  float FaultPerJoint = 0.0f;        // inches (transverse only)
  int32_t SpalledJointsPerMile = 0;  // transverse only
  float Psr = 0.0f;                  // transverse only
};

// The year row of the transverse analysis (with or without the ESAL column, by `input`).
std::string TransverseRowLine(const models::EngineInput& input, const YearRow& row);

// The year row of the longitudinal analysis.
std::string LongitudinalRowLine(const models::EngineInput& input, const YearRow& row);

// The page-break line that ends a slab case in the results file: a blank and a form feed.
std::string PageBreakLine();

// --- The lines of "ZOLT.TST", one record of the longitudinal damage routine at a time,
// empty lines included.

// Four empty lines and the climate line ("L = ... K = ... T = ... M = ... DN = ...").
std::vector<std::string> TraceLines(const TraceClimate& climate);

// Three empty lines and the axle line ("AXLE = ... LOAD = ... NREP = ...").
std::vector<std::string> TraceLines(const TraceAxle& axle);

// Two empty lines, the position heading ("A = ... DAVG = ... Z = ... LOADST = ... F = ...")
// and the column heading line.
std::vector<std::string> TraceLines(const TraceLevel& level);

// The position line: shift, y / l, factor, stress, ratio, N, n, n / N and the damage sum.
std::vector<std::string> TraceLines(const TracePosition& position);

// One empty line.
std::vector<std::string> TraceLines(const TraceDirectionEnd& end);

// The lines of any record.
std::vector<std::string> TraceLines(const TraceRecord& record);

}  // namespace engine
