// rs12's table and module body: what dInit reports byte by byte, the files
// dUpdate, dRebuild and dChangeColors open in order, the wood texture tinted
// per track, which model file each piece draws, and dRender drawing no
// support.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/abi/exports.h"
#include "engine/abi/style_info.h"
#include "engine/resources/style_resources.h"
#include "engine/resources/texture.h"
#include "engine/style/engine_style.h"
#include "tests/fixtures/fixtures.h"
#include "tests/styles/opened_files.h"
#include "tests/styles/rs12_marked_files.h"
#include "tests/styles/style_scene.h"
#include "tests/support/gl_recorder.h"

using styletest::gOpened;

namespace {

using namespace engine;
using styletest::loadOrder;

TEST(Rs12Table, InfoBytesAtTheirOffsets) {
  dInit();
  const float wood[3] = {0.78125f, 0.6640625f, 0.44921875f};
  styletest::ExpectedRecord want{1,
                                 {"Normal", "Tri", "Quad"},
                                 {},
                                 {1, 1, 1},
                                 "rs12",
                                 {{0, 0, 0},
                                  {0, 0, 0.546875f},
                                  {0.703125f, 0.703125f, 0.703125f},
                                  {0.078125f, 0.078125f, 0.078125f},
                                  {0, 0, 0.546875f},
                                  {0.625f, 0.3515625f, 0},
                                  {0.234375f, 0.234375f, 0.234375f}},
                                 5.0f,
                                 0.8f,
                                 0.0012};
  for (int c = 0; c < 6; ++c)
    for (int k = 0; k < 3; ++k) want.firstColors[c][k] = c == 2 ? 0.3f : wood[k];
  styletest::expectRecord(dGetInfo(), want);
}

const std::vector<std::string> kTextureFiles = {"wwalk.png", "stepwalkway.png", "zrrb.png", "zrchain.png"};
const std::vector<std::string> kModelFiles = {
    "rs12ct1", "rs12ct1a", "rs1ctf",  "rs12brkl", "rs12brkm", "rs12brkh", "rs12awm",
    "rs12awl", "rs12awhb", "rs1awhw", "rs3lmh",   "rs3lmh",   "rs5liml",  "rs5limm",
    "rs5limh", "rs4wl",    "rs4wm",   "rs4wb",    "rs1lthw",  "rs12roadwheel"};

TEST(Rs12Table, UpdateLeavesTheWoodToRebuildAndColourChange) {
  EXPECT_EQ(loadOrder(pluginStyle().textures), kTextureFiles);
  EXPECT_EQ(loadOrder(pluginStyle().models), kModelFiles);

  glrec::Recorder::instance().reset();
  styletest::ModuleFiles files("/nonexistent/zr-rs12/");
  const std::string folder = "/nonexistent/zr-rs12/Styles/";
  EXPECT_EQ(files.update(), files.paths(kTextureFiles, kModelFiles));

  woodtest::StraightRide ride({});
  ZrTrack track = dNewTrack(ride.ride());
  ASSERT_NE(track, nullptr);
  gOpened.clear();
  dRebuild(track);
  EXPECT_EQ(gOpened, std::vector<std::string>{folder + "Textures/woodtrack.tga"});

  // Per car its two wheel-assembly models on first use, then the wood again.
  gOpened.clear();
  dChangeColors(track);
  std::vector<std::string> colours;
  for (int car = 0; car < 2; ++car)
    for (const char* name : {"rs1wheelassembly1", "rs1wam"}) colours.push_back(folder + "Models/" + name + ".kzm");
  colours.push_back(folder + "Textures/woodtrack.tga");
  EXPECT_EQ(gOpened, colours);
  gOpened.clear();
  dChangeColors(track);
  EXPECT_EQ(gOpened, std::vector<std::string>{folder + "Textures/woodtrack.tga"});
  dDeleteTrack(track);
  dShutDown();
}

// The wood texture of a data folder: 2 x 2 pixels, the first tinted fully,
// the second not at all.
class WoodFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    char folder[] = "/tmp/zr_rs12_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    folder_ = folder;
    std::filesystem::create_directories(folder_ + "/Styles/Textures");
    fixtures::TgaSpec spec;
    spec.width = 2;
    spec.height = 2;
    spec.depth = 32;
    spec.pixels = {100, 150, 200, 255, 100, 150, 200, 0, 10, 20, 30, 255, 10, 20, 30, 255};
    ASSERT_TRUE(fixtures::writeFile(folder_ + "/Styles/Textures/woodtrack.tga", fixtures::tgaBytes(spec)));
    glrec::Recorder::instance().reset();
    host_.renderOptions = &options_;
    std::strcpy(host_.dataFolder, (folder_ + "/").c_str());
    dInit();
    dUpdate(&host_);
    // The global texture outlives earlier tests: give it a new module's filters.
    styleTexture(TextureRole::WoodRail).setTextureFilters(kGlLinearMipmapLinear, kGlLinear);
  }
  void TearDown() override {
    dShutDown();
    std::filesystem::remove_all(folder_);
  }

  // The first two pixels of the wood texture as uploaded.
  std::vector<std::uint8_t> woodPixels() const {
    const Texture& wood = styleTexture(TextureRole::WoodRail);
    const glrec::TextureObject* object = glrec::Recorder::instance().texture(wood.glName);
    if (wood.glName == 0 || object == nullptr || object->levels.count(0) == 0) return {};
    const std::vector<std::uint8_t>& pixels = object->levels.at(0).pixels;
    return std::vector<std::uint8_t>(pixels.begin(), pixels.begin() + 8);
  }

  std::string folder_;
  HostContext host_{};
  RenderOptions options_{};
};

