// rs17's rolling station lists and rolling section.

#include "styles/rs17/rolling_station.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/math/math.h"
#include "engine/resources/model.h"
#include "engine/resources/style_resources.h"
#include "engine/track/pipeline.h"
#include "engine/track/segment_setup.h"
#include "engine/track/station.h"
#include "engine/track/track_access.h"
#include "engine/track/tubes.h"

namespace rs17 {
namespace {

using engine::ListName;

constexpr int kTubeSides = 6;
constexpr int kTubeCount = 4;

// --- The rolling section ---------------------------------------------------

void vertex(const Vector3& v) { glVertex3f(v.x, v.y, v.z); }

const float* colorOf(const engine::SegmentRecord& segment, int entry) {
  return segment.colors[entry >= 0 && entry < engine::kSegmentColorCount ? entry : 0];
}

struct TubeRing {
  Vector3 points[kTubeSides];
  Vector3 normals[kTubeSides];
};

// Ring point j at the angle 360 - 60 j: point 0 on top of the tube.
TubeRing tubeRing(const RollingSection& block, int tube, const TrackPoint& frame) {
  TubeRing ring;
  const engine::BankTurn turn = engine::bankTurn(frame.bank);
  for (int j = 0; j < kTubeSides; ++j) {
    const float angle = (360.0f - 60.0f * static_cast<float>(j)) * engine::kDegreesToRadians;
    const float s = std::sin(angle);
    const float c = std::cos(angle);
    ring.points[j] = Vector3{block.tubeCentres[tube][0] + block.tubeRadius * s,
                             block.tubeCentres[tube][1] + block.tubeRadius * c, 0.0f};
    engine::toWorldPoint(frame, ring.points[j], frame.position, turn);
    ring.normals[j] = Vector3{s, c, 0.0f};
    engine::toWorldDirection(frame, ring.normals[j], turn);
  }
  return ring;
}

void tubeStrip(const TubeRing& previous, const TubeRing& current) {
  constexpr int kOrder[] = {0, 5, 4, 3, 2, 1, 0};
  glBegin(GL_TRIANGLE_STRIP);
  for (int j : kOrder) {
    const Vector3& n = current.normals[j];
    glNormal3f(n.x, n.y, n.z);
    vertex(previous.points[j]);
    vertex(current.points[j]);
  }
  glEnd();
}

// Samples offset, offset + spacing, ... below count.
template <typename Visit>
void walkFrom(int offset, int count, int spacing, Visit&& visit) {
  if (spacing <= 0 || offset < 0) return;
  for (int s = offset; s < count; s += spacing) visit(s);
}

// --- The station lists ------------------------------------------------------

// What a piece writes after beginSegment, and whether its tyres are kept.
struct Part {
  int subTrack;
  bool noTrackside;          // piece kind -1
  bool restartsPhase;        // model phase -1
  bool restartsBeforeFittings;
  bool keepsTyres;
};

constexpr Part link(int subTrack, bool restartsPhase) { return {subTrack, true, restartsPhase, false, false}; }
constexpr Part station(int subTrack, bool restartsPhase, bool last = false) {
  return {subTrack, false, restartsPhase, last, true};
}

using engine::kFirstPathEntry;
using engine::kFirstPathExit;
using engine::kSecondPathEntry;
using engine::kSecondPathExit;
using engine::kSecondStationTrack;
using engine::kStationTrack;

constexpr Part kHighParts[] = {link(kFirstPathExit, true),  link(kFirstPathEntry, true),
                               station(kStationTrack, true), link(kSecondPathExit, true),
                               link(kSecondPathEntry, true), station(kSecondStationTrack, true, true)};
constexpr Part kMediumParts[] = {link(kFirstPathExit, false),  link(kFirstPathEntry, false),
                                 link(kSecondPathExit, false), link(kSecondPathEntry, false),
                                 station(kStationTrack, true), station(kSecondStationTrack, true)};
constexpr Part kLowParts[] = {link(kFirstPathExit, false),  link(kFirstPathEntry, false),
                              link(kSecondPathExit, false), link(kSecondPathEntry, false),
                              station(kStationTrack, false), station(kSecondStationTrack, false)};

int stationSegment(const TrackObject& track) {
  const engine::TrackRecord* record = track.track();
  if (record == nullptr || record->stationIndex < 0 || record->stationIndex >= engine::kMaxSegments) return 0;
  const int s = record->stationIndex + 1;
  return engine::isTrackSegment(*record, s) ? s : 0;
}

bool openList(ListName& name, bool withState) {
  engine::deleteDisplayList(name);
  const GLuint fresh = glGenLists(1);
  if (fresh == 0) return false;
  name = static_cast<ListName>(fresh);
  glNewList(fresh, GL_COMPILE);
  if (withState) {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_TEXTURE_2D);
  }
  return true;
}

// The tyre items of the kept pieces, in build order, of one item size.
class KeptTyres {
 public:
  KeptTyres(TrackObject& track, int segment) : track_(track), segment_(segment) {}

