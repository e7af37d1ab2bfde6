#pragma once
// What every style test stands on.
//
// - StyleScene: a test ride with a style's places in the test program's table
//   and marked models behind the roles its pieces draw, segments made to
//   order, and readers for what the pieces drew.
// - Geometry readers for braces and tubes.
// - The style record as dGetInfo hands it out, checked byte by byte against
//   the values a test writes down.
// - The files a style loads, in load order, by bare name, and the files its
//   exports open (with the recorder of opened_files.h).
// - A track with trains for dChangeColors, and trackside runs that read back
//   where a piece's models and tyres stand.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/abi/exports.h"
#include "engine/abi/style_info.h"
#include "engine/style/engine_style.h"
#include "engine/style/style_table.h"
#include "engine/track/segment_setup.h"
#include "tests/rails/rails_scene.h"
#include "tests/structure/marked_models.h"
#include "tests/styles/opened_files.h"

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

// --- A track whose cars dChangeColors dresses -------------------------------------

// A track object from dNewTrack on a ride of `trains` trains of `cars` cars,
// deleted with it; call dInit and dUpdate first.
class CarRide {
 public:
  CarRide(int trains, int cars) : record_(std::make_unique<engine::TrackRecord>()) {
    record_->segmentCount = 1;
    record_->trainCount = trains;
    record_->carsPerTrain = cars;
    ride_.track = record_.get();
    track = dNewTrack(&ride_);
  }
  ~CarRide() {
    if (track != nullptr) dDeleteTrack(track);
  }
  CarRide(const CarRide&) = delete;
  CarRide& operator=(const CarRide&) = delete;

  ZrTrack track = nullptr;

 private:
  std::unique_ptr<engine::TrackRecord> record_;
  engine::RideRecord ride_{};
};

// The file this program's style loads under `role` ("rs7ct1"), or "none".
inline std::string roleFile(engine::ModelRole role) {
  const engine::ResourceList<engine::ModelEntry>& list = engine::pluginStyle().models;
  const int i = engine::modelIndexForRole(list, role);
  return i < 0 ? std::string("none") : bareName(list.entries[i].pathFormat);
}

// The paths dChangeColors opens for `cars` new cars: each car's high
// assembly file, then its low one.
inline std::vector<std::string> assemblyPaths(const std::string& dataFolder, int cars, const std::string& high,
                                              const std::string& low) {
  std::vector<std::string> paths;
  for (int car = 0; car < cars; ++car) {
    paths.push_back(dataFolder + "Styles/Models/" + high + ".kzm");
    paths.push_back(dataFolder + "Styles/Models/" + low + ".kzm");
  }
  return paths;
}

// The paths dUpdate opens under `dataFolder`, in order: textures, then models.
inline std::vector<std::string> updatePaths(const std::string& dataFolder, const std::vector<std::string>& textures,
                                            const std::vector<std::string>& models) {
  std::vector<std::string> paths;
  for (const std::string& t : textures) paths.push_back(dataFolder + "Styles/Textures/" + t);
  for (const std::string& m : models) paths.push_back(dataFolder + "Styles/Models/" + m + ".kzm");
  return paths;
}

// --- Trackside runs -------------------------------------------------------------------

// (marker, z rounded) of a drawn marked model: which model stands at which
// point of a straight segment (point i at z = i).
using MarkerAt = std::pair<int, int>;

// The trackside roles a TracksideScene marks, in this order; a style's scene
// adds roles of its own after them (their markers from kTracksideMarkers on).
enum TracksideMarker : int {
  kBrakeLow,
  kBrakeMedium,
  kBrakeHigh,
  kLimLow,
  kLimMedium,
  kLimHigh,
  kWheelMedium,
  kWheelLow,
  kWheelBase,
  kLiftBase,
  kTracksideMarkers
};

inline std::vector<ModelRole> tracksideRoles(const std::vector<ModelRole>& more) {
  std::vector<ModelRole> roles = {ModelRole::BrakeLow,         ModelRole::BrakeMedium,       ModelRole::BrakeHigh,
                                  ModelRole::LinearMotorLow,   ModelRole::LinearMotorMedium, ModelRole::LinearMotorHigh,
                                  ModelRole::DriveWheelMedium, ModelRole::DriveWheelLow,     ModelRole::DriveWheelBase,
                                  ModelRole::LiftWheelBase};
  roles.insert(roles.end(), more.begin(), more.end());
  return roles;
}

// Runs trackside pieces over a straight segment 1 and reads back where their
// models stand and where their tyre matrices put the tyres.
class TracksideScene : public StyleScene {
 protected:
  // The trackside roles and `more` marked.
  TracksideScene(const engine::StylePlaces& places, const std::vector<ModelRole>& more,
                 BeginSegment begin = engine::beginSegment)
      : StyleScene(places, tracksideRoles(more), begin) {}

