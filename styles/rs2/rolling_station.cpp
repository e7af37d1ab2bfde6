// rs2's rolling station lists.

#include "styles/rs2/rolling_station.h"

#include <GL/gl.h>

#include <cstdlib>
#include <cstring>

#include "engine/style/style_table.h"
#include "engine/track/pipeline.h"
#include "engine/track/segment_setup.h"
#include "engine/track/station.h"
#include "engine/track/station_drawing.h"
#include "engine/track/track_access.h"

namespace rs2 {
namespace {

using engine::DetailLevel;
using engine::Matrix4;
using engine::TrackObject;

// What a pass changes after beginSegment.
struct Pass {
  int subTrack;
  bool noPieces;        // piece kind none: a link piece
  bool restartPhase;    // model phase -1
  bool restartAgain;    // model phase -1 again between structure and fittings
};

constexpr Pass kHighPasses[] = {
    {engine::kFirstPathExit, true, true, false},        {engine::kFirstPathEntry, true, true, false},
    {engine::kStationTrack, false, true, false},        {engine::kSecondPathExit, true, true, false},
    {engine::kSecondPathEntry, true, true, false},      {engine::kSecondStationTrack, false, true, true},
};
constexpr Pass kMediumPasses[] = {
    {engine::kFirstPathExit, true, false, false},       {engine::kFirstPathEntry, true, false, false},
    {engine::kSecondPathExit, true, false, false},      {engine::kSecondPathEntry, true, false, false},
    {engine::kStationTrack, false, true, false},        {engine::kSecondStationTrack, false, true, false},
};
constexpr Pass kLowPasses[] = {
    {engine::kFirstPathExit, true, false, false},       {engine::kFirstPathEntry, true, false, false},
    {engine::kSecondPathExit, true, false, false},      {engine::kSecondPathEntry, true, false, false},
    {engine::kStationTrack, false, false, false},       {engine::kSecondStationTrack, false, false, false},
};
// The high list's passes after which the first station track's tyres are kept.
constexpr int kFirstHalfPasses = 3;

bool openList(engine::ListName& name, bool withState) {
  engine::deleteDisplayList(name);
  const GLuint fresh = glGenLists(1);
  if (fresh == 0) return false;
  name = static_cast<engine::ListName>(fresh);
  glNewList(fresh, GL_COMPILE);
  if (withState) {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_TEXTURE_2D);
  }
  return true;
}

void drawPass(TrackObject& track, int s, DetailLevel level, const Pass& pass) {
  const engine::StylePlaces& f = engine::stylePlaces();
  track.currentSegment = s;
  f.beginSegment(track, s);
  if (pass.noPieces) track.pieceKind = engine::kPieceNone;
  if (pass.restartPhase) track.modelPhase = -1;
  track.segmentFlags[engine::linkedBack] = 1;
  track.segmentFlags[engine::linkedAhead] = 1;
  track.segmentFlags[engine::ownTyped] = 1;
  const engine::SegmentRecord& sub = track.track()->subTracks[pass.subTrack];
  const int count = engine::usablePointCount(sub);
  const engine::TrackPoint* points = count > 0 ? sub.points : nullptr;
  const engine::StructurePieces& structure = f.structure[0];
  switch (level) {
    case engine::kHighDetail:
      f.drawRailsHigh(track, points, count);
      structure.high(track, points, count);
      if (pass.restartAgain) track.modelPhase = -1;
      f.drawFittingsHigh(track, points, count);
      break;
    case engine::kMediumDetail:
      f.drawRailsMedium(track, points, count);
      structure.medium(track, points, count);
      f.drawFittingsMedium(track, points, count);
      break;
    default:
      f.drawRailsLow(track, points, count);
      structure.low(track, points, count);
      f.drawFittingsLow(track, points, count);
      break;
  }
}

// The station segment's tyre items, taken out of the segment.
struct TyreItems {
  Matrix4* items = nullptr;
  int count = 0;
  int size = 0;
};

TyreItems takeTyres(TrackObject& track, int s) {
  TyreItems taken;
  const int size = track.tyreItemSizes[s];
  if (track.tyreMatrices[s] != nullptr && track.tyrePairCounts[s] > 0 && size >= 1 && size <= 2) {
    taken = {track.tyreMatrices[s], track.tyrePairCounts[s], size};
    track.tyreMatrices[s] = nullptr;
  }
  track.freeTyreMatrices(s);
  track.tyrePairCounts[s] = 0;
  return taken;
}

// The kept items followed by the second half's; items of another size than
// the kept ones are left out, so the array is read with one item size.
void joinTyres(TrackObject& track, int s, const TyreItems& kept) {
  const TyreItems added = takeTyres(track, s);
  TyreItems result = kept;
  if (result.items == nullptr) {
    result = added;
  } else if (added.items != nullptr) {
    if (added.size == kept.size) {
      const std::size_t total = static_cast<std::size_t>(kept.count + added.count) * kept.size;
      auto* joined = static_cast<Matrix4*>(std::realloc(kept.items, total * sizeof(Matrix4)));
      if (joined != nullptr) {
        std::memcpy(joined + static_cast<std::size_t>(kept.count) * kept.size, added.items,
                    static_cast<std::size_t>(added.count) * added.size * sizeof(Matrix4));
        result.items = joined;
        result.count += added.count;
      }
    }
    std::free(added.items);
  }
  track.tyreMatrices[s] = result.items;
  track.tyrePairCounts[s] = result.count;
  if (result.items != nullptr) track.tyreItemSizes[s] = result.size;
}

// A rolling section into a special slot, from its record's anchor point.
void buildRollingSection(TrackObject& track, int slot, int subTrack) {
  engine::SegmentRecord& sub = track.track()->subTracks[subTrack];
  track.ringCarryPoint = &sub.anchorPoint;
  track.frameCarryPoint = &sub.anchorPoint;
  track.buildStatePoint = &sub.anchorPoint;
  track.ringCarry = 0;
  track.frameCarry = 0;
  track.buildStateWord = engine::kRollingBuildStateWord;
  if (!openList(track.specialLists[slot], false)) return;
  const int count = engine::usablePointCount(sub);
  engine::stylePlaces().drawRollingSection(track, count > 0 ? sub.points : nullptr, count);
  glEndList();
}

template <std::size_t N>
void buildList(TrackObject& track, DetailLevel level, const Pass (&passes)[N]) {
  const int s = engine::stationSegment(track);
  if (s < 0) return;
  if (!openList(engine::segmentLists(track, level)[s], true)) return;
  for (const Pass& pass : passes) drawPass(track, s, level, pass);
  glEndList();
}

}  // namespace

