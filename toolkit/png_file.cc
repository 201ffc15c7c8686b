// PNG encoding through libpng, into memory, then one replacing write.
#include "toolkit/png_file.h"

#include <png.h>

#include "common/file_io.h"

namespace toolkit {
namespace {

// Libpng's write callback: the I/O pointer is the string handed to png_set_write_fn, and pieces
// arrive in file order, so appending them builds the whole file.
void AppendToString(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  out->append(reinterpret_cast<const char*>(data), length);
}

// Bytes are already in the string once they are appended, so a flush has nothing left to push out.
void FlushNothing(png_structp) {}

// libpng reports errors by longjmp; the message is kept for the caller.
void KeepError(png_structp png, png_const_charp message) {
  // This is the `why` string given to png_create_write_struct, so it must outlive the writer.
  auto* error = static_cast<std::string*>(png_get_error_ptr(png));
  if (error != nullptr) {
    *error = message;
  }
  // libpng requires an error handler not to return; this jumps to the setjmp in EncodeIndexedPng.
  png_longjmp(png, 1);
}

// With a null handler libpng would print its warnings to stderr.
void IgnoreWarning(png_structp, png_const_charp) {}

}  // namespace

bool EncodeIndexedPng(const std::vector<uint8_t>& pixels, int width, int height, std::string* png,
                      std::string* error) {
  // The signs are tested first, so the casts below never turn a negative size into a huge one. A
  // 640 x 350 picture needs exactly 224000 pixels.
  if (width <= 0 || height <= 0 ||
      pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
    *error = "the picture's size does not match its pixels";
    return false;
  }
  // Everything the encoder touches lives before the setjmp, so that an error's longjmp
  // skips no destructor.
  std::string out;
  std::string why;
  std::vector<png_byte> row(static_cast<size_t>(width));
  png_structp writer =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, &why, KeepError, IgnoreWarning);
  if (writer == nullptr) {
    *error = "the PNG encoder could not start";
    return false;
  }
  png_infop info = png_create_info_struct(writer);
  // The null test comes first because png_destroy_write_struct must not be given a pointer to a
  // null info. Any libpng error after this point lands here again with a nonzero setjmp result.
  if (info == nullptr || setjmp(png_jmpbuf(writer))) {
    png_destroy_write_struct(&writer, info == nullptr ? nullptr : &info);
    *error = why.empty() ? "the PNG encoder failed" : why;
    return false;
  }
  png_set_write_fn(writer, &out, AppendToString, FlushNothing);
  png_set_IHDR(writer, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 4,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_color palette[CanvasColours];
  for (int i = 0; i < CanvasColours; ++i) {
    palette[i].red = PcPalette[static_cast<size_t>(i)].red;
    palette[i].green = PcPalette[static_cast<size_t>(i)].green;
    palette[i].blue = PcPalette[static_cast<size_t>(i)].blue;
  }
  png_set_PLTE(writer, info, palette, CanvasColours);
  // Size and palette must be set by now, since this writes the chunks that come before the pixel
  // rows.
  png_write_info(writer, info);
  // One byte per pixel in, packed to four bits in the file.
  png_set_packing(writer);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Masking keeps the index inside the 16 palette entries: 17 becomes 1, for example.
      row[static_cast<size_t>(x)] = static_cast<png_byte>(
          pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] &
          15);
    }
    png_write_row(writer, row.data());
  }
  png_write_end(writer, info);
  // The result is handed over only after this last libpng call, so an error at any earlier step
  // leaves the caller's string alone.
  png_destroy_write_struct(&writer, &info);
  *png = std::move(out);
  return true;
}

bool WriteCanvasPng(const std::string& path, const Canvas& canvas, const BitmapFont* font,
                    std::string* error) {
  std::string png;
  // The picture is encoded completely in memory before the path is touched, so an encoder error
  // cannot affect an old file.
  if (!EncodeIndexedPng(canvas.ComposedPixels(font), canvas.Width(), canvas.Height(), &png,
                        error)) {
    return false;
  }
  common::FileError why;
  if (!common::ReplaceFile(path, png, &why)) {
    *error = why.Reason;
    return false;
  }
  return true;
}

}  // namespace toolkit
