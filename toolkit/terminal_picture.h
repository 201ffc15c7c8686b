// Showing a canvas on the terminal through libchafa: a pixel protocol (sixel, kitty, iTerm)
// where the terminal has one, else coloured block and braille symbols with the canvas's
// texts written as characters into the nearest cells, so that they stay readable.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/bitmap_font.h"
#include "toolkit/canvas.h"
#include "toolkit/console.h"

namespace toolkit {

// The environment variable that forces a picture mode: "symbols", "sixel", "kitty" or
// "iterm" (any other value, or none, lets the program choose).
inline constexpr const char* PictureModeVariable = "VORLANE_GRAPHICS";

enum class PictureMode { Symbols, Sixels, Kitty, Iterm };

// How a picture is shown. `forced` is the value of PictureModeVariable (empty when unset);
// `multiplexer` tells that the program runs inside tmux or screen, which swallow pixel
// protocols; `terminalSixel` that the terminal said it shows sixel pictures; `guessed` is
// what the terminal's name and environment suggest (Kitty or Iterm, else Symbols). A forced
// mode wins; inside a multiplexer symbols are used; then the guess, then sixel, then
// symbols.
PictureMode ChoosePictureMode(std::string_view forced, bool multiplexer, bool terminalSixel,
                              PictureMode guessed);

// The mode for this program's terminal: ChoosePictureMode on PictureModeVariable, TMUX or
// STY, space.sixel and the protocols libchafa guesses from the environment.
PictureMode PictureModeFor(const PictureSpace& space);

// The terminal bytes that show `canvas` over the whole window of `space` (from its top left
// cell; the caller has blanked the screen). In symbol mode the drawing becomes symbol cells
// in the window's colours and every text of the canvas is written, in its colour on black,
// at the cell nearest to its place; where the window has fewer rows than the canvas has
// text rows and a text would fall on cells a text of another canvas row took, it goes to
// the nearest row (at most three away) where it falls on none. In a pixel mode the texts
// are drawn into the picture from `font` (null: no texts). The bytes end with the
// attributes reset.
std::string TerminalPicture(const Canvas& canvas, const BitmapFont* font, PictureMode mode,
                            const PictureSpace& space);

// Shows `canvas` on `console` full-screen in the mode PictureModeFor gives, waits for one
// key and gives back the text screen (Console::ShowPicture). Returns the key in PC form.
std::string ShowCanvas(Console& console, const Canvas& canvas, const BitmapFont* font);

}  // namespace toolkit
