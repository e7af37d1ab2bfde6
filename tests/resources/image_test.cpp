// The image readers: exact pixels and pixel order per format and depth, and
// clean failures on bad files.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include <png.h>

#include "engine/resources/texture.h"
#include "tests/fixtures/fixtures.h"

namespace {

using engine::Texture;
using fixtures::Bytes;

// A BGRA or RGBA pixel as stored.
using Pixel = std::vector<int>;

// Prefixes every name with "image_test_" and leaves the caller's name last, so the extension that
// loadImage matches on stays at the end of the path.
std::string tempPath(const std::string& name) { return fixtures::tempPath("image_test_" + name); }

// Writes `bytes` to a file named `name` and loads it into `texture`.
bool loadBytes(Texture& texture, const std::string& name, const Bytes& bytes) {
  const std::string path = tempPath(name);
  EXPECT_TRUE(fixtures::writeFile(path, bytes));
  // The result is kept before the file is removed, so each call leaves no file behind whether the
  // load passed or failed. A failed write is only recorded as a test failure, and the load is
  // still tried.
  bool loaded = texture.loadImage(path.c_str());
  std::remove(path.c_str());
  return loaded;
}

// Every reader tested here leaves four bytes per pixel, even when bitsPerPixel stays 24 as for
// TGA. The bytes come back as stored, in the texture's own pixel order, and are not reordered. The
// index counts pixels in storage order: bottom row first for BMP, top row first for PNG and JPEG.
Pixel pixelAt(const Texture& t, int index) {
  const std::uint8_t* p = t.pixels.get() + 4 * index;
  return {p[0], p[1], p[2], p[3]};
}

// Collects width x height pixels, so the list's length also checks the decoded size.
std::vector<Pixel> allPixels(const Texture& t) {
  std::vector<Pixel> out;
  for (int i = 0; i < t.width * t.height; ++i) out.push_back(pixelAt(t, i));
  return out;
}

void expectFailed(const Texture& t) {
  // A failed load must leave no pixel buffer; AFailedLoadFreesThePreviousPixels relies on this
  // even after an earlier success.
  EXPECT_EQ(t.pixels, nullptr);
}

// ---- BMP

TEST(ImageHelpers, ExpandToByte) {
  // The expected values match value x 255 / (2^bits - 1), rounded half up. For example, 16 of 5
  // bits gives 131.6, so 132; 32 of 6 bits gives 129.5, so 130; 5 of 3 bits gives 182.1, so 182.
  EXPECT_EQ(engine::expandToByte(1, 1), 255);
  EXPECT_EQ(engine::expandToByte(0, 1), 0);
  EXPECT_EQ(engine::expandToByte(3, 2), 255);
  EXPECT_EQ(engine::expandToByte(5, 3), 182);
  EXPECT_EQ(engine::expandToByte(31, 5), 255);
  EXPECT_EQ(engine::expandToByte(16, 5), 132);
  EXPECT_EQ(engine::expandToByte(32, 6), 130);
  EXPECT_EQ(engine::expandToByte(64, 7), 129);
  EXPECT_EQ(engine::expandToByte(9, 4), 153);
  // A value wider than its bit count still yields a byte: 300 of 8 bits gives 44, which is 300 -
  // 256.
  EXPECT_EQ(engine::expandToByte(300, 8), 44);
  // These give a mask's shift and width. Green's 0x7E0 starts at bit 5 and spans 6 bits, and red's
  // 0xF800 spans 5. A zero mask has no lowest bit, and that case returns -1.
  EXPECT_EQ(engine::lowestSetBit(0), -1);
  EXPECT_EQ(engine::lowestSetBit(0x7E0), 5);
  EXPECT_EQ(engine::lowestSetBit(0x80000000u), 31);
  EXPECT_EQ(engine::countSetBits(0), 0);
  EXPECT_EQ(engine::countSetBits(0xF800), 5);
  EXPECT_EQ(engine::countSetBits(0xFFFFFFFFu), 32);
}

// One named BMP spec and the exact pixels it must decode to.
struct BmpCase {
  const char* what;
  fixtures::BmpSpec spec;
  std::vector<Pixel> expected;  // blue, green, red, alpha; bottom row first
};

// Only size, depth and pixel values are set; every other field keeps the BmpSpec default. Values
// are given one per pixel.
fixtures::BmpSpec bmp(std::int32_t w, std::int32_t h, std::uint16_t bits, std::vector<std::uint32_t> values) {
  fixtures::BmpSpec spec;
  spec.width = w;
  spec.height = h;
  spec.bitsPerPixel = bits;
  spec.values = std::move(values);
  return spec;
}

// A value such as 0x010203 is written low byte first, so its pixel is stored as blue 3, green 2,
// red 1, and alpha is added as 255.
std::vector<BmpCase> bmpCases() {
  std::vector<BmpCase> cases;
  // 24 bits, width 3: 9 bytes per row and 3 of padding.
  cases.push_back({"24-bit", bmp(3, 2, 24, {0x010203, 0x040506, 0x070809, 0x0A0B0C, 0x0D0E0F, 0x101112}),
                   {{3, 2, 1, 255}, {6, 5, 4, 255}, {9, 8, 7, 255},
                    {12, 11, 10, 255}, {15, 14, 13, 255}, {18, 17, 16, 255}}});
  // 32 bits: the file's fourth byte is replaced by 255.
  cases.push_back({"32-bit", bmp(2, 1, 32, {0x11223344, 0x00AABBCC}),
                   {{0x44, 0x33, 0x22, 255}, {0xCC, 0xBB, 0xAA, 255}}});
  // 8 bits with the colours-used field 0: a full table of 256 entries.
  fixtures::BmpSpec eight = bmp(3, 1, 8, {0, 255, 17});
  // A grey ramp: entry i is (i, i, i), so index 17 reads back as 17, 17, 17.
  for (std::uint32_t i = 0; i < 256; ++i) eight.palette.push_back(i * 0x010101u);
  cases.push_back({"8-bit, 256 colours", eight, {{0, 0, 0, 255}, {255, 255, 255, 255}, {17, 17, 17, 255}}});
  // 8 bits with a 16-entry table: an index past the table reads as black.
  fixtures::BmpSpec sixteen = bmp(2, 1, 8, {15, 200});
  sixteen.colorsUsed = 16;
  // Entry 15 is 0x10203F, stored as blue 0x3F, green 0x20, red 0x10. Index 200 lies past the 16
  // written entries.
  for (std::uint32_t i = 0; i < 16; ++i) sixteen.palette.push_back(0x102030u + i);
  cases.push_back({"8-bit, 16 colours", sixteen, {{0x3F, 0x20, 0x10, 255}, {0, 0, 0, 255}}});
  // 4 bits, width 3: the high nibble first, one and a half bytes per row.
  fixtures::BmpSpec four = bmp(3, 2, 4, {1, 2, 3, 15, 0, 1});
  // Entry i has red i, green i and blue 16i, so index 1 reads as {16, 1, 1} and index 15 as {240,
  // 15, 15}. A row of 12 bits takes 2 bytes and is padded to 4.
  for (std::uint32_t i = 0; i < 16; ++i) four.palette.push_back(i << 16 | i << 8 | (i * 16));
  cases.push_back({"4-bit", four,
                   {{16, 1, 1, 255}, {32, 2, 2, 255}, {48, 3, 3, 255},
                    {240, 15, 15, 255}, {0, 0, 0, 255}, {16, 1, 1, 255}}});
  // 16 bits without bit-fields: 5-5-5.
  cases.push_back({"16-bit 5-5-5", bmp(4, 1, 16, {0x7FFF, 31, 0x03E0, 0x7C00}),
                   {{255, 255, 255, 255}, {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}}});
  // 16 bits with 5-6-5 bit-fields: green widens 6 bits.
  fixtures::BmpSpec fields = bmp(3, 1, 16, {0xF800, 0x07E0, 0x0020 | (16 << 11) | 1});
  // Compression 3 makes the reader use the three masks. Without it, 16 bits read as 5-5-5, as the
  // case before shows.
  fields.compression = 3;
  fields.masks[0] = 0xF800;
  fields.masks[1] = 0x07E0;
  fields.masks[2] = 0x001F;
  cases.push_back({"16-bit 5-6-5", fields,
                   {{0, 0, 255, 255}, {0, 255, 0, 255}, {8, 4, 132, 255}}});
  // Blue in the high bits (masks R 0x001F, G 0x07E0, B 0xF800): every channel,
  // blue too, is shifted down by its mask's lowest bit.
  fixtures::BmpSpec highBlue = bmp(3, 1, 16, {0xF800, 0x001F, (16 << 11) | (1 << 5) | 4});
  highBlue.compression = 3;
  highBlue.masks[0] = 0x001F;
  highBlue.masks[1] = 0x07E0;
  highBlue.masks[2] = 0xF800;
  cases.push_back({"16-bit, blue in the high bits", highBlue,
                   {{255, 0, 0, 255}, {0, 0, 255, 255}, {132, 4, 33, 255}}});
  // The image size field 0: the size is computed from the rows.
  fixtures::BmpSpec noSize = bmp(1, 2, 24, {0x0000FF, 0xFF0000});
  noSize.imageSizeField = false;
  cases.push_back({"image size 0", noSize, {{255, 0, 0, 255}, {0, 0, 255, 255}}});
  // A longer info header: the colour table follows all of it.
  fixtures::BmpSpec v4 = bmp(2, 1, 8, {1, 0});
  // With 108 header bytes, the palette starts after them. Entry 1, 0xFF8000, is stored as blue 0,
  // green 0x80, red 0xFF.
  v4.infoHeaderSize = 108;
  v4.palette = {0x000000, 0xFF8000};
  v4.colorsUsed = 2;
  cases.push_back({"108-byte info header", v4, {{0, 0x80, 0xFF, 255}, {0, 0, 0, 255}}});
  return cases;
}

// Whatever the file depth, each BMP comes out as 32-bit BGRA with hasAlpha 0 and the file's width
// and height.
TEST(BmpReader, DecodesEveryDepth) {
  for (const BmpCase& c : bmpCases()) {
    SCOPED_TRACE(c.what);
    Texture t;
    ASSERT_TRUE(loadBytes(t, "case.bmp", fixtures::bmpBytes(c.spec)));
    EXPECT_EQ(t.width, c.spec.width);
    EXPECT_EQ(t.height, c.spec.height);
    EXPECT_EQ(t.pixelOrder, engine::kPixelOrderBgra);
    EXPECT_EQ(t.bitsPerPixel, 32);
    EXPECT_EQ(t.hasAlpha, 0);
    EXPECT_EQ(allPixels(t), c.expected);
  }
}

// A 3 x 2 image at 24 bits has rows of 9 bytes padded to 12, so 24 bytes. The reader gives 24
// whether the field holds it or is 0.
TEST(BmpReader, DataSizeIsTheFieldOrTheRows) {
  Texture t;
  fixtures::BmpSpec spec = bmp(3, 2, 24, {});
  ASSERT_TRUE(loadBytes(t, "size.bmp", fixtures::bmpBytes(spec)));
  EXPECT_EQ(t.dataSize, 24);
  spec.imageSizeField = false;
  ASSERT_TRUE(loadBytes(t, "size.bmp", fixtures::bmpBytes(spec)));
  EXPECT_EQ(t.dataSize, 24);
}

// Writes the value low byte first over four header bytes. The case names below place the fields:
// offset 10 is the data offset, 14 the header size, 18 the width, 22 the height, 30 the
// compression and 34 the image size.
void putU32(Bytes& bytes, std::size_t offset, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

TEST(BmpReader, ThirtyTwoBitsReadTheRowsWhateverTheImageSizeSays) {
  // The 32-bit reader takes width x height x 4 bytes straight into the pixels;
  // an image size field larger than the file does not fail it.
  Bytes bytes = fixtures::bmpBytes(bmp(2, 1, 32, {0x11223344, 0x00AABBCC}));
  // The pixels need only 8 bytes, and the field claims 1000. The 24-bit file with the same field
  // is refused in RefusesBadFiles, while this one loads and reports dataSize 1000.
  putU32(bytes, 34, 1000);
  Texture t;
  ASSERT_TRUE(loadBytes(t, "size32.bmp", bytes));
  EXPECT_EQ(t.dataSize, 1000);
  EXPECT_EQ(allPixels(t), (std::vector<Pixel>{{0x44, 0x33, 0x22, 255}, {0xCC, 0xBB, 0xAA, 255}}));
  // The rows themselves must still be there.
  bytes.pop_back();
  EXPECT_FALSE(loadBytes(t, "size32.bmp", bytes));
  expectFailed(t);
}

TEST(BmpReader, RefusesBadFiles) {
  const Bytes good = fixtures::bmpBytes(bmp(2, 2, 24, {1, 2, 3, 4}));
  struct Case {
    const char* what;
    std::size_t offset;
    std::uint32_t value;
  };
  // The width 0x7FFFFFFF times height 2 overflows a 32-bit int. All ones at offset 34 is the
  // largest possible image size.
  const Case cases[] = {
      {"magic", 0, 0x4D43},
      {"core header", 14, 12},
      {"negative height", 22, 0xFFFFFFFEu},
      {"zero width", 18, 0},
      {"negative width", 18, 0x80000000u},
      {"width times height overflows", 18, 0x7FFFFFFF},
      {"RLE compression", 30, 1},
      {"image size beyond the file", 34, 1000},
      {"pixel data offset beyond the file", 10, 0xFFFFFFF0u},
      {"image size of all ones", 34, 0xFFFFFFFFu},
  };
  for (const Case& c : cases) {
    Bytes bytes = good;
    // The magic case writes no value; it changes the file's second byte to 'C' instead.
    if (c.offset == 0) {
      bytes[1] = 'C';
    } else {
      putU32(bytes, c.offset, c.value);
    }
    Texture t;
    EXPECT_FALSE(loadBytes(t, "bad.bmp", bytes)) << c.what;
    expectFailed(t);
  }
  // These depths are refused even though the rest of the header is well formed.
  for (std::uint16_t bits : {1, 2, 15, 48}) {
    Texture t;
    EXPECT_FALSE(loadBytes(t, "depth.bmp", fixtures::bmpBytes(bmp(8, 1, bits, {})))) << bits;
    expectFailed(t);
  }
  // Every prefix is refused, from the empty file to one byte short.
  for (std::size_t size = 0; size < good.size(); ++size) {
    Texture t;
    EXPECT_FALSE(loadBytes(t, "cut.bmp", Bytes(good.begin(), good.begin() + size))) << size;
  }
}

// ---- TGA

fixtures::TgaSpec tga(std::uint16_t w, std::uint16_t h, std::uint8_t depth, Bytes pixels) {
  // Builds a header-only spec; the other TGA fields keep their defaults.
  fixtures::TgaSpec spec;
  spec.width = w;
  spec.height = h;
  spec.depth = depth;
  spec.pixels = std::move(pixels);
  return spec;
}

TEST(TgaReader, Reads24And32Bits) {
  Texture t;
  // Unlike BMP, a 24-bit TGA keeps bitsPerPixel 24, and its dataSize is 3 x 1 x 3 = 9. Pixels are
  // still widened to four bytes with alpha 255.
  ASSERT_TRUE(loadBytes(t, "rgb.tga", fixtures::tgaBytes(tga(3, 1, 24, {1, 2, 3, 4, 5, 6, 7, 8, 9}))));
  EXPECT_EQ(allPixels(t), (std::vector<Pixel>{{1, 2, 3, 255}, {4, 5, 6, 255}, {7, 8, 9, 255}}));
  EXPECT_EQ(t.pixelOrder, engine::kPixelOrderBgra);
  EXPECT_EQ(t.bitsPerPixel, 24);
  EXPECT_EQ(t.dataSize, 9);

  // 32 bits keep the file's alpha bytes, but the upload keeps only the colour.
  ASSERT_TRUE(loadBytes(t, "rgba.tga", fixtures::tgaBytes(tga(1, 2, 32, {1, 2, 3, 4, 5, 6, 7, 8}))));
  EXPECT_EQ(allPixels(t), (std::vector<Pixel>{{1, 2, 3, 4}, {5, 6, 7, 8}}));
  EXPECT_EQ(t.bitsPerPixel, 32);
  // hasAlpha stays 0 even though the alpha bytes are kept.
  EXPECT_EQ(t.hasAlpha, 0);
}

TEST(TgaReader, SkipsTheImageIdField) {
  fixtures::TgaSpec spec = tga(1, 1, 24, {10, 20, 30});
  // 18 header bytes plus 10 id bytes put the pixels at byte 28, and 3 pixel bytes bring the file
  // to 31.
  spec.idLength = 10;
  Bytes bytes = fixtures::tgaBytes(spec);
  ASSERT_EQ(bytes.size(), 31u);
  EXPECT_EQ(bytes[28], 10);  // the pixels begin at byte 28
  Texture t;
  ASSERT_TRUE(loadBytes(t, "id.tga", bytes));
  EXPECT_EQ(pixelAt(t, 0), (Pixel{10, 20, 30, 255}));
}

TEST(TgaReader, UpperCaseExtensionPicksTheReader) {
  Texture t;
  // The extension match ignores case.
  EXPECT_TRUE(loadBytes(t, "UPPER.TGA", fixtures::tgaBytes(tga(1, 1, 24, {1, 2, 3}))));
  EXPECT_TRUE(loadBytes(t, "Mixed.Tga", fixtures::tgaBytes(tga(1, 1, 24, {1, 2, 3}))));
}

TEST(TgaReader, RefusesBadFiles) {
  struct Case {
    const char* what;
    fixtures::TgaSpec spec;
  };
  std::vector<Case> cases;
  fixtures::TgaSpec rle = tga(1, 1, 24, {1, 2, 3});
  rle.imageType = 10;
  cases.push_back({"run-length type 10", rle});
  fixtures::TgaSpec mapped = tga(1, 1, 24, {1, 2, 3});
  mapped.colorMapType = 1;
  cases.push_back({"colour map", mapped});
  cases.push_back({"16-bit", tga(1, 1, 16, {1, 2})});
  cases.push_back({"zero width", tga(0, 1, 24, {})});
  cases.push_back({"zero height", tga(1, 0, 24, {})});
  // 2 x 2 at 32 bits needs 16 bytes, but only 4 are given.
  cases.push_back({"short data", tga(2, 2, 32, {1, 2, 3, 4})});
  cases.push_back({"huge size", tga(65535, 65535, 32, {1, 2, 3, 4})});
  for (const Case& c : cases) {
    Texture t;
    EXPECT_FALSE(loadBytes(t, "bad.tga", fixtures::tgaBytes(c.spec))) << c.what;
    expectFailed(t);
  }
  Texture t;
  // A five-byte file ends inside the header.
  EXPECT_FALSE(loadBytes(t, "header.tga", Bytes{0, 0, 2, 0, 0}));
}

// ---- PNG

fixtures::PngSpec png(std::uint32_t w, std::uint32_t h, int colorType, int bitDepth, Bytes data) {
  fixtures::PngSpec spec;
  spec.width = w;
  spec.height = h;
  spec.colorType = colorType;
  spec.bitDepth = bitDepth;
  spec.data = std::move(data);
  return spec;
}

// hasAlpha is the flag the texture must report for this case.
struct PngCase {
  const char* what;
  fixtures::PngSpec spec;
  std::vector<Pixel> expected;  // red, green, blue, alpha; top row first
  int hasAlpha;
};

// 1-bit gray 0xA0 holds the bits 1, 0, 1, so white, black, white. The 4-bit palette bytes 0x01,
// 0x20 hold indices 0, 1, 2. With tRNS {0, 128}, entry 2 has no transparency value and keeps alpha
// 255.
std::vector<PngCase> pngCases() {
  std::vector<PngCase> cases;
  cases.push_back({"RGB", png(2, 2, PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}),
                   {{1, 2, 3, 255}, {4, 5, 6, 255}, {7, 8, 9, 255}, {10, 11, 12, 255}}, 0});
  cases.push_back({"RGBA", png(2, 1, PNG_COLOR_TYPE_RGB_ALPHA, 8, {1, 2, 3, 4, 5, 6, 7, 8}),
                   {{1, 2, 3, 4}, {5, 6, 7, 8}}, 1});
  cases.push_back({"gray", png(2, 1, PNG_COLOR_TYPE_GRAY, 8, {0, 200}),
                   {{0, 0, 0, 255}, {200, 200, 200, 255}}, 0});
  cases.push_back({"gray with alpha", png(1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {90, 60}),
                   {{90, 90, 90, 60}}, 1});
  cases.push_back({"1-bit gray", png(3, 1, PNG_COLOR_TYPE_GRAY, 1, {0xA0}),
                   {{255, 255, 255, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}}, 0});
  fixtures::PngSpec palette = png(3, 1, PNG_COLOR_TYPE_PALETTE, 4, {0x01, 0x20});
  palette.palette = {0xFF0000, 0x00FF00, 0x0000FF};
  cases.push_back({"4-bit palette", palette, {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}}, 0});
  fixtures::PngSpec clear = palette;
  clear.transparency = {0, 128};
  cases.push_back({"palette with tRNS", clear, {{255, 0, 0, 0}, {0, 255, 0, 128}, {0, 0, 255, 255}}, 1});
  // 16-bit samples are reduced to their high bytes.
  cases.push_back({"16-bit RGB", png(1, 1, PNG_COLOR_TYPE_RGB, 16, {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC}),
                   {{0x12, 0x56, 0x9A, 255}}, 0});
  cases.push_back({"16-bit RGBA", png(1, 1, PNG_COLOR_TYPE_RGB_ALPHA, 16, {1, 0, 2, 0, 3, 0, 4, 0}),
                   {{1, 2, 3, 4}}, 1});
  return cases;
}

