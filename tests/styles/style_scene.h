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
// - The extents of what was drawn, and PieceScene: single pieces of a style's
//   places drawn and measured (rails, strips, handrails, troughs, tunnels,
//   stairs, column connectors).

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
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

  // --- Supports
  // A support at point `point` of segment `seg` of this type and connector
  // type, its attachment frame written to `frame`.
  engine::SupportRecord support(int seg, int point, int type, int connector) {
    engine::SupportRecord r{};
    r.segment = seg;
    r.point = point;
    r.supportType = type;
    r.connectorType = connector;
    r.frame = &frame;
    return r;
  }
  // The support's record after the style's dispatch placed it (which reports
  // 0); `frame`'s bank still reads kUnwritten when nothing was written.
  engine::SupportRecord placeSupport(int seg, int point, int type, int connector) {
    engine::SupportRecord r = support(seg, point, type, connector);
    frame = engine::TrackPoint{};
    frame.bank = kUnwritten;
    EXPECT_EQ(engine::placeSupport(scene.track, r), 0);
    return r;
  }
  // Places the support, which stays at its segment and point; true when the
  // attachment frame was written.
  bool placeUnmoved(int seg, int point, int type, int connector) {
    const engine::SupportRecord r = placeSupport(seg, point, type, connector);
    EXPECT_EQ(r.segment, seg);
    EXPECT_EQ(r.point, point);
    return frame.bank != kUnwritten;
  }
  // Places the support and returns the attachment frame's position.
  Vector3 placeAt(int seg, int point, int type, int connector) {
    placeSupport(seg, point, type, connector);
    return frame.position;
  }
  // Draws the support at once through the style's dispatch.
  void drawSupport(int seg, int point, int type, int connector) {
    glrec::Recorder::instance().clearCalls();
    engine::drawSupport(scene.track, support(seg, point, type, connector));
  }
  static constexpr float kUnwritten = 777.0f;
  engine::TrackPoint frame{};

  // --- Rolling station
  // A rolling station on segment 2 of three 60-point segments, its first
  // section rolled by 30 degrees: the style's station body turns both rolling
  // sections about a pivot `pivot` above the track with the pivot flag set,
  // as far below without.
  void expectRollingPivot(float pivot) {
    engine::identityMatrix(stationMatrix_);
    scene.ride.stationMatrix = &stationMatrix_;
    scene.ride.rollAngles[0] = 30.0f;
    scene.setSegmentCount(4);
    for (int s = 1; s < 4; ++s) segment(s, 60, s == 2 ? 1 : 0);
    scene.trackRecord->stationIndex = 1;  // segment 2
    scene.trackRecord->station.stationKind = 2;
    for (const auto& [flag, sign] : {std::pair{1, 1.0f}, std::pair{0, -1.0f}}) {
      scene.trackRecord->station.rollPivotFlag = flag;
      glrec::Recorder::instance().clearCalls();
      railtest::testStyle().places.renderStation(scene.track, 0.0f);
      const auto translations = glrec::callsOf(glrec::Recorder::instance().calls(), glrec::Fn::glTranslatef);
      ASSERT_EQ(translations.size(), 2u) << "one per rolling section";
      for (const glrec::Call* t : translations) EXPECT_FLOAT_EQ(t->floatArg(1), sign * pivot) << "flag " << flag;
    }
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
  engine::Matrix4 stationMatrix_{};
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

// --- Extents of what was drawn ------------------------------------------------------

// Four numbers of a table row: x from, x to, y from, y to (or two edges' x, y).
using Extents = std::array<double, 4>;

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

// The six trough strips' edges at point 0 for the section (a, b, c, d): the
// outer wall (0.45, a)-(0.45, b), the ledge (0.45, a)-(0.1, a), the walls
// (0.1, c)-(0.1, d) and (-0.45, c)-(-0.45, d), the lips (0.1, c)-(-0.05, c)
// and (-0.325, c)-(-0.45, c).
inline std::vector<Extents> troughEdges(double a, double b, double c, double d) {
  return {{0.45, a, 0.45, b}, {0.45, a, 0.1, a},     {0.1, c, 0.1, d},
          {-0.45, c, -0.45, d}, {0.1, c, -0.05, c}, {-0.325, c, -0.45, c}};
}

// Trough strips: strip i runs between its two edges (x, y) of `edges[i]` (in
// either order: the two windings emit them in opposite orders) and only strip
// `textured` carries the trough texture.
inline void expectTroughStrips(const std::vector<Primitive>& strips, const std::vector<Extents>& edges, int textured,
                               const std::string& what) {
  ASSERT_EQ(strips.size(), edges.size()) << what;
  for (std::size_t i = 0; i < strips.size(); ++i) {
    const std::string strip = what + " strip " + std::to_string(i + 1);
    ASSERT_GE(strips[i].vertices.size(), 4u) << strip;
    const Vector3 a = at(strips[i].vertices[0]), b = at(strips[i].vertices[1]);
    const Vector3 p{static_cast<float>(edges[i][0]), static_cast<float>(edges[i][1]), 0};
    const Vector3 q{static_cast<float>(edges[i][2]), static_cast<float>(edges[i][3]), 0};
    const bool inOrder = std::fabs(a.x - p.x) < 1e-5f && std::fabs(a.y - p.y) < 1e-5f;
    expectNear(inOrder ? a : b, p, strip, 1e-5);
    expectNear(inOrder ? b : a, q, strip, 1e-5);
    EXPECT_EQ(strips[i].textured, static_cast<int>(i) == textured) << strip;
  }
}

// A style's places by name, for tables of cases across styles; `use` puts
// them in the test program's table.
struct NamedStyle {
  const char* name;
  engine::StylePlaces (*places)();
};
inline void use(const NamedStyle& style) { railtest::testStyle().places = style.places(); }

// --- Pieces drawn through the places ----------------------------------------------

// A style scene that draws single pieces of its places: segment pieces, their
// shadows, tunnels of the core's styles and spiral stairs.
class PieceScene : public StyleScene {
 protected:
  using StyleScene::StyleScene;

  // Draws a piece over segment 1 of `count` straight points of this type.
  std::vector<Primitive> drawOn(const engine::SegmentPiece& piece, int count, int type = 0) {
    segment(1, count, type);
    return run(piece, 1);
  }
  // The same in the shadow pass, cast onto a far wall across z, so that the
  // shadow keeps the x and y of what casts it.
  std::vector<Primitive> shadowOn(const engine::SegmentPiece& piece, int count, int type = 4) {
    shadowsOnAFarWall();
    segment(1, count, type);
    return shadow(piece, 1);
  }

  // Sets segment s up and draws `piece` over its points.
  std::vector<Primitive> run(const engine::SegmentPiece& piece, int s) {
    begin(s);
    piece(scene.track, scene.points(s), scene.count(s));
    return drawn();
  }
  // The same in the shadow pass: shadow triangles.
  std::vector<Primitive> shadow(const engine::SegmentPiece& piece, int s) {
    scene.track.shadowFlag = 1;
    std::vector<Primitive> out = run(piece, s);
    scene.track.shadowFlag = 0;
    return out;
  }
  // (marker, point) of every marked model the calls since the last clear
  // drew, on straight segments from z = 0 (point i at z = i).
  using Along = std::vector<std::pair<int, int>>;
  Along along() const {
    Along out;
    for (const auto& m : placedModels()) out.push_back({m.marker, static_cast<int>(std::lround(m.origin.z))});
    return out;
  }
  // Sets segment s up, the model phase to `phase`, and draws `piece`.
  Along runAt(const engine::SegmentPiece& piece, int s, int phase) {
    begin(s);
    scene.track.modelPhase = phase;
    piece(scene.track, scene.points(s), scene.count(s));
    return along();
  }

  // What the calls since the last clear drew besides marked models.
  std::vector<Primitive> unmarked() const {
    std::vector<Primitive> out;
    for (const Primitive& p : drawn())
      if (models_.placed(p).marker < 0 && !p.vertices.empty()) out.push_back(p);
    return out;
  }

  // The chain strip over segment 1 (100 points of a chain lift): one strip of
  // the pairs at point 0 and at the samples 50 and 99, each pair's first
  // vertex at x firstX with U firstU, its second at secondX with secondU,
  // both at `height`, V falling by 10 a sample.
  void expectChainStrip(float firstX, float firstU, float secondX, float secondU, float height) {
    const std::vector<Primitive> strips = drawOn(engine::stylePlaces().drawChainStrip, 100, 6);
    ASSERT_EQ(strips.size(), 1u);
    EXPECT_EQ(strips[0].mode, static_cast<GLenum>(GL_TRIANGLE_STRIP));
    ASSERT_EQ(strips[0].vertices.size(), 6u);
    const float zs[] = {0, 50, 99};
    for (int k = 0; k < 3; ++k) {
      const glrec::Vertex& a = strips[0].vertices[2 * k];
      const glrec::Vertex& b = strips[0].vertices[2 * k + 1];
      EXPECT_FLOAT_EQ(a.object[2], zs[k]);
      EXPECT_FLOAT_EQ(a.object[0], firstX);
      EXPECT_FLOAT_EQ(a.texCoord[0], firstU);
      EXPECT_FLOAT_EQ(b.object[0], secondX);
      EXPECT_FLOAT_EQ(b.texCoord[0], secondU);
      EXPECT_FLOAT_EQ(a.object[1], height);
      EXPECT_FLOAT_EQ(b.object[1], height);
      EXPECT_FLOAT_EQ(a.texCoord[1], 10.0f - 10.0f * k);
    }
  }

  // Casts shadows along -z onto a far wall, which keeps their x and y.
  void shadowsOnAFarWall() {
    scene.groundPlane = engine::Plane{{0, 0, 1}, -1000};
    scene.lightDirection = {0, 0, -1};
  }

  // The core's tunnel styles 12 (a box: it has a ceiling texture) and 14 (round).
  void useTunnelStyles() {
    ceiling_.glName = 31;
    tunnelStyles_[0] = engine::TunnelStyle{&ceiling_, &wall_, &floor_, 12, {}};
    tunnelStyles_[1] = engine::TunnelStyle{nullptr, &wall_, &floor_, 14, {}};
    scene.host.tunnelStyles = tunnelStyles_;
    scene.host.tunnelStyleCount = 2;
  }
  // The tunnel (or its shadow) of segment 1, 200 straight points of tunnel `id`.
  std::vector<Primitive> tunnel(int id, bool castShadow = false) {
    segment(1, 200).tunnelId = id;
    return castShadow ? shadow(engine::stylePlaces().drawTunnelShadow, 1) : run(engine::stylePlaces().drawTunnel, 1);
  }

  // The extents (x from, x to, y from, y to) of the octagonal tunnels, the
  // built-in one (tunnel id 2) and the round style 14, and of the box of style
  // 12, each drawn and as a shadow.
  void expectTunnelExtents(const Extents& octagon, const Extents& box) {
    useTunnelStyles();
    shadowsOnAFarWall();
    for (const bool castShadow : {false, true})
      for (const int id : {2, 14, 12}) {
        const Extents& e = id == 12 ? box : octagon;
        const std::string what = "tunnel " + std::to_string(id) + (castShadow ? " shadow" : "");
        const std::vector<Primitive> all = tunnel(id, castShadow);
        ASSERT_FALSE(all.empty()) << what;
        expectBounds(all, e[0], e[1], e[2], e[3], what);
      }
  }

  // Each list's running rails on segment 1 (320 straight points): tubes
  // whose rings are centred at x -x and +x in the rail plane.
  void expectRunningRailsAt(float x) {
    segment(1, 320);
    const engine::StylePlaces& p = engine::stylePlaces();
    for (const engine::SegmentPiece* piece : {&p.drawRailsHigh, &p.drawRailsMedium, &p.drawRailsLow}) {
      const std::vector<Primitive> tubes = run(*piece, 1);
      ASSERT_FALSE(tubes.empty());
      int sides[2] = {0, 0};
      for (const Primitive& tube : tubes) {
        // The first ring's n points: the strip's even vertices but the last.
        const std::size_t n = tube.vertices.size() / 2 - 1;
        Vector3 centre{0, 0, 0};
        for (std::size_t i = 0; i < n; ++i) centre = centre + at(tube.vertices[2 * i]);
        centre = centre * (1.0f / static_cast<float>(n));
        EXPECT_NEAR(std::fabs(centre.x), x, 1e-4);
        EXPECT_NEAR(centre.y, 0.0f, 1e-4);
        ++sides[centre.x < 0 ? 0 : 1];
      }
      EXPECT_GT(sides[0], 0);
      EXPECT_GT(sides[1], 0);
    }
  }

  // `piece` on segment s draws these primitives, each within its extents.
  void expectStrips(const engine::SegmentPiece& piece, int s, const std::vector<Extents>& strips,
                    const std::string& what) {
    const std::vector<Primitive> all = run(piece, s);
    ASSERT_EQ(all.size(), strips.size()) << what;
    for (std::size_t i = 0; i < all.size(); ++i)
      expectBounds({all[i]}, strips[i][0], strips[i][1], strips[i][2], strips[i][3],
                   what + " " + std::to_string(i));
  }

  // Every list's handrails on segment s: each post and rail tube round x -x
  // or +x (within its radius of 0.1), both sides, from the anchors at `anchorY`.
  void expectHandrails(int s, double x, double anchorY) {
    const engine::StylePlaces& p = engine::stylePlaces();
    for (const engine::SegmentPiece* piece : {&p.drawHandrailHigh, &p.drawHandrailMedium, &p.drawHandrailLow}) {
      const std::vector<Primitive> tubes = run(*piece, s);
      ASSERT_FALSE(tubes.empty());
      int sides[2] = {0, 0};
      for (const Primitive& t : tubes) {
        const Bounds b = bounds({t});
        const double mid = (b.minX + b.maxX) * 0.5;
        EXPECT_NEAR(std::fabs(mid), x, 2e-3);
        ++sides[mid < 0 ? 0 : 1];
      }
      EXPECT_GT(sides[0], 0);
      EXPECT_GT(sides[1], 0);
      EXPECT_NEAR(bounds(tubes).minY, anchorY, 1e-3);
    }
  }

  // Column supports behind the five-way dispatch (type 5 drawn as type 4), of
  // connector type 1 at point 10 of segment 1 on two straight segments of 200
  // points banked by `bank`: one connector model (of type t's set, whose s0
  // model has marker firstConnector + 4 t) at `end`, and the attachment 1.2
  // further out along `outward`.
  struct ConnectorEnd {
    float bank;
    int type;
    Vector3 end;
    Vector3 outward;
  };
  void expectConnectorEnds(const std::vector<ConnectorEnd>& cases, int firstConnector) {
    for (const ConnectorEnd& c : cases) {
      segment(1, 200, 0, 0.0f, 0, c.bank);
      segment(2, 200, 0, 199.0f, 0, c.bank);
      const std::string what =
          "bank " + std::to_string(static_cast<int>(c.bank)) + " type " + std::to_string(c.type);
      engine::TrackPoint frame{};
      engine::SupportRecord support{};
      support.segment = 1;
      support.point = 10;
      support.supportType = c.type;
      support.connectorType = 1;
      support.frame = &frame;
      glrec::Recorder::instance().clearCalls();
      engine::stylePlaces().drawSupport(scene.track, support);
      const std::vector<structuretest::PlacedModel> models = placedModels();
      ASSERT_EQ(models.size(), 1u) << what;
      EXPECT_EQ(models[0].marker, firstConnector + 4 * (c.type < 4 ? c.type : 4) + 1) << what;
      expectNear(models[0].origin, c.end, what);
      EXPECT_EQ(engine::stylePlaces().placeSupport(scene.track, support), 0) << what;
      expectNear(frame.position, c.end + c.outward * 1.2f, what);
    }
  }

  // The high trough of a chain lift (segment 1, 400 points, then a plain
  // segment 2) has these strips, the low one the first `lowStrips` of them.
  void expectTroughs(const std::vector<Extents>& strips, std::size_t lowStrips, int textured) {
    segment(1, 400, 6);
    segment(2, 60, 0, 399.0f);
    scene.track.liftRunOpen = 0;
    run(engine::stylePlaces().drawLiftMechanismHigh, 1);
    expectTroughStrips(unmarked(), strips, textured, "high");
    scene.track.liftRunOpen = 0;
    run(engine::stylePlaces().drawLiftMechanismLow, 1);
    expectTroughStrips(unmarked(), {strips.begin(), strips.begin() + static_cast<std::ptrdiff_t>(lowStrips)},
                       textured, "low");
  }

  // All four spiral stairs beside segment 2 (320 straight points 40 above the
  // ground, stairs at point 160): the pole at x `rightX` or `leftX`, the first
  // tread `treadY` above the track.
  void expectStairPoles(float rightX, float leftX, float treadY) {
    std::vector<engine::TrackPoint> points = railtest::straightPoints(320);
    for (engine::TrackPoint& point : points) point.position.y = 40.0f;
    withPoints(2, points, 3);
    const engine::StylePlaces& p = engine::stylePlaces();
    const struct {
      const char* stairs;
      const engine::SegmentStep* place;
      bool right;
    } cases[] = {{"right", &p.drawSpiralStairsRight, true},
                 {"left", &p.drawSpiralStairsLeft, false},
                 {"right, high", &p.drawSpiralStairsRightHigh, true},
                 {"left, high", &p.drawSpiralStairsLeftHigh, false}};
    for (const auto& c : cases)
      expectNear(firstTreadOnThePole(*c.place, 2, c.right), {c.right ? rightX : leftX, 40.0f + treadY, 160.0f},
                 c.stairs);
  }

  // Draws spiral stairs beside segment s and returns the middle of the first
  // tread's edge on the pole: its first two corners for stairs on the right
  // (the tread reaches out along +x from the pole), the third and sixth on the left.
  Vector3 firstTreadOnThePole(const engine::SegmentStep& stairs, int s, bool right) {
    glrec::Recorder::instance().clearCalls();
    stairs(scene.track, s);
    for (const Primitive& p : drawn())
      if (p.textured && p.mode == GL_TRIANGLES && p.vertices.size() >= 6)
        return (at(p.vertices[right ? 0 : 2]) + at(p.vertices[right ? 1 : 5])) * 0.5f;
    ADD_FAILURE() << "no tread drawn";
    return {};
  }

 private:
  engine::CoreTexture ceiling_{}, wall_{}, floor_{};
  engine::TunnelStyle tunnelStyles_[2];
};

}  // namespace styletest
