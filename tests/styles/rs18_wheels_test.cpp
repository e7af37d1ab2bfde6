// rs18's wheel body as its table binds it: the engine's four road, four
// upstop and four guide wheels, the guide wheels at x +-1.374.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/resources/model.h"
#include "engine/resources/style_resources.h"
#include "marked_models.h"
#include "rails_scene.h"
#include "styles/rs18/places.h"

namespace {

using engine::ModelRole;

TEST(Rs18Wheels, FourUpstopWheelsAndGuideWheelsAt1374) {
  railtest::RailsScene scene;
  railtest::testStyle().places = rs18::places();
  structuretest::MarkedModels models(scene, {ModelRole::RoadWheel, ModelRole::UpstopWheel, ModelRole::GuideWheel});
  scene.trackRecord->stationIndex = 400;
  scene.setSegmentCount(2);
  scene.setSegment(1, railtest::straightPoints(50));
  scene.track.wheelAssemblies[0][0] = new engine::Model();
  engine::CarRecord car{};
  car.segment = 1;
  car.point = 10;

  glrec::Recorder::instance().clearCalls();
  engine::stylePlaces().renderWheels(scene.track, car);
  const auto places = glrec::callsOf(glrec::Recorder::instance().calls(), glrec::Fn::glMultMatrixf);
  ASSERT_EQ(places.size(), 13u) << "the assembly, four road, four upstop and four guide wheels";
  // Upstop wheels at z +-0.4 about the car (the engine's), guide wheels 2 x 1.374 apart.
  float minZ = 1e9f, maxZ = -1e9f;
  for (int i = 5; i < 9; ++i) {
    minZ = std::fmin(minZ, places[i]->floatArg(14));
    maxZ = std::fmax(maxZ, places[i]->floatArg(14));
  }
  EXPECT_NEAR(maxZ - minZ, 0.8f, 1e-4);
  float minX = 1e9f, maxX = -1e9f;
  for (int i = 9; i < 13; ++i) {
    minX = std::fmin(minX, places[i]->floatArg(12));
    maxX = std::fmax(maxX, places[i]->floatArg(12));
  }
  EXPECT_NEAR(maxX - minX, 2.748f, 1e-4);
  EXPECT_NEAR(maxX + minX, 0.0f, 1e-4);
}

}  // namespace
