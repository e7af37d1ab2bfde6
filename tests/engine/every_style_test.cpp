// Every style module as the core drives it: the sample coaster through a long
// run of frames that must leave no display list, texture or memory behind,
// drawn without a vertex far from its track, and records scrambled the way a
// damaged or hostile core could hand them in, which must neither crash a
// module nor raise an OpenGL error.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/abi/exports.h"
#include "engine/abi/host_records.h"
#include "host/core/host_environment.h"
#include "host/core/plugin_module.h"
#include "host/core/sample_coaster.h"
#include "host/sampledata/sample_data.h"
#include "tests/support/gl_recorder.h"

namespace {

using namespace engine;
using glrec::Recorder;

// "rs1=/path/rs1.zrd,rs2=...": every style module of the build.
std::vector<std::string> styleModules() {
  std::vector<std::string> paths;
  const std::string list = ZR_STYLE_MODULES;
  std::size_t start = 0;
  while (start < list.size()) {
    std::size_t end = list.find(',', start);
    if (end == std::string::npos) end = list.size();
    paths.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return paths;
}

std::string styleName(const ::testing::TestParamInfo<std::string>& info) {
  return std::filesystem::path(info.param).stem().string();
}

class EveryStyle : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    Recorder::instance().reset();
    folder_ = std::filesystem::temp_directory_path() / ("zr_every_style_" + std::to_string(getpid()));
    std::string error;
    ASSERT_TRUE(sampledata::writeSampleData(folder_.string(), error)) << error;
    ASSERT_TRUE(environment_.setDataFolder(folder_.string()));
    module_ = host::PluginModule::load(GetParam(), error);
    ASSERT_NE(module_, nullptr) << error;
    plugin = module_->exports();
    RenderOptions& options = environment_.renderOptions();
    options.walkwayDetail = 2;
    options.tyreDetail = 2;
    options.liftDetail = 2;
    options.stairsMode = 2;
    options.supportDetail = 1;
    environment_.context()->frameTime = 1.0 / 30.0;
    plugin.dInit();
    plugin.dUpdate(environment_.context());
  }

  void TearDown() override {
    module_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  GLenum glError() const { return Recorder::instance().pendingError(); }

  host::HostEnvironment environment_;
  std::filesystem::path folder_;
  std::unique_ptr<host::PluginModule> module_;
  host::PluginExports plugin{};
};

// Rebuilt with each station kind, drawn frame after frame with dRender,
// dRebuildShadows and dChangeColors in between; shut down, nothing is left.
TEST_P(EveryStyle, LongRunLeavesNoListOrTexture) {
  host::SampleCoaster coaster = host::makeSampleCoaster();
  ZrTrack track = plugin.dNewTrack(coaster.ride->ride());
  ASSERT_NE(track, nullptr);
  RideRecord& ride = *coaster.ride->ride();
  for (int i = 0; i < ride.supportCount; ++i) plugin.dAddSupport(track, &ride.supports[i]);
  const int segments = coaster.ride->track().segmentCount;
  for (int frame = 0; frame < 120; ++frame) {
    if (frame % 30 == 0) {
      coaster.setStationKind(frame / 30);
      plugin.dChangeColors(track);
      plugin.dRebuild(track);
    }
    if (frame % 30 == 15) {
      plugin.dRender(track);
      plugin.dRebuildShadows(track, 0);
    }
    const float distance = static_cast<float>(frame % 3) * 700.0f;
    for (int s = 1; s < segments; ++s) plugin.dRenderTrack(track, s, distance);
    plugin.dRenderStation(track, distance);
    plugin.dRenderExtra(track);
    for (const CarRecord& car : coaster.trainCars(10.0f)) plugin.dRenderWheels(track, &car);
    for (int i = 0; i < ride.supportCount; ++i) plugin.dRenderSupport(track, &ride.supports[i]);
    ASSERT_EQ(glError(), static_cast<GLenum>(GL_NO_ERROR)) << "frame " << frame;
  }
  plugin.dDeleteTrack(track);
  plugin.dShutDown();
  EXPECT_EQ(Recorder::instance().listCount(), 0u);
  EXPECT_EQ(Recorder::instance().textureCount(), 0u);
}

// The box around the coaster's track points, its floor taken down to the
// lowest ground under them.
struct Box {
  Vector3 low{1e30f, 1e30f, 1e30f};
  Vector3 high{-1e30f, -1e30f, -1e30f};