void buildRollingStationListHigh(TrackObject& track) {
  const int s = engine::stationSegment(track);
  if (s < 0) return;
  if (!openList(track.highLists[s], true)) return;
  // The station's old items go first, so that a pass without tyres adds none.
  std::free(takeTyres(track, s).items);
  TyreItems kept;
  for (int p = 0; p < static_cast<int>(sizeof kHighPasses / sizeof kHighPasses[0]); ++p) {
    drawPass(track, s, engine::kHighDetail, kHighPasses[p]);
    if (p + 1 == kFirstHalfPasses) kept = takeTyres(track, s);
  }
  joinTyres(track, s, kept);
  glEndList();

  buildRollingSection(track, engine::kRollingSectionSecond, engine::kExitRollingSection);
  buildRollingSection(track, engine::kRollingSectionFirst, engine::kEntryRollingSection);
  if (s + 1 < engine::kMaxSegments) {
    track.buildStatePoint = &track.track()->segments[s + 1].anchorPoint;
    track.buildStateWord = 0;
  }
}

void buildRollingStationListMedium(TrackObject& track) { buildList(track, engine::kMediumDetail, kMediumPasses); }
void buildRollingStationListLow(TrackObject& track) { buildList(track, engine::kLowDetail, kLowPasses); }

}  // namespace rs2