// PNG comes out as RGBA, top row first, and hasAlpha is set only for alpha types and tRNS
// palettes.
TEST(PngReader, DecodesEveryColourType) {
  for (const PngCase& c : pngCases()) {
    SCOPED_TRACE(c.what);
    Texture t;
    ASSERT_TRUE(loadBytes(t, "case.png", fixtures::pngBytes(c.spec)));
    EXPECT_EQ(t.width, static_cast<int>(c.spec.width));
    EXPECT_EQ(t.height, static_cast<int>(c.spec.height));
    EXPECT_EQ(t.pixelOrder, engine::kPixelOrderRgba);
    EXPECT_EQ(t.bitsPerPixel, 32);
    EXPECT_EQ(t.hasAlpha, c.hasAlpha);
    EXPECT_EQ(allPixels(t), c.expected);
  }
}

TEST(PngReader, AppliesTheFileGamma) {
  // A linear file (gamma 1.0) is brightened for a 2.2 screen.
  fixtures::PngSpec spec = png(1, 1, PNG_COLOR_TYPE_GRAY, 8, {64});
  spec.gamma = 1.0;
  Texture t;
  ASSERT_TRUE(loadBytes(t, "gamma.png", fixtures::pngBytes(spec)));
  // 64 / 255 = 0.251, raised to 1 / 2.2, gives 0.534, and times 255 that is about 136.
  EXPECT_NEAR(pixelAt(t, 0)[0], 136, 1);
}

