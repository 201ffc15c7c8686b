// The traffic at which a target share of slabs has cracked, found in the year rows of one
// engine results file. Pure: the caller reads the file; no screen or file I/O here.
#pragma once

#include <string>
#include <string_view>

namespace multrex {

constexpr int LastSweepYear = 40;  // the row that ends the search (the sweep's design life)

struct TargetEsalResult {
  enum class Kind {
    Found,         // Esal holds the cumulative ESALs (millions) at the target cracking
    NotReached,    // the cracking never rises through the target up to year 40
    NoEsalColumn,  // the results have no ESAL column (load spectra as repetitions)
    Unreadable,    // no column heading, the rows end or break off before year 40, a field
                   // that does not hold a number (asterisks: it did not fit), or the
                   // ESALs at the target are too large for a real number
  };
  Kind Outcome = Kind::NotReached;
  float Esal = 0.0f;
  // For NotReached: whether year 1's cracking is already at or above the target, and the
  // largest cumulative ESALs (millions) of the rows read.
  bool PastInYearOne = false;
  float LargestEsal = 0.0f;
  std::string Error;  // for Unreadable: one line naming the file and the line
};

// Searches the first slab case of the results text `results` (a transverse analysis: rows
// of year, cumulative ESALs, damage, cracked percent, faulting, spalling and PSR) for the
// target cracking `target` (percent). The heading line is the first whose characters 7 to
// 10 are "Year"; it must hold "(E+06)". The rows start on the second line after it and are
// read by the engine's columns (models::ReadResultsRow); a blank or short row ends them
// ("ZOLT.OUT, line 28: the rows end before year 40") and a field of asterisks or of other
// text is reported ("ZOLT.OUT, line 21: the damage does not fit its field"). From the first
// row on, the interval from each row
// to the next one that first holds the target (cracking at or above the row's, below the
// next one's) gives the ESALs by linear interpolation in single precision; the search ends
// with the row of year 40. So a target at or below year 1's cracking that is not crossed
// upwards later gives NotReached. `fileName` names the text in messages.
TargetEsalResult TargetEsal(std::string_view results, float target,
                            const std::string& fileName = "ZOLT.OUT");

}  // namespace multrex