  void take(const Vector3& p) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
  }
  // How far p lies outside the box; infinite when it is no number.
  float outside(const double* p) const {
    const float from[3] = {low.x, low.y, low.z}, to[3] = {high.x, high.y, high.z};
    float worst = 0.0f;
    for (int i = 0; i < 3; ++i) {
      const float v = static_cast<float>(p[i]);
      if (!std::isfinite(v)) return std::numeric_limits<float>::infinity();
      worst = std::max({worst, from[i] - v, v - to[i]});
    }
    return worst;
  }
};

Box trackAndGroundBox(const TrackRecord& track, const host::HostEnvironment& park) {
  Box box;
  for (int s = 1; s < track.segmentCount; ++s) {
    const SegmentRecord& segment = track.segments[s];
    for (int p = 0; p < segment.pointCount; ++p) {
      const Vector3& at = segment.points[p].position;
      box.take(at);
      box.take({at.x, park.groundHeight(at.x, at.z), at.z});
    }
  }
  return box;
}

// The worst vertex of what the recorder executed since its calls were last
// cleared, in the world (the test sets no modelview matrix of its own).
struct Worst {
  float distance = 0.0f;
  Vector3 at{};
  std::size_t count = 0;  // vertices more than the margin outside
};

Worst worstVertex(const Box& box, float margin) {
  Worst worst;
  const glrec::Calls drawn = Recorder::instance().expand(Recorder::instance().calls());
  for (const glrec::Primitive& primitive : glrec::primitives(drawn)) {
    for (const glrec::Vertex& vertex : primitive.vertices) {
      const double w = vertex.eye[3] != 0.0 ? vertex.eye[3] : 1.0;
      const double world[3] = {vertex.eye[0] / w, vertex.eye[1] / w, vertex.eye[2] / w};
      const float distance = box.outside(world);
      if (distance > margin) ++worst.count;
      if (distance > worst.distance) {
        worst.distance = distance;
        worst.at = {static_cast<float>(world[0]), static_cast<float>(world[1]), static_cast<float>(world[2])};
      }
    }
  }
  Recorder::instance().clearCalls();
  return worst;
}

// The sample coaster with each station kind, drawn at each detail level (its
// segment lists, station, extra list, wheels and supports), by dRender and by
// the shadow pass: no vertex lies more than 40 units outside the box around
// its track and the ground below. A piece that folds back on itself, such as
// a support stub on track it does not fit, stretches far beyond it.
TEST_P(EveryStyle, SampleCoasterDrawsNothingFarFromItsTrack) {
  constexpr float kMargin = 40.0f;
  constexpr float kDistances[] = {10.0f, 800.0f, 2000.0f};  // high, medium and low detail
  host::SampleCoaster coaster = host::makeSampleCoaster();
  RideRecord& ride = *coaster.ride->ride();
  const Box box = trackAndGroundBox(coaster.ride->track(), environment_);
  ZrTrack track = plugin.dNewTrack(&ride);
  ASSERT_NE(track, nullptr);
  for (int i = 0; i < ride.supportCount; ++i) plugin.dAddSupport(track, &ride.supports[i]);
  plugin.dChangeColors(track);
  const int segments = coaster.ride->track().segmentCount;
  auto expectNear = [&](const std::string& what) {
    const Worst worst = worstVertex(box, kMargin);
    EXPECT_EQ(worst.count, 0u) << what << ": the farthest vertex, (" << worst.at.x << ", " << worst.at.y << ", "
                               << worst.at.z << "), lies " << worst.distance << " outside the track's box";
  };
  for (int kind = 0; kind < host::kStationKindCount; ++kind) {
    coaster.setStationKind(kind);
    plugin.dRebuild(track);
    Recorder::instance().clearCalls();
    // The station kind changes the station's pieces only: the whole ride is
    // drawn with the plain station, the station alone with the other kinds.
    const bool wholeRide = kind == host::kPlainStation;
    const std::string station = "station kind " + std::to_string(kind);
    for (float distance : kDistances) {
      for (int s = 1; s < segments; ++s) {
        if (wholeRide || s == coaster.layout.stationSegment) plugin.dRenderTrack(track, s, distance);
      }
      plugin.dRenderStation(track, distance);
      if (wholeRide) {
        plugin.dRenderExtra(track);
        for (const CarRecord& car : coaster.trainCars(distance)) plugin.dRenderWheels(track, &car);
        for (int i = 0; i < ride.supportCount; ++i) plugin.dRenderSupport(track, &ride.supports[i]);
      }
      expectNear(station + ", camera at " + std::to_string(static_cast<int>(distance)));
    }
    if (wholeRide) plugin.dRender(track);
    plugin.dRebuildShadows(track, 0);
    expectNear(station + ", dRender and shadows");
  }
  plugin.dDeleteTrack(track);
  plugin.dShutDown();
}