TEST(PngReader, RefusesBadFiles) {
  const Bytes good = fixtures::pngBytes(png(4, 4, PNG_COLOR_TYPE_RGB, 8, fixtures::patternRgb(4, 4)));
  // 8 bytes is the PNG signature alone. 33 is the signature plus the 25-byte IHDR chunk, so the
  // file ends before any image data. Cutting 13 bytes from the end reaches past the 12-byte IEND
  // chunk.
  for (std::size_t size : {std::size_t{0}, std::size_t{7}, std::size_t{8}, std::size_t{33},
                           good.size() / 2, good.size() - 13}) {
    Texture t;
    EXPECT_FALSE(loadBytes(t, "cut.png", Bytes(good.begin(), good.begin() + size))) << size;
    expectFailed(t);
  }
  Bytes badSignature = good;
  badSignature[1] = 'Q';
  Bytes badCrc = good;
  badCrc[good.size() - 20] ^= 0xFF;  // inside the image data
  Bytes huge = good;
  // Offset 16 is 8 signature bytes, then the chunk's 4-byte length and 4-byte type.
  huge[16] = 0x7F;  // the width's high byte: far beyond the size limit
  for (const Bytes& bytes : {badSignature, badCrc, huge}) {
    Texture t;
    EXPECT_FALSE(loadBytes(t, "bad.png", bytes));
    expectFailed(t);
  }
}

