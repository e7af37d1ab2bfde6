// Texture upload, binding and release as they reach OpenGL.

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdio>
#include <string>

#include "engine/lifecycle/host_context.h"
#include "engine/abi/host_records.h"
#include "engine/resources/texture.h"
#include "tests/fixtures/fixtures.h"
#include "tests/support/gl_recorder.h"

#ifndef GL_BGRA_EXT
// Defined here only when GL/gl.h lacks them, so the expectations compile against any header.
#define GL_BGRA_EXT 0x80E1
#endif
#ifndef GL_GENERATE_MIPMAP_SGIS
#define GL_GENERATE_MIPMAP_SGIS 0x8191
#endif

namespace {

using glrec::Fn;
using glrec::Recorder;

// Driver mipmaps are on by default; a case switches them off through capabilities_.
class TextureUpload : public testing::Test {
 protected:
  void SetUp() override {
    Recorder::instance().reset();
    capabilities_.autoMipmaps = 1;
    host_.glCapabilities = &capabilities_;
    // uploadTexture reads capabilities through the global context; the no-context test shows the
    // fallback when it is unset.
    engine::setHostContext(&host_);
  }
  void TearDown() override { engine::setHostContext(nullptr); }

  // Writes an image file and loads it into `t`.
  void load(engine::Texture& t, const std::string& name, const fixtures::Bytes& bytes) {
    // The file is removed right after loading, so loadImage must already hold the pixels that a
    // later uploadTexture sends.
    const std::string path = fixtures::tempPath("texture_test_" + name);
    ASSERT_TRUE(fixtures::writeFile(path, bytes));
    // An ASSERT failure in a void helper returns from the helper only; the calling test goes on.
    ASSERT_TRUE(t.loadImage(path.c_str()));
    std::remove(path.c_str());
  }

  void loadPng(engine::Texture& t, std::uint32_t w, std::uint32_t h, bool alpha) {
    fixtures::PngSpec spec;
    spec.width = w;
    spec.height = h;
    // PNG colour type 6 is RGBA and 2 is RGB, so the data holds four or three bytes per pixel.
    spec.colorType = alpha ? 6 : 2;
    spec.data = fixtures::Bytes(static_cast<std::size_t>(w) * h * (alpha ? 4 : 3), 0x80);
    load(t, "upload.png", fixtures::pngBytes(spec));
  }

  void loadBmp(engine::Texture& t, std::int32_t w, std::int32_t h) {
    fixtures::BmpSpec spec;
    spec.width = w;
    spec.height = h;
    load(t, "upload.bmp", fixtures::bmpBytes(spec));
  }

  const glrec::Calls& calls() const { return Recorder::instance().calls(); }

  engine::GlCapabilities capabilities_{};
  engine::HostContext host_{};
};

// 256 × 128 are powers of two and autoMipmaps is 1, so the driver's generate-mipmap parameter is
// set and one level-0 glTexImage2D is sent, with no glu build.
TEST_F(TextureUpload, DriverMipmapsForAPowerOfTwoRgbaPng) {
  engine::Texture t;
  loadPng(t, 256, 128, true);
  t.uploadTexture();
  ASSERT_NE(t.glName, 0u);
  const glrec::TextureObject* object = Recorder::instance().texture(t.glName);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->parameters.at(GL_GENERATE_MIPMAP_SGIS), 1);
  EXPECT_EQ(object->parameters.at(GL_TEXTURE_WRAP_S), GL_REPEAT);
  EXPECT_EQ(object->parameters.at(GL_TEXTURE_WRAP_T), GL_REPEAT);
  EXPECT_EQ(object->parameters.at(GL_TEXTURE_MAG_FILTER), GL_LINEAR);
  EXPECT_EQ(object->parameters.at(GL_TEXTURE_MIN_FILTER), GL_LINEAR_MIPMAP_LINEAR);
  auto images = glrec::callsOf(calls(), Fn::glTexImage2D);
  ASSERT_EQ(images.size(), 1u);
  const glrec::Call& image = *images[0];
  EXPECT_EQ(image.intArg(1), 0);  // level
  EXPECT_EQ(image.intArg(2), GL_RGBA);
  EXPECT_EQ(image.intArg(3), 256);
  EXPECT_EQ(image.intArg(4), 128);
  EXPECT_EQ(image.intArg(6), GL_RGBA);
  EXPECT_EQ(image.intArg(7), GL_UNSIGNED_BYTE);
  EXPECT_EQ(glrec::countOf(calls(), Fn::gluBuild2DMipmaps), 0u);
  EXPECT_EQ(Recorder::instance().boundTexture(), t.glName);  // stays bound
}

