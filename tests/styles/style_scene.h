#pragma once
// What every style test stands on.
//
// - StyleScene: a test ride with a style's places in the test program's table
//   and marked models behind the roles its pieces draw, segments made to
//   order, and readers for what the pieces drew.
// - Geometry readers for braces and tubes.
// - The style record as dGetInfo hands it out, checked byte by byte against
//   the values a test writes down.
// - The files a style loads, in load order, by bare name.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/abi/style_info.h"
#include "engine/style/engine_style.h"
#include "engine/style/style_table.h"
#include "engine/track/segment_setup.h"
#include "tests/rails/rails_scene.h"
#include "tests/structure/marked_models.h"

namespace styletest {

using engine::ModelRole;
using engine::Vector3;
using glrec::Primitive;

inline Vector3 at(const glrec::Vertex& v) { return structuretest::at(v); }

inline void expectNear(const Vector3& got, const Vector3& want, const std::string& what = "", double eps = 2e-3) {
  EXPECT_NEAR(got.x, want.x, eps) << what;
  EXPECT_NEAR(got.y, want.y, eps) << what;
  EXPECT_NEAR(got.z, want.z, eps) << what;
}

// The five support types' four connector roles, in type order: a style's
// marked roles usually end with them.
inline std::vector<ModelRole> withConnectorRoles(std::vector<ModelRole> roles) {
  for (int type = 0; type < 5; ++type)
    for (int s = 0; s < 4; ++s) roles.push_back(engine::supportConnectorRole(type, s));
  return roles;
}

// A style's places: the engine's with the style's binding steps applied.
template <typename... Binds>
constexpr engine::StylePlaces placesWith(Binds... binds) {
  engine::StylePlaces p = engine::enginePlaces();
  (binds(p), ...);
  return p;
}

class StyleScene : public ::testing::Test {
 protected:
  using BeginSegment = void (*)(engine::TrackObject&, int);

  // `roles` get marked models, in this order (a placed model's marker is its
  // role's position); `begin` sets a segment up as the style's list builders do.
  StyleScene(const engine::StylePlaces& places, std::vector<ModelRole> roles,
             BeginSegment begin = engine::beginSegment)
      : models_(scene, std::move(roles)), begin_(begin) {
    railtest::testStyle().places = places;
    // No station or shifted segment unless a test makes one.
    scene.trackRecord->stationIndex = 400;
    scene.trackRecord->shiftedIndex = 400;
    scene.ride.shiftedSegment = 400;
  }

  // Segment `index`: `count` straight points from z = zFrom, points from
  // `bankFrom` on banked by `bank`; colour entry c is (0.1 (c + 1), 0.01 index, 0.5).
  engine::SegmentRecord& segment(int index, int count, int type = 0, float zFrom = 0.0f, int bankFrom = -1,
                                 float bank = 0.0f, int kind = 0) {
    std::vector<engine::TrackPoint> points = railtest::straightPoints(count, bankFrom, bank);
    for (engine::TrackPoint& p : points) p.position.z += zFrom;
    engine::SegmentRecord& record = withPoints(index, std::move(points), type);
    record.kind = static_cast<std::uint8_t>(kind);
    return record;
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

  // Sets up segment s as the style's list builders do and forgets the calls so far.
  void begin(int s) {
    scene.track.currentSegment = s;
    begin_(scene.track, s);
    glrec::Recorder::instance().clearCalls();
  }

  // Draws a segment piece over a straight segment 1 of `count` points in a
  // tunnel (so the ramp's shades differ along it).
  std::vector<Primitive> draw(const engine::SegmentPiece& piece, int count) {
    engine::SegmentRecord& record = scene.setSegment(1, railtest::straightPoints(count));
    record.tunnelId = 2;
    for (int k = 0; k < 3; ++k) {
      record.colors[0][k] = 0.8f;
      record.colors[3][k] = 0.4f;
    }
    glrec::Recorder::instance().clearCalls();
    piece(scene.track, scene.points(1), scene.count(1));
    return railtest::drawnPrimitives();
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

 private:
  BeginSegment begin_;
};

// --- Braces and tubes ---------------------------------------------------------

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
    const Vector3 d = at(v) - ends.back;
    const double along = engine::dotProduct(d, axis) / length2;
    const Vector3 off = d - axis * static_cast<float>(along);
    largest = std::fmax(largest, std::sqrt(engine::dotProduct(off, off)));
  }
  return largest;
}

// --- The style record -----------------------------------------------------------

template <typename T>
T readAt(const std::uint8_t* bytes, std::size_t offset) {
  T value;
  std::memcpy(&value, bytes + offset, sizeof value);
  return value;
}

// A style record as a test writes it down.
struct ExpectedRecord {
  std::int32_t structureStyles;
  std::vector<std::string> optionNames;  // the rest are empty
  float firstColors[6][3];
  std::int32_t flags[3];
  std::string folder;  // the resource names are folder\train, folder\brk1, ...
  float secondColors[7][3];
  float firstTuning;
  float secondTuning;
  double thirdTuning;
};

// Checks the record dGetInfo handed out at its documented offsets: every text
// padded with zeros, the reserved bytes zero.
inline void expectRecord(const void* record, const ExpectedRecord& want) {
  const auto* bytes = static_cast<const std::uint8_t*>(record);
  auto expectText = [&](std::size_t offset, const std::string& text, const std::string& what) {
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes + offset)), text) << what;
    for (std::size_t i = text.size(); i < 256; ++i) ASSERT_EQ(bytes[offset + i], 0) << what << " byte " << i;
  };
  EXPECT_EQ(readAt<std::int32_t>(bytes, 0), want.structureStyles);
  EXPECT_EQ(readAt<std::int32_t>(bytes, 4), 0);
  for (std::size_t n = 0; n < 4; ++n)
    expectText(8 + n * 256, n < want.optionNames.size() ? want.optionNames[n] : "", "option name " + std::to_string(n));
  for (int c = 0; c < 6; ++c)
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(readAt<float>(bytes, 1032 + (c * 3 + k) * 4), want.firstColors[c][k]) << "first colour " << c;
  for (int f = 0; f < 3; ++f) EXPECT_EQ(readAt<std::int32_t>(bytes, 1104 + 4 * f), want.flags[f]) << "flag " << f;
  const char* pieces[7] = {"train", "brk1", "brk2", "lift", "advmotor", "liftmotor", "lim"};
  for (int n = 0; n < 7; ++n) expectText(1116 + n * 256, want.folder + "\\" + pieces[n], "resource name " + std::to_string(n));
  for (int c = 0; c < 7; ++c)
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(readAt<float>(bytes, 2908 + (c * 3 + k) * 4), want.secondColors[c][k]) << "second colour " << c;
  for (std::size_t i = 2992; i < 3040; ++i) EXPECT_EQ(bytes[i], 0) << i;
  EXPECT_EQ(readAt<float>(bytes, 3040), want.firstTuning);
  EXPECT_EQ(readAt<float>(bytes, 3044), want.secondTuning);
  EXPECT_EQ(readAt<double>(bytes, 3048), want.thirdTuning);
}

