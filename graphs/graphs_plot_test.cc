/*
 * Checks the plot geometry as plain data, so no picture is drawn or compared. Small builders make
 * age results with one sloping column, or range results from parallel lists, and the tests hand
 * these to the scale, panel, layout and range functions. Since a drawing is a flat list of shapes
 * and texts, the tests pick out ticks and labels by colour, column or x position, and rely on the
 * order in which they were added. A change to those positions or colours therefore breaks the
 * selection as well as the expected values.
 */
#include "graphs/graphs_plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/number_text.h"

namespace graphs {
namespace {

// Results of `n` rows, years 1..n, with column `g` running linearly from `first` to `last`.
AgeResults Linear(int n, int g, float first, float last) {
  AgeResults r;
  r.DistressColumns = 5;
  // Each distress column starts with one zero element, so the value of year q ends up at index q
  // of its column.
  for (auto& column : r.Distress) {
    column = {0.0f};
  }
  for (int q = 1; q <= n; ++q) {
    r.Year.push_back(static_cast<float>(q));
    r.Esal.push_back(0.0f);
    // A single row would divide 0 by 0, so it takes `last` directly. With 10 rows from 0.1 to 0.8,
    // year 1 has f = 0 and gives 0.1, and year 10 has f = 1 and gives 0.8.
    const float f = n > 1 ? static_cast<float>(q - 1) / static_cast<float>(n - 1) : 1.0f;
    for (int k = 0; k <= MaxDistress; ++k) {
      // The other columns get a constant 1, which keeps them all the same length.
      r.Distress[static_cast<size_t>(k)].push_back(k == g ? first + f * (last - first) : 1.0f);
    }
  }
  return r;
}

// Titles share colour 14 with the y labels, so the length of five characters tells them apart. A
// test using this needs a title of some other length, or the title is returned as a label.
std::vector<std::string> YLabels(const PlotDrawing& d) {
  std::vector<std::string> labels;
  for (const PlotText& t : d.Texts) {
    if (t.Colour == 14 && t.Column <= 41 && t.Codes.size() == 5) {
      labels.push_back(t.Codes);
    }
  }
  return labels;
}

TEST(PanelScaleOf, TheScalesOfTheEdgeCases) {
  struct Case {
    const char* name;
    float low, high;
    float range;
    int decimals;
    float base;
  };
  // The PSR rows show both branches. For 3.1 to 4.2 the range is 1.25 x 1.1 = 1.375, made 2.5; its
  // fifth is 0.5 and the base climbs to 3.0, as 3.5 would pass 3.1. For 2.0 to 4.5 it is 3.125,
  // which is above 2.0, so 1.1 x 4.5 = 4.95 from 0 is used and becomes 5.
  const Case cases[] = {
      {"damage ending at 0.8", 0.0f, 0.8f, 1.0f, 1, 0.0f},
      {"cracking ending at 45", 0.0f, 45.0f, 50.0f, 0, 0.0f},
      {"PSR 4.2 to 3.1", 3.1f, 4.2f, 2.5f, 1, 3.0f},
      {"PSR 4.5 to 2.0", 2.0f, 4.5f, 5.0f, 0, 0.0f},
      {"nothing at all", 0.0f, 0.0f, 1.0f, 1, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PanelScale s = PanelScaleOf(c.low, c.high, c.low, c.high);
    EXPECT_FLOAT_EQ(c.range, s.Range);
    EXPECT_EQ(c.decimals, s.Decimals);
    // An absolute tolerance, because the relative one of EXPECT_FLOAT_EQ shrinks to almost nothing
    // around an expected 0.
    EXPECT_NEAR(c.base, s.Base, 1e-6f);
  }
}

TEST(PanelScaleOf, RangesThatComeOutNegativeUseTheColumnsSpread) {
  struct Case {
    const char* name;
    float low, high, columnMin, columnMax;
  };
  // Each row makes 1.25 (high - low) negative, for instance 1.25 x (3 - 4) = -1.25 for the rising
  // PSR. The last row also has no spread between its smallest and largest value, so the fallback
  // itself must still give a range above 0.
  const Case cases[] = {
      {"faulting ending below 0", 0.0f, -0.01f, -0.01f, 0.02f},
      {"all faulting below 0", 0.0f, -0.05f, -0.05f, -0.01f},
      {"a rising PSR", 4.0f, 3.0f, 3.0f, 4.0f},
      {"a constant negative column", 0.0f, -2.0f, -2.0f, -2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PanelScale s = PanelScaleOf(c.low, c.high, c.columnMin, c.columnMax);
    EXPECT_GT(s.Range, 0.0f);
    // The window has to enclose the whole column, from its smallest value to its largest, or part
    // of the curve would leave the panel.
    EXPECT_LE(s.Base, c.columnMin);
    EXPECT_GE(s.Base + s.Range, c.columnMax);
  }
}

TEST(PanelScaleOf, ValuesFarAboveTheirSpreadEndTheBaseSearch) {
  // Neighbouring floats near 1e8 are 8 apart. The range here is 1.25 x 16 = 20, made 25, and its
  // fifth of 5 is less than that gap, so moving the base by fifths is inexact. Returning at all is
  // the main thing tested.
  const PanelScale s = PanelScaleOf(1e8f, 1e8f + 16.0f, 1e8f, 1e8f + 16.0f);
  EXPECT_GT(s.Range, 0.0f);
  EXPECT_LE(s.Base, 1e8f);
}

// Values from a damaged results file: spreads past a float, and one too small for a step.
TEST(PanelScaleOf, RangesWithoutAStepStayFinite) {
  struct Case {
    const char* name;
    float low, high;
  };
  // The first spread is 6e38 and the second top becomes 1.1 x 3.4e38, both above the largest float
  // of about 3.4e38. A fifth of the smallest float rounds to 0, which would leave no step to
  // divide by.
  const Case cases[] = {
      {"a spread past a float", -3e38f, 3e38f},
      {"a top past a float", 0.0f, 3.4e38f},
      {"the smallest float", 0.0f, 1e-45f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PanelScale s = PanelScaleOf(c.low, c.high, c.low, c.high);
    EXPECT_GT(s.Range, 0.0f);
    EXPECT_TRUE(std::isfinite(s.Range));
    EXPECT_TRUE(std::isfinite(s.Base));
  }
}

TEST(GraphPanel, LabelsOfTheEdgeCases) {
  struct Case {
    const char* name;
    int g;
    float first, last;
    std::vector<std::string> labels;
  };
  // Five labels stand at the base plus 0 to 4 fifths of the range. The top gets none, so a range
  // of 1 ends at .8.
  const Case cases[] = {
      {"damage ending at 0.8", 1, 0.1f, 0.8f, {"   .0", "   .2", "   .4", "   .6", "   .8"}},
      {"cracking ending at 45", 2, 1.0f, 45.0f, {"    0", "   10", "   20", "   30", "   40"}},
      {"PSR 4.2 to 3.1", 5, 4.2f, 3.1f, {"  3.0", "  3.5", "  4.0", "  4.5", "  5.0"}},
      {"PSR 4.5 to 2.0", 5, 4.5f, 2.0f, {"    0", "    1", "    2", "    3", "    4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AgeResults r = Linear(10, c.g, c.first, c.last);
    // A PSR falls with age, so its last value is the low end and its first the high end; the other
    // columns are scaled from 0 to their last value.
    const AgePanel panel = c.g == 5 ? AgePanel{0, 0, 5, c.last, c.first, "PSR"}
                                    : AgePanel{0, 0, c.g, 0.0f, c.last, "T"};
    EXPECT_EQ(c.labels,
              YLabels(GraphPanel(1, 1, 0, 0, r, c.g, panel.Low, panel.High, panel.Title)));
  }
}

TEST(GraphPanel, TwentyYearsAreLabelledEveryTwoYears) {
  const PlotDrawing d = GraphPanel(1, 1, 0, 0, Linear(20, 1, 0.0f, 1.0f), 1, 0.0f, 1.0f, "X");
  std::vector<int> columns;
  std::vector<std::string> years;
  for (const PlotText& t : d.Texts) {
    // "AGE" has the colour of the year labels and has to be left out by its text.
    if (t.Row == 22 && t.Colour == 11 && t.Codes != "AGE") {
      columns.push_back(t.Column);
      years.push_back(t.Codes);
    }
  }
  EXPECT_EQ((std::vector<int>{6, 12, 18, 24, 30, 36, 42, 48, 54, 60, 66}), columns);
  EXPECT_EQ(" 0 ", years.front());
  EXPECT_EQ(" 2 ", years[1]);
  EXPECT_EQ(" 20 ", years.back());
  // Ticks every sx / 2 = 1 year along the axis, 21 of them, and the world window.
  EXPECT_FLOAT_EQ(-2.0f, d.Left);
  EXPECT_FLOAT_EQ(24.0f, d.Right);
}

TEST(GraphPanel, PlacesTitlesAndLabelsOfTheFourPanelGrid) {
  const AgeResults r = Linear(10, 3, 0.0f, 0.1f);
  struct Case {
    int i, j;
    const char* title;
    int titleRow, titleColumn, firstLabelRow, labelColumn;
    bool yearLabels;
  };
  // A title starts at its panel's centre column, 20 or 59, less half its length: "FAULTING" at 20
  // - 4 = 16, "JOINT SPALLING" at 59 - 7 = 52.
  const Case cases[] = {
      // 20 - 7.5 = 12.5 and 59 - 1.5 = 57.5: halves go to the even column.
      {0, 0, "% CRACKED SLABS", 13, 12, 21, 2, true},
      {0, 1, "FAULTING", 2, 16, 11, 2, false},
      {1, 0, "JOINT SPALLING", 13, 52, 21, 41, true},
      {1, 1, "PSR", 2, 58, 11, 41, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const PlotDrawing d = GraphPanel(2, 2, c.i, c.j, r, 3, 0.0f, 0.1f, c.title);
    // The title has to be the last text added. The loop below takes the first text in colour 14 as
    // the lowest y label, which a title added earlier would replace.
    const PlotText& title = d.Texts.back();
    EXPECT_EQ(c.title, title.Codes);
    EXPECT_EQ(c.titleRow, title.Row);
    EXPECT_EQ(c.titleColumn, title.Column);
    bool sawYear = false;
    int firstLabelRow = 0;
    for (const PlotText& t : d.Texts) {
      sawYear = sawYear || (t.Row == 22 && t.Colour == 11);
      if (t.Colour == 14 && firstLabelRow == 0) {
        firstLabelRow = t.Row;
        EXPECT_EQ(c.labelColumn, t.Column);
      }
    }
    EXPECT_EQ(c.firstLabelRow, firstLabelRow);
    EXPECT_EQ(c.yearLabels, sawYear);
  }
}

TEST(AgePanels, ChoicesAndTheTwoColumnFile) {
  AgeResults five = Linear(5, 5, 4.0f, 3.0f);
  const AgeLayout damage = AgePanels(five, 1);
  ASSERT_EQ(1u, damage.Panels.size());
  EXPECT_EQ(1, damage.Panels[0].Column);
  EXPECT_TRUE(damage.HeaderTexts);
  const AgeLayout four = AgePanels(five, 2);
  ASSERT_EQ(4u, four.Panels.size());
  EXPECT_FALSE(four.HeaderTexts);
  std::vector<std::string> titles;
  for (const AgePanel& p : four.Panels) {
    titles.push_back(std::to_string(p.I) + std::to_string(p.J) + p.Title);
  }
  EXPECT_EQ(
      (std::vector<std::string>{"00% CRACKED SLABS", "01FAULTING", "10JOINT SPALLING", "11PSR"}),
      titles);
  EXPECT_EQ(3.0f, four.Panels[3].Low);  // the PSR runs from its last value to its first
  EXPECT_EQ(4.0f, four.Panels[3].High);
  AgeResults two = five;
  // Only the count changes and all the columns stay filled, so the layout must go by
  // DistressColumns. Choice 2 would otherwise give four panels.
  two.DistressColumns = 2;
  const AgeLayout side = AgePanels(two, 2);
  EXPECT_EQ(2, side.Across);
  EXPECT_EQ(1, side.Down);
  ASSERT_EQ(2u, side.Panels.size());
  EXPECT_EQ("FATIGUE DAMAGE", side.Panels[0].Title);
  EXPECT_EQ("% CRACKED SLABS", side.Panels[1].Title);
  EXPECT_TRUE(side.HeaderTexts);
}

// `values` must not be empty, because front() and back() are read, and `logs` needs at least as
// many entries. First and Last are the ends of the list, not its smallest and largest values.
RangeResults Range(std::vector<float> values, std::vector<float> logs) {
  RangeResults r;
  r.ParameterName = "Slab Thickness";
  for (size_t q = 0; q < values.size(); ++q) {
    r.Value.push_back(values[q]);
    r.LogEsal.push_back(logs[q]);
  }
  r.First = values.front();
  r.Last = values.back();
  return r;
}

std::vector<float> TickHeights(const PlotDrawing& d) {
  std::vector<float> ys;
  for (const PlotShape& s : d.Shapes) {
    // Ticks are known by their x from 50 to 55 alone; heights come back in drawing order, in
    // pixels that grow downward.
    if (s.Shape == PlotShape::Line && s.X1 == 50.0f && s.X2 == 55.0f) {
      ys.push_back(s.Y1);
    }
  }
  return ys;
}

TEST(RangePlot, TicksRunFromZeroTowardsTheLastValue) {
  // The first value stands at y = 400 and the last at y = 100, so the middle one of three is at
  // 250.
  EXPECT_EQ((std::vector<float>{400.0f, 250.0f, 100.0f}),
            TickHeights(RangePlot(Range({8, 9, 10}, {5, 6, 7}))));
  // A falling sweep: the ticks go down the list of values and still up the screen.
  EXPECT_EQ((std::vector<float>{400.0f, 250.0f, 100.0f}),
            TickHeights(RangePlot(Range({10, 9, 8}, {5, 6, 7}))));
  const PlotDrawing falling = RangePlot(Range({10, 9, 8}, {5, 6, 7}));
  std::vector<std::string> labels;
  for (const PlotText& t : falling.Texts) {
    if (t.Column == 1) {
      labels.push_back(std::to_string(t.Row) + t.Codes);
    }
  }
  // Each entry is the row followed by the label, whose own leading blank separates them. Heights
  // 0, 150 and 300 at 15.5 pixels a row give 26, 16.3 and 6.6, rounded to rows 26, 16 and 7.
  EXPECT_EQ((std::vector<std::string>{"26 10", "16 9", "7 8"}), labels);
}

// A thickness sweep of 4 to 20 by .5 has 33 ticks, closer than its labels can stand: every
// label shown is its own tick's value at that tick's row, labels never share a row, and
// none reaches the help line's row.
TEST(RangePlot, CrowdedTicksLabelEveryFewTicksWithTheirOwnValues) {
  std::vector<float> values;
  std::vector<float> logs;
  for (int i = 0; i <= 32; ++i) {
    values.push_back(4.0f + 0.5f * static_cast<float>(i));
    logs.push_back(5.0f + 0.05f * static_cast<float>(i));
  }
  const PlotDrawing d = RangePlot(Range(values, logs));
  const std::vector<float> ticks = TickHeights(d);
  ASSERT_EQ(33u, ticks.size());
  std::vector<std::string> labels;
  int previousRow = 1000;
  for (const PlotText& t : d.Texts) {
    if (t.Column != 1) {
      continue;
    }
    SCOPED_TRACE(t.Codes);
    labels.push_back(t.Codes);
    const double value = common::TextToNumber(t.Codes);
    // Turns the label back into its tick number: " 6" gives (6 - 4) / 0.5 = 4. Rounding would hide
    // a label lying between ticks, so the value is compared with that tick's own below.
    const int tick = static_cast<int>(std::lround((value - 4.0) / 0.5));
    ASSERT_GE(tick, 0);
    ASSERT_LT(tick, 33);
    EXPECT_FLOAT_EQ(4.0f + 0.5f * static_cast<float>(tick), static_cast<float>(value));
    // The row of the tick's height on the scale (15.5 pixels a row, 0 at row 26).
    const float height = 400.0f - ticks[static_cast<size_t>(tick)];
    EXPECT_EQ(static_cast<int>(std::nearbyint(26.0f - height / 15.5f)), t.Row);
    EXPECT_LT(t.Row, previousRow);
    EXPECT_LT(t.Row, 30);
    previousRow = t.Row;
  }
  // Ticks are 300 / 32 = 9.4 pixels apart and two text rows take 31, so every fourth tick is
  // labelled, a step of 4 x 0.5 = 2.
  EXPECT_EQ((std::vector<std::string>{" 4", " 6", " 8", " 10", " 12", " 14", " 16", " 18", " 20"}),
            labels);
}

// The ticks are the first value plus i steps: a sweep in steps of 1E-06 keeps its top tick,
// which a running sum of single-precision steps passes.
TEST(RangePlot, AlphaSweepKeepsItsTopTick) {
  std::vector<float> values;
  for (const char* text : {"5E-06", "6E-06", "7E-06", "8E-06", "9E-06"}) {
    values.push_back(static_cast<float>(common::TextToNumber(text)));
  }
  RangeResults alpha = Range(values, std::vector<float>(values.size(), 6.0f));
  alpha.ParameterName = "Alpha";
  const PlotDrawing d = RangePlot(alpha);
  const std::vector<float> ticks = TickHeights(d);
  ASSERT_EQ(5u, ticks.size());
  EXPECT_NEAR(100.0f, ticks.back(), 0.01f);
  std::vector<std::string> labels;
  for (const PlotText& t : d.Texts) {
    if (t.Column == 1) {
      labels.push_back(t.Codes);
    }
  }
  // Alpha is labelled in units of 1E-04, so 5E-06 reads .050.
  EXPECT_EQ((std::vector<std::string>{" .050", " .060", " .070", " .080", " .090"}), labels);
}

TEST(RangePlot, LabelsOfAlphaAndSubbaseModulus) {
  RangeResults alpha = Range({0.000004f, 0.000006f}, {5, 6});
  alpha.ParameterName = "Alpha";
  RangeResults modulus = Range({20000.0f, 60000.0f}, {5, 6});
  modulus.ParameterName = "Subbase Modulus";
  struct Case {
    const RangeResults* results;
    const char* name;
    const char* first;
    const char* last;
  };
  // The parameter's name selects the unit: 0.000004 / 1E-04 = .040 and 20000 / 1E+04 = 2.0.
  const Case cases[] = {{&alpha, "Alpha(E-04)", " .040", " .060"},
                        {&modulus, "Subbase Modulus(E+04)", "  2.0", "  6.0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlotDrawing d = RangePlot(*c.results);
    std::vector<std::string> labels;
    bool named = false;
    for (const PlotText& t : d.Texts) {
      if (t.Column == 1) {
        labels.push_back(t.Codes);
      }
      named = named || (t.Row == 6 && t.Column == 5 && t.Codes == c.name);
    }
    ASSERT_EQ(2u, labels.size());
    EXPECT_EQ(c.first, labels.front());
    EXPECT_EQ(c.last, labels.back());
    EXPECT_TRUE(named);
  }
}

// A report whose values span more than the largest real puts its tick labels at positions
// that are not numbers: they land far off the screen instead of at a cell from an
// undefined conversion.
TEST(RangePlot, LabelsOfASpanBeyondTheRealsLandOffTheScreen) {
  const PlotDrawing d = RangePlot(Range({-3e38f, 3e38f}, {5, 6}));
  for (const PlotText& t : d.Texts) {
    SCOPED_TRACE(t.Codes);
    EXPECT_GE(t.Row, -100000);
    EXPECT_LE(t.Row, 100000);
  }
}

TEST(RangeHasSingleValue, OneDataLineOrNoSpread) {
  EXPECT_TRUE(RangeHasSingleValue(Range({8}, {5})));
  RangeResults oneAndMore = Range({8}, {5});
  // First and Last now differ, so only the count of computed values can give the answer.
  oneAndMore.Last = 10.0f;  // later lines without an ESAL value
  EXPECT_TRUE(RangeHasSingleValue(oneAndMore));
  // Three values, but the sweep ends where it began; with First equal to Last the axis has no
  // length to scale by.
  EXPECT_TRUE(RangeHasSingleValue(Range({8, 9, 8}, {5, 6, 7})));
  EXPECT_FALSE(RangeHasSingleValue(Range({8, 9}, {5, 6})));
}

}  // namespace
}  // namespace graphs
