// Run time of the engine on its worst-case inputs, beside the floor of a program that only
// reads "ZOLT$" and writes a file the size of "ZOLT.OUT".
// In-process runs call RunEngine; program runs start zolto (or this program in its floor
// mode, "engine_bench --floor <folder> <bytes>") and report the child's peak memory.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "engine/echo.h"
#include "engine/engine_run.h"
#include "models/engine_input.h"

extern char** environ;

namespace {

using models::EngineInput;

// A stream that drops what it is given, for the echo.
class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
};

// The worst case the limits allow: five slab cases, a design life of 50 years, 20 load
// levels of every axle type as percentages of ADTT, monthly steps (or 40 temperature
// classes).
models::EngineInput WorstCaseInput(int crackingMode, bool strengthGain, bool distribution) {
  models::EngineInput input;
  input.EquivalencyFactor = 1.2f;
  input.CrackingMode = crackingMode;
  input.ProjectName = "WORST CASE ";
  input.ModulusOfRupture = 650.0f;
  input.RuptureVariation = 15.0f;
  input.DesignLife = 50.0f;
  input.OpeningAge = 0.1f;
  input.OpeningMonth = 4.0f;
  input.DaytimeTruckPercent = 60.0f;
  input.NighttimeTruckPercent = 40.0f;
  input.AxlesPerTruck = 3.0f;
  input.WheelPathOffset = 18.0f;
  input.WheelPathDeviation = 12.0f;
  input.StrengthGainFlag = strengthGain ? 1 : 0;
  input.AdttBegin = 1000.0f;
  input.AdttEnd = 3000.0f;
  input.FatigueModel = 1;
  input.FoundationMode = 2;
  input.TrafficMode = 1;
  input.TemperatureMode = distribution ? 3 : 2;
  input.SpectraGivenAs = 1;
  const float firstLoad[models::AxleTypes] = {3.0f, 3.0f, 6.0f, 9.0f};
  for (int t = 0; t < models::AxleTypes; ++t) {
    const size_t ti = static_cast<size_t>(t);
    input.LevelCount[ti] = models::MaxLevels;
    for (int j = 1; j <= models::MaxLevels; ++j) {
      const size_t ji = static_cast<size_t>(j);
      input.LevelLoad[ti][ji] = firstLoad[ti] * (1.0f + 0.25f * static_cast<float>(j));
      input.LevelPercent[ti][ji] = 1.25f;
      input.LevelTirePressure[ti][ji] = 110.0f;
    }
  }
  input.TransverseSpacing = {72.0f, 80.0f, 72.0f, 60.0f};
  input.DualSpacing = {0.0f, 12.0f, 13.0f, 13.0f};
  input.LongitudinalSpacing = {0.0f, 0.0f, 52.0f, 50.0f};
  if (distribution) {
    input.TemperatureClassCount = models::MaxClasses;
    for (int i = 1; i <= models::MaxClasses; ++i) {
      input.ClassDifferential[static_cast<size_t>(i)] = -14.0f + static_cast<float>(i);
      input.ClassFrequency[static_cast<size_t>(i)] = 1.0f / models::MaxClasses;
    }
  } else {
    for (int m = 1; m <= models::Months; ++m) {
      const size_t mi = static_cast<size_t>(m);
      input.DayDifferential[mi] = 8.0f + static_cast<float>(m % 6) * 2.0f;
      input.NightDifferential[mi] = -4.0f - static_cast<float>(m % 5);
      input.MonthlySubgradeModulus[mi] = 150.0f + 10.0f * static_cast<float>(m % 4);
      input.MonthlyTruckPercent[mi] = 100.0f / 12.0f;
    }
  }
  input.LayerSystem = 3;
  input.ShoulderType = 2;
  input.AggInterlockStiffness = 25.0f;
  input.SlabModulus = 4200000.0f;
  input.BaseModulus = 1000000.0f;
  input.SlabCaseCount = models::MaxSlabCases;
  input.BaseThickness = 4.0f;
  for (int c = 1; c <= models::MaxSlabCases; ++c) {
    input.SlabThickness[static_cast<size_t>(c)] = 7.0f + static_cast<float>(c);
    input.SlabLength[static_cast<size_t>(c)] = 150.0f + 30.0f * static_cast<float>(c);
  }
  input.SubgradeModulus = 150.0f;
  input.PoissonRatio = 0.15f;
  input.ThermalCoefficient = 0.000006f;
  input.Doweled = 1;
  input.DCracking = 1;
  input.LiquidSealant = 1;
  input.JointStiffness = 0.5f;
  input.DowelDiameter = 1.25f;
  input.DowelModulus = 29000000.0f;
  input.DowelSupportModulus = 1500000.0f;
  input.BaseType = 3;
  input.Subdrains = 1;
  input.SubgradeSoil = 2;
  input.TemperatureRange = 45.0f;
  input.FreezingIndex = 300.0f;
  return input;
}