// --- The files a style loads ------------------------------------------------------

// "rs5cp" for "%sStyles\\Models\\rs5cp.kzm", "zrrb.png" for a texture path.
inline std::string bareName(const char* pathFormat) {
  std::string path = pathFormat;
  path = path.substr(path.rfind('\\') + 1);
  const std::size_t kzm = path.rfind(".kzm");
  return kzm == std::string::npos ? path : path.substr(0, kzm);
}

template <typename Entry>
std::vector<std::string> loadOrder(const engine::ResourceList<Entry>& list) {
  std::vector<std::string> names;
  for (const Entry& entry : list) names.push_back(bareName(entry.pathFormat));
  return names;
}

// rs5cp-style support connectors: rs1c0s0 ... rs1c4s3.
inline std::vector<std::string> connectorModels() {
  std::vector<std::string> names;
  for (int type = 0; type <= 4; ++type)
    for (int model = 0; model <= 3; ++model) names.push_back("rs1c" + std::to_string(type) + "s" + std::to_string(model));
  return names;
}

inline std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// --- Extents of what was drawn ------------------------------------------------------

// The box around every vertex of `drawn` (object coordinates).
struct Bounds {
  double minX = 1e30, maxX = -1e30;
  double minY = 1e30, maxY = -1e30;
  double minZ = 1e30, maxZ = -1e30;
};

inline Bounds bounds(const std::vector<Primitive>& drawn) {
  Bounds b;
  for (const Primitive& p : drawn)
    for (const glrec::Vertex& v : p.vertices) {
      b.minX = std::fmin(b.minX, v.object[0]);
      b.maxX = std::fmax(b.maxX, v.object[0]);
      b.minY = std::fmin(b.minY, v.object[1]);
      b.maxY = std::fmax(b.maxY, v.object[1]);
      b.minZ = std::fmin(b.minZ, v.object[2]);
      b.maxZ = std::fmax(b.maxZ, v.object[2]);
    }
  return b;
}

inline void expectBounds(const std::vector<Primitive>& drawn, double minX, double maxX, double minY, double maxY,
                         const std::string& what = "", double eps = 2e-3) {
  const Bounds b = bounds(drawn);
  EXPECT_NEAR(b.minX, minX, eps) << what;
  EXPECT_NEAR(b.maxX, maxX, eps) << what;
  EXPECT_NEAR(b.minY, minY, eps) << what;
  EXPECT_NEAR(b.maxY, maxY, eps) << what;
}

}  // namespace styletest
