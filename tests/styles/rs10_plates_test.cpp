// rs10's tie spine on a long segment: with support detail 1 the high list
// shows a plate at every seventh step of its plate walk, the medium list none.
// rs11's spine draws no plate even with a plate model at hand.

#include <vector>

#include "rs17_scene.h"
#include "styles/rs10/places.h"
#include "styles/rs11/places.h"

namespace {

using namespace rs17test;

class Rs10Spine : public Rs17Scene {
 protected:
  Rs10Spine() {
    railtest::testStyle().places = rs10::places();
    scene.setSegmentCount(3);
    segment(1, 800);
    segment(2, 800, 0, 799.0f);
  }

  std::vector<float> plates() const {
    std::vector<float> z;
    for (const auto& m : placedModels())
      if (m.marker == kPlateMark) z.push_back(m.origin.z);
    return z;
  }
};

TEST_F(Rs10Spine, PlatesEverySeventhHighStepAcrossSegmentsNoneInTheMediumList) {
  scene.options.supportDetail = 1;
  scene.track.highPlateCount = 0;
  const engine::StylePlaces& p = railtest::testStyle().places;
  // Steps of 80 points from point 0, counted on across the two segments.
  std::vector<float> high;
  for (int s : {1, 2}) {
    begin(s);
    p.structure[0].high(scene.track, scene.points(s), scene.count(s));
    for (float z : plates()) high.push_back(z);
  }
  // Segment 1 walks points 0, 80, ..., 720 and its last point (11 steps);
  // segment 2 (from z 799) walks on from its point 0.
  const std::vector<float> want = {6 * 80.0f, 799.0f + 2 * 80.0f, 799.0f + 9 * 80.0f};
  EXPECT_EQ(high, want);

  for (int s : {1, 2}) {
    begin(s);
    p.structure[0].medium(scene.track, scene.points(s), scene.count(s));
    EXPECT_TRUE(plates().empty());
  }
}

TEST_F(Rs10Spine, Rs11DrawsNoPlatesAtAnySupportDetail) {
  railtest::testStyle().places = rs11::places();
  scene.options.supportDetail = 2;
  scene.track.highPlateCount = 6;
  scene.track.mediumPlateCount = 6;
  const engine::StylePlaces& p = railtest::testStyle().places;
  for (int s : {1, 2}) {
    for (const engine::SegmentPiece* piece : {&p.structure[0].high, &p.structure[0].medium}) {
      begin(s);
      (*piece)(scene.track, scene.points(s), scene.count(s));
      EXPECT_TRUE(plates().empty()) << s;
    }
  }
}

}  // namespace
