// Terrain lookup, the ground probe, spiral stairs and the extra list.

#include <gtest/gtest.h>

#include <limits>

#include "engine/track/pipeline.h"
#include "engine/track/stairs.h"
#include "station_scene.h"

namespace {

using namespace engine;
using glrec::Primitive;

class Terrain : public ::testing::Test {
 protected:
  void SetUp() override {
    stationtest::noSpecialSegments(scene_);
    std::memset(grid_.get(), 128, sizeof(HeightGrid));
    scene_.host.heightGrid = grid_.get();
    scene_.host.terrainInfo = &terrain_;
    terrain_.minGroundHeight = -1000.0f;
  }
  void setHeight(int xi, int zi, int height) {
    grid_->heights[zi + 128][xi + 128] = static_cast<std::uint8_t>(height + 128);
  }

  railtest::RailsScene scene_;
  std::unique_ptr<HeightGrid> grid_ = std::make_unique<HeightGrid>();
  TerrainInfo terrain_{};
};

TEST_F(Terrain, GroundHeightFromTheCellTriangles) {
  EXPECT_FLOAT_EQ(groundHeight({33, 0, -71}), 0.0f);
  terrain_.minGroundHeight = 5.0f;
  EXPECT_FLOAT_EQ(groundHeight({33, 0, -71}), 5.0f);
  terrain_.minGroundHeight = -1000.0f;
  // Corners at x = 20 raised by 20: the cell rises linearly in x.
  setHeight(1, 0, 20);
  setHeight(1, 1, 20);
  EXPECT_NEAR(groundHeight({10, 0, 10}), 10.0f, 1e-3);
  EXPECT_NEAR(groundHeight({15, 0, 5}), 15.0f, 1e-3);
  // x = -0.5 lies in cell -1, which falls from 40 at x = -20 to 0 at x = 0.
  setHeight(-1, 0, 40);
  setHeight(-1, 1, 40);
  EXPECT_NEAR(groundHeight({-19.5f, 0, 3}), 39.0f, 1e-3);
  EXPECT_NEAR(groundHeight({-0.5f, 0, 3}), 1.0f, 1e-3);
}

TEST_F(Terrain, OffTheGridAndNonFiniteGiveZero) {
  terrain_.minGroundHeight = 5.0f;
  const float inf = std::numeric_limits<float>::infinity();
  for (Vector3 p : {Vector3{-2561, 0, 0}, Vector3{2540, 0, 0}, Vector3{0, 0, 2540}, Vector3{0, 0, -1e30f},
                    Vector3{std::nanf(""), 0, 0}, Vector3{inf, 0, 0}}) {
    EXPECT_EQ(groundHeight(p), 0.0f) << p.x << " " << p.z;
  }
  EXPECT_FLOAT_EQ(groundHeight({-2560, 0, 2539.9f}), 5.0f);
  scene_.host.heightGrid = nullptr;
  EXPECT_EQ(groundHeight({0, 0, 0}), 0.0f);
}

TEST_F(Terrain, TraceToGroundStopsAtTheFirstProbeAtOrBelowTheGround) {
  Vector3 hit;
  traceToGround({5, 50, 5}, {0, -1, 0}, hit);
  EXPECT_FLOAT_EQ(hit.x, 5.0f);
  EXPECT_FLOAT_EQ(hit.y, 0.0f);
  // A probe that starts at infinity or never descends still ends.
  traceToGround({5, std::numeric_limits<float>::infinity(), 5}, {0, -1, 0}, hit);
  traceToGround({5, 50, 5}, {0, 1, 0}, hit);
  traceToGround({5, std::nanf(""), 5}, {0, -1, 0}, hit);
  SUCCEED();
}

class Stairs : public Terrain {
 protected:
  // Segment 2 of `count` points, a level straight at height y, with stairs.
  void stairsSegment(int count, float y, int side, int type = 3) {
    scene_.setSegmentCount(3);
    scene_.setSegment(1, railtest::straightPoints(20));
    auto points = railtest::straightPoints(count);
    for (TrackPoint& p : points) p.position.y = y;
    SegmentRecord& record = scene_.setSegment(2, std::move(points));
    record.type = static_cast<std::uint8_t>(type);
    record.stairsSide = static_cast<std::uint8_t>(side);
    record.walkwaySides = 3;
  }
  std::vector<Primitive> extraList() {
    glrec::Recorder::instance().clearCalls();
    stylePlaces().buildExtraList(scene_.track);
    return stationtest::listPrimitives(scene_.track.extraList);
  }
};

TEST_F(Stairs, FlightThreeAboveTheGround) {
  scene_.options.stairsMode = 1;
  stairsSegment(300, 2.625f, 1);  // W.y = 3
  const auto drawn = extraList();
  // Pole, treads, five posts, three rails.
  ASSERT_EQ(drawn.size(), 1u + 1u + 5u + 3u);
  const Primitive& treads = drawn[1];
  ASSERT_EQ(treads.vertices.size(), 30u);  // five steps of two triangles
  EXPECT_TRUE(treads.textured);
  const double ys[] = {3.75, 3, 2.25, 1.5, 0.75};
  for (int k = 0; k < 5; ++k) EXPECT_NEAR(treads.vertices[6 * k].object[1], ys[k], 1e-5);
  // The first step's frame looks along the heading (+z) turned by 90 degrees
  // (+x), so the plank reaches 5 out along its right (-z) from the pole at
  // x -6.875 beside point 150.
  EXPECT_NEAR(treads.vertices[0].object[0], -6.875 - 0.5, 1e-4);
  EXPECT_NEAR(treads.vertices[0].object[2], 150.0, 1e-4);
  EXPECT_NEAR(treads.vertices[2].object[2], 150.0 - 5.0, 1e-4);
}

TEST_F(Stairs, HighFormsHaveRisersAndFourRails) {
  scene_.options.stairsMode = 2;
  stairsSegment(300, 2.625f, 2);
  const auto drawn = extraList();
  ASSERT_EQ(drawn.size(), 1u + 1u + 5u + 4u);
  EXPECT_EQ(drawn[1].vertices.size(), 60u);
}

TEST_F(Stairs, NoFlight) {
  const struct {
    int count, side, mode, type;
  } cases[] = {{240, 1, 1, 3}, {300, 3, 1, 3}, {300, 1, 0, 3}, {300, 1, 1, 6}, {300, 1, 1, 8}};
  for (const auto& c : cases) {
    scene_.options.stairsMode = c.mode;
    stairsSegment(c.count, 2.625f, c.side, c.type);
    EXPECT_TRUE(extraList().empty()) << c.count << " " << c.side << " " << c.mode << " " << c.type;
  }
  // Ground above the top point: nothing at all.
  scene_.options.stairsMode = 1;
  stairsSegment(300, -10.0f, 1);
  EXPECT_TRUE(extraList().empty());
  // A track far above the ground, or with an unusable height, draws nothing deep and ends.
  stairsSegment(300, 1e30f, 1);
  EXPECT_TRUE(extraList().empty());
  stairsSegment(300, std::numeric_limits<float>::infinity(), 1);
  EXPECT_TRUE(extraList().empty());
}

TEST_F(Stairs, SegmentOneNeverGetsStairs) {
  scene_.options.stairsMode = 1;
  stairsSegment(300, 2.625f, 0);
  SegmentRecord& first = scene_.setSegment(1, railtest::straightPoints(300));
  first.type = 3;
  first.stairsSide = 1;
  EXPECT_TRUE(extraList().empty());
}

TEST_F(Stairs, StairsPointBySegmentLength) {
  scene_.options.stairsMode = 1;
  for (const auto& [count, point] : {std::pair{300, 150}, std::pair{401, 134}}) {
    stairsSegment(count, 2.625f, 1);
    const auto drawn = extraList();
    ASSERT_FALSE(drawn.empty());
    EXPECT_NEAR(drawn[1].vertices[0].object[2], point, 1e-4) << count;
  }
}

}  // namespace