  void beforePiece() {
    track_.freeTyreMatrices(segment_);
    track_.tyrePairCounts[segment_] = 0;
  }

  void keep() {
    const engine::Matrix4* items = track_.tyreMatrices[segment_];
    const int count = track_.tyrePairCounts[segment_];
    const int size = track_.tyreItemSizes[segment_];
    if (items == nullptr || count <= 0 || size < 1 || size > 2) return;
    if (itemSize_ == 0) itemSize_ = size;
    if (size != itemSize_) return;
    kept_.insert(kept_.end(), items, items + static_cast<std::size_t>(count) * static_cast<std::size_t>(size));
    itemCount_ += count;
  }

  void finish() {
    track_.freeTyreMatrices(segment_);
    track_.tyrePairCounts[segment_] = 0;
    if (itemCount_ == 0) return;
    auto* array = static_cast<engine::Matrix4*>(std::malloc(kept_.size() * sizeof(engine::Matrix4)));
    if (array == nullptr) return;
    std::memcpy(array, kept_.data(), kept_.size() * sizeof(engine::Matrix4));
    track_.tyreMatrices[segment_] = array;
    track_.tyrePairCounts[segment_] = itemCount_;
    track_.tyreItemSizes[segment_] = itemSize_;
  }

 private:
  TrackObject& track_;
  int segment_;
  std::vector<engine::Matrix4> kept_;
  int itemCount_ = 0;
  int itemSize_ = 0;
};

const engine::StructurePieces& structureOf(const TrackObject& track) {
  const int style = track.structureStyle;
  return engine::stylePlaces().structure[style == 1 || style == 2 ? style : 0];
}

template <std::size_t N>
void buildParts(TrackObject& track, engine::DetailLevel level, const Part (&parts)[N]) {
  const int s = stationSegment(track);
  if (s == 0) return;
  if (!openList(engine::segmentLists(track, level)[s], true)) return;
  const engine::StylePlaces& f = engine::stylePlaces();
  KeptTyres tyres(track, s);
  for (const Part& part : parts) {
    f.beginSegment(track, s);
    track.segmentFlags[engine::linkedBack] = 1;
    track.segmentFlags[engine::linkedAhead] = 1;
    track.segmentFlags[engine::ownTyped] = 1;
    if (part.noTrackside) track.pieceKind = engine::kPieceNone;
    if (part.restartsPhase) track.modelPhase = -1;
    const engine::SegmentRecord& sub = track.track()->subTracks[part.subTrack];
    const int count = engine::usablePointCount(sub);
    const TrackPoint* points = count > 0 ? sub.points : nullptr;
    const engine::StructurePieces& structure = structureOf(track);
    if (level == engine::kHighDetail) {
      tyres.beforePiece();
      f.drawRailsHigh(track, points, count);
      structure.high(track, points, count);
      if (part.restartsBeforeFittings) track.modelPhase = -1;
      f.drawFittingsHigh(track, points, count);
      if (part.keepsTyres) tyres.keep();
    } else if (level == engine::kMediumDetail) {
      f.drawRailsMedium(track, points, count);
      structure.medium(track, points, count);
      f.drawFittingsMedium(track, points, count);
    } else {
      f.drawRailsLow(track, points, count);
      structure.low(track, points, count);
      f.drawFittingsLow(track, points, count);
    }
  }
  glEndList();
  if (level == engine::kHighDetail) tyres.finish();
}

// A rolling section into a special slot, from its record's anchor point, with
// the high plate counter at 0 before and after it.
void buildRollingSection(TrackObject& track, int slot, int subTrack) {
  engine::SegmentRecord& sub = track.track()->subTracks[subTrack];
  track.ringCarryPoint = &sub.anchorPoint;
  track.frameCarryPoint = &sub.anchorPoint;
  track.buildStatePoint = &sub.anchorPoint;
  track.ringCarry = 0;
  track.frameCarry = 0;
  track.buildStateWord = engine::kRollingBuildStateWord;
  track.highPlateCount = 0;
  if (openList(track.specialLists[slot], false)) {
    const int count = engine::usablePointCount(sub);
    engine::stylePlaces().drawRollingSection(track, count > 0 ? sub.points : nullptr, count);
    glEndList();
  }
  track.highPlateCount = 0;
}

}  // namespace