struct MipmapCase {
  const char* what;
  bool png;
  std::int32_t width;
  std::int32_t height;
  int autoMipmaps;
  GLint internalFormat;
  GLenum format;
};

// Each case sends a single gluBuild2DMipmaps and no glTexImage2D: driver mipmaps off, 300 × 200,
// 2048 × 2048 (which the case name says is treated as no power of two), and 1024 × 3.
TEST_F(TextureUpload, GluMipmapsOtherwise) {
  const MipmapCase cases[] = {
      {"PNG without driver mipmaps", true, 256, 128, 0, GL_RGBA, GL_RGBA},
      {"300 x 200 BMP", false, 300, 200, 1, GL_RGB, GL_BGRA_EXT},
      {"2048 x 2048 counts as no power of two", false, 2048, 2048, 1, GL_RGB, GL_BGRA_EXT},
      {"1024 x 3", false, 1024, 3, 1, GL_RGB, GL_BGRA_EXT},
  };
  for (const MipmapCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Reset per case, so counts and calls cover this case alone.
    Recorder::instance().reset();
    capabilities_.autoMipmaps = c.autoMipmaps;
    engine::Texture t;
    if (c.png) {
      loadPng(t, c.width, c.height, true);
    } else {
      loadBmp(t, c.width, c.height);
    }
    t.uploadTexture();
    auto builds = glrec::callsOf(calls(), Fn::gluBuild2DMipmaps);
    ASSERT_EQ(builds.size(), 1u);
    // BMPs upload with internal format RGB from BGRA_EXT source data.
    EXPECT_EQ(builds[0]->intArg(1), c.internalFormat);
    EXPECT_EQ(builds[0]->intArg(2), c.width);
    EXPECT_EQ(builds[0]->intArg(3), c.height);
    EXPECT_EQ(static_cast<GLenum>(builds[0]->intArg(4)), c.format);
    EXPECT_EQ(glrec::countOf(calls(), Fn::glTexImage2D), 0u);
    // The glu path never sets the generate-mipmap parameter.
    EXPECT_EQ(Recorder::instance().texture(t.glName)->parameters.count(GL_GENERATE_MIPMAP_SGIS), 0u);
  }
}

// With no context, the capability cannot be read, so even a 64 × 64 RGB PNG takes the glu path.
TEST_F(TextureUpload, NoContextMeansNoDriverMipmaps) {
  engine::setHostContext(nullptr);
  engine::Texture t;
  loadPng(t, 64, 64, false);
  t.uploadTexture();
  EXPECT_EQ(glrec::countOf(calls(), Fn::gluBuild2DMipmaps), 1u);
  EXPECT_EQ(glrec::callsOf(calls(), Fn::gluBuild2DMipmaps)[0]->intArg(1), GL_RGB);
}

