// Time to draw one graph and encode it for the terminal: the four-panel age plot of a
// 40-year results file and the range plot, as symbol cells for an 80 x 25 window and as a
// sixel picture, and as a PNG file's bytes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "toolkit/bitmap_font.h"
#include "toolkit/png_file.h"
#include "toolkit/terminal_picture.h"
#include "vorlane/graphs_screens.h"

namespace {

using graphs::AgeResults;

// A 40-year results file's worth of rising distresses and a falling PSR.
AgeResults FortyYears() {
  AgeResults r;
  r.DistressColumns = graphs::MaxDistress;
  r.HasEsal = true;
  for (auto& column : r.Distress) {
    // One element at index 0, so that the value of year q lands at index q: Distress[1][10] is
    // 0.02 * 10 * 10 = 2.
    column = {0.0f};
  }
  for (int q = 1; q <= 40; ++q) {
    const float t = static_cast<float>(q);
    r.Year.push_back(t);
    r.Esal.push_back(0.8f * t);
    r.Distress[0].push_back(0.0f);
    // The shapes differ on purpose of the plot's scales: by year 40 this column reaches 32, the
    // next about 55.8, then 0.4 and 80, while the last falls from 4.45 to 2.5.
    r.Distress[1].push_back(0.02f * t * t);
    r.Distress[2].push_back(60.0f * (1.0f - std::exp(-t / 15.0f)));
    r.Distress[3].push_back(0.01f * t);
    r.Distress[4].push_back(2.0f * t);
    r.Distress[5].push_back(4.5f - 0.05f * t);
  }
  return r;
}

graphs::RangeResults FiftyValues() {
  graphs::RangeResults r;
  r.ParameterName = "Slab Thickness";
  for (int q = 1; q <= 50; ++q) {
    // Values run from 6.1 to 11 and their logarithms from 5.05 to 7.5.
    r.Value.push_back(6.0f + 0.1f * static_cast<float>(q));
    r.LogEsal.push_back(5.0f + 0.05f * static_cast<float>(q));
  }
  // The series counts from 1: reading index 50 after fifty appends relies on RangeResults starting
  // with an element 0.
  r.First = r.Value[1];
  r.Last = r.Value[50];
  return r;
}

void BM_AgePlotAsSymbols(benchmark::State& state) {
  // Built before the loop, so the time covers drawing and encoding but not the making of the data.
  const AgeResults results = FortyYears();
  const toolkit::PictureSpace space;
  for (auto _ : state) {
    // Choice 2 is the "Distresses & PSR" item of the menu in PlotAgainstAge.
    const toolkit::Canvas canvas = vorlane::AgePlotCanvas(results, 2);
    benchmark::DoNotOptimize(
        toolkit::TerminalPicture(canvas, nullptr, toolkit::PictureMode::Symbols, space));
  }
}
BENCHMARK(BM_AgePlotAsSymbols)->Unit(benchmark::kMillisecond);

void BM_RangePlotAsSymbols(benchmark::State& state) {
  const graphs::RangeResults results = FiftyValues();
  const toolkit::PictureSpace space;
  for (auto _ : state) {
    const toolkit::Canvas canvas = vorlane::RangePlotCanvas(results);
    benchmark::DoNotOptimize(
        toolkit::TerminalPicture(canvas, nullptr, toolkit::PictureMode::Symbols, space));
  }
}
BENCHMARK(BM_RangePlotAsSymbols)->Unit(benchmark::kMillisecond);

void BM_AgePlotAsSixels(benchmark::State& state) {
  const AgeResults results = FortyYears();
  toolkit::BitmapFont font;
  std::string error;
  // Loaded once, outside the timed loop. Without the console fonts the benchmark still runs with a
  // null font, so times with and without them are not comparable.
  const bool haveFont = toolkit::LoadCellFont(14, toolkit::ConsoleFontFolder, &font, &error);
  toolkit::PictureSpace space;
  space.cellWidth = 10;
  space.cellHeight = 20;
  for (auto _ : state) {
    const toolkit::Canvas canvas = vorlane::AgePlotCanvas(results, 2);
    benchmark::DoNotOptimize(toolkit::TerminalPicture(canvas, haveFont ? &font : nullptr,
                                                      toolkit::PictureMode::Sixels, space));
  }
}
BENCHMARK(BM_AgePlotAsSixels)->Unit(benchmark::kMillisecond);

void BM_AgePlotAsPng(benchmark::State& state) {
  const AgeResults results = FortyYears();
  for (auto _ : state) {
    const toolkit::Canvas canvas = vorlane::AgePlotCanvas(results, 2);
    // New strings on each pass, so every encoding starts from an empty buffer.
    std::string png, error;
    benchmark::DoNotOptimize(toolkit::EncodeIndexedPng(
        canvas.ComposedPixels(nullptr), canvas.Width(), canvas.Height(), &png, &error));
  }
}
BENCHMARK(BM_AgePlotAsPng)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
