// Writes the seed corpus of one fuzz target (ZR_SEED_NAME) into the folder
// given as argv[1], from the fixture writers.
#include <png.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "tests/fixtures/fixtures.h"

namespace {

using fixtures::Bytes;
using Seed = std::pair<std::string, Bytes>;

// The two_groups file pairs a one-triangle-fan group with an empty group that has no texture, so
// the parser also meets a group with no vertices or faces.
std::vector<Seed> kzmSeeds() {
  engine::ModelFace fan{engine::kFaceTriangleFan, {0, 1, 2}};
  return {
      {"triangles.kzm", fixtures::squareTriangleFile("wood.png")},
      {"polygons.kzm", fixtures::squarePolygonFile()},
      {"two_groups.kzm",
       fixtures::kzmBytes(40, {fixtures::polygonGroup({fixtures::vertex(0, 0, 0), fixtures::vertex(1, 0, 0),
                                                       fixtures::vertex(0, 1, 0)},
                                                      {fan}, "a.png"),
                               fixtures::polygonGroup({}, {})})},
  };
}

// Writes one 5 x 3 file per bit depth. Depths 4 and 8 carry full palettes of 16 and 256 entries;
// depth 16 uses compression 3 with 5-6-5 channel masks.
std::vector<Seed> bmpSeeds() {
  std::vector<Seed> out;
  for (std::uint16_t bits : {4, 8, 16, 24, 32}) {
    fixtures::BmpSpec spec;
    spec.width = 5;
    spec.height = 3;
    spec.bitsPerPixel = bits;
    if (bits < 16) {
      for (std::uint32_t i = 0; i < (1u << bits); ++i) spec.palette.push_back(i * 0x030507u);
    }
    if (bits == 16) {
      spec.compression = 3;
      spec.masks[0] = 0xF800;
      spec.masks[1] = 0x07E0;
      spec.masks[2] = 0x001F;
    }
    // 15 values give one per pixel of the 5 x 3 image.
    for (std::uint32_t i = 0; i < 15; ++i) spec.values.push_back(i * 0x01020304u);
    out.emplace_back("depth" + std::to_string(bits) + ".bmp", fixtures::bmpBytes(spec));
  }
  return out;
}

std::vector<Seed> tgaSeeds() {
  std::vector<Seed> out;
  for (std::uint8_t depth : {24, 32}) {
    fixtures::TgaSpec spec;
    spec.width = 4;
    spec.height = 3;
    spec.depth = depth;
    // A nonzero image ID length makes the reader skip 3 bytes before the pixels.
    spec.idLength = 3;
    // 4 x 3 pixels at 3 or 4 bytes each gives 36 bytes for depth 24 and 48 bytes for depth 32.
    spec.pixels = Bytes(4 * 3 * depth / 8, 0x5A);
    out.emplace_back("depth" + std::to_string(depth) + ".tga", fixtures::tgaBytes(spec));
  }
  return out;
}

std::vector<Seed> pngSeeds() {
  fixtures::PngSpec rgb;
  rgb.width = 8;
  rgb.height = 8;
  rgb.data = fixtures::patternRgb(8, 8);
  fixtures::PngSpec palette;
  palette.width = 4;
  palette.height = 2;
  palette.colorType = PNG_COLOR_TYPE_PALETTE;
  palette.bitDepth = 4;
  // At 4 bits, each byte holds two pixels: 2 bytes per row of 4 pixels, times 2 rows, gives 4
  // bytes.
  palette.data = {0x01, 0x23, 0x12, 0x30};
  palette.palette = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
  palette.transparency = {0, 128};
  fixtures::PngSpec gray;
  gray.width = 3;
  gray.height = 1;
  gray.colorType = PNG_COLOR_TYPE_GRAY_ALPHA;
  gray.bitDepth = 16;
  // 3 pixels x 2 channels (gray, alpha) x 2 bytes gives 12 bytes.
  gray.data = Bytes(12, 0x40);
  gray.gamma = 1.0;
  return {{"rgb.png", fixtures::pngBytes(rgb)},
          {"palette.png", fixtures::pngBytes(palette)},
          {"gray16.png", fixtures::pngBytes(gray)}};
}

std::vector<Seed> jpegSeeds() {
  return {{"rgb.jpg", fixtures::jpegBytes(16, 8, 3, fixtures::patternRgb(16, 8))},
          {"gray.jpg", fixtures::jpegBytes(8, 8, 1, Bytes(64, 100))}};
}

// An unknown name gives an empty list, so main writes nothing and still returns 0.
std::vector<Seed> seeds(const std::string& name) {
  if (name == "kzm") return kzmSeeds();
  if (name == "bmp") return bmpSeeds();
  if (name == "tga") return tgaSeeds();
  if (name == "png") return pngSeeds();
  if (name == "jpeg") return jpegSeeds();
  return {};
}

}  // namespace

// Exit codes: 2 for a wrong argument count, 1 when a seed cannot be written, 0 otherwise.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
    return 2;
  }
  for (const Seed& seed : seeds(ZR_SEED_NAME)) {
    if (!fixtures::writeFile(std::string(argv[1]) + "/" + seed.first, seed.second)) {
      std::fprintf(stderr, "cannot write %s\n", seed.first.c_str());
      return 1;
    }
  }
  return 0;
}