// ---- JPEG

Bytes halves(std::uint32_t w, std::uint32_t h) {
  // Green is left 0 by the zeroed buffer. The index is computed in 32 bits.
  Bytes rgb(static_cast<std::size_t>(w) * h * 3);
  for (std::uint32_t y = 0; y < h; ++y) {
    for (std::uint32_t x = 0; x < w; ++x) {
      std::uint8_t* p = &rgb[(y * w + x) * 3];
      p[0] = y < h / 2 ? 250 : 0;  // red on top, blue below
      p[2] = y < h / 2 ? 0 : 250;
    }
  }
  return rgb;
}

void expectNear(const Pixel& actual, const Pixel& expected, int tolerance) {
  // JPEG is lossy, so channels are compared within a tolerance.
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "channel " << i;
}

TEST(JpegReader, ReadsRgbTopRowFirst) {
  // Width 5: rows of a width that 3-byte rows would pad.
  Texture t;
  // A width of 5 gives rows of 15 bytes. Pixel x is on the top row and pixel 15 x 5 + x is on the
  // bottom row.
  ASSERT_TRUE(loadBytes(t, "halves.jpg", fixtures::jpegBytes(5, 16, 3, halves(5, 16), 100)));
  EXPECT_TRUE(t.jpegBound);
  EXPECT_EQ(t.width, 5);
  EXPECT_EQ(t.height, 16);
  EXPECT_EQ(t.pixelOrder, engine::kPixelOrderRgba);
  EXPECT_EQ(t.bitsPerPixel, 32);
  for (int x = 0; x < 5; ++x) {
    expectNear(pixelAt(t, x), {250, 0, 0, 255}, 6);
    expectNear(pixelAt(t, 15 * 5 + x), {0, 0, 250, 255}, 6);
  }
  for (int i = 0; i < 5 * 16; ++i) EXPECT_EQ(pixelAt(t, i)[3], 255) << "pixel " << i;
}

