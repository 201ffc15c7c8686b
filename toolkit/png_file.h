// Pictures of the canvas as PNG files: indexed, 16 colours (the PC palette), four bits per
// pixel, pixel for pixel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/bitmap_font.h"
#include "toolkit/canvas.h"

namespace toolkit {

// Encodes `pixels` (width x height colour numbers 0..15, row by row) as a PNG with the PC
// palette into `*png`. On failure (sizes that do not match, an encoder error) returns false
// and sets `*error`; `*png` is then untouched. No file I/O.
bool EncodeIndexedPng(const std::vector<uint8_t>& pixels, int width, int height, std::string* png,
                      std::string* error);

// Writes the canvas with its texts drawn from `font` (null: the drawing without the texts)
// as the PNG file `path`, replacing an old file only once the new one is complete. On
// failure returns false and sets `*error` to the reason; an old file stays as it was.
bool WriteCanvasPng(const std::string& path, const Canvas& canvas, const BitmapFont* font,
                    std::string* error);

}  // namespace toolkit
