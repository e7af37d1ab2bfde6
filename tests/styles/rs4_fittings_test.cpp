// rs4's engine pieces at its own widths, drawn through its places on straight
// segments along +z (point i at z = i): the running rails, the walkway set,
// the tunnels and their shadows, and the spiral stairs.

#include <GL/gl.h>

#include <cmath>
#include <set>
#include <string>

#include "rs4_scene.h"

namespace {

using namespace rs4test;
using engine::SegmentPiece;
using styletest::expectBounds;

class Rs4Fittings : public styletest::PieceScene {
 protected:
  Rs4Fittings() : PieceScene(rs4::places(), markedRoles()) {
    scene.options.supportDetail = 1;
    scene.setSegmentCount(4);
  }

  const engine::StylePlaces& places() const { return engine::stylePlaces(); }
};

TEST_F(Rs4Fittings, RunningRailsOneAndAHalfOut) { expectRunningRailsAt(1.5f); }

// The engine's walkway pieces at rs4's widths, strip by strip (x from, x to,
// y from, y to).
TEST_F(Rs4Fittings, WalkwaySetHalfAUnitNarrower) {
  segment(1, 320, 3);
  expectStrips(places().drawRailingStrip, 1, {{-6.5, -6.5, 0.75, 5.75}, {6.5, 6.5, 0.75, 5.75}}, "railing");
  expectStrips(places().drawFlatWalkway, 1,
               {{-6.5, -4, 1.5, 1.5},
                {4, 6.5, 1.5, 1.5},
                {-4, -4, 0.5, 1.5},
                {4, 4, 0.5, 1.5},
                {-6.5, -6.5, 0.5, 1.5},
                {6.5, 6.5, 0.5, 1.5}},
               "flat deck");
  expectStrips(places().drawSteppedWalkway, 1,
               {{-6.5, -3.5, 1.5, 1.5},
                {3.5, 6.5, 1.5, 1.5},
                {-3.5, -3.5, 0.5, 1.5},
                {3.5, 3.5, 0.5, 1.5},
                {-6.5, -6.5, 0.5, 1.5},
                {6.5, 6.5, 0.5, 1.5}},
               "stepped deck");
  expectStrips(places().drawWalkwayEdges, 1,
               {{-6.75, -6.5, 1.5, 1.5}, {-3.5, -3.25, 1.5, 1.5}, {6.5, 6.75, 1.5, 1.5}, {3.25, 3.5, 1.5, 1.5}},
               "edges");
  // Handrail posts and rails round x -6.625 and +6.625 from the anchors 1 above the track.
  expectHandrails(1, 6.625, 1.0);

  // The deck's shadow from 4 to 6.5 out at the deck's height.
  shadowsOnAFarWall();
  const std::vector<Primitive> deck = shadow(places().drawWalkwayDeckShadows, 1);
  expectBounds(deck, -6.5, 6.5, 1.5, 1.5, "deck shadow");
  double innermost = 1e9;
  for (const Primitive& p : deck)
    for (const glrec::Vertex& v : p.vertices) innermost = std::fmin(innermost, std::fabs(v.object[0]));
  EXPECT_NEAR(innermost, 4.0, 1e-3);
}

TEST_F(Rs4Fittings, OctagonOfRadiusSevenFourAboveAndABoxFromTwoBelow) {
  expectTunnelExtents({-7, 7, -3, 11}, {-7, 7, -2, 12});
}

TEST_F(Rs4Fittings, SpiralStairsPolesHalfAUnitIn) {
  // The poles at x -6.375 and 6.625, their tops 0.375 above the track, the
  // first tread 0.75 above that.
  expectStairPoles(-6.375f, 6.625f, 0.375f + 0.75f);
}

TEST_F(Rs4Fittings, MediumDriveTyresAtEverySecondSampleOfEighty) {
  segment(1, 400, 3);
  EXPECT_EQ(runAt(places().drawDriveWheelsMedium, 1, 0),
            (Along{{kDriveWheelMedium, 0}, {kDriveWheelMedium, 160}, {kDriveWheelMedium, 320}}));
}

}  // namespace
