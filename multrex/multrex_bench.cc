// Speed of a 50-value sweep of the slab thickness, with as many engine runs at once as the
// machine has cores against one run at a time in the current folder: the start-up design
// and the engine's worst transverse case (5 slab cases, monthly, 20 levels per axle type),
// read from the engine's benchmark inputs. A missing input ends the run with its name
// before any sweep is timed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "common/file_io.h"
#include "common/test_files.h"
#include "multrex/range_sweep.h"

namespace {

constexpr const char* Engine = VORLANE_BIN "/zolto";
constexpr const char* WorstCase = VORLANE_BENCH_INPUTS "/worst_transverse.zolt";

// 5 to 29.5 inches by 0.5: 50 values.
const multrex::SweepRequest FiftyThicknesses = {1, {5.0f, 29.5f, 0.5f}, 20.0f};

void Sweep(benchmark::State& state, const std::string& inputText, int jobs) {
  common::ScratchDir dir("multrex-bench");
  models::EngineInput design;
  std::string error;
  if (!models::ReadEngineInputText(inputText, "ZOLT$", models::InputFlavour::Multrex, &design,
                                   nullptr, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    common::WriteText(multrex::InputFileName, inputText);
    models::EngineInput input = design;
    const multrex::SweepOutcome outcome =
        multrex::RunSweep(FiftyThicknesses, {Engine, jobs}, &input, [](int, int) {});
    if (outcome.Outcome == multrex::SweepOutcome::Kind::Failed) {
      state.SkipWithError(outcome.Message.c_str());
      return;
    }
    benchmark::DoNotOptimize(outcome.Rows.data());
  }
}

void Register(const std::string& name, const std::string& inputText) {
  for (int jobs : {multrex::DefaultJobs(), 0}) {
    const std::string label = name + (jobs > 0 ? "/parallel" : "/one_at_a_time");
    benchmark::RegisterBenchmark(label.c_str(), Sweep, inputText, jobs)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(1.0);
  }
}

}  // namespace

int main(int argc, char** argv) {
  Register("Sweep50/start_up", models::EngineInputText(models::StartUpInput()));
  std::string worst;
  common::FileError error;
  if (!common::ReadWholeFile(WorstCase, &worst, &error)) {
    std::fprintf(stderr, "multrex_bench: cannot read the benchmark input %s (%s)\n", WorstCase,
                 error.Reason.c_str());
    return 1;
  }
  Register("Sweep50/worst_transverse", worst);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
