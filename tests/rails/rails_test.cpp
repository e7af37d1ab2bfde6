// Running rails: two segment tubes per list, in the segment's rail colour.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/style/engine_style.h"
#include "engine/track/rails.h"
#include "rails_scene.h"

namespace {

using namespace engine;
using glrec::Primitive;
using railtest::drawnPrimitives;
using railtest::RailsScene;

// The engine's rails as rs5 binds them.
constexpr StylePlaces kEngine = enginePlaces();
const SegmentPiece& drawRailsHigh = kEngine.drawRailsHigh;
const SegmentPiece& drawRailsMedium = kEngine.drawRailsMedium;
const SegmentPiece& drawRailsLow = kEngine.drawRailsLow;

// One strip of a rail: the rail's x, where along z its rings sit.
struct RailStrip {
  float x;
  float fromZ, toZ;
  bool operator==(const RailStrip& o) const {
    return std::fabs(x - o.x) < 1e-5f && std::fabs(fromZ - o.fromZ) < 1e-5f && std::fabs(toZ - o.toZ) < 1e-5f;
  }
};

std::ostream& operator<<(std::ostream& out, const RailStrip& s) {
  return out << "{x " << s.x << ", " << s.fromZ << "->" << s.toZ << "}";
}

class Rails : public ::testing::Test {
 protected:
  using Builder = const SegmentPiece&;

  // Builds one list's rails over segment 1 and returns its strips; each strip
  // must have `sides` ring points.
  std::vector<RailStrip> rails(Builder builder, int count, int sides) {
    scene_.setSegment(1, railtest::straightPoints(count));
    glrec::Recorder::instance().clearCalls();
    builder(scene_.track, scene_.points(1), scene_.count(1));
    std::vector<RailStrip> strips;
    for (const Primitive& p : drawnPrimitives()) {
      EXPECT_EQ(p.vertices.size(), static_cast<size_t>(2 * sides + 2));
      if (p.vertices.size() < 2) continue;
      // Vertex 0 lies on top of the tube, straight above the rail's centre.
      strips.push_back({static_cast<float>(p.vertices[0].object[0]), static_cast<float>(p.vertices[0].object[2]),
                        static_cast<float>(p.vertices[1].object[2])});
    }
    return strips;
  }

  RailsScene scene_;
};

TEST_F(Rails, HighListRingsEveryTwentyPointsRightRailFirst) {
  const std::vector<RailStrip> expected = {{2, 0, 20},  {2, 20, 40},  {2, 40, 80},  {2, 80, 99},
                                           {-2, 0, 20}, {-2, 20, 40}, {-2, 40, 80}, {-2, 80, 99}};
  EXPECT_EQ(rails(drawRailsHigh, 100, 5), expected);
}

TEST_F(Rails, MediumListRingsEveryFortyPoints) {
  const std::vector<RailStrip> expected = {{2, 0, 50}, {2, 50, 99}, {-2, 0, 50}, {-2, 50, 99}};
  EXPECT_EQ(rails(drawRailsMedium, 100, 4), expected);
}

TEST_F(Rails, LowListIsOneStripPerRailWithEitherTrackDetail) {
  const std::vector<RailStrip> expected = {{2, 0, 99}, {-2, 0, 99}};
  for (int trackDetail : {0, 1}) {
    scene_.options.trackDetail = trackDetail;
    EXPECT_EQ(rails(drawRailsLow, 100, 3), expected) << "track detail " << trackDetail;
  }
  // 170 points: one step at divisor 160, two at divisor 80.
  scene_.options.trackDetail = 0;
  EXPECT_EQ(rails(drawRailsLow, 170, 3).size(), 2u);
  scene_.options.trackDetail = 1;
  EXPECT_EQ(rails(drawRailsLow, 170, 3).size(), 4u);
}

TEST_F(Rails, ShortSegmentsDrawNoRail) {
  EXPECT_TRUE(rails(drawRailsHigh, 10, 5).empty());
  EXPECT_TRUE(rails(drawRailsMedium, 20, 4).empty());
  scene_.options.trackDetail = 1;
  EXPECT_TRUE(rails(drawRailsLow, 40, 3).empty());
  scene_.options.trackDetail = 0;
  EXPECT_TRUE(rails(drawRailsLow, 80, 3).empty());
}

TEST_F(Rails, ColourIsTheSegmentsRailColourRampedInTunnels) {
  SegmentRecord& segment = scene_.setSegment(1, railtest::straightPoints(100));
  segment.colors[0][0] = 1.0f;
  segment.colors[0][1] = 0.5f;
  segment.colors[2][0] = 0.75f;  // not the rails' colour
  segment.tunnelId = 2;
  glrec::Recorder::instance().clearCalls();
  drawRailsLow(scene_.track, scene_.points(1), scene_.count(1));
  const std::vector<std::vector<int>> colours = railtest::byteColours();
  ASSERT_EQ(colours.size(), 16u);  // two strips of 8 vertices, previous ring first
  EXPECT_EQ(colours[0], (std::vector<int>{127, 63, 0}));  // shade 0: full at the open end
  EXPECT_EQ(colours[1], (std::vector<int>{127, 63, 0}));  // shade 4
  scene_.trackRecord->segmentCount = 3;
  scene_.segment(2).tunnelId = 2;
  glrec::Recorder::instance().clearCalls();
  drawRailsLow(scene_.track, scene_.points(1), scene_.count(1));
  EXPECT_EQ(railtest::byteColours()[1], (std::vector<int>{31, 15, 0}));  // a quarter toward segment 2
}

// One function in two places, each with its own block: each place draws with
// its own numbers.
TEST_F(Rails, OneFunctionBoundInTwoPlacesReadsTwoBlocks) {
  static constexpr RailSweep kNarrow{1.5f, 0.25f, 3, 160, 0};
  static constexpr RailSweep kWide{3.0f, 0.25f, 4, 40, 0};
  StylePlaces& places = railtest::testStyle().places;
  places.drawRailsHigh = bind<drawRails>(kWide);
  places.drawRailsLow = bind<drawRails>(kNarrow);
  const std::vector<RailStrip> narrow = rails(stylePlaces().drawRailsLow, 100, 3);
  ASSERT_EQ(narrow.size(), 2u);
  EXPECT_FLOAT_EQ(narrow[0].x, 1.5f);
  EXPECT_FLOAT_EQ(narrow[1].x, -1.5f);
  const std::vector<RailStrip> wide = rails(stylePlaces().drawRailsHigh, 100, 4);
  ASSERT_EQ(wide.size(), 4u);  // rings at 0, 50 and 99 on each side
  EXPECT_FLOAT_EQ(wide[0].x, 3.0f);
  EXPECT_FLOAT_EQ(wide[2].x, -3.0f);
}

TEST_F(Rails, NoCurrentSegmentDrawsNothing) {
  scene_.setSegment(1, railtest::straightPoints(100));
  scene_.track.currentSegment = kMaxSegments;
  glrec::Recorder::instance().clearCalls();
  drawRailsHigh(scene_.track, scene_.points(1), scene_.count(1));
  EXPECT_TRUE(glrec::Recorder::instance().calls().empty());
}

}  // namespace
