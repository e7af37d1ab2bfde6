// The TGA reader: uncompressed true-colour files of 24 or 32 bits, rows in
// file order (bottom first for the usual origin), blue, green, red, alpha.

#include <cstring>
#include <vector>

#include "engine/resources/kzm/byte_reader.h"
#include "engine/resources/texture.h"

namespace engine {
namespace {

constexpr std::uint8_t kTrueColorImage = 2;

}  // namespace

bool Texture::loadTga(const char* filePath) {
  std::vector<std::uint8_t> file;
  if (!readWholeFile(filePath, file)) return false;
  ByteReader in(file.data(), file.size());
  const std::uint8_t idLength = in.u8();
  const std::uint8_t colorMapType = in.u8();
  const std::uint8_t imageType = in.u8();
  in.skip(9);
  const std::uint16_t fileWidth = in.u16();
  const std::uint16_t fileHeight = in.u16();
  const std::uint8_t depth = in.u8();
  in.skip(1);  // the image descriptor: its origin bits are not looked at
  if (!in.ok() || imageType != kTrueColorImage || colorMapType != 0) return false;
  width = fileWidth;
  height = fileHeight;
  bitsPerPixel = depth;
  if ((depth != 24 && depth != 32) || !imageSizeAllowed(width, height)) return false;
  const std::size_t bytesPerPixel = depth / 8;
  dataSize = static_cast<std::int32_t>(bytesPerPixel * width * height);
  in.skip(idLength);
  if (!in.ok() || in.remaining() < static_cast<std::size_t>(dataSize) || !allocatePixels()) {
    return false;
  }
  if (depth == 24) {
    copyRgbRows(in.current(), 0);
  } else {
    std::memcpy(pixels.get(), in.current(), static_cast<std::size_t>(dataSize));
  }
  pixelOrder = kPixelOrderBgra;
  return true;
}

}  // namespace engine
