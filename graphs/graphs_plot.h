// What the graphs draw, worked out as data: the scale of a panel, its axes, ticks, curve and
// texts, the panels of the age plot and the range plot. Pure: no screen, canvas or file
// here; draw_plot draws the result on a plot canvas.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "graphs/graphs_files.h"

namespace graphs {

// One line or circle, in the drawing's coordinates. A circle's radius is in horizontal
// units; the canvas makes it round on the screen.
struct PlotShape {
  enum Kind { Line, Circle };
  Kind Shape = Line;
  float X1 = 0.0f, Y1 = 0.0f, X2 = 0.0f, Y2 = 0.0f;  // a circle uses X1, Y1
  float Radius = 0.0f;
  int Colour = 7;
};

// A text at a character cell, rows and columns counted from 1, in PC character codes.
struct PlotText {
  int Row = 1;
  int Column = 1;
  int Colour = 7;
  std::string Codes;
};

// Shapes in the order drawn, in world coordinates when World is set (x from Left to Right,
// y upward from Bottom to Top), else in pixels; and the texts.
struct PlotDrawing {
  bool World = false;
  float Left = 0.0f, Bottom = 0.0f, Right = 1.0f, Top = 1.0f;
  std::vector<PlotShape> Shapes;
  std::vector<PlotText> Texts;
};

// The y scale of a panel: it shows Base to Base + Range, labelled every Range / 5 with
// Decimals decimals.
struct PanelScale {
  float Range = 1.0f;
  int Decimals = 1;
  float Base = 0.0f;
};

// The scale of a panel for values from `ylow` to `yhigh`: the range 1.25 (yhigh - ylow),
// or 1.1 yhigh from 0 when ylow is below that; made step-friendly (25 times 2, 4 or 10
// times a power of ten) and based on the first multiple of a fifth of it from which the
// range reaches yhigh, moved up while a fifth more stays below ylow. A range that comes out
// 0 is 1 with one decimal. A range that comes out negative (a column that ends below 0, a
// PSR that rises) is taken instead from the column's smallest and largest values
// `columnMin` and `columnMax`, based on the multiple of a fifth of it at or below columnMin.
// Never loops without end and never divides by 0.
PanelScale PanelScaleOf(float ylow, float yhigh, float columnMin, float columnMax);

// Panel (i, j) of an `across` x `down` grid (i across from 0, j up from 0 at the bottom)
// showing distress column `g` (1..5) of `results` for values from ylow to yhigh under
// `title`: the world window, the axes and ticks in colour 7, the points (circles in 7)
// joined by lines in 2, the year labels and "AGE" in 11 (bottom panels; "AGE" in the first
// only), the y labels in 14 and the title in 14.
PlotDrawing GraphPanel(int across, int down, int i, int j, const AgeResults& results, int g,
                       float ylow, float yhigh, std::string_view title);

// One panel of the age plot and its place.
struct AgePanel {
  int I = 0, J = 0, Column = 1;
  float Low = 0.0f, High = 0.0f;
  std::string Title;
};
struct AgeLayout {
  int Across = 1, Down = 1;
  std::vector<AgePanel> Panels;
  bool HeaderTexts = false;  // the file's header goes above the panels
};

// The panels for menu choice `choice`: with five distress columns 1 gives the fatigue
// damage alone and 2 the four distresses in a 2 x 2 grid; with two columns (choice ignored)
// damage and cracking side by side. The header texts go with the single panel and with the
// two-column case.
AgeLayout AgePanels(const AgeResults& results, int choice);

// The header lines of the age plot in colour 12: line 1 of the file at row 3, column 10,
// then the slab length, thickness, modulus of rupture and k, label and number, below it.
std::vector<PlotText> AgeHeaderTexts(const AgeResults& results);

// The range plot in pixels of the 640 x 480 screen: the axes, the ESAL decades 1E+05 to
// 1E+08 on a logarithmic axis, the parameter scale with its dotted grid, the labels, the
// header lines and the curve. Tick i stands at First + i x step; where ticks lie closer than
// two text rows, every second (third, ...) tick from the first is labelled, each with its
// own value. Needs results.Values() >= 2 and First != Last; at most 1000 ticks whatever the
// step.
PlotDrawing RangePlot(const RangeResults& results);

// True when the range file holds only one computed value, so no graph can be shown.
bool RangeHasSingleValue(const RangeResults& results);

}  // namespace graphs