// Segment types, kinds, walkway sides, structure styles, station and shifted
// indices, supports and cars with values from anywhere in their fields.
TEST_P(EveryStyle, ScrambledRecordsNeitherCrashNorRaiseGlErrors) {
  std::mt19937 random(20261217);
  auto any = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  for (int round = 0; round < 4; ++round) {
    host::SampleCoaster coaster = host::makeSampleCoaster();
    coaster.setStationKind(any(0, 3));
    TrackRecord& record = coaster.ride->track();
    RideRecord& ride = *coaster.ride->ride();
    for (int s = 0; s < record.segmentCount; ++s) {
      SegmentRecord& segment = record.segments[s];
      segment.type = static_cast<std::uint8_t>(any(0, 12));
      segment.kind = static_cast<std::uint8_t>(any(0, 5));
      segment.walkwaySides = static_cast<std::uint8_t>(any(0, 6));
      segment.structureStyle = static_cast<std::uint8_t>(any(0, 255));
      segment.tunnelId = any(0, 20);
      segment.stairsSide = static_cast<std::uint8_t>(any(0, 4));
    }
    record.stationIndex = any(-3, record.segmentCount + 3);
    ride.shiftedSegment = any(-3, record.segmentCount + 3);
    record.shiftedIndex = any(-3, record.segmentCount + 3);
    for (int i = 0; i < ride.supportCount; ++i) {
      SupportRecord& support = ride.supports[i];
      support.segment = any(-5, kMaxSegments + 5);
      support.point = any(-100, 5000);
      support.supportType = any(-2, 8);
      support.connectorType = any(-2, 6);
    }
    ZrTrack track = plugin.dNewTrack(coaster.ride->ride());
    ASSERT_NE(track, nullptr);
    for (int i = 0; i < ride.supportCount; ++i) plugin.dAddSupport(track, &ride.supports[i]);
    plugin.dRebuild(track);
    plugin.dRender(track);
    plugin.dRebuildShadows(track, 0);
    for (int s = -2; s < record.segmentCount + 2; ++s) plugin.dRenderTrack(track, s, 10.0f);
    plugin.dRenderStation(track, 10.0f);
    plugin.dRenderExtra(track);
    for (int i = 0; i < ride.supportCount; ++i) plugin.dRenderSupport(track, &ride.supports[i]);
    for (int c = 0; c < 40; ++c) {
      CarRecord car{};
      car.train = any(-2, kMaxTrains + 2);
      car.car = any(-2, kMaxCarsPerTrain + 2);
      car.segment = any(-2, record.segmentCount + 2);
      car.point = any(-50, 5000);
      car.distance = static_cast<float>(any(0, 2000));
      plugin.dRenderWheels(track, &car);
    }
    EXPECT_EQ(glError(), static_cast<GLenum>(GL_NO_ERROR)) << "round " << round;
    plugin.dDeleteTrack(track);
  }
  plugin.dShutDown();
  EXPECT_EQ(Recorder::instance().listCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Modules, EveryStyle, ::testing::ValuesIn(styleModules()), styleName);

}  // namespace