void drawRollingSection(const RollingSection& block, TrackObject& track, const TrackPoint* points, int count) {
  const engine::SegmentRecord* segment = track.segment(track.currentSegment);
  if (segment == nullptr || points == nullptr || count <= 0) return;
  const TrackPoint& last = points[count - 1];

  // Corner tubes: rings every ringSpacing points from the carried point, then the last point.
  const float* tubeColour = colorOf(*segment, block.tubeColor);
  glColor3f(tubeColour[0], tubeColour[1], tubeColour[2]);
  const TrackPoint& ringStart = track.ringCarryPoint ? *track.ringCarryPoint : points[0];
  for (int tube = 0; tube < kTubeCount; ++tube) {
    TubeRing previous = tubeRing(block, tube, ringStart);
    walkFrom(track.ringCarry, count, block.ringSpacing, [&](int s) {
      const TubeRing current = tubeRing(block, tube, points[s]);
      tubeStrip(previous, current);
      previous = current;
    });
    tubeStrip(previous, tubeRing(block, tube, last));
  }
  track.ringCarry = 0;
  track.ringCarryPoint = const_cast<TrackPoint*>(&last);

  // The spine tube from the second carried offset, in the ramp's shades.
  const int start = track.frameCarry >= 0 && track.frameCarry < count ? track.frameCarry : count;
  if (start < count) {
    engine::drawSegmentTube(track.colorRamp, block.beamOffset, block.beamRadius, points + start, count - start,
                            block.beamSides, block.beamSampling);
  }

  // Cross frames.
  const engine::Model& frame = engine::styleModel(block.frame);
  const float* frameColour = colorOf(*segment, block.frameColor);
  walkFrom(start, count, block.frameSpacing, [&](int s) { frame.drawModelInColor(points[s], frameColour); });

  track.frameCarry = 0;
  track.frameCarryPoint = const_cast<TrackPoint*>(&last);
  glShadeModel(GL_SMOOTH);
}

void buildRollingStationListHigh(TrackObject& track) {
  const int s = stationSegment(track);
  if (s == 0) return;
  buildParts(track, engine::kHighDetail, kHighParts);
  buildRollingSection(track, engine::kRollingSectionSecond, engine::kExitRollingSection);
  buildRollingSection(track, engine::kRollingSectionFirst, engine::kEntryRollingSection);
  // The build state moves on to the segment after the station.
  if (s + 1 < engine::kMaxSegments) {
    track.buildStatePoint = &track.track()->segments[s + 1].anchorPoint;
    track.buildStateWord = 0;
  }
}

void buildRollingStationListMedium(TrackObject& track) { buildParts(track, engine::kMediumDetail, kMediumParts); }
void buildRollingStationListLow(TrackObject& track) { buildParts(track, engine::kLowDetail, kLowParts); }

}  // namespace rs17