TEST(JpegReader, GrayBecomesRgb) {
  Texture t;
  // A one-channel file comes out with equal red, green and blue, and alpha 255.
  ASSERT_TRUE(loadBytes(t, "gray.jpg", fixtures::jpegBytes(8, 8, 1, Bytes(64, 77), 100)));
  for (int i = 0; i < 64; ++i) expectNear(pixelAt(t, i), {77, 77, 77, 255}, 1);
}

TEST(JpegReader, RefusesBadFiles) {
  const Bytes good = fixtures::jpegBytes(16, 16, 3, fixtures::patternRgb(16, 16));
  Bytes noMarker = good;
  noMarker[0] = 0;
  Bytes cmyk = fixtures::jpegBytes(8, 8, 4, Bytes(256, 40));
  // The cases are a zeroed first byte, a 20-byte prefix, an empty file and a four-channel file.
  for (const Bytes& bytes : {noMarker, Bytes(good.begin(), good.begin() + 20), Bytes{}, cmyk}) {
    Texture t;
    EXPECT_FALSE(loadBytes(t, "bad.jpg", bytes));
    expectFailed(t);
  }
}

TEST(JpegReader, ReleaseUnloadsTheLibraryAndALaterLoadBindsItAgain) {
  Texture t;
  const Bytes file = fixtures::jpegBytes(8, 8, 3, fixtures::patternRgb(8, 8));
  ASSERT_TRUE(loadBytes(t, "a.jpg", file));
  // A JPEG load leaves the library handle set. releaseTexture clears the handle, the bound flag
  // and the pixels together.
  EXPECT_NE(t.jpegLibrary, nullptr);
  t.releaseTexture();
  EXPECT_EQ(t.jpegLibrary, nullptr);
  EXPECT_FALSE(t.jpegBound);
  EXPECT_EQ(t.pixels, nullptr);
  EXPECT_TRUE(loadBytes(t, "a.jpg", file));
  EXPECT_TRUE(t.jpegBound);
}

