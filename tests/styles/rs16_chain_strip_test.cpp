// rs16's chain strip as its module draws it: corner A at x 0.075 with U 1,
// corner B at x -0.425 with U 0, both 0.05 above the rails, textured with
// "zrchain.png".

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/abi/exports.h"
#include "engine/abi/host_records.h"
#include "engine/lifecycle/track_object.h"
#include "engine/style/style_table.h"
#include "tests/fixtures/fixtures.h"
#include "tests/support/gl_recorder.h"

namespace {

using namespace engine;

// rs16's textures, each written with its own width so that the bound texture
// tells which file it came from.
struct TextureFile {
  const char* name;
  std::uint32_t width;
};
// Each file has a different width, so the width of the strip's bound texture tells which file it
// came from; 32 means zrchain.png.
constexpr TextureFile kTextureFiles[] = {
    {"rs2fw.png", 2}, {"stepwalkway.png", 4}, {"nrailing3.png", 8}, {"zrrb.png", 16}, {"zrchain.png", 32}};

class Rs16ChainStrip : public ::testing::Test {
 protected:
  void SetUp() override {
    glrec::Recorder::instance().reset();
    // SetUp writes each texture into Styles/Textures under a fresh temporary folder, then runs
    // dInit and dUpdate so the module loads them from there.
    folder_ = fixtures::tempPath("zr_rs16_chain");
    const std::string textures = folder_ + "/Styles/Textures/";
    std::filesystem::create_directories(textures);
    for (const TextureFile& file : kTextureFiles) {
      fixtures::PngSpec png;
      png.width = file.width;
      png.height = 2;
      // The data is width * 2 rows * 3 channels of 0x80 bytes. For zrchain.png that is 32 * 2 * 3
      // = 192 bytes.
      png.data.assign(static_cast<std::size_t>(file.width) * 2 * 3, 0x80);
      ASSERT_TRUE(fixtures::writeFile(textures + file.name, fixtures::pngBytes(png)));
    }
    // The host must carry render options and the data folder before dUpdate reads them. The folder
    // ends in "/" so that "Styles/..." can be appended to it.
    host_.renderOptions = &options_;
    std::strcpy(host_.dataFolder, (folder_ + "/").c_str());
    dInit();
    dUpdate(&host_);
  }
  void TearDown() override {
    // The module is shut down first, before its texture folder is removed.
    dShutDown();
    std::filesystem::remove_all(folder_);
  }

  std::string folder_;
  RenderOptions options_{};
  HostContext host_{};
};

TEST_F(Rs16ChainStrip, Rs6sFormAtFiveHundredthsWithTheChainTexture) {
  // A straight chain-lift segment of 100 points along +z.
  std::vector<TrackPoint> points(100);
  for (int i = 0; i < 100; ++i) {
    points[i] = TrackPoint{};
    points[i].right = {1, 0, 0};
    points[i].up = {0, 1, 0};
    points[i].forward = {0, 0, 1};
    points[i].position = {0, 0, static_cast<float>(i)};
  }
  auto record = std::make_unique<TrackRecord>();
  // Segment 0 is left empty, so only segment 1 has points.
  record->segmentCount = 2;
  record->stationIndex = -100;
  record->shiftedIndex = -100;
  record->segments[1].type = 6;
  record->segments[1].kind = 0;
  record->segments[1].points = points.data();
  record->segments[1].pointCount = 100;
  RideRecord ride{};
  ride.track = record.get();
  ride.shiftedSegment = -100;
  // dNewTrack returns an untyped handle, which is cast here to the track object that the places
  // functions take.
  auto* track = static_cast<TrackObject*>(dNewTrack(&ride));
  ASSERT_NE(track, nullptr);
  track->currentSegment = 1;

  glrec::Recorder& gl = glrec::Recorder::instance();
  gl.clearCalls();
  // The strip is drawn straight from the places table, with no display list in between.
  pluginStyle().places.drawChainStrip(*track, points.data(), 100);
  const auto drawn = glrec::primitives(gl.expand(gl.calls()));
  ASSERT_EQ(drawn.size(), 1u);
  const glrec::Primitive& strip = drawn[0];
  EXPECT_EQ(strip.mode, static_cast<GLenum>(GL_TRIANGLE_STRIP));
  // The 100 points yield three sampled positions. Each gives an A then B pair, so vertices 2k and
  // 2k + 1 belong to sample k.
  ASSERT_EQ(strip.vertices.size(), 6u);  // point 0 and two samples, A then B
  for (std::size_t k = 0; k < 3; ++k) {
    const glrec::Vertex& a = strip.vertices[2 * k];
    const glrec::Vertex& b = strip.vertices[2 * k + 1];
    EXPECT_FLOAT_EQ(a.object[0], 0.075f) << k;
    EXPECT_FLOAT_EQ(a.object[1], 0.05f) << k;
    EXPECT_FLOAT_EQ(a.texCoord[0], 1.0f) << k;
    EXPECT_FLOAT_EQ(b.object[0], -0.425f) << k;
    EXPECT_FLOAT_EQ(b.object[1], 0.05f) << k;
    EXPECT_FLOAT_EQ(b.texCoord[0], 0.0f) << k;
  }
  ASSERT_TRUE(strip.textured);
  const glrec::TextureObject* texture = gl.texture(strip.texture);
  ASSERT_NE(texture, nullptr);
  // Only mip level 0 is looked up, and its width identifies the source file.
  ASSERT_EQ(texture->levels.count(0), 1u);
  EXPECT_EQ(texture->levels.at(0).width, 32) << "zrchain.png";
  // The track is released here, while record and points still live until the end of the scope.
  dDeleteTrack(track);
}

}  // namespace
