// The BMP reader: uncompressed and bit-field files of 4, 8, 16, 24 and 32 bits
// per pixel, rows bottom first, into blue, green, red, alpha pixels.

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/resources/kzm/byte_reader.h"
#include "engine/resources/texture.h"

namespace engine {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kCompressionNone = 0;
constexpr std::uint32_t kCompressionBitFields = 3;

struct BmpHeader {
  std::uint32_t dataOffset;
  std::uint32_t infoSize;
  std::int32_t width;
  std::int32_t height;
  std::uint16_t bitsPerPixel;
  std::uint32_t compression;
  std::uint32_t imageSize;
  std::uint32_t colorsUsed;
};

bool readHeader(ByteReader& in, BmpHeader& h) {
  if (in.u8() != 'B' || in.u8() != 'M') return false;
  in.skip(8);
  h.dataOffset = in.u32();
  h.infoSize = in.u32();
  h.width = in.i32();
  h.height = in.i32();
  in.skip(2);
  h.bitsPerPixel = in.u16();
  h.compression = in.u32();
  h.imageSize = in.u32();
  in.skip(8);
  h.colorsUsed = in.u32();
  in.skip(4);
  return in.ok() && h.infoSize != kCoreHeaderSize;
}

std::size_t bmpRowSize(std::int32_t width, int bits) {
  return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bits) + 31) / 32 * 4;
}

void storePixel(std::uint8_t* out, std::uint8_t blue, std::uint8_t green, std::uint8_t red) {
  out[0] = blue;
  out[1] = green;
  out[2] = red;
  out[3] = 255;
}

void readBmp4(Texture& t, const std::uint8_t* data, std::size_t rowSize) {
  std::uint8_t* out = t.pixels.get();
  for (std::int32_t y = 0; y < t.height; ++y, data += rowSize) {
    for (std::int32_t x = 0; x < t.width; ++x, out += 4) {
      const std::uint8_t byte = data[x / 2];
      const std::uint8_t* entry = t.palette[x % 2 == 0 ? byte >> 4 : byte & 15];
      storePixel(out, entry[0], entry[1], entry[2]);
    }
  }
}

void readBmp8(Texture& t, const std::uint8_t* data, std::size_t rowSize) {
  std::uint8_t* out = t.pixels.get();
  for (std::int32_t y = 0; y < t.height; ++y, data += rowSize) {
    for (std::int32_t x = 0; x < t.width; ++x, out += 4) {
      const std::uint8_t* entry = t.palette[data[x]];
      storePixel(out, entry[0], entry[1], entry[2]);
    }
  }
}

// One channel of a 16-bit word: the masked bits moved down by the mask's lowest
// bit and widened to 8 bits. Every channel is shifted, blue too, so a file
// whose blue bits are not the low ones decodes right.
std::uint8_t channel(std::uint32_t word, std::uint32_t mask) {
  if (mask == 0) return 0;
  return expandToByte((word & mask) >> lowestSetBit(mask), countSetBits(mask));
}

void readBmp16(Texture& t, const std::uint8_t* data, std::size_t rowSize) {
  std::uint8_t* out = t.pixels.get();
  for (std::int32_t y = 0; y < t.height; ++y, data += rowSize) {
    for (std::int32_t x = 0; x < t.width; ++x, out += 4) {
      const std::uint32_t word = loadU16(data + 2 * x);
      storePixel(out, channel(word, t.blueMask), channel(word, t.greenMask), channel(word, t.redMask));
    }
  }
}

void readBmp24(Texture& t, const std::uint8_t* data, std::size_t rowSize) {
  t.copyRgbRows(data, rowSize - 3 * static_cast<std::size_t>(t.width));
}

void readBmp32(Texture& t, const std::uint8_t* data, std::size_t) {
  std::memcpy(t.pixels.get(), data, static_cast<std::size_t>(t.width) * t.height * 4);
  t.setAllAlpha(255);
}

using DepthReader = void (*)(Texture&, const std::uint8_t*, std::size_t);