// Writes a 4 x 4 file through the library's own calls, then reads it back through loadImage.
TEST(JpegLibrary, WritesWhatItReads) {
  Texture t;
  ASSERT_TRUE(t.loadJpegLibrary());
  IjlProperties p;
  ASSERT_EQ(t.jpegInit(&p), kIjlOk);
  Bytes rgb = halves(4, 4);
  const std::string path = tempPath("written.jpg");
  p.fileName = path.c_str();
  p.pixels = rgb.data();
  p.pixelWidth = 4;
  p.pixelHeight = -4;
  p.pixelChannels = 3;
  p.pixelColor = kIjlColorRgb;
  p.quality = 100;
  // jpegInit, then jpegWrite, then jpegFree are called on the same properties.
  EXPECT_EQ(t.jpegWrite(&p, kIjlWriteImage), kIjlOk);
  EXPECT_EQ(t.jpegFree(&p), kIjlOk);
  t.jpegBound = true;
  ASSERT_TRUE(t.loadImage(path.c_str()));
  expectNear(pixelAt(t, 0), {250, 0, 0, 255}, 6);
  expectNear(pixelAt(t, 15), {0, 0, 250, 255}, 6);
  std::remove(path.c_str());
}

TEST(JpegLibrary, RefusesABufferOfTheWrongSize) {
  const std::string path = tempPath("size.jpg");
  ASSERT_TRUE(fixtures::writeFile(path, fixtures::jpegBytes(8, 8, 3, fixtures::patternRgb(8, 8))));
  Texture t;
  ASSERT_TRUE(t.loadJpegLibrary());
  IjlProperties p;
  ASSERT_EQ(t.jpegInit(&p), kIjlOk);
  p.fileName = path.c_str();
  // Reading the parameters alone fills fileWidth and fileChannels, before any pixel buffer is
  // given.
  ASSERT_EQ(t.jpegRead(&p, kIjlReadParameters), kIjlOk);
  EXPECT_EQ(p.fileWidth, 8);
  EXPECT_EQ(p.fileChannels, 3);
  std::uint8_t small[3 * 4 * 4];
  p.pixels = small;
  p.pixelWidth = 4;
  p.pixelHeight = 4;
  // The buffer is 4 x 4 while the file is 8 x 8, so the image read must fail. jpegFree must still
  // succeed afterwards.
  EXPECT_NE(t.jpegRead(&p, kIjlReadImage), kIjlOk);
  EXPECT_EQ(t.jpegFree(&p), kIjlOk);
  std::remove(path.c_str());
}

