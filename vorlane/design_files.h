// The design data file: groups 2 to 19 of the engine input, written and read as text.
// The screens open and write the files (vorlane/file_errors.h); this file works on texts.
#pragma once

#include <string>
#include <string_view>

#include "vorlane/design_data.h"

namespace vorlane {

// The design file text of `design` (groups 2 to 19 in the standard print form, CR LF
// lines): the same text the analysis run writes after group 1 of the engine input. The
// companion values are not written.
std::string DesignFileText(const DesignData& design);

// Reads a design file text into a copy of `*design`: the project name up to its first
// comma, the values free-form (blanks, commas, line ends), lower loads raised to the
// upper load of the level before where they lie below it; groups absent from the file
// keep the copy's values. Only when the whole file was read is the copy kept and true
// returned. Otherwise `*design` is untouched and `*error` holds one line naming
// `fileName` and the line (an early end, text for a number, a real for an integer, a
// count outside its table, a design life not above 0 or above 50).
bool ReadDesignData(std::string_view text, const std::string& fileName, DesignData* design,
                    std::string* error);

}  // namespace vorlane
