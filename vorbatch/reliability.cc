// The draws of each Monte Carlo run and the percentile table of the runs.
#include "vorbatch/reliability.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "common/number_text.h"
#include "vorbatch/options.h"
#include "vorbatch/random_draws.h"

namespace vorbatch {
namespace {

// Turns spread options into drawn input values, and the printed cells of the runs into percentiles
// and limit shares. ReadSpread makes the spreads, DrawRun spends one generator output on each, and
// the caller runs the engine between that and Add. ReliabilityTally keeps a count per distinct
// cell and year, from which Table picks percentiles through NearestRank. ReliabilityText and
// ReliabilityCsv only lay that table out, under fixed headings that follow the order of this
// array.
constexpr double Percentiles[] = {50.0, 90.0, 95.0};

// A printed cell as a number; an empty one is above every number.
double RankValue(const std::string& cell) {
  // Ranked at infinity, an empty cell also misses a finite limit in Add.
  return cell.empty() ? std::numeric_limits<double>::infinity() : common::TextToNumber(cell);
}

// `runs` must not be 0. ReliabilityText comes here only for a table with years, and Table gives
// years only after a run was added. Two 20-digit counts still fit the 64 characters.
std::string ShareText(size_t count, size_t runs) {
  char text[64];
  std::snprintf(text, sizeof text, "%.1f %% (%zu of %zu runs)",
                100.0 * static_cast<double>(count) / static_cast<double>(runs), count, runs);
  return text;
}

std::string LimitText(double limit) {
  return common::Trim(common::NumberText(static_cast<float>(limit)));
}

}  // namespace

// Splits at the first '=' and checks the name before the value, so a text wrong in both is
// answered for its name. `*spread` is written only once everything has passed.
bool ReadSpread(std::string_view text, bool percent, Spread* spread, std::string* error) {
  const std::string option = percent ? "--cv" : "--sd";
  const size_t equals = text.find('=');
  if (equals == std::string_view::npos) {
    *error = option + " takes NAME=" + (percent ? "PERCENT" : "VALUE") + ", found \"" +
             std::string(text) + "\"";
    return false;
  }
  const std::string name(text.substr(0, equals));
  const std::optional<models::InputRef> input = models::FindDesignInput(name);
  if (!input) {
    *error =
        option + ": unknown input \"" + name + "\"; the inputs are: " + models::DesignInputNames();
    return false;
  }
  const std::string value(text.substr(equals + 1));
  double read = 0.0;
  if (!ReadDecimal(value, &read) || read < 0.0) {
    *error =
        option + " " + name + ": the spread must be a number not below 0, found \"" + value + "\"";
    return false;
  }
  *spread = Spread{*input, percent, read};
  return true;
}

// The absolute value keeps the result from going below 0 for a negative mean: 5 percent of 7 is
// 0.35, and of -7 as well.
double StandardDeviation(const Spread& spread, float mean) {
  return spread.Percent ? std::fabs(static_cast<double>(mean)) * spread.Value / 100.0
                        : spread.Value;
}

// `means` is read at the index of each spread without a check, so it must be at least as long as
// `spreads`.
std::vector<float> DrawRun(const std::vector<Spread>& spreads, const std::vector<float>& means,
                           std::mt19937_64& generator) {
  std::vector<float> values(spreads.size());
  for (size_t i = 0; i < spreads.size(); ++i) {
    // The draw is taken even for a spread of 0, so that every run takes as many.
    const double u = UnitDraw(generator());
    const models::InputBounds bounds = models::AnalysisBounds(spreads[i].Input.Input);
    values[i] = static_cast<float>(TruncatedNormal(
        means[i], StandardDeviation(spreads[i], means[i]), bounds.Min, bounds.Max, u));
  }
  return values;
}

std::string NearestRank(const CellCounts& counts, double percent) {
  std::vector<std::pair<double, const std::string*>> cells;
  size_t n = 0;
  for (const auto& [cell, count] : counts) {
    cells.emplace_back(RankValue(cell), &cell);
    n += count;
  }
  if (n == 0) {
    return "";
  }
  // By value, texts of one value (".0" and "0.") in text order.
  std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : *a.second < *b.second;
  });
  // With 4 runs, 50 percent gives rank 2, and 90 percent gives 3.6, rounded up to 4. The clamp
  // makes the rank 1 for a percent of 0.
  const size_t rank = std::clamp<size_t>(
      static_cast<size_t>(std::ceil(percent / 100.0 * static_cast<double>(n))), 1, n);
  size_t below = 0;
  // Walks up the sorted cells until the running count reaches the rank, as if each cell stood
  // there once for every run that printed it.
  for (const auto& [value, cell] : cells) {
    below += counts.at(*cell);
    if (below >= rank) {
      return *cell;
    }
  }
  return *cells.back().second;
}

