// rs17's rolling station lists and rolling section.

#include "styles/rs17/rolling_station.h"

#include <GL/gl.h>

#include <cmath>
#include <cstddef>

#include "engine/math/math.h"
#include "engine/resources/model.h"
#include "engine/resources/style_resources.h"
#include "engine/track/pipeline.h"
#include "engine/track/segment_setup.h"
#include "engine/track/station.h"
#include "engine/track/station_drawing.h"
#include "engine/track/tubes.h"

namespace rs17 {
namespace {

// Each corner tube is a ring of six points 60 degrees apart, and there are four tubes, one for
// each tubeCentres entry.
constexpr int kTubeSides = 6;
constexpr int kTubeCount = 4;

// --- The rolling section ---------------------------------------------------

void vertex(const Vector3& v) { glVertex3f(v.x, v.y, v.z); }

// An entry outside 0..kSegmentColorCount-1 falls back to colour 0, so -1 or kSegmentColorCount
// both read colors[0].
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
    // For j = 0 the angle is 360: sin 0, cos 1, so the point sits radius above the centre. For j =
    // 1 it is 300: sin about -0.87, so the ring turns toward -x.
    const float angle = (360.0f - 60.0f * static_cast<float>(j)) * engine::kDegreesToRadians;
    const float s = std::sin(angle);
    const float c = std::cos(angle);
    // Points start in the frame's local plane at z 0 and are turned by the frame and its bank into
    // world space. The normal is the same radial direction without the centre offset.
    ring.points[j] = Vector3{block.tubeCentres[tube][0] + block.tubeRadius * s,
                             block.tubeCentres[tube][1] + block.tubeRadius * c, 0.0f};
    engine::toWorldPoint(frame, ring.points[j], frame.position, turn);
    ring.normals[j] = Vector3{s, c, 0.0f};
    engine::toWorldDirection(frame, ring.normals[j], turn);
  }
  return ring;
}

void tubeStrip(const TubeRing& previous, const TubeRing& current) {
  // Point 0 is repeated at the end to close the ring. That gives seven pairs: fourteen vertices
  // and twelve triangles per strip. Each pair takes the current ring's normal.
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
  // A spacing of zero or less, or a negative offset, visits nothing instead of looping forever.
  // For example, offset 5, count 50 and spacing 20 visit 5, 25 and 45.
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

// Link pieces draw no trackside pieces and never keep their tyres.
constexpr Part link(int subTrack, bool restartsPhase) { return {subTrack, true, restartsPhase, false, false}; }
// Station pieces keep their tyres. Only the one marked last restarts before its fittings.
constexpr Part station(int subTrack, bool restartsPhase, bool last = false) {
  return {subTrack, false, restartsPhase, last, true};
}

using engine::kFirstPathEntry;
using engine::kFirstPathExit;
using engine::kSecondPathEntry;
using engine::kSecondPathExit;
using engine::kSecondStationTrack;
using engine::kStationTrack;

// Only the high list puts a station track between the path pieces, and only its second station
// track has restartsBeforeFittings set.
constexpr Part kHighParts[] = {link(kFirstPathExit, true),  link(kFirstPathEntry, true),
                               station(kStationTrack, true), link(kSecondPathExit, true),
                               link(kSecondPathEntry, true), station(kSecondStationTrack, true, true)};
constexpr Part kMediumParts[] = {link(kFirstPathExit, false),  link(kFirstPathEntry, false),
                                 link(kSecondPathExit, false), link(kSecondPathEntry, false),
                                 station(kStationTrack, true), station(kSecondStationTrack, true)};
constexpr Part kLowParts[] = {link(kFirstPathExit, false),  link(kFirstPathEntry, false),
                              link(kSecondPathExit, false), link(kSecondPathEntry, false),
                              station(kStationTrack, false), station(kSecondStationTrack, false)};

template <std::size_t N>
void buildParts(TrackObject& track, engine::DetailLevel level, const Part (&parts)[N]) {
  const int s = engine::stationSegment(track);
  // When there is no station segment or the list does not open, the function returns before
  // glEndList, so no list is closed that was not opened.
  if (s < 0) return;
  if (!engine::openSegmentList(engine::segmentLists(track, level)[s])) return;
  engine::StationTyreMerge tyres(track, s);
  for (const Part& part : parts) {
    // Every piece begins its own segment, and the link flags, piece kind and phase are set after
    // that call.
    engine::stylePlaces().beginSegment(track, s);
    track.segmentFlags[engine::linkedBack] = 1;
    track.segmentFlags[engine::linkedAhead] = 1;
    track.segmentFlags[engine::ownTyped] = 1;
    if (part.noTrackside) track.pieceKind = engine::kPieceNone;
    if (part.restartsPhase) track.modelPhase = -1;
    const bool high = level == engine::kHighDetail;
    // Tyre merging happens only at high detail. Each piece is preceded by beforePiece, but
    // afterPiece runs only for pieces that keep tyres.
    if (high) tyres.beforePiece();
    engine::drawStationPiece(track, level, engine::structurePieces(track), part.subTrack,
                             part.restartsBeforeFittings);
    if (high && part.keepsTyres) tyres.afterPiece();
  }
  glEndList();
  if (level == engine::kHighDetail) tyres.finish();
}

// The engine's rolling-section list with the high plate counter at 0 before
// and after it.
void buildRollingSectionFromPlateZero(TrackObject& track, int slot, int subTrack) {
  // The counter is zeroed on both sides, so neither rolling section inherits or leaves a plate
  // count.
  track.highPlateCount = 0;
  engine::buildRollingSection(track, slot, subTrack);
  track.highPlateCount = 0;
}

}  // namespace

