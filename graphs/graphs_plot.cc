// Scales, axes, ticks, curves and labels of the graphs.
#include "graphs/graphs_plot.h"

#include <algorithm>
#include <cmath>

#include "common/number_text.h"
#include "toolkit/format_number.h"

namespace graphs {
namespace {

// No base search takes more steps than this; past it the base is computed directly.
constexpr int MaxBaseSteps = 100000;
constexpr int MaxRangeTicks = 1000;

// The nearest whole cell; a position that is not a number, or lies far off the screen,
// gives a cell that no screen has (the canvas drops its text).
int Nearest(float v) {
  constexpr float FarOff = 100000.0f;
  if (!(std::fabs(v) < FarOff)) {
    return -static_cast<int>(FarOff);
  }
  return static_cast<int>(std::nearbyint(v));
}

// The step-friendly form of range `r`, keeping its sign, with its label decimals.
void MakeStepFriendly(float* r, int* decimals) {
  if (*r == 0.0f) {
    *r = 1.0f;
    *decimals = 1;
    return;
  }
  const float t = std::fabs(*r) / 25.0f;
  const float e = toolkit::Log10(t);
  // A range past a float, or too small for a step, stays as it is; the callers fall back.
  if (!std::isfinite(e)) {
    return;
  }
  *decimals = std::max(0, -static_cast<int>(std::trunc(e)));
  const float p = std::floor(e);
  const float power = std::pow(10.0f, p);
  float m = t / power;
  m = m > 4.0f ? 10.0f : (m > 2.0f ? 4.0f : 2.0f);
  *r = std::copysign(25.0f * m * power, *r);
}

// The multiple of range / 5 at or below `low`, computed directly.
float BaseBelow(float low, float range) {
  const double fifth = static_cast<double>(range) / 5.0;
  return static_cast<float>(std::floor(static_cast<double>(low) / fifth) * fifth);
}

std::string YearLabel(float year) { return common::NumberText(year) + " "; }

void AddLine(PlotDrawing& d, float x1, float y1, float x2, float y2, int colour) {
  d.Shapes.push_back({PlotShape::Line, x1, y1, x2, y2, 0.0f, colour});
}

void AddCircle(PlotDrawing& d, float x, float y, float radius, int colour) {
  d.Shapes.push_back({PlotShape::Circle, x, y, 0.0f, 0.0f, radius, colour});
}

}  // namespace

PanelScale PanelScaleOf(float ylow, float yhigh, float columnMin, float columnMax) {
  PanelScale scale;
  float r = 1.25f * (yhigh - ylow);
  if (ylow < r) {
    r = 1.1f * yhigh;
    ylow = 0.0f;
  }
  MakeStepFriendly(&r, &scale.Decimals);
  if (r > 0.0f && std::isfinite(r)) {
    scale.Range = r;
    float b = 0.0f;
    int steps = 0;
    while (b + r < yhigh && steps < MaxBaseSteps) {
      b = b + r / 5.0f;
      ++steps;
    }
    while (b + r / 5.0f < ylow && steps < MaxBaseSteps) {
      b = b + r / 5.0f;
      ++steps;
    }
    if (steps >= MaxBaseSteps) {
      // Values far above their spread: a fifth of the range no longer moves the base.
      b = BaseBelow(ylow, r);
    }
    scale.Base = b;
    return scale;
  }
  // A falling faulting or a rising PSR: the column's own spread.
  r = 1.25f * (columnMax - columnMin);
  MakeStepFriendly(&r, &scale.Decimals);
  if (!(r > 0.0f) || !std::isfinite(r)) {
    r = 1.0f;
    scale.Decimals = 1;
  }
  scale.Range = r;
  scale.Base = BaseBelow(columnMin, r);
  if (scale.Base + r < columnMax) {
    scale.Base += r / 5.0f;
  }
  return scale;
}

PlotDrawing GraphPanel(int across, int down, int i, int j, const AgeResults& results, int g,
                       float ylow, float yhigh, std::string_view title) {
  const int n = results.Rows();
  const std::vector<float>& column = results.Distress[static_cast<size_t>(g)];
  float columnMin = column[1], columnMax = column[1];
  for (int q = 1; q <= n; ++q) {
    columnMin = std::min(columnMin, column[static_cast<size_t>(q)]);
    columnMax = std::max(columnMax, column[static_cast<size_t>(q)]);
  }
  const PanelScale scale = PanelScaleOf(ylow, yhigh, columnMin, columnMax);
  const float r = scale.Range;
  const float b = scale.Base;
  const float a = static_cast<float>(across);
  const float bb = static_cast<float>(down);
  const float fi = static_cast<float>(i);
  const float fj = static_cast<float>(j);
  const float sx = std::floor(static_cast<float>(n + 9) / 10.0f);
  const float fn = static_cast<float>(n);

  PlotDrawing d;
  d.World = true;
  d.Left = (-a - 12.7f * fi) * sx;
  d.Right = (12.0f * a - 12.7f * fi) * sx;
  d.Bottom = b - 0.2f * bb * r - fj * r;
  d.Top = b + 1.02f * bb * r - fj * r;

  AddLine(d, 0.0f, b, 1.07f * fn, b, 7);
  AddLine(d, 0.0f, b, 0.0f, b + 0.9f * r, 7);
  const int xStep = std::max(1, static_cast<int>(std::floor(a * sx / 2.0f)));
  for (int x = 0; x <= n; x += xStep) {
    AddLine(d, static_cast<float>(x), b, static_cast<float>(x), b + 0.012f * bb * r, 7);
  }
  for (int k = 0; k <= 8; k += down) {
    const float y = b + 0.1f * static_cast<float>(k) * r;
    AddLine(d, 0.1f * a * sx, y, 0.0f, y, 7);
  }
  for (int q = 2; q <= n; ++q) {
    const float x0 = static_cast<float>(q - 1);
    const float y0 = column[static_cast<size_t>(q - 1)];
    AddCircle(d, x0, y0, 0.07f, 7);
    AddLine(d, x0, y0, static_cast<float>(q), column[static_cast<size_t>(q)], 2);
  }
  AddCircle(d, fn, column[static_cast<size_t>(n)], 0.07f, 7);

  if (i == 0 && j == 0) {
    d.Texts.push_back({22, 2, 11, "AGE"});
  }
  if (j == 0) {
    const int labelStep = across * static_cast<int>(sx);
    for (int x = 0; x <= n; x += labelStep) {
      const int columnAt = Nearest(39.0f * fi + 6.0f + 6.0f * static_cast<float>(x) / (a * sx));
      d.Texts.push_back({22, columnAt, 11, YearLabel(results.Year[static_cast<size_t>(x)])});
    }
  }
  for (int k = 0; k <= 4; ++k) {
    const float fk = static_cast<float>(k);
    d.Texts.push_back(
        {Nearest(21.0f - 10.0f * fj - 4.0f * fk / bb), Nearest(39.0f * fi + 2.0f), 14,
         toolkit::FormatNumber(5.0f, static_cast<float>(scale.Decimals), b + 0.2f * fk * r)});
  }
  const float length = static_cast<float>(title.size());
  d.Texts.push_back({Nearest(12.0f * bb - 11.0f * fj - 11.0f),
                     Nearest(40.0f / a + 39.0f * fi - length / 2.0f), 14, std::string(title)});
  return d;
}

AgeLayout AgePanels(const AgeResults& results, int choice) {
  static constexpr const char* Titles[MaxDistress + 1] = {
      "", "FATIGUE DAMAGE", "% CRACKED SLABS", "FAULTING", "JOINT SPALLING", "PSR"};
  AgeLayout layout;
  int s = 1;
  if (results.DistressColumns == MaxDistress && choice == 2) {
    layout.Across = layout.Down = 2;
    s = 2;
  } else if (results.DistressColumns == MaxDistress) {
    layout.Across = layout.Down = 1;
  } else {
    layout.Across = 2;
    layout.Down = 1;
  }
  layout.HeaderTexts = s == 1;
  const size_t n = static_cast<size_t>(results.Rows());
  for (int i = 0; i < layout.Across; ++i) {
    for (int j = 0; j < layout.Down; ++j) {
      AgePanel panel;
      panel.I = i;
      panel.J = j;
      panel.Column = s * (i + 1) + j;
      const std::vector<float>& column = results.Distress[static_cast<size_t>(panel.Column)];
      if (panel.Column == 5) {
        panel.Low = column[n];
        panel.High = column[1];
      } else {
        panel.Low = 0.0f;
        panel.High = column[n];
      }
      panel.Title = Titles[panel.Column];
      layout.Panels.push_back(panel);
    }
  }
  return layout;
}

std::vector<PlotText> AgeHeaderTexts(const AgeResults& results) {
  std::vector<PlotText> texts;
  texts.push_back({3, 10, 12, results.HeaderTexts[1]});
  int row = 4;
  for (int k : {2, 3, 8, 9}) {
    const size_t at = static_cast<size_t>(k);
    texts.push_back({row++, 10, 12,
                     results.HeaderTexts[at] + common::NumberText(results.HeaderValues[at]) + " "});
  }
  return texts;
}

bool RangeHasSingleValue(const RangeResults& results) {
  return results.Values() < 2 || results.Last - results.First == 0.0f;
}

PlotDrawing RangePlot(const RangeResults& results) {
  PlotDrawing d;
  const float first = results.First;
  const float span = results.Last - results.First;
  const float step = results.Value[2] - results.Value[1];
  const float sy = 300.0f / span;

  AddLine(d, 50.0f, 400.0f, 550.0f, 400.0f, 7);
  AddLine(d, 50.0f, 400.0f, 50.0f, 100.0f, 7);
  for (int k = 1; k <= 4; ++k) {
    const float x = 50.0f + 125.0f * static_cast<float>(k);
    AddLine(d, x, 395.0f, x, 400.0f, 7);
    d.Texts.push_back(
        {27, Nearest(15.5f * static_cast<float>(k) + 5.0f), 11, "1E+0" + std::to_string(k + 4)});
  }
  const std::string& name = results.ParameterName;
  // Tick i stands at c = i x step from the first value, counted afresh for each tick so
  // that no sum of steps drifts past the last value; the ticks run from 0 towards the last
  // value, downward for a falling sweep, and a step of 0 gives the tick at 0 only.
  const double ratio = step == 0.0f ? 0.0 : static_cast<double>(span) / static_cast<double>(step);
  const int ticks =
      std::isfinite(ratio) && ratio >= 0.0
          ? static_cast<int>(std::min<double>(MaxRangeTicks - 1, std::floor(ratio + 1e-4))) + 1
          : 1;
  // Labels stand at least two text rows apart (15.5 pixels a row): where the ticks are
  // closer, every second, third, ... tick is labelled, from the first.
  const double rowsPerTick = std::fabs(static_cast<double>(sy) * static_cast<double>(step)) / 15.5;
  int every = 1;
  while (rowsPerTick * every < 2.0 && every < ticks) {
    ++every;
  }
  for (int tick = 0; tick < ticks; ++tick) {
    const float c = static_cast<float>(tick * static_cast<double>(step));
    const float y = 400.0f - sy * c;
    AddLine(d, 50.0f, y, 55.0f, y, 7);
    if (tick != 0) {
      for (int x = 50; x <= 550; x += 5) {
        AddCircle(d, static_cast<float>(x), y, 0.5f, 11);
      }
    }
    if (tick % every != 0) {
      continue;
    }
    const float value =
        static_cast<float>(static_cast<double>(first) + tick * static_cast<double>(step));
    std::string label;
    if (name == "Alpha") {
      label = toolkit::FormatNumber(5.0f, 3.0f, value * 10000.0f);
    } else if (name == "Subbase Modulus") {
      label = toolkit::FormatNumber(5.0f, 1.0f, value / 10000.0f);
    } else {
      label = common::NumberText(
          static_cast<float>(common::TextToNumber(toolkit::FormatNumber(6.0f, 1.0f, value))));
    }
    d.Texts.push_back({Nearest(26.0f - sy * c / 15.5f), 1, 14, label});
  }
  const std::string unit = name == "Alpha" ? "(E-04)" : name == "Subbase Modulus" ? "(E+04)" : "";
  d.Texts.push_back({6, 5, 14, name + unit});
  d.Texts.push_back({28, 35, 11, "ESALS"});
  for (int k = 1; k <= RangeHeaderLines; ++k) {
    d.Texts.push_back({k, 10, 12, results.HeaderTexts[static_cast<size_t>(k)]});
  }
  auto px = [&](int q) {
    return 50.0f + 125.0f * (results.LogEsal[static_cast<size_t>(q)] - 4.0f);
  };
  auto py = [&](int q) { return 400.0f - sy * (results.Value[static_cast<size_t>(q)] - first); };
  const int n = results.Values();
  for (int q = 2; q <= n; ++q) {
    AddCircle(d, px(q - 1), py(q - 1), 0.7f, 7);
    AddLine(d, px(q - 1), py(q - 1), px(q), py(q), 2);
  }
  AddCircle(d, px(n), py(n), 0.7f, 7);
  return d;
}

}  // namespace graphs
