// The PNG reader through libpng: every colour type into 8-bit RGB or RGBA rows,
// top row first. libpng reports errors by jumping back to the setjmp point;
// everything the read holds lives in one plain record that the error path
// frees, so no C++ destructor is skipped.

#include <png.h>

#include <cstdio>
#include <cstdlib>

#include "engine/resources/texture.h"
#include "platform/files.h"

namespace engine {
namespace {

constexpr double kScreenGamma = 2.2;
constexpr double kDefaultFileGamma = 0.45455;
constexpr std::size_t kSignatureSize = 8;

// Everything a PNG read holds; only plain data, freed by closePngRead.
struct PngRead {
  std::FILE* file = nullptr;
  png_structp png = nullptr;
  png_infop info = nullptr;
  png_bytep* rows = nullptr;
};

void closePngRead(PngRead& r) {
  std::free(r.rows);
  r.rows = nullptr;
  if (r.png != nullptr) png_destroy_read_struct(&r.png, r.info != nullptr ? &r.info : nullptr, nullptr);
  r.png = nullptr;
  r.info = nullptr;
  if (r.file != nullptr) std::fclose(r.file);
  r.file = nullptr;
}

// The plug-in shows no messages: errors jump back to the reader, warnings are dropped.
[[noreturn]] void pngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void pngWarning(png_structp, png_const_charp) {}

// Asks for 8-bit RGB or RGBA rows; returns whether they have alpha (the file's
// own channel or one made from a tRNS chunk).
bool requestTransforms(png_structp png, png_infop info, int bitDepth, int colorType) {
  // 16-bit samples are reduced to 8 bits rather than refused.
  if (bitDepth == 16) png_set_strip_16(png);
  if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_expand(png);
  if (bitDepth < 8) png_set_packing(png);
  const bool transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  if (transparency) png_set_expand(png);
  if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) {
    png_set_gray_to_rgb(png);
  }
  const bool hasAlpha = transparency || (colorType & PNG_COLOR_MASK_ALPHA) != 0;
  double fileGamma = 0;
  if (!png_get_gAMA(png, info, &fileGamma)) fileGamma = kDefaultFileGamma;
  png_set_gamma(png, kScreenGamma, fileGamma);
  png_set_interlace_handling(png);
  return hasAlpha;
}

// Row pointers into `base`, top row first; false when memory runs out.
bool pointRows(PngRead& r, std::uint8_t* base, std::size_t rowBytes, std::int32_t height) {
  r.rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * static_cast<std::size_t>(height)));
  if (r.rows == nullptr) return false;
  for (std::int32_t y = 0; y < height; ++y) r.rows[y] = base + rowBytes * static_cast<std::size_t>(y);
  return true;
}

// Reads the image of an opened PNG into the texture. The setjmp point lives
// here and every value the error path needs lives in `r`, outside this frame.
bool readPngImage(PngRead& r, Texture& t) {
  if (setjmp(png_jmpbuf(r.png)) != 0) {
    t.freePixels();
    return false;
  }
  png_init_io(r.png, r.file);
  png_set_sig_bytes(r.png, kSignatureSize);
  png_read_info(r.png, r.info);
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  int bitDepth = 0;
  int colorType = 0;
  png_get_IHDR(r.png, r.info, &width, &height, &bitDepth, &colorType, nullptr, nullptr, nullptr);
  const bool hasAlpha = requestTransforms(r.png, r.info, bitDepth, colorType);
  png_read_update_info(r.png, r.info);
  const std::size_t rowBytes = png_get_rowbytes(r.png, r.info);
  if (!imageSizeAllowed(width, height)) return false;
  t.width = static_cast<std::int32_t>(width);
  t.height = static_cast<std::int32_t>(height);
  // RGB rows are read into the start of the pixels and widened there with
  // alpha 255; RGBA rows are the pixels as they stand.
  const std::size_t channels = hasAlpha ? 4 : 3;
  if (rowBytes != channels * std::size_t{width} || !t.allocatePixels() ||
      !pointRows(r, t.pixels.get(), rowBytes, t.height)) {
    t.freePixels();
    return false;
  }
  png_read_image(r.png, r.rows);
  if (!hasAlpha) t.copyRgbRows(t.pixels.get(), 0);
  t.hasAlpha = hasAlpha ? 1 : 0;
  png_read_end(r.png, nullptr);
  return true;
}

}  // namespace

bool Texture::loadPng(const char* filePath) {
  if (filePath == nullptr) return false;
  PngRead r;
  r.file = platform::openFile(filePath, "rb");
  if (r.file == nullptr) return false;
  png_byte signature[kSignatureSize];
  bool ok = std::fread(signature, 1, sizeof signature, r.file) == sizeof signature &&
            png_sig_cmp(signature, 0, sizeof signature) == 0;
  if (ok) r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
  if (r.png != nullptr) r.info = png_create_info_struct(r.png);
  ok = ok && r.info != nullptr && readPngImage(r, *this);
  closePngRead(r);
  if (!ok) return false;
  bitsPerPixel = 32;
  pixelOrder = kPixelOrderRgba;
  return true;
}

}  // namespace engine
