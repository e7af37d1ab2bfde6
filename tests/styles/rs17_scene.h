#pragma once
// A test ride with rs17's places in the test program's table and marked
// models behind the roles its connector supports, tie spine and rolling
// section draw.

#include <gtest/gtest.h>

#include <vector>

#include "engine/track/segment_setup.h"
#include "marked_models.h"
#include "rails_scene.h"
#include "styles/rs17/places.h"

namespace rs17test {

using engine::ModelRole;
using engine::Vector3;
using glrec::Primitive;

// Marker of each role: its position in this list.
enum Marker : int { kCap, kHighTieMark, kLowTieMark, kPlateMark, kFrameMark, kMediumTieMark, kColumn0 };

inline std::vector<ModelRole> markedRoles() {
  std::vector<ModelRole> roles = {rs17::connectors::kConnectorCap, rs17::kHighTie, rs17::kLowTie,
                                  rs17::kPlate, ModelRole::RollingFrame, rs17::kMediumTie};
  for (int type = 0; type < 5; ++type)
    for (int s = 0; s < 4; ++s) roles.push_back(engine::supportConnectorRole(type, s));
  return roles;
}

// Marker of column model s of support type t.
inline int columnMarker(int type, int s) { return kColumn0 + type * 4 + s; }

class Rs17Scene : public ::testing::Test {
 protected:
  Rs17Scene() : models_(scene, markedRoles()) {
    railtest::testStyle().places = rs17::places();
    // No station or shifted segment unless a test makes one.
    scene.trackRecord->stationIndex = 400;
    scene.trackRecord->shiftedIndex = 400;
    scene.ride.shiftedSegment = 400;
  }

  // Segment `index`: `count` straight points from z = zFrom; colour entry c is
  // (0.1 (c + 1), 0.01 index, 0.5).
  engine::SegmentRecord& segment(int index, int count, int type = 0, float zFrom = 0.0f, int bankFrom = -1,
                                 float bank = 0.0f) {
    std::vector<engine::TrackPoint> points = railtest::straightPoints(count, bankFrom, bank);
    for (engine::TrackPoint& p : points) p.position.z += zFrom;
    return withPoints(index, std::move(points), type);
  }

  engine::SegmentRecord& withPoints(int index, std::vector<engine::TrackPoint> points, int type = 0) {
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
    engine::beginSegment(scene.track, s);
    glrec::Recorder::instance().clearCalls();
  }

  std::vector<Primitive> drawn() const { return railtest::drawnPrimitives(); }
  std::vector<structuretest::PlacedModel> placedModels() const { return models_.models(drawn()); }
  std::vector<int> markers() const {
    std::vector<int> out;
    for (const auto& m : placedModels()) out.push_back(m.marker);
    return out;
  }

  railtest::RailsScene scene;
  structuretest::MarkedModels models_;
};

inline Vector3 at(const glrec::Vertex& v) { return structuretest::at(v); }

inline void expectNear(const Vector3& got, const Vector3& want, const char* what = "", double eps = 2e-3) {
  EXPECT_NEAR(got.x, want.x, eps) << what;
  EXPECT_NEAR(got.y, want.y, eps) << what;
  EXPECT_NEAR(got.z, want.z, eps) << what;
}

}  // namespace rs17test
