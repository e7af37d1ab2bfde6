// The color ramp: one segment colour as five shades, darkened in tunnels.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/track/color_ramp.h"
#include "rails_scene.h"

namespace {

using namespace engine;
using railtest::RailsScene;

// Green and blue are half and a quarter of red, so factors() can check a shade's components
// against each other and report red alone.
const float kColour[3] = {1.0f, 0.5f, 0.25f};

// The shade factors of a ramp filled from kColour.
std::vector<float> factors(const ColorRamp& ramp) {
  std::vector<float> out;
  for (const Vector3& shade : ramp.shades) {
    // Each shade must scale all three components of kColour by one factor.
    EXPECT_FLOAT_EQ(shade.y, shade.x * 0.5f);
    EXPECT_FLOAT_EQ(shade.z, shade.x * 0.25f);
    out.push_back(shade.x);
  }
  return out;
}

TEST(ColorRamp, BytesAreComponentsTimes127TruncatedAndSaturated) {
  // 127 * 1.0 = 127; 127 * 0.5 = 63.5 truncates to 63.
  EXPECT_EQ(rampByte(1.0f), 127);
  EXPECT_EQ(rampByte(0.5f), 63);
  EXPECT_EQ(rampByte(0.25f), 31);
  EXPECT_EQ(rampByte(0.0f), 0);
  // Truncation is toward zero: -63.5 becomes -63, not -64.
  EXPECT_EQ(rampByte(-0.5f), -63);
  // Out of the expected 0..1: the byte saturates rather than wrapping.
  EXPECT_EQ(rampByte(2.0f), 127);
  EXPECT_EQ(rampByte(-3.0f), -128);
  EXPECT_EQ(rampByte(std::nanf("")), 0);
}

TEST(ColorRamp, TunnelNeighboursPickTheShades) {
  struct Case {
    TunnelNeighbours tunnels;
    std::vector<float> factors;
  };
  // In these cases the first flag decides whether the segment is darkened at all, the second
  // darkens the first three shades to 0.25 and the third the last three.
  const Case cases[] = {
      {{false, true, true}, {1, 1, 1, 1, 1}},
      {{true, false, false}, {1, 0.5f, 0.25f, 0.5f, 1}},
      {{true, true, false}, {0.25f, 0.25f, 0.25f, 0.5f, 1}},
      {{true, false, true}, {1, 0.5f, 0.25f, 0.25f, 0.25f}},
      {{true, true, true}, {0.25f, 0.25f, 0.25f, 0.25f, 0.25f}},
  };
  for (const Case& c : cases) {
    ColorRamp ramp{};
    fillColorRamp(ramp, kColour, c.tunnels);
    EXPECT_EQ(factors(ramp), c.factors);
  }
  ColorRamp ramp{};
  fillColorRamp(ramp, kColour, {true, false, false});
  // Red 1.0 at factor 0.5 is 63.5, giving 63; blue 0.25 at factor 0.25 is 0.0625 * 127 = 7.94,
  // giving 7.
  const std::int8_t expected[5][3] = {{127, 63, 31}, {63, 31, 15}, {31, 15, 7}, {63, 31, 15}, {127, 63, 31}};
  for (int shade = 0; shade < 5; ++shade) {
    for (int c = 0; c < 3; ++c) EXPECT_EQ(ramp.byteShades[shade][c], expected[shade][c]);
  }
}

class ColorRampTrack : public ::testing::Test {
 protected:
  // Segments 1..5; the listed ones lie in tunnels.
  void tunnel(std::initializer_list<int> segments) {
    // Any non-zero tunnelId puts a segment in a tunnel.
    for (int s : segments) scene_.segment(s).tunnelId = 2;
  }
  std::vector<float> rampOf(int segment) {
    // setColorRamp takes the segment from currentSegment and fills the track's own ramp.
    scene_.track.currentSegment = segment;
    setColorRamp(scene_.track, kColour);
    return factors(scene_.track.colorRamp);
  }
  void SetUp() override { scene_.setSegmentCount(6); }
  RailsScene scene_;
};

// Segments 1 and 5 are both tunnels, but on an open track neither is the other's neighbour, so
// each keeps bright ends.
TEST_F(ColorRampTrack, OpenTrackDoesNotWrapAroundItsEnds) {
  tunnel({1, 5});
  EXPECT_EQ(rampOf(1), (std::vector<float>{1, 0.5f, 0.25f, 0.5f, 1}));
  EXPECT_EQ(rampOf(5), (std::vector<float>{1, 0.5f, 0.25f, 0.5f, 1}));
  // Adds segment 2 to the tunnels set above.
  tunnel({2});
  EXPECT_EQ(rampOf(1), (std::vector<float>{1, 0.5f, 0.25f, 0.25f, 0.25f}));
  EXPECT_EQ(rampOf(2), (std::vector<float>{0.25f, 0.25f, 0.25f, 0.5f, 1}));
  // Segment 3 is outside the tunnels, so its tunnel neighbour 2 darkens nothing.
  EXPECT_EQ(rampOf(3), (std::vector<float>{1, 1, 1, 1, 1}));
}

TEST_F(ColorRampTrack, ClosedCircuitJoinsTheLastSegmentToTheFirst) {
  scene_.trackRecord->closedCircuit = 1;
  tunnel({1, 5});
  // Segment 5 now comes before segment 1, so segment 1's start darkens too, and segment 5's end
  // darkens from segment 1.
  EXPECT_EQ(rampOf(1), (std::vector<float>{0.25f, 0.25f, 0.25f, 0.5f, 1}));
  EXPECT_EQ(rampOf(5), (std::vector<float>{1, 0.5f, 0.25f, 0.25f, 0.25f}));
}

TEST_F(ColorRampTrack, AnyNonZeroTunnelIdCounts) {
  scene_.segment(3).tunnelId = 57;  // matches no tunnel style
  EXPECT_EQ(rampOf(3), (std::vector<float>{1, 0.5f, 0.25f, 0.5f, 1}));
}

TEST_F(ColorRampTrack, SegmentsOutsideTheRecordsReadNothing) {
  tunnel({1, 2, 3, 4, 5});
  // Segment numbers 500 and -1 are outside the records, so no tunnel is read for them.
  EXPECT_EQ(rampOf(500), (std::vector<float>{1, 1, 1, 1, 1}));
  EXPECT_EQ(rampOf(-1), (std::vector<float>{1, 1, 1, 1, 1}));
  // A segment count past the table is no track: no neighbour is read at all.
  scene_.trackRecord->segmentCount = 100000;
  scene_.trackRecord->closedCircuit = 1;
  // Segment 1's own tunnel still darkens its middle, but neither neighbour is read, not even
  // across the wrap.
  EXPECT_EQ(rampOf(1), (std::vector<float>{1, 0.5f, 0.25f, 0.5f, 1}));
  scene_.segment(499).tunnelId = 2;
  EXPECT_EQ(rampOf(499), (std::vector<float>{1, 0.5f, 0.25f, 0.5f, 1}));
}

}  // namespace