TEST_F(WoodFolder, EachRebuildAndColourChangeTintsTheSharedWood) {
  EXPECT_EQ(styleTexture(TextureRole::WoodRail).glName, 0u);  // dUpdate does not load it
  woodtest::StraightRide first({{0, 100}}), second({});
  first.track().trackColor[0] = 0.5f;
  first.track().trackColor[1] = 1.0f;
  first.track().trackColor[2] = 0.25f;
  ZrTrack a = dNewTrack(first.ride());
  ZrTrack b = dNewTrack(second.ride());

  // A colour change before any rebuild keeps the constructor's filters.
  dChangeColors(a);
  EXPECT_EQ(styleTexture(TextureRole::WoodRail).minFilter, kGlLinearMipmapLinear);

  dRebuild(a);
  EXPECT_EQ(woodPixels(), (std::vector<std::uint8_t>{100, 150, 25, 255, 200, 150, 100, 255}));
  EXPECT_EQ(styleTexture(TextureRole::WoodRail).minFilter, kGlNearest);
  EXPECT_EQ(styleTexture(TextureRole::WoodRail).magFilter, kGlLinear);
  // The high list's rails, twelve faces a piece, wear the tinted wood.
  glrec::Recorder::instance().clearCalls();
  dRenderTrack(a, 1, 10.0f);
  const glrec::Recorder& gl = glrec::Recorder::instance();
  const std::vector<glrec::Primitive> rails = glrec::primitives(gl.expand(gl.calls()));
  ASSERT_EQ(rails.size(), 60u);
  for (const glrec::Primitive& face : rails) {
    EXPECT_EQ(face.mode, static_cast<GLenum>(GL_TRIANGLE_STRIP));
    EXPECT_TRUE(face.textured);
    EXPECT_EQ(face.texture, styleTexture(TextureRole::WoodRail).glName);
  }
  EXPECT_NE(styleTexture(TextureRole::WoodRail).glName, 0u);
  // Rebuilding again reads the file again: no accumulated tint.
  dRebuild(a);
  EXPECT_EQ(woodPixels(), (std::vector<std::uint8_t>{100, 150, 25, 255, 200, 150, 100, 255}));
  // The other track's colour change re-tints the one shared texture, filters kept.
  dChangeColors(b);
  EXPECT_EQ(woodPixels(), (std::vector<std::uint8_t>{0, 0, 0, 255, 200, 150, 100, 255}));
  EXPECT_EQ(styleTexture(TextureRole::WoodRail).minFilter, kGlNearest);
  dDeleteTrack(a);
  dDeleteTrack(b);

  // dShutDown releases the wood with the others.
  dShutDown();
  EXPECT_EQ(styleTexture(TextureRole::WoodRail).glName, 0u);
  EXPECT_EQ(styleTexture(TextureRole::WoodRail).pixels, nullptr);
}

