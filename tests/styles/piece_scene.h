#pragma once
// A test ride for a style's structure and support pieces: the rails test scene
// with marked models behind the roles the pieces draw, the style's places put
// into the test program's table, and readers for what the pieces drew.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/style/engine_style.h"
#include "marked_models.h"
#include "rails_scene.h"

namespace piecetest {

using engine::Vector3;
using glrec::Primitive;

inline void expectNear(const Vector3& got, const Vector3& want, const std::string& what, double eps = 2e-3) {
  EXPECT_NEAR(got.x, want.x, eps) << what;
  EXPECT_NEAR(got.y, want.y, eps) << what;
  EXPECT_NEAR(got.z, want.z, eps) << what;
}

// Brace batches: GL_TRIANGLES of more than one triangle (a marked model is one).
inline std::vector<Primitive> braces(const std::vector<Primitive>& drawn) {
  std::vector<Primitive> out;
  for (const Primitive& p : structuretest::ofMode(drawn, GL_TRIANGLES))
    if (p.vertices.size() > 3) out.push_back(p);
  return out;
}

// The drawn ends of a brace: the centres of a tube's two rings, or for a
// ribbon (one face) the middles of its back and front edges, which lie within
// the radius of the axis.
inline structuretest::TubeEnds braceEnds(const Primitive& batch) {
  if (batch.vertices.size() == 6) {
    using structuretest::at;
    return {(at(batch.vertices[0]) + at(batch.vertices[2])) * 0.5f,
            (at(batch.vertices[1]) + at(batch.vertices[5])) * 0.5f};
  }
  return structuretest::tubeEnds(batch);
}

// Largest distance of a brace's vertices from the line through its ends.
inline double distanceFromAxis(const Primitive& batch, const structuretest::TubeEnds& ends) {
  const Vector3 axis = ends.front - ends.back;
  const double length2 = engine::dotProduct(axis, axis);
  double largest = 0;
  for (const glrec::Vertex& v : batch.vertices) {
    const Vector3 d = structuretest::at(v) - ends.back;
    const double along = engine::dotProduct(d, axis) / length2;
    const Vector3 off = d - axis * static_cast<float>(along);
    largest = std::fmax(largest, std::sqrt(engine::dotProduct(off, off)));
  }
  return largest;
}

// A style's places: the engine's with the style's binding steps applied.
template <typename... Binds>
constexpr engine::StylePlaces placesWith(Binds... binds) {
  engine::StylePlaces p = engine::enginePlaces();
  (binds(p), ...);
  return p;
}

class PieceScene : public ::testing::Test {
 protected:
  PieceScene(const engine::StylePlaces& places, std::vector<engine::ModelRole> roles)
      : models_(scene_, std::move(roles)) {
    railtest::testStyle().places = places;
    scene_.trackRecord->stationIndex = 100;  // station and shifted segment off the track
    scene_.ride.shiftedSegment = 200;
  }

  // Draws a segment piece over a straight segment 1 of `count` points in a
  // tunnel (so the ramp's shades differ along it).
  std::vector<Primitive> draw(const engine::SegmentPiece& piece, int count) {
    engine::SegmentRecord& segment = scene_.setSegment(1, railtest::straightPoints(count));
    segment.tunnelId = 2;
    for (int k = 0; k < 3; ++k) {
      segment.colors[0][k] = 0.8f;
      segment.colors[3][k] = 0.4f;
    }
    glrec::Recorder::instance().clearCalls();
    piece(scene_.track, scene_.points(1), scene_.count(1));
    return railtest::drawnPrimitives();
  }

  railtest::RailsScene scene_;
  structuretest::MarkedModels models_;
};

}  // namespace piecetest
