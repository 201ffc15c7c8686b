// The target cracking search over the year rows of a results file.
#include "multrex/target_esal.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/number_text.h"
#include "models/results_rows.h"

namespace multrex {
namespace {

TargetEsalResult Unreadable(std::string error) {
  TargetEsalResult result;
  result.Outcome = TargetEsalResult::Kind::Unreadable;
  result.Error = std::move(error);
  return result;
}

}  // namespace

TargetEsalResult TargetEsal(std::string_view results, float target, const std::string& fileName) {
  const std::vector<std::string_view> lines = common::SplitLines(results);
  const size_t heading = models::FindYearHeading(lines);
  if (heading == lines.size()) {
    return Unreadable(fileName + ": no year rows (no \"Year\" heading)");
  }
  const models::RowLayout layout = models::LayoutOfHeading(lines[heading]);
  if (!layout.HasEsal) {
    TargetEsalResult result;
    result.Outcome = TargetEsalResult::Kind::NoEsalColumn;
    return result;
  }
  const auto lineText = [&fileName](size_t index) {
    return fileName + ", line " + std::to_string(index + 1) + ": ";
  };
  // The line under the heading holds no row. Each row is read by the columns the engine
  // writes, so fields that touch are never taken for one number.
  size_t index = heading + 2;
  const auto readRow = [&](models::ResultsRow* row, std::string* error) {
    if (index >= lines.size()) {
      // The message names the line after the text, not one beyond it.
      *error = lineText(std::min(index, lines.size())) + "the rows end before year " +
               std::to_string(LastSweepYear);
      return false;
    }
    const models::RowReading reading = models::ReadResultsRow(lines[index], layout, row);
    using Kind = models::RowReading::Kind;
    if (reading.Outcome == Kind::Blank || reading.Outcome == Kind::Missing) {
      *error = lineText(index) + "the rows end before year " + std::to_string(LastSweepYear);
      return false;
    }
    if (reading.Outcome != Kind::Read) {
      *error = lineText(index) + models::RowProblem(reading);
      return false;
    }
    ++index;
    return true;
  };
  std::string error;
  models::ResultsRow first;
  if (!readRow(&first, &error)) {
    return Unreadable(error);
  }
  float e1 = first.Esal;
  float c1 = first.Cracked;
  TargetEsalResult notReached;
  notReached.PastInYearOne = first.Cracked >= target;
  notReached.LargestEsal = first.Esal;
  for (;;) {
    models::ResultsRow next;
    if (!readRow(&next, &error)) {
      return Unreadable(error);
    }
    if (c1 <= target && target < next.Cracked) {
      TargetEsalResult result;
      result.Outcome = TargetEsalResult::Kind::Found;
      result.Esal = e1 + (next.Esal - e1) * (target - c1) / (next.Cracked - c1);
      // Only ESALs near the largest real number of a damaged file overflow on the way.
      if (!std::isfinite(result.Esal)) {
        return Unreadable(lineText(index - 1) + "the ESALs at the target cracking are too large");
      }
      return result;
    }
    e1 = next.Esal;
    c1 = next.Cracked;
    notReached.LargestEsal = std::max(notReached.LargestEsal, next.Esal);
    if (next.Year == static_cast<float>(LastSweepYear)) {
      return notReached;
    }
  }
}

}  // namespace multrex