// ---- loadImage

TEST(LoadImage, PicksTheReaderByTheLastThreeLetters) {
  // The TGA bytes are valid, so each failure comes from the name. "a.jpeg" ends in "peg", and "ga"
  // and "" are too short.
  const Bytes tgaFile = fixtures::tgaBytes(tga(1, 1, 24, {1, 2, 3}));
  for (const char* name : {"a.jpeg", "noextension", "a.gif", "ga", ""}) {
    Texture t;
    EXPECT_FALSE(loadBytes(t, name, tgaFile)) << name;
    expectFailed(t);
  }
  Texture t;
  EXPECT_FALSE(t.loadImage(nullptr));
  EXPECT_FALSE(t.loadImage("/nonexistent/folder/x.png"));
  // The path is stored even when the file cannot be opened.
  EXPECT_STREQ(t.path, "/nonexistent/folder/x.png");
}

TEST(LoadImage, AFailedLoadFreesThePreviousPixels) {
  Texture t;
  ASSERT_TRUE(loadBytes(t, "one.tga", fixtures::tgaBytes(tga(1, 1, 24, {1, 2, 3}))));
  // The second load fails and must drop the pixels from the first.
  EXPECT_FALSE(t.loadImage("/nonexistent/one.tga"));
  expectFailed(t);
}