class Folder {
 public:
  explicit Folder(const models::EngineInput& input) {
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() /
            ("engine_bench_" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(path_);
    std::ofstream(path_ / engine::InputFileName, std::ios::binary)
        << models::EngineInputText(input);
  }
  ~Folder() {
    std::error_code code;
    std::filesystem::remove_all(path_, code);
  }
  std::string Path() const { return path_.string(); }
  std::string ResultsSize() const {
    return std::to_string(std::filesystem::file_size(path_ / engine::ResultsFileName));
  }

 private:
  std::filesystem::path path_;
};

// The floor: read the input whole and write `bytes` bytes under a temporary name, renamed
// over the results file, as the engine does.
void ReadAndWrite(const std::string& folder, size_t bytes) {
  std::ifstream in(std::filesystem::path(folder) / engine::InputFileName, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const std::string contents(bytes, ' ');
  const std::filesystem::path path = std::filesystem::path(folder) / engine::ResultsFileName;
  {
    std::ofstream out(path.string() + ".new", std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  }
  std::filesystem::rename(path.string() + ".new", path);
  benchmark::DoNotOptimize(text.str().size());
}

int RunEngineOnce(const std::string& folder) {
  NullBuffer nothing;
  std::ostream quiet(&nothing);
  engine::CaseEndEcho echo(quiet);
  return engine::RunEngine(folder, echo, quiet);
}

std::string SelfPath() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

// Starts `arguments` in `folder` and waits; returns the child's peak resident memory in MB.
// A child shares this program's pages until it execs and its peak counts them, so for the
// peak the program is started through a small shell that execs it (`throughShell`): the
// peak then counts the shell's few pages instead.
double Spawn(std::vector<std::string> arguments, const std::string& folder, bool throughShell) {
  if (throughShell) {
    arguments.insert(arguments.begin(), {"/bin/sh", "-c", "exec \"$0\" \"$@\""});
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const std::string& a : arguments) {
    argv.push_back(const_cast<char*>(a.c_str()));
  }
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
    posix_spawn_file_actions_destroy(&actions);
    return -1.0;
  }
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

struct Variant {
  const char* name;
  int crackingMode;
  bool strengthGain;
  bool distribution;
};

constexpr Variant Variants[] = {
    {"transverse_monthly", 2, false, false},       {"transverse_monthly_gain", 2, true, false},
    {"transverse_distribution", 2, false, true},   {"longitudinal_monthly", 1, false, false},
    {"longitudinal_monthly_gain", 1, true, false}, {"longitudinal_distribution", 1, false, true},
};

void InProcessRun(benchmark::State& state, Variant variant) {
  Folder folder(WorstCaseInput(variant.crackingMode, variant.strengthGain, variant.distribution));
  for (auto _ : state) {
    if (RunEngineOnce(folder.Path()) != 0) {
      state.SkipWithError("the engine refused the input");
      break;
    }
  }
  state.counters["outBytes"] = std::stod(folder.ResultsSize());
}

void InProcessFloor(benchmark::State& state, Variant variant) {
  Folder folder(WorstCaseInput(variant.crackingMode, variant.strengthGain, variant.distribution));
  RunEngineOnce(folder.Path());
  const size_t bytes = std::stoul(folder.ResultsSize());
  for (auto _ : state) {
    ReadAndWrite(folder.Path(), bytes);
  }
}

void ProgramRun(benchmark::State& state, Variant variant) {
  Folder folder(WorstCaseInput(variant.crackingMode, variant.strengthGain, variant.distribution));
  const std::string zolto = (std::filesystem::path(SelfPath()).parent_path() / "zolto").string();
  state.counters["peakMB"] = Spawn({zolto}, folder.Path(), true);
  for (auto _ : state) {
    Spawn({zolto}, folder.Path(), false);
  }
}

void ProgramFloor(benchmark::State& state, Variant variant) {
  Folder folder(WorstCaseInput(variant.crackingMode, variant.strengthGain, variant.distribution));
  RunEngineOnce(folder.Path());
  const std::string bytes = folder.ResultsSize();
  const std::vector<std::string> floor = {SelfPath(), "--floor", folder.Path(), bytes};
  state.counters["peakMB"] = Spawn(floor, folder.Path(), true);
  for (auto _ : state) {
    Spawn(floor, folder.Path(), false);
  }
}

void RegisterAll() {
  for (const Variant& v : Variants) {
    const std::string name = v.name;
    benchmark::RegisterBenchmark(("InProcess/" + name).c_str(), InProcessRun, v)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Program/" + name).c_str(), ProgramRun, v)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  // The floors depend only on the size of the results file, which is the same for every
  // variant of one analysis.
  benchmark::RegisterBenchmark("InProcessFloor/transverse", InProcessFloor, Variants[0])
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("InProcessFloor/longitudinal", InProcessFloor, Variants[3])
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("ProgramFloor/transverse", ProgramFloor, Variants[0])
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark("ProgramFloor/longitudinal", ProgramFloor, Variants[3])
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--floor") {
    ReadAndWrite(argv[2], std::stoul(argv[3]));
    return 0;
  }
  RegisterAll();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