// A 32-bit TGA's bytes go up unchanged in BGRA order, while the internal format is RGB.
TEST_F(TextureUpload, UploadsThePixelsAsRead) {
  engine::Texture t;
  fixtures::TgaSpec spec;
  spec.width = 2;
  spec.height = 1;
  spec.depth = 32;
  spec.pixels = {1, 2, 3, 4, 5, 6, 7, 8};
  load(t, "pixels.tga", fixtures::tgaBytes(spec));
  capabilities_.autoMipmaps = 1;
  t.uploadTexture();
  auto images = glrec::callsOf(calls(), Fn::glTexImage2D);
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0]->intArg(2), GL_RGB);  // the TGA's alpha is not kept
  EXPECT_EQ(static_cast<GLenum>(images[0]->intArg(6)), static_cast<GLenum>(GL_BGRA_EXT));
  EXPECT_EQ(images[0]->data, (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// After a failed reload, uploadTexture deletes the old object and leaves glName 0, and binding
// then makes no call.
TEST_F(TextureUpload, AFailedReloadDeletesTheOldTexture) {
  engine::Texture t;
  loadPng(t, 4, 4, false);
  t.uploadTexture();
  const GLuint first = t.glName;
  ASSERT_TRUE(Recorder::instance().isTexture(first));
  EXPECT_FALSE(t.loadImage("/nonexistent/missing.png"));
  t.uploadTexture();
  EXPECT_EQ(t.glName, 0u);
  EXPECT_FALSE(Recorder::instance().isTexture(first));
  Recorder::instance().clearCalls();
  t.bindTexture();
  EXPECT_TRUE(calls().empty());  // binding changes nothing
}

// The unbind first makes the later bound name come from bindTexture. Release deletes the object
// and frees the pixels but keeps the width.
TEST_F(TextureUpload, BindAndRelease) {
  engine::Texture t;
  loadPng(t, 4, 4, false);
  t.uploadTexture();
  const GLuint name = t.glName;
  glBindTexture(GL_TEXTURE_2D, 0);
  t.bindTexture();
  EXPECT_EQ(Recorder::instance().boundTexture(), name);
  t.releaseTexture();
  EXPECT_EQ(t.glName, 0u);
  EXPECT_EQ(t.pixels, nullptr);
  EXPECT_FALSE(Recorder::instance().isTexture(name));
  EXPECT_EQ(t.width, 4);  // the size is left as it was
}

TEST_F(TextureUpload, DestructionDeletesTheTexture) {
  GLuint name = 0;
  {
    engine::Texture t;
    loadPng(t, 2, 2, false);
    t.uploadTexture();
    name = t.glName;
  }
  EXPECT_FALSE(Recorder::instance().isTexture(name));
}

// Tinting mixes the colour into blue-green-red pixels by their alpha.
struct TintCase {
  const char* name;
  std::uint8_t pixel[4];  // blue, green, red, alpha
  // Colour factors are nominally 0 to 1; the last case shows values outside that range.
  float colour[3];
  std::uint8_t expected[4];  // red, green, blue, alpha
};

// With alpha a, each output channel is colour × channel × a/255 + channel × (255 − a)/255,
// truncated, and alpha becomes 255. Full tint takes red 200 × 0.5 to 100, and alpha 0 only swaps
// blue and red. In the last case the results are held to 0..255: 200 × 2 gives 255 and 150 × −1
// gives 0.
TEST(TextureTint, PixelsByAlpha) {
  const TintCase cases[] = {
      {"full tint", {100, 150, 200, 255}, {0.5f, 1.0f, 0.25f}, {100, 150, 25, 255}},
      {"alpha 0 keeps the wood", {100, 150, 200, 0}, {0.5f, 1.0f, 0.25f}, {200, 150, 100, 255}},
      {"white by white", {255, 255, 255, 255}, {1, 1, 1}, {255, 255, 255, 255}},
      {"black", {100, 150, 200, 255}, {0, 0, 0}, {0, 0, 0, 255}},
      // alpha 128: f = 127/255, so each channel keeps just under half.
      {"half alpha, black", {100, 150, 200, 128}, {0, 0, 0}, {99, 74, 49, 255}},
      {"colours out of range held", {100, 150, 200, 255}, {2, -1, 1}, {255, 0, 100, 255}},
  };
  for (const TintCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Texture t;
    t.width = 1;
    t.height = 1;
    t.pixelOrder = engine::kPixelOrderBgra;
    // allocatePixels sizes the buffer from the width and height set just before.
    ASSERT_TRUE(t.allocatePixels());
    for (int k = 0; k < 4; ++k) t.pixels[k] = c.pixel[k];
    t.tintTexture(c.colour[0], c.colour[1], c.colour[2]);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(t.pixels[k], c.expected[k]) << "byte " << k;
    EXPECT_EQ(t.pixelOrder, engine::kPixelOrderRgba);
  }
}

TEST(TextureTint, ASecondTintSwapsAgainAndNoPixelsDoNothing) {
  engine::Texture t;
  t.width = 2;
  t.height = 1;
  t.pixelOrder = engine::kPixelOrderBgra;
  ASSERT_TRUE(t.allocatePixels());
  const std::uint8_t pixels[8] = {10, 20, 30, 0, 40, 50, 60, 0};
  for (int k = 0; k < 8; ++k) t.pixels[k] = pixels[k];
  // The first tint turns (10,20,30,0) into (30,20,10,255). The second swaps red and blue back even
  // though the order is now RGBA, and with white and alpha 255 changes nothing else.
  t.tintTexture(1, 1, 1);
  t.tintTexture(1, 1, 1);
  const std::uint8_t expected[8] = {10, 20, 30, 255, 40, 50, 60, 255};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(t.pixels[k], expected[k]) << "byte " << k;

  engine::Texture empty;
  empty.pixelOrder = engine::kPixelOrderBgra;
  // A texture without pixels is left alone, its order included.
  empty.tintTexture(0.5f, 0.5f, 0.5f);
  EXPECT_EQ(empty.pixelOrder, engine::kPixelOrderBgra);
}

TEST_F(TextureUpload, TintedTgaUploadsAsRgbaWithItsFilters) {
  engine::Texture t;
  fixtures::TgaSpec spec;
  spec.width = 2;
  spec.height = 1;
  spec.depth = 32;
  spec.pixels = {100, 150, 200, 255, 1, 2, 3, 0};
  load(t, "tint.tga", fixtures::tgaBytes(spec));
  // Tinting (100,150,200,255) gives (100,150,25,255), and the alpha-0 pixel (1,2,3,0) becomes
  // (3,2,1,255).
  t.tintTexture(0.5f, 1.0f, 0.25f);
  t.setTextureFilters(GL_NEAREST, GL_LINEAR);
  t.uploadTexture();
  auto images = glrec::callsOf(calls(), Fn::glTexImage2D);
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(static_cast<GLenum>(images[0]->intArg(6)), static_cast<GLenum>(GL_RGBA));
  EXPECT_EQ(images[0]->data, (std::vector<std::uint8_t>{100, 150, 25, 255, 3, 2, 1, 255}));
  bool minNearest = false;
  // The last MIN_FILTER setting wins, since the loop overwrites minNearest each time.
  for (const auto* call : glrec::callsOf(calls(), Fn::glTexParameteri)) {
    if (call->intArg(1) == GL_TEXTURE_MIN_FILTER) minNearest = call->intArg(2) == GL_NEAREST;
  }
  EXPECT_TRUE(minNearest);
  // The filters outlive a release.
  t.releaseTexture();
  EXPECT_EQ(t.minFilter, GL_NEAREST);
}

// The minification filter keeps NEAREST, LINEAR and the four mipmap filters. Magnification keeps
// only NEAREST and LINEAR, so LINEAR_MIPMAP_LINEAR there becomes LINEAR. A non-filter such as
// GL_REPEAT becomes LINEAR for both.
TEST(TextureFilters, KnownFiltersStayOthersBecomeLinear) {
  struct Case {
    GLint min, mag, expectedMin, expectedMag;
  };
  const Case cases[] = {
      {GL_LINEAR_MIPMAP_NEAREST, GL_NEAREST, GL_LINEAR_MIPMAP_NEAREST, GL_NEAREST},
      {GL_NEAREST, GL_LINEAR, GL_NEAREST, GL_LINEAR},
      {GL_NEAREST_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR, GL_NEAREST_MIPMAP_NEAREST, GL_LINEAR},
      {GL_NEAREST_MIPMAP_LINEAR, GL_NEAREST, GL_NEAREST_MIPMAP_LINEAR, GL_NEAREST},
      {GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR},
      {GL_REPEAT, GL_REPEAT, GL_LINEAR, GL_LINEAR},
  };
  for (const Case& c : cases) {
    engine::Texture t;
    t.setTextureFilters(c.min, c.mag);
    EXPECT_EQ(t.minFilter, c.expectedMin);
    EXPECT_EQ(t.magFilter, c.expectedMag);
  }
}

}  // namespace
