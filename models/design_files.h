// The design file (groups 2 to 19 of the engine input, as the screens save them) read and
// written as text, and the engine input of one analysis run of a design. vorlane and
// vorbatch share these; the callers open and write the files. No file or screen I/O here.
#pragma once

#include <string>
#include <string_view>

#include "models/engine_input.h"

namespace models {

// The cracking modes of an analysis run, as group 1 of the engine input holds them.
constexpr int LongitudinalCracking = 1;
constexpr int TransverseCracking = 2;

// The design file text of `design` (groups 2 to 19 in the standard print form, CR LF
// lines): the same text the analysis run writes after group 1 of the engine input.
// Group 1 of `design` is not written.
std::string DesignFileText(const EngineInput& design);

// Reads a design file text into a copy of `*design`: the project name up to its first
// comma, the values free-form (blanks, commas, line ends), lower loads raised to the
// upper load of the level before where they lie below it; groups absent from the file
// keep the copy's values. Only when the whole file was read is the copy kept and true
// returned. Otherwise `*design` is untouched and `*error` holds one line naming
// `fileName` and the line (an early end, text for a number, a real for an integer, a
// count outside its table, a design life not above 0 or above 50).
bool ReadDesignFile(std::string_view text, const std::string& fileName, EngineInput* design,
                    std::string* error);

// Where the equivalency factor of a run comes from: 1 for ESAL traffic, the equivalency
// factor screen for load spectra given as percentages of the trucks, and the value of the
// run before (0 at start-up) for load spectra given as repetitions.
enum class FactorSource { One, Screen, Previous };
FactorSource EquivalencyFactorSource(const EngineInput& design);

// The factor of load spectra given as percentages when the equivalency factor screen is
// accepted with its default values: the mean factor of the default factor table
// (models/equivalency_factors.h), in single precision.
float DefaultSpectraFactor(const EngineInput& design);

// The factor a run takes without asking anyone, as the screens give it after start-up: 1
// for ESAL traffic, DefaultSpectraFactor for spectra as percentages and 0 for spectra as
// repetitions (whose rows the engine does not scale).
float StartUpEquivalencyFactor(const EngineInput& design);

// The text of "ZOLT$" for a run of `design`: group 1 as one line of `equivalencyFactor`,
// the trace flag 0 and `crackingMode` (LongitudinalCracking or TransverseCracking) in print
// zones, then groups 2 to 19 exactly as a design file holds them; CR LF lines. Group 1 of
// `design` itself is not used.
std::string AnalysisInputText(const EngineInput& design, float equivalencyFactor, int crackingMode);

}  // namespace models