void drawRollingSection(const RollingSection& block, TrackObject& track, const TrackPoint* points, int count) {
  const engine::SegmentRecord* segment = track.segment(track.currentSegment);
  // Missing input returns before any drawing, and the carry state stays as it was.
  if (segment == nullptr || points == nullptr || count <= 0) return;
  const TrackPoint& last = points[count - 1];

  // Corner tubes: rings every ringSpacing points from the carried point, then the last point.
  const float* tubeColour = colorOf(*segment, block.tubeColor);
  glColor3f(tubeColour[0], tubeColour[1], tubeColour[2]);
  // Rings continue from the point the previous call carried, or from the first point when none is
  // carried.
  const TrackPoint& ringStart = track.ringCarryPoint ? *track.ringCarryPoint : points[0];
  for (int tube = 0; tube < kTubeCount; ++tube) {
    TubeRing previous = tubeRing(block, tube, ringStart);
    // With ringCarry 5, count 50 and ringSpacing 20, rings fall at 5, 25 and 45, and the closing
    // strip goes to point 49.
    walkFrom(track.ringCarry, count, block.ringSpacing, [&](int s) {
      const TubeRing current = tubeRing(block, tube, points[s]);
      tubeStrip(previous, current);
      previous = current;
    });
    tubeStrip(previous, tubeRing(block, tube, last));
  }
  track.ringCarry = 0;
  // The next call starts its rings from this call's last point.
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
  // Cross frames are placed at start, start + frameSpacing and so on, below count.
  walkFrom(start, count, block.frameSpacing, [&](int s) { frame.drawModelInColor(points[s], frameColour); });

  track.frameCarry = 0;
  track.frameCarryPoint = const_cast<TrackPoint*>(&last);
  glShadeModel(GL_SMOOTH);
}

void buildRollingStationListHigh(TrackObject& track) {
  const int s = engine::stationSegment(track);
  if (s < 0) return;
  // buildParts checks the station segment again itself. The check here is kept for the build-state
  // step below.
  buildParts(track, engine::kHighDetail, kHighParts);
  // The second slot is built first, from the exit rolling section.
  buildRollingSectionFromPlateZero(track, engine::kRollingSectionSecond, engine::kExitRollingSection);
  buildRollingSectionFromPlateZero(track, engine::kRollingSectionFirst, engine::kEntryRollingSection);
  // The build state moves on to the segment after the station.
  if (s + 1 < engine::kMaxSegments) {
    track.buildStatePoint = &track.track()->segments[s + 1].anchorPoint;
    track.buildStateWord = 0;
  }
}

// The medium and low lists build no rolling sections and leave the build state unchanged.
void buildRollingStationListMedium(TrackObject& track) { buildParts(track, engine::kMediumDetail, kMediumParts); }
void buildRollingStationListLow(TrackObject& track) { buildParts(track, engine::kLowDetail, kLowParts); }

}  // namespace rs17
