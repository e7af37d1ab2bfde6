// rs3's table and module body: what dInit reports byte by byte, the files
// dUpdate and dChangeColors open in order, its track object, and the bodies
// that only their binding tells apart. What the pieces draw is checked in
// rs3_pieces_test.cpp.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/abi/exports.h"
#include "engine/abi/style_info.h"
#include "engine/style/engine_style.h"
#include "styles/rs3/places.h"
#include "tests/styles/opened_files.h"
#include "tests/styles/style_scene.h"
#include "tests/support/gl_recorder.h"

using styletest::gOpened;

namespace {

using namespace engine;
using styletest::joined;
using styletest::loadOrder;

TEST(Rs3Table, InfoBytesAtTheirOffsets) {
  dInit();
  styletest::expectRecord(dGetInfo(), {1,
                                       {},
                                       {{0.929f, 0.777f, 0.308f},
                                        {0.777f, 0.28f, 0.539f},
                                        {0.777f, 0.28f, 0.539f},
                                        {0.777f, 0.28f, 0.539f},
                                        {0.929f, 0.777f, 0.308f},
                                        {0.929f, 0.777f, 0.308f}},
                                       {0, 0, 0},
                                       "rs3",
                                       {{0.5859375f, 0.5859375f, 0},
                                        {0.78125f, 0.2734375f, 0.546875f},
                                        {0, 0.4f, 0.4f},
                                        {0.234375f, 0.0390625f, 0.46875f},
                                        {0.4f, 0, 0},
                                        {0.5859375f, 0.5859375f, 0},
                                        {0.5859375f, 0.5859375f, 0}},
                                       15.0f,
                                       0.01f,
                                       0.00135});
}

// A ride of one train of two cars, enough for dChangeColors.
struct TwoCarRide {
  TwoCarRide() : track(std::make_unique<TrackRecord>()) {
    track->segmentCount = 2;
    track->trainCount = 1;
    track->carsPerTrain = 2;
    ride.track = track.get();
  }
  std::unique_ptr<TrackRecord> track;
  RideRecord ride{};
};

TEST(Rs3Table, UpdateOpensFiveTexturesAndFortySevenModelsThenFourBogiesPerCar) {
  const std::vector<std::string> textures = {"flatwalkway.png", "stepwalkway.png", "nrailing3.png", "zrrb.png",
                                             "zrchain.png"};
  const std::vector<std::string> models = joined(
      styletest::connectorModels(),
      {"rs3cth1", "rs3cth2", "rs3ct2a", "rs3plate", "rs1ctf", "rs3brkm", "rs3brkm", "rs3brkh", "rs3sbm",
       "rs3sbm", "rs1sbhl", "rs1sbll", "rs1sbhr", "rs1sblr", "rs3awm", "rs3awl", "rs3awhb", "rs1awhw", "rs3lmh",
       "rs3lmh", "rs1limlow", "rs1limmed", "rs1limhigh", "rs1ltl", "rs1ltm", "rs1lthb", "rs1lthw"});
  ASSERT_EQ(models.size(), 47u);
  EXPECT_EQ(loadOrder(pluginStyle().textures), textures);
  EXPECT_EQ(loadOrder(pluginStyle().models), models);

  glrec::Recorder::instance().reset();
  styletest::ModuleFiles files("/nonexistent/zr-rs3/");
  EXPECT_EQ(files.update(), files.paths(textures, models));

  // The bogies are no global models: dChangeColors loads four per car, back
  // high and low, then front high and low; a second call loads nothing.
  TwoCarRide ride;
  ZrTrack track = dNewTrack(&ride.ride);
  ASSERT_NE(track, nullptr);
  EXPECT_NE(dynamic_cast<rs3::BogieTrack*>(static_cast<TrackObject*>(track)), nullptr);
  gOpened.clear();
  dChangeColors(track);
  std::vector<std::string> bogies;
  for (int car = 0; car < 2; ++car)
    for (const char* name : {"rs3wab1", "rs3wab1", "rs3waf1", "rs3waf1"})
      bogies.push_back(std::string("/nonexistent/zr-rs3/Styles/Models/") + name + ".kzm");
  EXPECT_EQ(gOpened, bogies);
  gOpened.clear();
  dChangeColors(track);
  EXPECT_TRUE(gOpened.empty());
  dShutDown();
}

TEST(Rs3Table, TrackObjectsAreBogieTracksThatReleaseTheirModels) {
  glrec::Recorder::instance().reset();
  HostContext host{};
  RenderOptions options{};
  host.renderOptions = &options;
  std::strcpy(host.dataFolder, "/nonexistent/zr-rs3/");
  dInit();
  dUpdate(&host);
  TwoCarRide ride;
  ZrTrack track = dNewTrack(&ride.ride);
  dChangeColors(track);
  auto* object = static_cast<TrackObject*>(track);
  EXPECT_NE(object->wheelAssemblies[0][41], nullptr);
  dDeleteTrack(track);  // ASan and LSan see that the eight models are gone
  dShutDown();
}

// rs6's rebuild and rs15's per-frame bodies differ from the engine's in what
// they leave out or how they spin the tyres; the lists look alike either way.
TEST(Rs3Table, RebuildAndFrameBodiesAreRs6sAndRs15s) {
  const StylePlaces& p = pluginStyle().places;
  EXPECT_EQ(p.rebuild, bind<rebuild>(rs6::kRebuild));
  EXPECT_EQ(p.renderTrack, bind<renderTrack>(kSingleTyreTrackBody));
  EXPECT_EQ(p.renderStation, bind<rs15::renderStation>(rs15::kStationBody));
}

}  // namespace
