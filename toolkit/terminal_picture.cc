// Canvas to terminal bytes with libchafa.
#include "toolkit/terminal_picture.h"

#include <chafa.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

extern char** environ;

namespace toolkit {
namespace {

// ANSI colour numbers of the PC colours 0..7 (PC 1 blue is ANSI 4, PC 4 red is ANSI 1, ...).
constexpr int AnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// A cell size to assume when the terminal does not tell its pixels.
constexpr int DefaultCellWidth = 10;
constexpr int DefaultCellHeight = 20;

std::vector<uint8_t> RgbaOf(const std::vector<uint8_t>& pixels) {
  std::vector<uint8_t> rgba(pixels.size() * 4);
  for (size_t i = 0; i < pixels.size(); ++i) {
    const Rgb& colour = PcPalette[pixels[i] & 15];
    rgba[4 * i] = colour.red;
    rgba[4 * i + 1] = colour.green;
    rgba[4 * i + 2] = colour.blue;
    rgba[4 * i + 3] = 255;
  }
  return rgba;
}

std::string CursorTo(int row, int column) {
  return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}

std::string TextColour(int colour, int terminalColours) {
  colour &= 15;
  if (colour >= 8 && terminalColours < 16) {
    return "\x1b[0;1;3" + std::to_string(AnsiOfPc[colour & 7]) + ";40m";
  }
  const int base = colour >= 8 ? 90 : 30;
  return "\x1b[0;" + std::to_string(base + AnsiOfPc[colour & 7]) + ";40m";
}

ChafaCanvasMode SymbolCanvasMode(int terminalColours) {
  const char* colourTerm = std::getenv("COLORTERM");
  if (colourTerm != nullptr &&
      (std::string_view(colourTerm) == "truecolor" || std::string_view(colourTerm) == "24bit")) {
    return CHAFA_CANVAS_MODE_TRUECOLOR;
  }
  return terminalColours >= 16 ? CHAFA_CANVAS_MODE_INDEXED_16 : CHAFA_CANVAS_MODE_INDEXED_8;
}

// How many rows a text may move to find cells no other text row has taken.
constexpr int MaxTextShift = 3;

// A text written into the window: its row and its first and last columns (from 1), and the
// canvas row it came from.
struct PlacedText {
  int row, first, last, canvasRow;
};

// The window row (from 1) for a text that belongs at `exact` (rows from 0, fractional) and
// takes columns `first` to `last`: the nearest row, unless a text of another canvas row
// already takes one of those cells there; then the nearest row within MaxTextShift where
// none does, or the nearest row after all when every one is taken. A window with fewer rows
// than the canvas has text rows would otherwise write two texts into one row. `rows` is the
// last window row the text may take.
int TextRow(double exact, int first, int last, int canvasRow, int rows,
            const std::vector<PlacedText>& placed) {
  // The window's last row belongs to the canvas's last text row (the help line there): a
  // text of any other row moves up from it, never onto it.
  const int nearest = static_cast<int>(std::nearbyint(exact)) + 1;
  const auto free = [&](int row) {
    for (const PlacedText& other : placed) {
      if (other.row == row && other.canvasRow != canvasRow && other.first <= last &&
          first <= other.last) {
        return false;
      }
    }
    return true;
  };
  // Rows by their distance from `exact`: the nearer side of each pair first.
  const int towards = exact + 1 >= nearest ? 1 : -1;
  for (int shift = 0; shift <= MaxTextShift; ++shift) {
    for (const int row : {nearest + towards * shift, nearest - towards * shift}) {
      if (row >= 1 && row <= rows && free(row)) {
        return row;
      }
    }
  }
  return std::min(nearest, rows);
}

// chafa's picture of `pixels` in `columns` x `rows` cells, as it prints it.
std::string ChafaText(const std::vector<uint8_t>& pixels, int width, int height,
                      ChafaPixelMode pixelMode, ChafaCanvasMode canvasMode,
                      const PictureSpace& space) {
  ChafaCanvasConfig* config = chafa_canvas_config_new();
  chafa_canvas_config_set_geometry(config, space.columns, space.rows);
  chafa_canvas_config_set_cell_geometry(
      config, space.cellWidth > 0 ? space.cellWidth : DefaultCellWidth,
      space.cellHeight > 0 ? space.cellHeight : DefaultCellHeight);
  chafa_canvas_config_set_pixel_mode(config, pixelMode);
  chafa_canvas_config_set_canvas_mode(config, canvasMode);
  ChafaSymbolMap* symbols = chafa_symbol_map_new();
  chafa_symbol_map_add_by_tags(
      symbols, static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_BLOCK | CHAFA_SYMBOL_TAG_BRAILLE |
                                            CHAFA_SYMBOL_TAG_SPACE));
  chafa_canvas_config_set_symbol_map(config, symbols);
  ChafaCanvas* canvas = chafa_canvas_new(config);
  const std::vector<uint8_t> rgba = RgbaOf(pixels);
  chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, rgba.data(), width, height,
                               width * 4);
  ChafaTermDb* db = chafa_term_db_get_default();
  ChafaTermInfo* info = chafa_term_db_get_fallback_info(db);
  GString* printed = chafa_canvas_print(canvas, info);
  std::string text(printed->str, printed->len);
  g_string_free(printed, TRUE);
  chafa_term_info_unref(info);
  chafa_canvas_unref(canvas);
  chafa_symbol_map_unref(symbols);
  chafa_canvas_config_unref(config);
  return text;
}

}  // namespace

