// The rebuild and render pipeline: how a track's display lists are compiled.
// Every segment 1..segmentCount-1 gets a high, a medium and a low list (detail
// levels 0, 1, 2), a chain-lift segment also a chain list, and the track one
// whole-track extra list. Builders and pieces are reached through the style
// table, so a style replaces any of them.
#pragma once

#include "engine/lifecycle/track_object.h"

namespace engine {

struct StructurePieces;

enum DetailLevel : int {
  kHighDetail = 0,
  kMediumDetail = 1,
  kLowDetail = 2,
};

// How a style's rebuild treats the model phase: the engine sets it to 0 before
// each pass; most later styles never reset it, so trackside models run on from
// one pass (and one rebuild) to the next.
struct RebuildForm {
  bool resetsModelPhase;
  bool resetsPieceKind = false;  // the piece kind back to none before every pass, not only the first
};

inline constexpr RebuildForm kRebuildForm{true};
inline constexpr RebuildForm kRebuildWithoutPhaseResets{false};

// Body of dRebuild: resets the build state, then builds every low list, every
// medium list, every high list with its chain list (freeing the segment's tyre
// matrices first), and last the extra list.
void rebuild(const RebuildForm& form, TrackObject& track);

// Body of dRender: compiles the three lists of one segment before the next,
// then draws every support of the ride at once.
void render(TrackObject& track);

// The per-segment list names of a detail level (0 high, 1 medium, 2 low).
ListName* segmentLists(TrackObject& track, int level);

// Compile one list of one segment (the station segment and the shifted segment
// go to their own builders).
void buildSegmentListHigh(TrackObject& track, int segment);
void buildSegmentListMedium(TrackObject& track, int segment);
void buildSegmentListLow(TrackObject& track, int segment);

// Replaces `name` with a fresh list name opened in compile mode (the old list
// deleted). False when OpenGL hands out no name: nothing is compiled then.
bool openFreshList(ListName& name);

// openFreshList, then the state every segment list (and every station list)
// starts with: depth test and face culling on, alpha test and texturing off.
bool openSegmentList(ListName& name);

// The structure pieces of the current segment's structure style: 1 Tri,
// 2 Quad, any other value Normal.
const StructurePieces& structurePieces(const TrackObject& track);

// The pieces that fill one segment list, called between the list's set-up and
// its end with the segment's points.
using SegmentListPieces = void (*)(TrackObject& track, int segment, const TrackPoint* points, int count);

// The steps every segment-list builder shares: special segments go to their
// builders; otherwise the segment's old list of this level is replaced by a new
// one that sets the depth, culling, alpha and texture state, runs the style's
// beginSegment and then `pieces`. The high list is followed by the chain list.
// A segment outside 1..segmentCount-1 builds nothing.
void buildSegmentList(TrackObject& track, int segment, DetailLevel level, SegmentListPieces pieces);

// Per-segment set-up: segment flags from the segment and its neighbours,
// structure style, piece kind, linear-motor flag and the phases they reset.
void beginSegment(TrackObject& track, int segment);

// Detail level of a camera distance under the core's render options.
int detailLevel(float distance);

// Compiles the chain list of a chain-lift segment (the style's chain strip).
void buildChainList(TrackObject& track, int segment, const TrackPoint* points, int count);

// Draws the supports standing on one segment, in array order, into the list
// being compiled.
void drawSegmentSupports(TrackObject& track, int segment);

}  // namespace engine
