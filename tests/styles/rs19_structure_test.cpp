// rs19's structure as its table binds it: rs17's one tie-spine function in
// the high list with rs19's high block (five sides, a ring every 20 points,
// ties of base 40 "rs19cth") and in the medium list with its medium block
// (four sides, a ring every 40 points, ties of base 80 "rs19ctm"), the spine
// 3 below in both; the low list rs17's low tube.

#include <GL/gl.h>

#include <algorithm>
#include <vector>

#include "styles/rs19/places.h"
#include "styles/rs7/places.h"
#include "tests/styles/rs17_scene.h"

namespace {

using namespace rs17test;

class Rs19Structure : public Rs17Scene {
 protected:
  Rs19Structure() {
    railtest::testStyle().places = rs19::places();
    scene.setSegmentCount(2);
    segment(1, 400);
    scene.options.supportDetail = 0;  // no plates: ties and tube only
  }

  struct Drawn {
    std::vector<structuretest::PlacedModel> models;
    std::vector<Primitive> strips;
  };
  Drawn draw(const engine::SegmentPiece& piece) {
    begin(1);
    piece(scene.track, scene.points(1), scene.count(1));
    return {placedModels(), structuretest::ofMode(drawn(), GL_TRIANGLE_STRIP)};
  }
};

std::vector<float> tieZ(const std::vector<structuretest::PlacedModel>& models, int marker) {
  std::vector<float> z;
  for (const auto& m : models) {
    EXPECT_EQ(m.marker, marker);
    EXPECT_NEAR(m.origin.y, 0.0f, 1e-4);
    z.push_back(m.origin.z);
  }
  return z;
}

TEST_F(Rs19Structure, HighAndMediumListsTieAndRingAtTheirOwnSteps) {
  const engine::StylePlaces& p = engine::stylePlaces();
  const Drawn high = draw(p.structure[0].high);
  const Drawn medium = draw(p.structure[0].medium);

  // High: ties of base 40 on 400 points (step 40; 400 falls past the last
  // 20 points and is taken as point 399).
  EXPECT_EQ(tieZ(high.models, kHighTieMark),
            (std::vector<float>{40, 80, 120, 160, 200, 240, 280, 320, 360, 399}));
  // Medium: ties of base 80 in the medium-and-low tie.
  EXPECT_EQ(tieZ(medium.models, kLowTieMark), (std::vector<float>{80, 160, 240, 320, 399}));

  // The tube: five sides (12 vertices a strip) high, four (10) medium, twice
  // as many rings high; both around (0, -3) with radius 0.8.
  ASSERT_FALSE(high.strips.empty());
  ASSERT_FALSE(medium.strips.empty());
  for (const Primitive& s : high.strips) EXPECT_EQ(s.vertices.size(), 12u);
  for (const Primitive& s : medium.strips) EXPECT_EQ(s.vertices.size(), 10u);
  EXPECT_EQ(high.strips.size(), 2 * medium.strips.size());
  for (const Drawn* d : {&high, &medium}) {
    float lowest = 1e9f, highest = -1e9f;
    for (const Primitive& s : d->strips)
      for (const auto& v : s.vertices) {
        lowest = std::min(lowest, at(v).y);
        highest = std::max(highest, at(v).y);
      }
    EXPECT_NEAR(highest, -3.0f + 0.8f, 1e-4);
    EXPECT_GT(lowest, -3.0f - 0.8f - 1e-4f);
  }

  // rs7's high list, for contrast: ties of base 80 on the same segment.
  begin(1);
  rs7::places().structure[0].high(scene.track, scene.points(1), scene.count(1));
  EXPECT_EQ(tieZ(placedModels(), kHighTieMark), (std::vector<float>{80, 160, 240, 320, 399}));
}

TEST_F(Rs19Structure, HighPlatesRunOnTheHighCounterAtBase80) {
  scene.options.supportDetail = 1;
  scene.track.highPlateCount = 6;
  const Drawn high = draw(engine::stylePlaces().structure[0].high);
  std::vector<float> plates;
  for (const auto& m : high.models)
    if (m.marker == kPlateMark) plates.push_back(m.origin.z);
  // The counter passes 6 at the walk's first step (point 0): one plate there.
  ASSERT_FALSE(plates.empty());
  EXPECT_NEAR(plates[0], 0.0f, 1e-4);
  EXPECT_EQ(scene.track.mediumPlateCount, 0);
}

}  // namespace
