// rs2's rolling station lists.

#include "styles/rs2/rolling_station.h"

#include <GL/gl.h>

#include <cstddef>

#include "engine/style/style_table.h"
#include "engine/track/pipeline.h"
#include "engine/track/segment_setup.h"
#include "engine/track/station.h"
#include "engine/track/station_drawing.h"

namespace rs2 {
namespace {

using engine::DetailLevel;
using engine::TrackObject;

// What a pass changes after beginSegment.
struct Pass {
  // The sub-track index handed to `drawStationPiece`.
  int subTrack;
  bool noPieces;        // piece kind none: a link piece
  bool restartPhase;    // model phase -1
  bool restartAgain;    // model phase -1 again between structure and fittings
};

// Every high pass restarts the model phase. Only the last one, the second station track, restarts
// it again between structure and fittings.
constexpr Pass kHighPasses[] = {
    {engine::kFirstPathExit, true, true, false},        {engine::kFirstPathEntry, true, true, false},
    {engine::kStationTrack, false, true, false},        {engine::kSecondPathExit, true, true, false},
    {engine::kSecondPathEntry, true, true, false},      {engine::kSecondStationTrack, false, true, true},
};
// Medium draws the four link pieces first, then both station tracks. Only the station tracks
// restart the model phase.
constexpr Pass kMediumPasses[] = {
    {engine::kFirstPathExit, true, false, false},       {engine::kFirstPathEntry, true, false, false},
    {engine::kSecondPathExit, true, false, false},      {engine::kSecondPathEntry, true, false, false},
    {engine::kStationTrack, false, true, false},        {engine::kSecondStationTrack, false, true, false},
};
// The low list never restarts the model phase.
constexpr Pass kLowPasses[] = {
    {engine::kFirstPathExit, true, false, false},       {engine::kFirstPathEntry, true, false, false},
    {engine::kSecondPathExit, true, false, false},      {engine::kSecondPathEntry, true, false, false},
    {engine::kStationTrack, false, false, false},       {engine::kSecondStationTrack, false, false, false},
};

// The overrides follow `beginSegment`, so these values, not any it left, reach `drawStationPiece`.
// Each pass also marks the segment linked back, linked ahead and own-typed, and draws only the
// first structure place.
void drawPass(TrackObject& track, int s, DetailLevel level, const Pass& pass) {
  const engine::StylePlaces& f = engine::stylePlaces();
  track.currentSegment = s;
  f.beginSegment(track, s);
  if (pass.noPieces) track.pieceKind = engine::kPieceNone;
  if (pass.restartPhase) track.modelPhase = -1;
  track.segmentFlags[engine::linkedBack] = 1;
  track.segmentFlags[engine::linkedAhead] = 1;
  track.segmentFlags[engine::ownTyped] = 1;
  engine::drawStationPiece(track, level, f.structure[0], pass.subTrack, pass.restartAgain);
}

// Nothing is compiled when there is no station segment or the list won't open. `glEndList` runs
// only after a successful open.
template <std::size_t N>
void buildList(TrackObject& track, DetailLevel level, const Pass (&passes)[N]) {
  const int s = engine::stationSegment(track);
  if (s < 0) return;
  if (!engine::openSegmentList(engine::segmentLists(track, level)[s])) return;
  for (const Pass& pass : passes) drawPass(track, s, level, pass);
  glEndList();
}

}  // namespace

// Same checks as `buildList`, but each pass is wrapped by the tyre merge so both station tracks'
// tyre matrices end up in one run.
void buildRollingStationListHigh(TrackObject& track) {
  const int s = engine::stationSegment(track);
  if (s < 0) return;
  if (!engine::openSegmentList(track.highLists[s])) return;
  // The link passes place no trackside pieces, so the run holds the first
  // station track's tyres, then the second's.
  engine::StationTyreMerge tyres(track, s);
  for (const Pass& pass : kHighPasses) {
    tyres.beforePiece();
    drawPass(track, s, engine::kHighDetail, pass);
    tyres.afterPiece();
  }
  tyres.finish();
  glEndList();

  // Built after `glEndList`, outside the station list: the second rolling section goes to the exit
  // slot, the first to the entry slot.
  engine::buildRollingSection(track, engine::kRollingSectionSecond, engine::kExitRollingSection);
  engine::buildRollingSection(track, engine::kRollingSectionFirst, engine::kEntryRollingSection);
  // When the station is the last segment, the build state is left where it was rather than
  // pointing past the segment array.
  if (s + 1 < engine::kMaxSegments) {
    track.buildStatePoint = &track.track()->segments[s + 1].anchorPoint;
    track.buildStateWord = 0;
  }
}

// Medium and low differ only in detail level and pass table.
void buildRollingStationListMedium(TrackObject& track) { buildList(track, engine::kMediumDetail, kMediumPasses); }
void buildRollingStationListLow(TrackObject& track) { buildList(track, engine::kLowDetail, kLowPasses); }

}  // namespace rs2
