// The JPEG reader through the JPEG library loaded at run time: 8-bit RGB rows,
// top row first, padded to four bytes, into red, green, blue, alpha pixels.

#include <cstring>

#include "engine/resources/texture.h"

namespace engine {
namespace {

// Frees the pixels on failure and always ends the library's use of the record.
struct JpegReadCleanup {
  Texture& texture;
  IjlProperties& properties;
  bool succeeded = false;
  ~JpegReadCleanup() {
    if (!succeeded) texture.freePixels();
    texture.jpegFree(&properties);
  }
};

}  // namespace

bool Texture::loadJpeg(const char* filePath) {
  // The library is bound when a load first needs it, so a texture released by
  // dShutDown reads JPEG files again after the next dUpdate.
  if (!jpegBound) jpegBound = loadJpegLibrary();
  if (!jpegBound || filePath == nullptr) return false;
  IjlProperties properties;
  std::memset(&properties, 0, sizeof properties);
  if (jpegInit(&properties) != kIjlOk) return false;
  JpegReadCleanup cleanup{*this, properties};

  properties.fileName = filePath;
  if (jpegRead(&properties, kIjlReadParameters) != kIjlOk) return false;
  width = properties.fileWidth;
  height = properties.fileHeight;
  if (!imageSizeAllowed(width, height)) return false;
  // RGB and gray files are asked for as 4-byte RGB pixels, which the library
  // fills with alpha 255 as it converts each row: the rows land in the pixels
  // as they are decoded, with no widening pass afterwards. Files of any other
  // space are passed through as padded 3-byte rows and widened after.
  const bool rgbOrGray = properties.fileChannels == 1 || properties.fileChannels == 3;
  const std::size_t rowSize = (static_cast<std::size_t>(width) * 24 + 31) / 32 * 4;
  const std::size_t padding = rgbOrGray ? 0 : rowSize - 3 * static_cast<std::size_t>(width);
  // Padded 3-byte rows are never larger than the 4-byte pixels: both forms are
  // decoded into the pixel buffer itself.
  if (!allocatePixels()) return false;

  properties.pixels = pixels.get();
  properties.pixelWidth = width;
  properties.pixelHeight = -height;  // top row first
  properties.pixelPadding = static_cast<std::int32_t>(padding);
  properties.pixelChannels = rgbOrGray ? 4 : 3;
  properties.pixelColor = kIjlColorRgb;
  switch (properties.fileChannels) {
    case 1: properties.fileColor = kIjlColorGray; break;
    case 3: properties.fileColor = kIjlColorYcbcr; break;
    default:
      properties.fileColor = kIjlColorOther;
      properties.pixelColor = kIjlColorOther;
      break;
  }
  if (jpegRead(&properties, kIjlReadImage) != kIjlOk) return false;
  if (!rgbOrGray) copyRgbRows(pixels.get(), padding);
  bitsPerPixel = 32;
  pixelOrder = kPixelOrderRgba;
  cleanup.succeeded = true;
  return true;
}

}  // namespace engine
