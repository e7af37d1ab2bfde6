// rs16's wheel body: road and up-stop wheels on the rail lines at x +-1.5,
// the guide wheels outside them at x +-2.1, drawn for one car.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/resources/model.h"
#include "engine/resources/style_resources.h"
#include "engine/track/per_frame.h"
#include "marked_models.h"
#include "rails_scene.h"
#include "styles/rs16/rs16.h"

namespace {

using engine::ModelRole;

TEST(Rs16Wheels, UpstopWheelsOnTheRailLinesGuideWheelsOutside) {
  railtest::RailsScene scene;
  structuretest::MarkedModels models(scene, {ModelRole::RoadWheel, ModelRole::UpstopWheel, ModelRole::GuideWheel});
  // A station index of 400 lies beyond the two segments, so segment 1 is drawn as ordinary track.
  scene.trackRecord->stationIndex = 400;  // segment 1 is no station
  scene.setSegmentCount(2);
  scene.setSegment(1, railtest::straightPoints(50));
  // An empty assembly model is set so that its matrix is pushed first, at index 0 of the recorded
  // calls, ahead of the wheels.
  scene.track.wheelAssemblies[0][0] = new engine::Model();
  engine::CarRecord car{};
  car.segment = 1;
  car.point = 10;

  glrec::Recorder::instance().clearCalls();
  engine::renderWheels(rs16::kWheelSet, scene.track, car);
  const auto places = glrec::callsOf(glrec::Recorder::instance().calls(), glrec::Fn::glMultMatrixf);
  // The matrix calls are grouped as follows: index 0 is the assembly, 1 to 4 the road wheels, 5
  // and 6 the up-stop wheels, and 7 to 10 the guide wheels.
  ASSERT_EQ(places.size(), 1u + 4u + 2u + 4u) << "the assembly, four road, two up-stop and four guide wheels";
  // Argument 12 of each matrix is its x translation. The values are sorted so that the order of
  // wheels within one kind does not matter.
  const auto xs = [&](int from, int count) {
    std::vector<float> x;
    for (int i = from; i < from + count; ++i) x.push_back(places[i]->floatArg(12));
    std::sort(x.begin(), x.end());
    return x;
  };
  const auto zs = [&](int from, int count) {
    std::vector<float> z;
    // The car stands at point 10, which is z 10 on this straight, so 10 is subtracted to leave the
    // offset along the track. For example, a road wheel at z 9.5 gives -0.5.
    for (int i = from; i < from + count; ++i) z.push_back(places[i]->floatArg(14) - 10.0f);
    std::sort(z.begin(), z.end());
    return z;
  };
  const auto near = [](const std::vector<float>& got, const std::vector<float>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-4) << i;
  };
  near(xs(1, 4), {-1.5f, -1.5f, 1.5f, 1.5f});
  near(zs(1, 4), {-0.5f, -0.5f, 0.5f, 0.5f});
  near(xs(5, 2), {-1.5f, 1.5f});
  near(zs(5, 2), {0.0f, 0.0f});
  near(xs(7, 4), {-2.1f, -2.1f, 2.1f, 2.1f});
  near(zs(7, 4), {-0.66f, -0.66f, 0.66f, 0.66f});
  // Heights: road wheels 0.66 up, up-stop wheels 0.48 down, guide wheels level.
  EXPECT_NEAR(places[1]->floatArg(13), 0.66f, 1e-4);
  EXPECT_NEAR(places[5]->floatArg(13), -0.48f, 1e-4);
  EXPECT_NEAR(places[7]->floatArg(13), 0.0f, 1e-4);
}

}  // namespace
