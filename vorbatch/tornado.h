// The tornado chart of a sweep's sensitivity indices: one pair of horizontal bars per varied
// input (cracking, faulting) from a centre line at 0, the input with the largest index at the
// top, drawn on the graphs' plot canvas and written as a PNG picture of the graphs' screen.
#pragma once

#include <string>
#include <vector>

#include "graphs/plot_canvas.h"
#include "vorbatch/sweep_plan.h"

namespace vorbatch {

// The most inputs the chart shows; the others are named as left out.
constexpr size_t TornadoInputs = 12;

// The order of `rows` in the chart: the largest magnitude of the cracking or faulting index
// first; inputs without either index last, in the order given.
std::vector<size_t> TornadoOrder(const std::vector<SensitivityRow>& rows);

// Draws the chart on `canvas` (RangePlotHeight high: 30 text rows) in pixel coordinates: the
// title, a legend (cracking colour 12, faulting colour 11), for each input of TornadoOrder (at
// most TornadoInputs) its name at column 1 of text row 4 + 2 i, its cracking bar on that row and
// its faulting bar on the next, each from the centre (pixel x 400) to the index scaled so that
// the largest magnitude shown reaches 224 pixels out, and below them the scale (-M, 0, M). An
// index that is missing draws no bar and the text "n/a" beside the centre.
void DrawTornado(graphs::PlotCanvas& canvas, const std::vector<SensitivityRow>& rows);

// The chart as the bytes of a PNG file (640 x 480, the PC colours, the texts in the console font
// of 16 rows). On failure (the font cannot be read, the encoder fails) returns false with the
// reason in `*error`.
bool TornadoPng(const std::vector<SensitivityRow>& rows, std::string* png, std::string* error);

}  // namespace vorbatch
