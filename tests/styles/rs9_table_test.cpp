// rs9's table and module body: what dInit reports byte by byte, the files
// dUpdate and dChangeColors open in order, and which of them each piece draws.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/abi/exports.h"
#include "engine/abi/style_info.h"
#include "engine/style/engine_style.h"
#include "tests/styles/opened_files.h"
#include "tests/styles/rs12_marked_files.h"
#include "tests/styles/style_scene.h"
#include "tests/support/gl_recorder.h"

using styletest::gOpened;

namespace {

using namespace engine;
using styletest::loadOrder;

TEST(Rs9Table, InfoBytesAtTheirOffsets) {
  dInit();
  styletest::ExpectedRecord want{1,
                                 {"Normal", "Tri", "Quad"},
                                 {},
                                 {1, 1, 1},
                                 "rs9",
                                 {{0.078125f, 0.078125f, 0.078125f},
                                  {0.390625f, 0.3125f, 0},
                                  {0.390625f, 0.3125f, 0},
                                  {0.078125f, 0.078125f, 0.078125f},
                                  {0, 0, 0.546875f},
                                  {0.625f, 0.3515625f, 0},
                                  {0.234375f, 0.234375f, 0.234375f}},
                                 5.0f,
                                 0.2f,
                                 0.00135};
  for (auto& colour : want.firstColors)
    for (float& k : colour) k = 0.3f;
  styletest::expectRecord(dGetInfo(), want);
}

const std::vector<std::string> models = {
    "rs9ct1", "rs9ct2",  "rs9ct3",  "rs1ctf", "rs3brkm", "rs3brkm", "rs3brkh", "rs3awm",
    "rs3awl", "rs3awhb", "rs1awhw", "rs3lmh", "rs3lmh",  "rs5liml", "rs5limm", "rs5limh",
    "rs4wl",  "rs4wm",   "rs4wb",   "rs1lthw", "rs7roadwheel", "rs7guidewheel", "rs7upstopwheel"};

TEST(Rs9Table, UpdateOpensFourTexturesAndTwentyThreeModelsThenOneAssemblyFileTwicePerCar) {
  const std::vector<std::string> textures = {"wwalk.png", "stepwalkway.png", "zrrb.png", "zrchain.png"};
  EXPECT_EQ(loadOrder(pluginStyle().textures), textures);
  EXPECT_EQ(loadOrder(pluginStyle().models), models);

  glrec::Recorder::instance().reset();
  styletest::ModuleFiles files("/nonexistent/zr-rs9/");
  const std::string folder = "/nonexistent/zr-rs9/Styles/";
  EXPECT_EQ(files.update(), files.paths(textures, models));

  auto record = std::make_unique<TrackRecord>();
  record->segmentCount = 1;
  record->trainCount = 1;
  record->carsPerTrain = 1;
  RideRecord ride{};
  ride.track = record.get();
  ZrTrack track = dNewTrack(&ride);
  gOpened.clear();
  dRebuild(track);  // no wood texture in rs9
  EXPECT_TRUE(gOpened.empty());
  dChangeColors(track);
  EXPECT_EQ(gOpened, (std::vector<std::string>{folder + "Models/rs9wah.kzm", folder + "Models/rs9wah.kzm"}));
  dDeleteTrack(track);
  dShutDown();
}

// Which file each piece draws, through the exports: the ties, brakes and tyre
// blocks of each list and the spinning tyres, then a car's assembly and its
// one axle of each wheel.
TEST(Rs9Table, EachPieceDrawsItsOwnFile) {
  std::vector<std::string> names = models;
  names.push_back("rs9wah");
  woodtest::expectFilesDrawn(
      names,
      {
          {2, 1, 10, {"rs9ct1"}},
          {2, 1, 100, {"rs9ct2"}},
          {2, 1, 1000, {"rs9ct3"}},
          // Brake detail 2: rs3's high brakes in the high list, its medium file
          // (for the medium and the low brakes) in the others.
          {2, 2, 10, {"rs9ct1", "rs3brkh"}},
          {2, 2, 100, {"rs9ct2", "rs3brkm"}},
          {2, 2, 1000, {"rs9ct3", "rs3brkm"}},
          // Tyre detail 2: the wheel bases with their spinning tyres in the high
          // and medium lists, the low blocks in the low list.
          {2, 3, 10, {"rs9ct1", "rs3awhb", "rs1awhw"}},
          {2, 3, 100, {"rs9ct2", "rs3awhb", "rs1awhw"}},
          {2, 3, 1000, {"rs9ct3", "rs3awl"}},
          // Tyre detail 0: the medium blocks in the high list, the low ones in the medium list.
          {0, 3, 10, {"rs9ct1", "rs3awm"}},
          {0, 3, 100, {"rs9ct2", "rs3awl"}},
      },
      {"rs9wah", "rs7roadwheel", "rs7upstopwheel", "rs7guidewheel"});
}

}  // namespace
