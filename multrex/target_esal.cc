// The target cracking search over the year rows of a results file.
#include "multrex/target_esal.h"

#include <cmath>

#include "common/group_reader.h"

namespace multrex {
namespace {

constexpr size_t HeadingColumn = 6;  // "Year" stands in characters 7 to 10
constexpr const char* HeadingWord = "Year";
constexpr const char* EsalColumnMark = "(E+06)";

struct YearRow {
  float Year = 0.0f;
  float Esal = 0.0f;
  float Cracked = 0.0f;
};

// Reads one row of seven numbers; like every group it starts on a fresh line and may go on
// over the next lines.
bool ReadRow(common::GroupReader& reader, YearRow* row) {
  float damage = 0.0f;
  float fault = 0.0f;
  float spalled = 0.0f;
  float psr = 0.0f;
  reader.BeginGroup();
  return reader.ReadReal(&row->Year, "Year") && reader.ReadReal(&row->Esal, "CumulativeEsal") &&
         reader.ReadReal(&damage, "CumulativeDamage") &&
         reader.ReadReal(&row->Cracked, "CrackedPercent") &&
         reader.ReadReal(&fault, "FaultPerJoint") &&
         reader.ReadReal(&spalled, "SpalledJointsPerMile") && reader.ReadReal(&psr, "Psr");
}

TargetEsalResult Unreadable(std::string error) {
  TargetEsalResult result;
  result.Outcome = TargetEsalResult::Kind::Unreadable;
  result.Error = std::move(error);
  return result;
}

}  // namespace

TargetEsalResult TargetEsal(std::string_view results, float target, const std::string& fileName) {
  common::GroupReader reader(results, fileName);
  std::string line;
  do {
    reader.BeginGroup();
    if (!reader.ReadLineText(&line, "Year")) {
      return Unreadable(fileName + ": no year rows (no \"Year\" heading)");
    }
  } while (line.size() < HeadingColumn + 4 || line.compare(HeadingColumn, 4, HeadingWord) != 0);
  const bool hasEsalColumn = line.find(EsalColumnMark) != std::string::npos;
  const int headingLine = reader.Line();
  // The line under the heading holds no row; a text that ends with the heading has none.
  std::string skipped;
  const bool lineSkipped = reader.ReadLineText(&skipped, "Year");
  if (!hasEsalColumn) {
    TargetEsalResult result;
    result.Outcome = TargetEsalResult::Kind::NoEsalColumn;
    return result;
  }

  int lastLine = lineSkipped ? headingLine + 1 : headingLine;
  auto endsEarly = [&] {
    return Unreadable(fileName + ", line " + std::to_string(lastLine + 1) +
                      ": the rows end before year " + std::to_string(LastSweepYear));
  };
  YearRow first;
  if (!ReadRow(reader, &first)) {
    return endsEarly();
  }
  lastLine = reader.Line();
  float e1 = first.Esal;
  float c1 = first.Cracked;
  for (;;) {
    YearRow next;
    if (!ReadRow(reader, &next)) {
      return endsEarly();
    }
    lastLine = reader.Line();
    if (c1 <= target && target < next.Cracked) {
      TargetEsalResult result;
      result.Outcome = TargetEsalResult::Kind::Found;
      result.Esal = e1 + (next.Esal - e1) * (target - c1) / (next.Cracked - c1);
      // Only ESALs near the largest real number of a damaged file overflow on the way.
      if (!std::isfinite(result.Esal)) {
        return Unreadable(fileName + ", line " + std::to_string(lastLine) +
                          ": the ESALs at the target cracking are too large");
      }
      return result;
    }
    e1 = next.Esal;
    c1 = next.Cracked;
    if (next.Year == static_cast<float>(LastSweepYear)) {
      return TargetEsalResult{};
    }
  }
}

}  // namespace multrex