TEST(LoadImage, AcceptsPathsInTheWindowsForm) {
  const std::string path = tempPath("windows.bmp");
  ASSERT_TRUE(fixtures::writeFile(path, fixtures::bmpBytes(bmp(1, 1, 24, {0x123456}))));
  std::string windowsForm = path;
  for (char& c : windowsForm) {
    // Only the separators change, so the same file is opened through backslashes.
    if (c == '/') c = '\\';
  }
  Texture t;
  EXPECT_TRUE(t.loadImage(windowsForm.c_str()));
  std::remove(path.c_str());
}

TEST(TexturePixels, CopyRgbRowsAndSetAllAlpha) {
  Texture t;
  t.width = 2;
  t.height = 2;
  ASSERT_TRUE(t.allocatePixels());
  // Each 2-pixel row carries 2 padding bytes (99, 98 and 97, 96), which copyRgbRows skips.
  const std::uint8_t source[] = {1, 2, 3, 4, 5, 6, 99, 98, 7, 8, 9, 10, 11, 12, 97, 96};
  t.copyRgbRows(source, 2);
  EXPECT_EQ(allPixels(t), (std::vector<Pixel>{{1, 2, 3, 255}, {4, 5, 6, 255}, {7, 8, 9, 255},
                                              {10, 11, 12, 255}}));
  // setAllAlpha overwrites the alpha byte of every pixel and leaves the colours.
  t.setAllAlpha(7);
  EXPECT_EQ(pixelAt(t, 3), (Pixel{10, 11, 12, 7}));
}

TEST(TexturePixels, RowsWidenInPlaceLikeFromASeparateBuffer) {
  // JPEG and PNG rows are read into the start of the pixels and widened there;
  // every width and its row padding to four bytes must give the same pixels as
  // widening from a separate buffer.
  for (int width = 1; width <= 37; ++width) {
    for (int height : {1, 3}) {
      // Rows pad to four bytes. Width 1 has 3 bytes and 1 of padding, width 4 has 12 and none, and
      // width 5 has 15 and 1.
      const std::size_t padding = (4 - (3 * width) % 4) % 4;
      const std::size_t rowBytes = 3 * width + padding;
      std::vector<std::uint8_t> source(rowBytes * height);
      for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<std::uint8_t>(i * 7 + 1);
      Texture separate;
      separate.width = width;
      separate.height = height;
      ASSERT_TRUE(separate.allocatePixels());
      separate.copyRgbRows(source.data(), padding);
      Texture inPlace;
      inPlace.width = width;
      inPlace.height = height;
      ASSERT_TRUE(inPlace.allocatePixels());
      std::copy(source.begin(), source.end(), inPlace.pixels.get());
      // Source and destination are the same buffer, and each 3-byte source pixel becomes 4 bytes.
      inPlace.copyRgbRows(inPlace.pixels.get(), padding);
      EXPECT_EQ(allPixels(inPlace), allPixels(separate)) << width << " x " << height;
      // Matching the last pixel with the last source triplet checks that rows advance by the
      // padded row size, not by 3 x width.
      EXPECT_EQ(pixelAt(separate, width * height - 1)[0], source[(height - 1) * rowBytes + 3 * (width - 1)]);
    }
  }
}

}  // namespace