PictureMode ChoosePictureMode(std::string_view forced, bool multiplexer, bool terminalSixel,
                              PictureMode guessed) {
  if (forced == "symbols") {
    return PictureMode::Symbols;
  }
  if (forced == "sixel") {
    return PictureMode::Sixels;
  }
  if (forced == "kitty") {
    return PictureMode::Kitty;
  }
  if (forced == "iterm") {
    return PictureMode::Iterm;
  }
  if (multiplexer) {
    return PictureMode::Symbols;
  }
  if (guessed == PictureMode::Kitty || guessed == PictureMode::Iterm) {
    return guessed;
  }
  return terminalSixel ? PictureMode::Sixels : PictureMode::Symbols;
}

PictureMode PictureModeFor(const PictureSpace& space) {
  const char* forced = std::getenv(PictureModeVariable);
  const bool multiplexer = std::getenv("TMUX") != nullptr || std::getenv("STY") != nullptr;
  PictureMode guessed = PictureMode::Symbols;
  ChafaTermInfo* info = chafa_term_db_detect(chafa_term_db_get_default(), environ);
  if (info != nullptr) {
    if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1)) {
      guessed = PictureMode::Kitty;
    } else if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_ITERM2_IMAGE)) {
      guessed = PictureMode::Iterm;
    }
    chafa_term_info_unref(info);
  }
  return ChoosePictureMode(forced == nullptr ? "" : forced, multiplexer, space.sixel, guessed);
}

std::string TerminalPicture(const Canvas& canvas, const BitmapFont* font, PictureMode mode,
                            const PictureSpace& space) {
  PictureSpace window = space;
  window.columns = std::max(1, window.columns);
  window.rows = std::max(1, window.rows);
  std::string out = "\x1b[0m";
  if (mode != PictureMode::Symbols) {
    const ChafaPixelMode pixelMode = mode == PictureMode::Sixels  ? CHAFA_PIXEL_MODE_SIXELS
                                     : mode == PictureMode::Kitty ? CHAFA_PIXEL_MODE_KITTY
                                                                  : CHAFA_PIXEL_MODE_ITERM2;
    out += CursorTo(1, 1);
    out += ChafaText(canvas.ComposedPixels(font), canvas.Width(), canvas.Height(), pixelMode,
                     CHAFA_CANVAS_MODE_TRUECOLOR, window);
    out += "\x1b[0m";
    return out;
  }
  const std::string cells =
      ChafaText(canvas.Pixels(), canvas.Width(), canvas.Height(), CHAFA_PIXEL_MODE_SYMBOLS,
                SymbolCanvasMode(window.colours), window);
  // chafa ends each row of cells with a line feed; every row is placed by itself instead,
  // so that the terminal's line mode does not matter.
  size_t start = 0;
  for (int row = 1; row <= window.rows && start <= cells.size(); ++row) {
    size_t end = cells.find('\n', start);
    if (end == std::string::npos) {
      end = cells.size();
    }
    out += CursorTo(row, 1);
    out.append(cells, start, end - start);
    start = end + 1;
  }
  // Texts go to the cell nearest to their top left pixel, or to a near row of their own;
  // rows are found from the top of the canvas down, so that a crowded row pushes the texts
  // below it downward. The texts are then written in their own order, so that one written
  // over another on the same canvas row still covers it.
  const std::vector<CanvasText>& texts = canvas.Texts();
  std::vector<size_t> topDown(texts.size());
  for (size_t k = 0; k < texts.size(); ++k) {
    topDown[k] = k;
  }
  std::stable_sort(topDown.begin(), topDown.end(),
                   [&](size_t a, size_t b) { return texts[a].row < texts[b].row; });
  std::vector<PlacedText> placed(texts.size(), PlacedText{0, 0, 0, 0});
  std::vector<PlacedText> taken;
  for (const size_t k : topDown) {
    const CanvasText& text = texts[k];
    const double top = static_cast<double>(text.row - 1) * canvas.CellHeight();
    const double left = static_cast<double>(text.column - 1) * GlyphWidth;
    const double exactRow = top * window.rows / canvas.Height();
    const int column = static_cast<int>(std::nearbyint(left * window.columns / canvas.Width())) + 1;
    if (static_cast<int>(std::nearbyint(exactRow)) + 1 > window.rows || column > window.columns) {
      continue;
    }
    const int shown = std::min(static_cast<int>(text.codes.size()), window.columns - column + 1);
    const int last = column + shown - 1;
    const bool lastCanvasRow = text.row >= canvas.TextRows() || window.rows == 1;
    placed[k] = {TextRow(exactRow, column, last, text.row,
                         lastCanvasRow ? window.rows : window.rows - 1, taken),
                 column, last, text.row};
    taken.push_back(placed[k]);
  }
  for (size_t k = 0; k < texts.size(); ++k) {
    if (placed[k].row == 0) {
      continue;
    }
    const int shown = placed[k].last - placed[k].first + 1;
    out += TextColour(texts[k].colour, window.colours);
    out += CursorTo(placed[k].row, placed[k].first);
    out += Cp437ToUtf8(std::string_view(texts[k].codes).substr(0, static_cast<size_t>(shown)));
  }
  out += "\x1b[0m";
  return out;
}

std::string ShowCanvas(Console& console, const Canvas& canvas, const BitmapFont* font) {
  return console.ShowPicture([&](const PictureSpace& space) {
    return TerminalPicture(canvas, font, PictureModeFor(space), space);
  });
}

}  // namespace toolkit
