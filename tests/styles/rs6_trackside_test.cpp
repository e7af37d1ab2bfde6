// rs6's trackside pieces through its places, on a straight segment (point i
// at z = i): linear motors alternating with plain brakes, the medium drive
// wheels at the low builder's spacing, and tyre pairs below the rails.

#include <gtest/gtest.h>

#include "styles/rs6/places.h"
#include "tests/styles/style_scene.h"

namespace {

using namespace styletest;
using engine::ModelRole;
using engine::Vector3;

// The walkway bracket roles, after the trackside ones.
constexpr int kBracket0 = kTracksideMarkers;

class Rs6Trackside : public TracksideScene {
 protected:
  Rs6Trackside()
      : TracksideScene(rs6::places(),
                       {ModelRole::WalkwayBracketBothHigh, ModelRole::WalkwayBracketBoth,
                        ModelRole::WalkwayBracketPlusXHigh, ModelRole::WalkwayBracketPlusX,
                        ModelRole::WalkwayBracketMinusXHigh, ModelRole::WalkwayBracketMinusX}) {}
};

// 200 points at spacing 40: samples at 0, 40, 80, 120, 160 with phases
// 0 1 2 0 1: a motor, a sample without a model, a brake, repeating.
TEST_F(Rs6Trackside, LinearMotorThenAGapThenAPlainBrake) {
  const struct {
    int grade;
    std::vector<MarkerAt> models;
  } cases[] = {
      {0, {{kLimLow, 0}, {kBrakeLow, 80}, {kLimLow, 120}}},
      {1, {{kLimMedium, 0}, {kBrakeMedium, 80}, {kLimMedium, 120}}},
      {2, {{kLimHigh, 0}, {kBrakeHigh, 80}, {kLimHigh, 120}}},
      {3, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run(places().drawLinearMotors, 200, c.grade, 0), c.models) << c.grade;
    EXPECT_EQ(scene.track.modelPhase, 2) << "five samples from phase 0, grade " << c.grade;
  }
  // The motor takes the trackside shade of colour entry 2 (red 0.3 at most);
  // the brake is drawn in the model's own colours (white).
  run(places().drawLinearMotors, 200, 2, 0);
  const auto models = placedModels();
  ASSERT_EQ(models.size(), 3u);
  EXPECT_LT(models[0].colour[0], 0.31);
  EXPECT_EQ(models[1].colour[0], 1.0);
  EXPECT_EQ(models[1].colour[1], 1.0);
  EXPECT_EQ(models[1].colour[2], 1.0);
  // The phase runs on: from phase 2 the brake comes first.
  EXPECT_EQ(run(places().drawLinearMotors, 200, 0, 2), (std::vector<MarkerAt>{{kBrakeLow, 0}, {kLimLow, 40},
                                                                              {kBrakeLow, 120}, {kLimLow, 160}}));
}

// The medium drive wheels walk at spacing 80: 400 points give samples at 0,
// 80, ..., 320 and a wheel at every second one. The low builder is the
// engine's (spacing 80 as well), with its own model.
TEST_F(Rs6Trackside, MediumDriveWheelsAtTheLowSpacing) {
  EXPECT_EQ(run(places().drawDriveWheelsMedium, 400, 0),
            (std::vector<MarkerAt>{{kWheelMedium, 0}, {kWheelMedium, 160}, {kWheelMedium, 320}}));
  EXPECT_EQ(run(places().drawDriveWheelsMedium, 200, 0), (std::vector<MarkerAt>{{kWheelMedium, 0}}))
      << "200 points: samples at 0 and 100";
  EXPECT_EQ(run(places().drawDriveWheelsLow, 400, 0),
            (std::vector<MarkerAt>{{kWheelLow, 0}, {kWheelLow, 160}, {kWheelLow, 320}}));
}

// Walkway detail 1 and 2 give handrails, stepped walkway and edges, but no
// walkway bracket in any list; the engine's fittings draw them on the same
// segment.
TEST_F(Rs6Trackside, NoWalkwayBrackets) {
  const engine::StylePlaces engine = engine::enginePlaces();
  for (int sides : {0, 1, 2}) {
    for (int detail : {1, 2}) {
      SCOPED_TRACE("walkway sides " + std::to_string(sides) + ", detail " + std::to_string(detail));
      scene.options.walkwayDetail = detail;
      segment(1, 200, 4).walkwaySides = sides;
      for (const auto* fittings : {&places().drawFittingsHigh, &places().drawFittingsMedium,
                                   &places().drawFittingsLow, &engine.drawFittingsHigh}) {
        begin(1);
        (*fittings)(scene.track, scene.points(1), 200);
        int brackets = 0;
        for (const auto& m : placedModels()) brackets += m.marker >= kBracket0;
        if (fittings == &engine.drawFittingsHigh) {
          EXPECT_GT(brackets, 0);
        } else {
          EXPECT_EQ(brackets, 0);
        }
      }
    }
  }
}

// Tyre pairs 0.425 below the rails, 1.55 ahead of their wheel base: the -x
// tyre, then the +x tyre.
TEST_F(Rs6Trackside, TyrePairsBelowTheRails) {
  const struct {
    const char* what;
    bool graded;
    const engine::SegmentPiece* piece;
    const engine::GradedPiece* gradedPiece;
    std::vector<MarkerAt> models;
    int mode;
  } cases[] = {
      {"drive tyres", false, &places().drawDriveWheelsHigh, nullptr,
       {{kWheelBase, 0}, {kWheelBase, 80}, {kWheelBase, 160}}, engine::kTyreModeDrive},
      {"brakes and tyres", true, nullptr, &places().drawBrakesAndWheelsHigh,
       {{kBrakeHigh, 0}, {kWheelBase, 80}, {kBrakeHigh, 160}}, engine::kTyreModeDrive},
      {"lift tyres", false, &places().drawLiftWheelsHigh, nullptr,
       {{kLiftBase, 0}, {kLiftBase, 80}, {kLiftBase, 160}}, engine::kTyreModeLift},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.graded ? run(*c.gradedPiece, 200, 2, 0, engine::kPieceBrakesAndTyres) : run(*c.piece, 200, 0),
              c.models);
    EXPECT_EQ(scene.track.tyreModes[1], c.mode);
    std::vector<Vector3> want;
    for (const MarkerAt& m : c.models) {
      if (m.first == kBrakeHigh) continue;
      const float z = static_cast<float>(m.second) + 1.55f;
      want.push_back({-0.5f, -0.425f, z});
      want.push_back({0.5f, -0.425f, z});
    }
    const std::vector<Vector3> got = tyrePositions();
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) expectNear(got[i], want[i], "tyre " + std::to_string(i));
  }
}

}  // namespace