TEST_F(WoodFolder, AMissingWoodFileMakesNoTexture) {
  std::filesystem::remove(folder_ + "/Styles/Textures/woodtrack.tga");
  woodtest::StraightRide ride({});
  ZrTrack track = dNewTrack(ride.ride());
  dRebuild(track);
  EXPECT_EQ(styleTexture(TextureRole::WoodRail).glName, 0u);
  dDeleteTrack(track);
}

// Which file each piece draws, through the exports: the ties, brakes and tyre
// blocks of each list and the spinning tyres, then a car's two road wheels.
TEST(Rs12Table, EachPieceDrawsItsOwnFile) {
  std::vector<std::string> names = kModelFiles;
  for (const char* perCar : {"rs1wheelassembly1", "rs1wam"}) names.push_back(perCar);
  woodtest::expectFilesDrawn(
      names,
      {
          {2, 1, 10, {"rs12ct1"}},
          {2, 1, 100, {"rs12ct1a"}},
          {2, 1, 1000, {"rs12ct1a"}},
          // Brake detail 2: high, medium and low brakes in the three lists.
          {2, 2, 10, {"rs12ct1", "rs12brkh"}},
          {2, 2, 100, {"rs12ct1a", "rs12brkm"}},
          {2, 2, 1000, {"rs12ct1a", "rs12brkl"}},
          // Tyre detail 2: the wheel bases with their spinning tyres in the high
          // and medium lists, the low blocks in the low list.
          {2, 3, 10, {"rs12ct1", "rs12awhb", "rs1awhw"}},
          {2, 3, 100, {"rs12ct1a", "rs12awhb", "rs1awhw"}},
          {2, 3, 1000, {"rs12ct1a", "rs12awl"}},
          // Tyre detail 0: the medium blocks in the high list, the low ones in the medium list.
          {0, 3, 10, {"rs12ct1", "rs12awm"}},
          {0, 3, 100, {"rs12ct1a", "rs12awl"}},
      },
      {"rs12roadwheel"});
}

// dRender compiles every list and draws no support, whatever its type.
TEST(Rs12Table, RenderDrawsNoSupport) {
  glrec::Recorder::instance().reset();
  HostContext host{};
  RenderOptions options{};
  host.renderOptions = &options;
  std::strcpy(host.dataFolder, "/nonexistent/zr-rs12/");
  dInit();
  dUpdate(&host);
  woodtest::StraightRide ride({{0, 100}});
  SupportRecord supports[6]{};
  TrackPoint frames[6]{};
  for (int i = 0; i < 6; ++i) {
    supports[i].segment = 1;
    supports[i].point = 40;
    supports[i].supportType = i;
    supports[i].frame = &frames[i];
  }
  ride.ride()->supports = supports;
  ride.ride()->supportCount = 6;
  ZrTrack track = dNewTrack(ride.ride());
  glrec::Recorder::instance().clearCalls();
  dRender(track);
  // Only list compiles: nothing is drawn outside them.
  EXPECT_EQ(glrec::countOf(glrec::Recorder::instance().calls(), glrec::Fn::glBegin), 0u);
  for (int i = 0; i < 6; ++i) dRenderSupport(track, &supports[i]);
  EXPECT_EQ(glrec::countOf(glrec::Recorder::instance().calls(), glrec::Fn::glBegin), 0u);
  dDeleteTrack(track);
  dShutDown();
}

}  // namespace