void ReliabilityTally::Add(const RunYears& run) {
  if (runs_ == 0) {
    years_ = run.Year;
    cracked_.assign(years_.size(), CellCounts{});
    faulting_.assign(years_.size(), CellCounts{});
    meetCracking_.assign(years_.size(), 0);
    meetFaulting_.assign(years_.size(), 0);
    meetBoth_.assign(years_.size(), 0);
  }
  ++runs_;
  // Years are matched by position with those of the first run: the year texts of later runs are
  // not compared, and years beyond the first run's are dropped.
  for (size_t y = 0; y < years_.size(); ++y) {
    const std::string cracked = y < run.Cracked.size() ? run.Cracked[y] : "";
    const std::string faulting = y < run.Faulting.size() ? run.Faulting[y] : "";
    // Empty cells are counted too, so the counts of each year add up to the number of runs.
    ++cracked_[y][cracked];
    ++faulting_[y][faulting];
    // A value equal to the limit is within it, and a limit not given is met by every run.
    const bool crackingMet = !limits_.MaxCracking || RankValue(cracked) <= *limits_.MaxCracking;
    const bool faultingMet = !limits_.MaxFaulting || RankValue(faulting) <= *limits_.MaxFaulting;
    meetCracking_[y] += crackingMet ? 1 : 0;
    meetFaulting_[y] += faultingMet ? 1 : 0;
    // Counted run by run, since the overlap cannot be worked out afterwards from the other two
    // counts.
    meetBoth_[y] += crackingMet && faultingMet ? 1 : 0;
  }
}

ReliabilityTable ReliabilityTally::Table() const {
  ReliabilityTable table;
  table.Runs = runs_;
  table.Years = years_;
  for (size_t y = 0; y < years_.size(); ++y) {
    table.Cracked.emplace_back();
    table.Faulting.emplace_back();
    for (double p : Percentiles) {
      table.Cracked.back().push_back(NearestRank(cracked_[y], p));
      table.Faulting.back().push_back(NearestRank(faulting_[y], p));
    }
  }
  table.MeetCracking = meetCracking_;
  table.MeetFaulting = meetFaulting_;
  table.MeetBoth = meetBoth_;
  return table;
}

std::string ReliabilityText(const ReliabilityTable& table, const ReliabilityLimits& limits) {
  std::string text =
      "Percentiles over " + std::to_string(table.Runs) + " runs (nearest rank), slab case 1\n";
  char line[256];
  std::snprintf(line, sizeof line, "%6s  %28s  %28s\n", "", "Cracked slabs (%)",
                "Faulting (in/jt)");
  text += line;
  std::snprintf(line, sizeof line, "%6s  %8s  %8s  %8s  %8s  %8s  %8s\n", "Year", "50th", "90th",
                "95th", "50th", "90th", "95th");
  text += line;
  for (size_t y = 0; y < table.Years.size(); ++y) {
    const std::vector<std::string>& c = table.Cracked[y];
    const std::vector<std::string>& f = table.Faulting[y];
    std::snprintf(line, sizeof line, "%6s  %8s  %8s  %8s  %8s  %8s  %8s\n", table.Years[y].c_str(),
                  c[0].c_str(), c[1].c_str(), c[2].c_str(), f[0].c_str(), f[1].c_str(),
                  f[2].c_str());
    text += line;
  }
  // This return also keeps Years.size() - 1 below from wrapping around when there are no years.
  if (table.Years.empty() || (!limits.MaxCracking && !limits.MaxFaulting)) {
    return text;
  }
  const size_t last = table.Years.size() - 1;
  text += "At the end of life (year " + table.Years[last] + "):\n";
  if (limits.MaxCracking) {
    text += "  cracking within " + LimitText(*limits.MaxCracking) +
            " %: " + ShareText(table.MeetCracking[last], table.Runs) + "\n";
  }
  if (limits.MaxFaulting) {
    text += "  faulting within " + LimitText(*limits.MaxFaulting) +
            " in.: " + ShareText(table.MeetFaulting[last], table.Runs) + "\n";
  }
  if (limits.MaxCracking && limits.MaxFaulting) {
    text += "  both limits met: " + ShareText(table.MeetBoth[last], table.Runs) + "\n";
  }
  return text;
}

// `limits` decides only whether the three share columns appear, always together; the shares
// themselves were counted against the tally's own limits. If that tally had just one limit, the
// column of the other is 1 in every year.
std::string ReliabilityCsv(const ReliabilityTable& table, const ReliabilityLimits& limits) {
  const bool shares = limits.MaxCracking || limits.MaxFaulting;
  std::string text =
      "year,cracked_p50,cracked_p90,cracked_p95,faulting_p50,faulting_p90,faulting_p95";
  text += shares ? ",meets_cracking,meets_faulting,meets_both\n" : "\n";
  auto share = [&](size_t count) {
    return common::Trim(
        common::NumberTextDigits(static_cast<double>(count) / static_cast<double>(table.Runs), 7));
  };
  for (size_t y = 0; y < table.Years.size(); ++y) {
    text += table.Years[y];
    for (const std::string& cell : table.Cracked[y]) {
      text += "," + cell;
    }
    for (const std::string& cell : table.Faulting[y]) {
      text += "," + cell;
    }
    if (shares) {
      text += "," + share(table.MeetCracking[y]) + "," + share(table.MeetFaulting[y]) + "," +
              share(table.MeetBoth[y]);
    }
    text += "\n";
  }
  return text;
}

}  // namespace vorbatch