  const engine::StylePlaces& places() const { return railtest::testStyle().places; }

  // Segment 1 of `count` points and piece kind `kind`, begun as the list
  // builders begin it; the model phase is set after that to `phase`.
  std::vector<MarkerAt> run(const engine::GradedPiece& piece, int count, int grade, int phase, int kind = 0) {
    prepare(count, phase, kind);
    piece(scene.track, scene.points(1), count, grade);
    return along();
  }
  std::vector<MarkerAt> run(const engine::SegmentPiece& piece, int count, int phase, int kind = 1) {
    prepare(count, phase, kind);
    piece(scene.track, scene.points(1), count);
    return along();
  }

  std::vector<MarkerAt> along() const {
    std::vector<MarkerAt> out;
    for (const auto& m : placedModels()) out.push_back({m.marker, static_cast<int>(std::lround(m.origin.z))});
    return out;
  }

  // Draws segment 1 with the style's track body, tyres shown, one second at
  // `speed`: each tyre's turn as (angle, axis x, y, z).
  std::vector<std::array<float, 4>> tyreTurns(float speed) {
    scene.options.tyreDetail = 1;
    scene.host.frameTime = 1.0;
    scene.ride.segmentSpeeds[1] = speed;
    scene.track.chainPhases[1] = 0.0f;
    glrec::Recorder::instance().clearCalls();
    railtest::testStyle().places.renderTrack(scene.track, 1, 0.0f);
    std::vector<std::array<float, 4>> out;
    for (const glrec::Call* c : glrec::callsOf(glrec::Recorder::instance().calls(), glrec::Fn::glRotatef))
      out.push_back({c->floatArg(0), c->floatArg(1), c->floatArg(2), c->floatArg(3)});
    return out;
  }

  // The origin of every matrix segment 1's tyre items hold, in order.
  std::vector<Vector3> tyrePositions() const {
    std::vector<Vector3> out;
    const engine::Matrix4* m = scene.track.tyreMatrices[1];
    const int matrices = m == nullptr ? 0 : scene.track.tyrePairCounts[1] * scene.track.tyreItemSizes[1];
    for (int i = 0; i < matrices; ++i) out.push_back({m[i][12], m[i][13], m[i][14]});
    return out;
  }

 private:
  void prepare(int count, int phase, int kind) {
    segment(1, count, 0, 0.0f, -1, 0.0f, kind);
    begin(1);
    scene.track.modelPhase = phase;
  }
};

// --- The roles a module loads, and the files its exports open --------------------------

// Which entry (1-based, as a style's list is numbered) stands behind a role.
struct RoleEntry {
  ModelRole role;
  int entry;
};

inline void expectRolesAt(const engine::ResourceList<engine::ModelEntry>& models, const std::vector<RoleEntry>& roles) {
  for (const RoleEntry& r : roles)
    EXPECT_EQ(engine::modelIndexForRole(models, r.role), r.entry - 1) << "entry " << r.entry;
}

// What the module's exports open from a data folder that holds no files, as
// the test program records it (zr_record_opened_files). Shuts the module down
// when done.
class ModuleFiles {
 public:
  explicit ModuleFiles(const std::string& dataFolder) : folder_(dataFolder) {
    glrec::Recorder::instance().reset();
    host_.renderOptions = &options_;
    std::snprintf(host_.dataFolder, sizeof host_.dataFolder, "%s", dataFolder.c_str());
  }
  ~ModuleFiles() { dShutDown(); }

  // dInit and dUpdate.
  std::vector<std::string> update() {
    dInit();
    return reload();
  }
  // dUpdate alone.
  std::vector<std::string> reload() {
    gOpened.clear();
    dUpdate(&host_);
    return gOpened;
  }
  // dChangeColors on a new track of `trains` trains of `cars` cars.
  std::vector<std::string> changeColors(int trains, int cars) {
    CarRide ride(trains, cars);
    gOpened.clear();
    dChangeColors(ride.track);
    return gOpened;
  }

  // The paths of these textures, then of these models.
  std::vector<std::string> paths(const std::vector<std::string>& textures,
                                 const std::vector<std::string>& models) const {
    return updatePaths(folder_, textures, models);
  }
  // Per car, the high and the low wheel-assembly model.
  std::vector<std::string> assemblies(int cars, const std::string& high, const std::string& low) const {
    return assemblyPaths(folder_, cars, high, low);
  }

 private:
  std::string folder_;
  engine::HostContext host_{};
  engine::RenderOptions options_{};
};

}  // namespace styletest
