// The station segment's and the shifted segment's lists.

#include "engine/track/station.h"

#include <GL/gl.h>

#include <cstdlib>
#include <cstring>

#include "engine/style/style_table.h"
#include "engine/track/pipeline.h"
#include "engine/track/segment_setup.h"
#include "engine/track/station_drawing.h"
#include "engine/track/track_access.h"

namespace engine {
namespace {

// Flag and piece-kind changes a builder makes after beginSegment, per piece.
using PieceOverrides = void (*)(TrackObject& track);

// For pieces drawn with the flags beginSegment sets, unchanged.
void noOverrides(TrackObject&) {}

// Rolling station: every piece joins on both sides; the paths' link pieces run
// on drive tyres. The high list restarts the model phase at each piece.
void rollingLink(TrackObject& track) {
  track.segmentFlags[linkedBack] = 1;
  track.segmentFlags[linkedAhead] = 1;
  track.segmentFlags[ownTyped] = 1;
}
void rollingTrackHigh(TrackObject& track) {
  // The High variants build on rollingLink, so every rolling piece joins both sides before the
  // phase or piece kind changes.
  rollingLink(track);
  track.modelPhase = -1;
}
void rollingLinkHigh(TrackObject& track) {
  rollingTrackHigh(track);
  track.pieceKind = kPieceDriveTyres;
}
void rollingLinkLow(TrackObject& track) {
  rollingLink(track);
  track.pieceKind = kPieceDriveTyres;
}

// The sliding halves each keep a walkway on one side only: the first on -x, the second on +x.
void slidingFirstHalf(TrackObject& track) {
  track.segmentFlags[walkwayMinusX] = 1;
  track.segmentFlags[walkwayPlusX] = 0;
}
void slidingSecondHalf(TrackObject& track) {
  track.segmentFlags[walkwayMinusX] = 0;
  track.segmentFlags[walkwayPlusX] = 1;
}
// The two parts join each other: the first links ahead, the second links back, and neither has
// walkways.
void twoPartFirst(TrackObject& track) {
  track.segmentFlags[linkedAhead] = 1;
  track.segmentFlags[walkwayPlusX] = 0;
  track.segmentFlags[walkwayMinusX] = 0;
}
void twoPartSecond(TrackObject& track) {
  track.segmentFlags[linkedBack] = 1;
  track.segmentFlags[walkwayPlusX] = 0;
  track.segmentFlags[walkwayMinusX] = 0;
}

// A piece: the sub-track whose points it uses and the overrides written after beginSegment.
struct PieceSpec {
  int subTrack;
  PieceOverrides overrides;
};

// Returns 0 when there is none, so callers test s != 0; shiftedIndex 4 gives segment 5 if that is
// a track segment.
int shiftedListSegment(const TrackObject& track) {
  const TrackRecord* record = track.track();
  if (record == nullptr || record->shiftedIndex < 0 || record->shiftedIndex >= kMaxSegments) return 0;
  const int s = record->shiftedIndex + 1;
  return isTrackSegment(*record, s) ? s : 0;
}

// One piece: the segment set up as `segment`, the overrides, then rails,
// structure and fittings of the level over the sub-track's points.
void drawPiece(TrackObject& track, int segment, DetailLevel level, const PieceSpec& piece) {
  // Overrides run after beginSegment so they take the place of the flags it sets.
  stylePlaces().beginSegment(track, segment);
  piece.overrides(track);
  drawStationPiece(track, level, structurePieces(track), piece.subTrack);
}

// Builds one list of the station segment (or the shifted segment) from its
// pieces; with `merge`, the station keeps the tyre items of every piece.
template <std::size_t N>
void buildPieces(TrackObject& track, int segment, ListName& slot, DetailLevel level, const PieceSpec (&pieces)[N],
                 bool merge) {
  // If the list cannot be opened, nothing is built and glEndList is not called.
  if (!openSegmentList(slot)) return;
  if (merge) {
    StationTyreMerge tyres(track, segment);
    for (const PieceSpec& piece : pieces) {
      // Clearing before each piece means afterPiece sees only the items of that piece.
      tyres.beforePiece();
      drawPiece(track, segment, level, piece);
      tyres.afterPiece();
    }
    // finish hands the gathered run back to the segment, replacing what the last piece left.
    tyres.finish();
  } else {
    for (const PieceSpec& piece : pieces) drawPiece(track, segment, level, piece);
  }
  glEndList();
}

template <std::size_t N>
void buildStationList(TrackObject& track, DetailLevel level, const PieceSpec (&pieces)[N], bool merge) {
  const int s = stationSegment(track);
  // Without a station segment no list is built.
  if (s < 0) return;
  buildPieces(track, s, segmentLists(track, level)[s], level, pieces, merge);
}

void dispatchStation(TrackObject& track, const StationBuilders& builders) {
  const TrackRecord* record = track.track();
  if (record == nullptr) return;
  // The chain-lift flags are cleared for every kind before the builder runs, even when no builder
  // is called.
  track.segmentFlags[chainFromPrevious] = 0;
  track.segmentFlags[chainIntoNext] = 0;
  track.segmentFlags[ownChainLift] = 0;
  const int kind = record->station.stationKind;
  // A station kind out of range calls no builder.
  if (kind >= 0 && kind < kStationKindCount) builders.kind[kind](track);
}

constexpr PieceSpec kPlain[] = {{kStationTrack, noOverrides}};
// The high list interleaves each path's link pieces with its station track; the lower lists draw
// all link pieces first.
constexpr PieceSpec kRollingHigh[] = {{kFirstPathExit, rollingLinkHigh},   {kFirstPathEntry, rollingLinkHigh},
                                      {kStationTrack, rollingTrackHigh},   {kSecondPathExit, rollingLinkHigh},
                                      {kSecondPathEntry, rollingLinkHigh}, {kSecondStationTrack, rollingTrackHigh}};
constexpr PieceSpec kRollingLower[] = {{kFirstPathExit, rollingLinkLow},   {kFirstPathEntry, rollingLinkLow},
                                       {kSecondPathExit, rollingLinkLow},  {kSecondPathEntry, rollingLinkLow},
                                       {kStationTrack, rollingLink},       {kSecondStationTrack, rollingLink}};
constexpr PieceSpec kTwoPart[] = {{kFirstPart, twoPartFirst}, {kStationTrack, twoPartSecond}};

}  // namespace

void drawStationPiece(TrackObject& track, DetailLevel level, const StructurePieces& structure, int subTrack,
                      bool restartPhaseBeforeFittings) {
  const StylePlaces& f = stylePlaces();
  const auto ofLevel = [level](const SegmentPiece& high, const SegmentPiece& medium,
                               const SegmentPiece& low) -> const SegmentPiece& {
    // Any level other than high or medium gets the low pieces.
    return level == kHighDetail ? high : level == kMediumDetail ? medium : low;
  };
  // The track record must exist here; the builders check it first through stationSegment.
  const SegmentRecord& sub = track.track()->subTracks[subTrack];
  const int count = usablePointCount(sub);
  // A sub-track with no usable points passes null points and a count of 0.
  const TrackPoint* points = count > 0 ? sub.points : nullptr;
  ofLevel(f.drawRailsHigh, f.drawRailsMedium, f.drawRailsLow)(track, points, count);
  ofLevel(structure.high, structure.medium, structure.low)(track, points, count);
  if (restartPhaseBeforeFittings) track.modelPhase = -1;
  ofLevel(f.drawFittingsHigh, f.drawFittingsMedium, f.drawFittingsLow)(track, points, count);
}

// After finish merged_ is null, so this frees only a run that was never handed over.
StationTyreMerge::~StationTyreMerge() { std::free(merged_); }

void StationTyreMerge::beforePiece() {
  track_.freeTyreMatrices(segment_);
  // The count is zeroed too, so a piece that leaves no items adds nothing.
  track_.tyrePairCounts[segment_] = 0;
}

void StationTyreMerge::afterPiece() {
  const Matrix4* items = track_.tyreMatrices[segment_];
  const int count = track_.tyrePairCounts[segment_];
  const int size = track_.tyreItemSizes[segment_];
  // Nothing is taken when the piece left no items or an item size other than 1 or 2.
  if (items == nullptr || count <= 0 || size < 1 || size > 2) return;
  // The first piece with items fixes the run's item size.
  if (itemSize_ == 0) itemSize_ = size;
  if (size != itemSize_) return;
  // With 3 items kept, 2 new ones and size 2, the run grows to (3 + 2) × 2 = 10 matrices.
  const std::size_t total = static_cast<std::size_t>(itemCount_ + count) * static_cast<std::size_t>(size);
  auto* grown = static_cast<Matrix4*>(std::realloc(merged_, total * sizeof(Matrix4)));
  // If realloc fails, the run keeps its earlier items and only this piece's items are lost.
  if (grown == nullptr) return;
  // The new items are copied in after the existing ones, itemCount_ × size matrices in.
  std::memcpy(grown + static_cast<std::size_t>(itemCount_) * size, items,
              static_cast<std::size_t>(count) * size * sizeof(Matrix4));
  merged_ = grown;
  itemCount_ += count;
}

void StationTyreMerge::finish() {
  track_.freeTyreMatrices(segment_);
  // The segment takes ownership of the run; merged_ is cleared below so the destructor won't free
  // it. With no items it gets null and 0.
  track_.tyreMatrices[segment_] = merged_;
  track_.tyrePairCounts[segment_] = itemCount_;
  // Without any items the segment's item size is left as it was.
  if (itemSize_ != 0) track_.tyreItemSizes[segment_] = itemSize_;
  merged_ = nullptr;
  itemCount_ = 0;
}

void buildRollingSection(TrackObject& track, int slot, int subTrack) {
  SegmentRecord& sub = track.track()->subTracks[subTrack];
  // The state is set before the list opens, so it stays set even when openFreshList fails.
  track.ringCarryPoint = &sub.anchorPoint;
  track.frameCarryPoint = &sub.anchorPoint;
  track.buildStatePoint = &sub.anchorPoint;
  track.ringCarry = 0;
  track.frameCarry = 0;
  track.buildStateWord = kRollingBuildStateWord;
  if (!openFreshList(track.specialLists[slot])) return;
  const int count = usablePointCount(sub);
  stylePlaces().drawRollingSection(track, count > 0 ? sub.points : nullptr, count);
  glEndList();
}

void buildStationListHigh(TrackObject& track) { dispatchStation(track, stylePlaces().stationHigh); }
void buildStationListMedium(TrackObject& track) { dispatchStation(track, stylePlaces().stationMedium); }
void buildStationListLow(TrackObject& track) { dispatchStation(track, stylePlaces().stationLow); }

void buildPlainStationListHigh(TrackObject& track) { buildStationList(track, kHighDetail, kPlain, false); }
void buildPlainStationListMedium(TrackObject& track) { buildStationList(track, kMediumDetail, kPlain, false); }
void buildPlainStationListLow(TrackObject& track) { buildStationList(track, kLowDetail, kPlain, false); }

void buildSlidingStationLists(TrackObject& track) {
  const int s = stationSegment(track);
  if (s < 0) return;
  constexpr PieceSpec kFirst[] = {{kStationTrack, slidingFirstHalf}};
  constexpr PieceSpec kSecond[] = {{kSecondStationTrack, slidingSecondHalf}};
  // Both sliding halves are built at high detail only, into their own special slots.
  buildPieces(track, s, track.specialLists[kSlidingStationFirst], kHighDetail, kFirst, false);
  buildPieces(track, s, track.specialLists[kSlidingStationSecond], kHighDetail, kSecond, false);
}

void buildRollingStationListHigh(TrackObject& track) {
  const int s = stationSegment(track);
  if (s < 0) return;
  buildStationList(track, kHighDetail, kRollingHigh, true);
  // The exit section goes into slot 13 and the entry section into slot 12.
  buildRollingSection(track, kRollingSectionSecond, kExitRollingSection);
  buildRollingSection(track, kRollingSectionFirst, kEntryRollingSection);
  // The build state moves on to the segment after the station.
  if (s + 1 < kMaxSegments) {
    // Each buildRollingSection left the build-state point on a sub-track, so it is moved on only
    // after both have run.
    track.buildStatePoint = &track.track()->segments[s + 1].anchorPoint;
    track.buildStateWord = 0;
  }
}

void buildRollingStationListMedium(TrackObject& track) {
  buildStationList(track, kMediumDetail, kRollingLower, false);
}
void buildRollingStationListLow(TrackObject& track) { buildStationList(track, kLowDetail, kRollingLower, false); }

void buildTwoPartStationListHigh(TrackObject& track) { buildStationList(track, kHighDetail, kTwoPart, true); }
void buildTwoPartStationListMedium(TrackObject& track) { buildStationList(track, kMediumDetail, kTwoPart, false); }
void buildTwoPartStationListLow(TrackObject& track) { buildStationList(track, kLowDetail, kTwoPart, false); }

void buildShiftedSegmentListHigh(TrackObject& track) {
  constexpr PieceSpec kShifted[] = {{kShiftedTrack, noOverrides}};
  const int s = shiftedListSegment(track);
  // The shifted segment's pieces go into its ordinary level lists, with no tyre merge.
  if (s != 0) buildPieces(track, s, track.highLists[s], kHighDetail, kShifted, false);
}
void buildShiftedSegmentListMedium(TrackObject& track) {
  constexpr PieceSpec kShifted[] = {{kShiftedTrack, noOverrides}};
  const int s = shiftedListSegment(track);
  if (s != 0) buildPieces(track, s, track.mediumLists[s], kMediumDetail, kShifted, false);
}
void buildShiftedSegmentListLow(TrackObject& track) {
  constexpr PieceSpec kShifted[] = {{kShiftedTrack, noOverrides}};
  const int s = shiftedListSegment(track);
  if (s != 0) buildPieces(track, s, track.lowLists[s], kLowDetail, kShifted, false);
}

}  // namespace engine
