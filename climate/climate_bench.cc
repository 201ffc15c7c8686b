// Run time of one station table: the weather year and three slab thicknesses, each two
// simulated years (spin-up and recorded), then the classes and the text.
#include <benchmark/benchmark.h>

#include <string>

#include "climate/climtab_files.h"
#include "climate/site_file.h"
#include "climate/table_maker.h"

namespace {

climate::StationNormals LasVegas() {
  std::string text;
  std::string error;
  climate::SiteFile site;
  if (!climate::ReadSiteFile(VORLANE_NORMALS, &text, &error) ||
      !climate::ParseSiteFile(text, "station_normals.csv", &site, &error)) {
    return climate::StationNormals();
  }
  for (const climate::StationNormals& normals : site.Rows) {
    if (normals.FileName == "LV.TAB") {
      return normals;
    }
  }
  return climate::StationNormals();
}

void BM_OneStationThreeThicknesses(benchmark::State& state) {
  const climate::StationNormals normals = LasVegas();
  if (normals.FileName.empty()) {
    state.SkipWithError("no LV.TAB row in the shipped normals");
    return;
  }
  for (auto _ : state) {
    std::string text;
    std::string error;
    bool made = climate::MakeStationTable(normals, climate::TableOptions(), &text, &error);
    benchmark::DoNotOptimize(made);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_OneStationThreeThicknesses)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
