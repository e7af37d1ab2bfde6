/*
 * Writes bottom-up RGBA pixels to a PNG file through libpng: writePng checks the input, opens the
 * file and creates libpng's structs, writeRows emits the header and the rows top row first under
 * libpng's error jump, and any failure removes the file.
 */
#include <png.h>

#include <cstdio>

#include "host/offscreen/offscreen.h"

namespace offscreen {
namespace {

// libpng's writes for one file; only plain data, so libpng's error jump skips
// no destructor.
struct PngWrite {
  std::FILE* file = nullptr;
  png_structp png = nullptr;
  png_infop info = nullptr;
};

bool writeRows(PngWrite& w, int width, int height, const std::uint8_t* rgbaBottomUp) {
  // libpng longjmps back here on an error, so this returns false with the structs still allocated
  // for the caller to free.
  if (setjmp(png_jmpbuf(w.png)) != 0) return false;
  png_init_io(w.png, w.file);
  png_set_IHDR(w.png, w.info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(w.png, w.info);
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  // Rows go from the last in memory to the first, flipping OpenGL's bottom-up order; with height
  // 2, y goes 1 then 0.
  for (int y = height - 1; y >= 0; --y) {
    png_write_row(w.png, const_cast<png_bytep>(rgbaBottomUp + rowBytes * static_cast<std::size_t>(y)));
  }
  png_write_end(w.png, w.info);
  return true;
}

}  // namespace

bool writePng(const std::string& path, int width, int height, const std::uint8_t* rgbaBottomUp,
              std::string& error) {
  if (width <= 0 || height <= 0 || rgbaBottomUp == nullptr) {
    error = "no image to write";
    return false;
  }
  PngWrite w;
  w.file = std::fopen(path.c_str(), "wb");
  if (w.file == nullptr) {
    error = "cannot open " + path + " for writing";
    return false;
  }
  w.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (w.png != nullptr) w.info = png_create_info_struct(w.png);
  bool ok = w.info != nullptr && writeRows(w, width, height, rgbaBottomUp);
  png_destroy_write_struct(&w.png, &w.info);
  ok = std::fclose(w.file) == 0 && ok;
  if (!ok) {
    std::remove(path.c_str());
    error = "cannot write " + path;
  }
  return ok;
}

}  // namespace offscreen
