// rs11's wheel body: the engine's with two upstop wheels on one axle and the
// guide wheels at x +-1.374 (rs17/carried.h), drawn for one car.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/resources/model.h"
#include "engine/resources/style_resources.h"
#include "engine/track/per_frame.h"
#include "marked_models.h"
#include "rails_scene.h"
#include "styles/rs17/carried.h"

namespace {

using engine::ModelRole;

TEST(Rs11Wheels, TwoUpstopWheelsOnOneAxleAndNarrowGuideWheels) {
  railtest::RailsScene scene;
  structuretest::MarkedModels models(scene, {ModelRole::RoadWheel, ModelRole::UpstopWheel, ModelRole::GuideWheel});
  scene.trackRecord->stationIndex = 400;  // segment 1 is no station
  scene.setSegmentCount(2);
  scene.setSegment(1, railtest::straightPoints(50));
  scene.track.wheelAssemblies[0][0] = new engine::Model();
  engine::CarRecord car{};
  car.segment = 1;
  car.point = 10;

  ASSERT_TRUE(engine::styleModel(ModelRole::UpstopWheel).loaded());
  glrec::Recorder::instance().clearCalls();
  engine::renderWheels(rs17::carried::kWheelSetRs11, scene.track, car);
  const auto places = glrec::callsOf(glrec::Recorder::instance().calls(), glrec::Fn::glMultMatrixf);
  ASSERT_EQ(places.size(), 1u + 4u + 2u + 4u) << "the assembly, four road, two upstop and four guide wheels";
  // Upstop wheels: one each side at the car's own z, 4 apart.
  EXPECT_NEAR(places[5]->floatArg(14), 10.0f, 1e-4);
  EXPECT_NEAR(places[6]->floatArg(14), 10.0f, 1e-4);
  EXPECT_NEAR(std::fabs(places[5]->floatArg(12) - places[6]->floatArg(12)), 4.0f, 1e-4);
  // Guide wheels 2 x 1.374 apart.
  EXPECT_NEAR(std::fabs(places[7]->floatArg(12) - places[9]->floatArg(12)), 2.748f, 1e-4);
  // The engine's set keeps four upstop wheels.
  glrec::Recorder::instance().clearCalls();
  engine::renderWheels(engine::kWheelSet, scene.track, car);
  EXPECT_EQ(glrec::callsOf(glrec::Recorder::instance().calls(), glrec::Fn::glMultMatrixf).size(), 13u);
}

}  // namespace
