#pragma once
// A test ride with rs1's places in the test program's table and marked models
// behind the roles rs1's spine and bracket pieces draw.

#include <gtest/gtest.h>

#include <vector>

#include "engine/track/segment_setup.h"
#include "marked_models.h"
#include "rails_scene.h"
#include "styles/rs1/places.h"

namespace rs1test {

using engine::ModelRole;
using engine::Vector3;
using glrec::Primitive;

// Marker of each role: its position in this list.
enum Marker : int { kPlainTie, kTypedTie, kLowTie, kPlate, kLiftTie1, kLiftTie2, kConnector0 };

inline std::vector<ModelRole> markedRoles() {
  std::vector<ModelRole> roles = {ModelRole::SpineTie,   ModelRole::SpineTieAlternate, ModelRole::SpineTieLow,
                                  ModelRole::SpinePlate, ModelRole::LiftTieFirst,      ModelRole::LiftTieSecond};
  for (int type = 0; type < 5; ++type)
    for (int s = 0; s < 4; ++s) roles.push_back(engine::supportConnectorRole(type, s));
  return roles;
}

// Marker of connector model s of support type t.
inline int connectorMarker(int type, int s) { return kConnector0 + type * 4 + s; }

class Rs1Scene : public ::testing::Test {
 protected:
  Rs1Scene() : models_(scene, markedRoles()) {
    railtest::testStyle().places = rs1::places();
    scene.options.liftDetail = 1;
    // No station or shifted segment unless a test makes one.
    scene.trackRecord->stationIndex = 400;
    scene.trackRecord->shiftedIndex = 400;
    scene.ride.shiftedSegment = 400;
  }

  // Segment `index`: `count` straight points from z = zFrom, of this type.
  engine::SegmentRecord& segment(int index, int count, int type = 0, float zFrom = 0.0f, int bankFrom = -1,
                                 float bank = 0.0f) {
    std::vector<engine::TrackPoint> points = railtest::straightPoints(count, bankFrom, bank);
    for (engine::TrackPoint& p : points) p.position.z += zFrom;
    engine::SegmentRecord& record = scene.setSegment(index, std::move(points));
    record.type = static_cast<std::uint8_t>(type);
    for (int c = 0; c < 6; ++c) {
      record.colors[c][0] = 0.1f * static_cast<float>(c + 1);
      record.colors[c][1] = 0.01f * static_cast<float>(index);
      record.colors[c][2] = 0.5f;
    }
    return record;
  }

  // Sets up segment s as the pieces need it and forgets the calls so far.
  void begin(int s) {
    scene.track.currentSegment = s;
    rs1::beginSegment(scene.track, s);
    glrec::Recorder::instance().clearCalls();
  }

  std::vector<Primitive> drawn() const { return railtest::drawnPrimitives(); }
  std::vector<structuretest::PlacedModel> placedModels() const { return models_.models(drawn()); }

  railtest::RailsScene scene;
  structuretest::MarkedModels models_;
};

inline Vector3 at(const glrec::Vertex& v) { return structuretest::at(v); }

inline void expectNear(const Vector3& got, const Vector3& want, const char* what = "", double eps = 2e-3) {
  EXPECT_NEAR(got.x, want.x, eps) << what;
  EXPECT_NEAR(got.y, want.y, eps) << what;
  EXPECT_NEAR(got.z, want.z, eps) << what;
}

}  // namespace rs1test