DepthReader depthReader(int bits) {
  switch (bits) {
    case 4: return readBmp4;
    case 8: return readBmp8;
    case 16: return readBmp16;
    case 24: return readBmp24;
    case 32: return readBmp32;
    default: return nullptr;
  }
}

// Reads the masks of a 16-bit file and the colour table below 16 bits.
void readColorInfo(Texture& t, ByteReader& in, const BmpHeader& h) {
  if (h.bitsPerPixel == 16) {
    if (h.compression == kCompressionBitFields) {
      t.redMask = in.u32();
      t.greenMask = in.u32();
      t.blueMask = in.u32();
    } else {
      t.redMask = 0x7C00;
      t.greenMask = 0x03E0;
      t.blueMask = 0x001F;
    }
  } else if (h.bitsPerPixel < 16) {
    // The table follows the whole info header, however long it is.
    const std::uint64_t tableOffset =
        kFileHeaderSize + std::max<std::uint64_t>(h.infoSize, kInfoHeaderSize);
    if (!in.seek(tableOffset)) return;
    std::uint32_t entries = h.colorsUsed != 0 ? h.colorsUsed : 1u << h.bitsPerPixel;
    if (entries > 256) entries = 256;
    std::memset(t.palette, 0, sizeof t.palette);
    for (std::uint32_t i = 0; i < entries; ++i) in.bytes(t.palette[i], 4);
  }
}

}  // namespace

std::int32_t lowestSetBit(std::uint32_t mask) {
  for (std::int32_t bit = 0; bit < 32; ++bit) {
    if ((mask >> bit) & 1u) return bit;
  }
  return -1;
}

std::int32_t countSetBits(std::uint32_t mask) {
  std::int32_t count = 0;
  for (; mask != 0; mask &= mask - 1) ++count;
  return count;
}

std::uint8_t expandToByte(std::uint32_t v, std::int32_t bitWidth) {
  switch (bitWidth) {
    case 1: return v != 0 ? 255 : 0;
    case 2: return static_cast<std::uint8_t>(v * 64 + v * 16 + v * 4 + v);
    case 3: return static_cast<std::uint8_t>(v * 32 + v * 4 + v / 2);
    case 4: return static_cast<std::uint8_t>(v * 16 + v);
    case 5: return static_cast<std::uint8_t>(v * 8 + v / 4);
    case 6: return static_cast<std::uint8_t>(v * 4 + v / 16);
    case 7: return static_cast<std::uint8_t>(v * 2 + v / 64);
    default: return static_cast<std::uint8_t>(v);
  }
}

bool Texture::loadBmp(const char* filePath) {
  std::vector<std::uint8_t> file;
  if (!readWholeFile(filePath, file)) return false;
  ByteReader in(file.data(), file.size());
  BmpHeader h;
  if (!readHeader(in, h)) return false;
  width = h.width;
  height = h.height;
  bitsPerPixel = h.bitsPerPixel;
  if (h.compression != kCompressionNone && h.compression != kCompressionBitFields) return false;
  const DepthReader reader = depthReader(h.bitsPerPixel);
  // Rows stored top first (a negative height) are not supported.
  if (reader == nullptr || !imageSizeAllowed(width, height)) return false;
  readColorInfo(*this, in, h);
  if (!in.ok()) return false;

  const std::size_t rowSize = bmpRowSize(width, h.bitsPerPixel);
  const std::size_t rowsSize = rowSize * static_cast<std::size_t>(height);
  dataSize = h.imageSize != 0 ? static_cast<std::int32_t>(h.imageSize) : static_cast<std::int32_t>(rowsSize);
  // The decoders walk whole rows: the file must hold both what its size field
  // claims and every row, whichever is more. 32-bit pixels are read straight
  // from the rows, whatever the size field says.
  const std::size_t needed = h.bitsPerPixel == 32 ? rowsSize : std::max<std::size_t>(h.imageSize, rowsSize);
  if (!in.seek(h.dataOffset) || in.remaining() < needed) return false;
  if (!allocatePixels()) return false;
  reader(*this, in.current(), rowSize);
  pixelOrder = kPixelOrderBgra;
  bitsPerPixel = 32;
  return true;
}

}  // namespace engine
