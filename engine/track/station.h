#pragma once
// The lists of the two special segments. The station segment (stationIndex + 1)
// is built by station kind (0 plain, 1 sliding, 2 rolling, 3 two-part) from the
// track's sub-track records, and the shifted segment from sub-track 15; every
// piece is drawn as the station (or shifted) segment, whose own record gives
// colours, tunnel, walkways, structure style and type, only the points coming
// from the sub-track.
//
// The rolling and two-part high lists merge the tyre items of all their pieces
// into the station segment's tyre matrices, so the station keeps every tyre.

#include "engine/lifecycle/track_object.h"
#include "engine/track/pipeline.h"

namespace engine {

// Sub-track records the builders read.
enum SubTrack : int {
  kStationTrack = 1,        // the plain station, first sliding half, first path's station track
  kFirstPathExit = 2,       // first path: station track to the exit rolling section
  kFirstPathEntry = 3,      // first path: entry rolling section to the station track
  kSecondStationTrack = 6,  // second sliding half, second path's station track
  kSecondPathExit = 7,
  kSecondPathEntry = 8,
  kFirstPart = 11,          // first part of a two-part station
  kEntryRollingSection = 13,
  kExitRollingSection = 14,
  kShiftedTrack = 15,
};

// The build-state word of a rolling section's pass (later styles' rolling
// sections start from it).
constexpr int kRollingBuildStateWord = -159;

// One piece of a station list, once the builder has run beginSegment and
// written its overrides: the rails, `structure` and the fittings of `level`
// over the points of sub-track `subTrack`. With `restartPhaseBeforeFittings`
// the model phase is set to -1 between the structure and the fittings.
void drawStationPiece(TrackObject& track, DetailLevel level, const StructurePieces& structure, int subTrack,
                      bool restartPhaseBeforeFittings = false);

// The tyre items of the pieces of one station list. Each piece's fittings
// replace the station segment's tyre matrices, so the builder gathers the
// items of the pieces it keeps into one run and hands the run to the segment
// after the last piece.
class StationTyreMerge {
 public:
  StationTyreMerge(TrackObject& track, int segment) : track_(track), segment_(segment) {}
  ~StationTyreMerge();
  StationTyreMerge(const StationTyreMerge&) = delete;
  StationTyreMerge& operator=(const StationTyreMerge&) = delete;

  // Before a piece: the segment holds no items.
  void beforePiece();
  // After a piece whose tyres the station keeps: its items join the run.
  // Items of another size than the run's first are left out, so the run is
  // read with one item size.
  void afterPiece();
  // After the last piece: the run (nothing when no piece left items) becomes
  // the segment's tyre matrices.
  void finish();

 private:
  TrackObject& track_;
  int segment_;
  Matrix4* merged_ = nullptr;
  int itemCount_ = 0;
  int itemSize_ = 0;
};

// Compiles the style's rolling section into special list slot `slot` from
// sub-track `subTrack`: both carried points and the build-state point at the
// record's anchor point, both carries 0, the build-state word
// kRollingBuildStateWord; the list opens without the segment lists' state.
void buildRollingSection(TrackObject& track, int slot, int subTrack);

// Station dispatch of each level: clears the chain-lift flags, then calls the
// style's builder for the track's station kind (nothing for other kinds).
void buildStationListHigh(TrackObject& track);
void buildStationListMedium(TrackObject& track);
void buildStationListLow(TrackObject& track);

void buildPlainStationListHigh(TrackObject& track);
void buildPlainStationListMedium(TrackObject& track);
void buildPlainStationListLow(TrackObject& track);
// Special slots 0 (sub-track 1, walkway on -x) and 5 (sub-track 6, walkway on +x).
void buildSlidingStationLists(TrackObject& track);
// Pieces 2, 3, 1, 7, 8, 6 with merged tyres; then the rolling sections: slot 13
// from sub-track 14, slot 12 from sub-track 13.
void buildRollingStationListHigh(TrackObject& track);
// Pieces 2, 3, 7, 8, 1, 6.
void buildRollingStationListMedium(TrackObject& track);
void buildRollingStationListLow(TrackObject& track);
// Pieces 11, 1 (the high list merges their tyres).
void buildTwoPartStationListHigh(TrackObject& track);
void buildTwoPartStationListMedium(TrackObject& track);
void buildTwoPartStationListLow(TrackObject& track);
// Sub-track 15 into the lists of segment TrackRecord::shiftedIndex + 1.
void buildShiftedSegmentListHigh(TrackObject& track);
void buildShiftedSegmentListMedium(TrackObject& track);
void buildShiftedSegmentListLow(TrackObject& track);

}  // namespace engine
