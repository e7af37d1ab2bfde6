// rs14's engine pieces at its own values, drawn through its places on straight
// segments along +z (point i at z = i): the running rails, the walkway set 0.3
// higher, the tunnels, stairs and lift trough, the column supports set lower
// and the car wheels of the narrow track.

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/resources/style_resources.h"
#include "styles/rs14/places.h"
#include "tests/styles/style_scene.h"

namespace {

using engine::ModelRole;
using engine::Vector3;
using glrec::Primitive;
using styletest::expectBounds;
using styletest::expectNear;

enum Marker : int { kStandIn, kRoadWheel, kUpstopWheel, kGuideWheel, kConnector0 };

class Rs14Fittings : public styletest::PieceScene {
 protected:
  Rs14Fittings()
      : PieceScene(rs14::places(), styletest::withConnectorRoles({ModelRole::BrakeHigh, ModelRole::RoadWheel,
                                                                 ModelRole::UpstopWheel, ModelRole::GuideWheel})) {
    scene.setSegmentCount(4);
  }

  const engine::StylePlaces& places() const { return engine::stylePlaces(); }
};

TEST_F(Rs14Fittings, RunningRailsOneAndAHalfOut) { expectRunningRailsAt(1.5f); }

// The engine's walkway pieces 0.3 higher and half a unit narrower, strip by
// strip (x from, x to, y from, y to); the stepped deck is rs14's own
// (rs14_pieces_test.cpp).
TEST_F(Rs14Fittings, WalkwaySetRaisedByThreeTenths) {
  segment(1, 320, 3);
  expectStrips(places().drawRailingStrip, 1, {{-6.5, -6.5, 1.05, 6.05}, {6.5, 6.5, 1.05, 6.05}}, "railing");
  expectStrips(places().drawFlatWalkway, 1,
               {{-6.5, -4, 1.8, 1.8},
                {4, 6.5, 1.8, 1.8},
                {-4, -4, 0.8, 1.8},
                {4, 4, 0.8, 1.8},
                {-6.5, -6.5, 0.8, 1.8},
                {6.5, 6.5, 0.8, 1.8}},
               "flat deck");
  expectStrips(places().drawWalkwayEdges, 1,
               {{-6.75, -6.5, 1.8, 1.8}, {-2.75, -2.5, 1.8, 1.8}, {6.5, 6.75, 1.8, 1.8}, {2.5, 2.75, 1.8, 1.8}},
               "edges");
  // Handrail posts and rails round x -6.625 and +6.625 from the anchors 1.3 above the track.
  expectHandrails(1, 6.625, 1.3);

  // The deck's shadow from 4 out to 6.5 at 1.8; on steep panels its stairs
  // with risers down to 1.55.
  shadowsOnAFarWall();
  const std::vector<Primitive> flat = shadow(places().drawWalkwayDeckShadows, 1);
  expectBounds(flat, -6.5, 6.5, 1.8, 1.8, "deck shadow");
  double innermost = 1e9;
  for (const Primitive& p : flat)
    for (const glrec::Vertex& v : p.vertices) innermost = std::fmin(innermost, std::fabs(v.object[0]));
  EXPECT_NEAR(innermost, 4.0, 1e-3);
  std::vector<engine::TrackPoint> steep = railtest::straightPoints(320);
  for (engine::TrackPoint& p : steep) p.forward = {0, 0.6f, 0.8f};
  withPoints(1, steep, 3);
  const styletest::Bounds stairs = styletest::bounds(shadow(places().drawWalkwayDeckShadows, 1));
  EXPECT_NEAR(stairs.minY, 1.55, 1e-3);
  EXPECT_NEAR(stairs.maxY, 1.8, 1e-3);
  EXPECT_NEAR(stairs.maxX, 6.5, 1e-3);
}

TEST_F(Rs14Fittings, OctagonOfRadiusSevenFourAboveAndABoxFromTwoBelow) {
  expectTunnelExtents({-7, 7, -3, 11}, {-7, 7, -2, 12});
}

TEST_F(Rs14Fittings, SpiralStairsStartThreeTenthsHigher) {
  // rs4's poles at x -6.375 and 6.625, their tops 0.675 above the track, the
  // first tread 0.75 above that.
  expectStairPoles(-6.375f, 6.625f, 0.675f + 0.75f);
}

TEST_F(Rs14Fittings, TroughWallsReachDownToOneAndAQuarter) {
  // The engine's strips with the lower ends at x 0.45, 0.1 and -0.45 at -1.25.
  expectTroughs({{0.45, 0.25, 0.45, -1.25},
                 {0.45, 0.25, 0.1, 0.25},
                 {0.1, 0.5, 0.1, -1.25},
                 {-0.45, 0.5, -0.45, -1.25},
                 {0.1, 0.5, -0.05, 0.5},
                 {-0.325, 0.5, -0.45, 0.5}},
                4, 1);
}

TEST_F(Rs14Fittings, ColumnSupportsLeaveTheSpineOneAndAQuarterBelow) {
  // The head 1.25 below the track, stubs of 2 h + 1 down and up, 1 out sideways.
  expectConnectorEnds({{0, 0, {0.001f, -2.25f, 9.999f}, {0, -1, 0}},
                       {0, 1, {1, -1.25f, 10}, {1, 0, 0}},
                       {0, 2, {-1, -1.25f, 10}, {-1, 0, 0}},
                       // Banked 90: the head 1.25 out along +x, the tilt square on edge (h 0.5).
                       {90, 0, {1.251f, -2, 9.999f}, {0, -1, 0}},
                       {90, 4, {2.25f, 0, 10}, {1, 0, 0}},
                       {90, 5, {2.25f, 0, 10}, {1, 0, 0}},
                       // Upside down: the head 1.25 above the track.
                       {180, 3, {0.001f, 2.25f, 9.999f}, {0, 1, 0}}},
                      kConnector0);
}

// The wheels of a car: road and up-stop wheels 1.5 out, guide wheels 2.126.
TEST_F(Rs14Fittings, CarWheelsOnTheNarrowTrack) {
  segment(1, 200);
  scene.track.wheelAssemblies[0][0] = &engine::styleModel(ModelRole::BrakeHigh);
  engine::CarRecord car{};
  car.segment = 1;
  car.point = 30;
  car.distance = 10.0f;
  glrec::Recorder::instance().clearCalls();
  places().renderWheels(scene.track, car);
  scene.track.wheelAssemblies[0][0] = nullptr;  // the style's model, not the track's
  std::set<std::pair<int, float>> wheels;       // (marker, x) of every model drawn
  for (const Primitive& p : drawn()) {
    const int marker = models_.placed(p).marker;
    if (marker >= 0) wheels.insert({marker, std::round(static_cast<float>(p.vertices[0].eye[0]) * 1000) / 1000});
  }
  EXPECT_EQ(wheels, (std::set<std::pair<int, float>>{{kStandIn, 0.0f},
                                                      {kRoadWheel, -1.5f},
                                                      {kRoadWheel, 1.5f},
                                                      {kUpstopWheel, -1.5f},
                                                      {kUpstopWheel, 1.5f},
                                                      {kGuideWheel, -2.126f},
                                                      {kGuideWheel, 2.126f}}));
}

}  // namespace
