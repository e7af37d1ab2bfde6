// Per-segment set-up rules that every list builder relies on: the nine segment
// flags, the piece kind and linear-motor flag of a segment type and kind, and the
// detail level of a camera distance. Pure functions of the values the core hands
// over, so the rules can be checked without a track object or OpenGL.
#pragma once

#include "engine/lifecycle/track_object.h"

namespace engine {

// Indices into TrackObject::segmentFlags, in their fixed order.
enum SegmentFlag {
  nextTyped = 0,      // the next segment has a non-zero type
  linkedBack,         // typed, not segment 1, and the previous segment is typed
  linkedAhead,        // typed and the next segment is typed
  ownTyped,           // this segment's type is non-zero
  chainFromPrevious,  // linkedBack, ownChainLift and the previous segment is a lift
  chainIntoNext,      // linkedAhead, ownChainLift and the next segment is a lift
  ownChainLift,       // type 6 with a kind other than 1 (a tyre lift)
  walkwayPlusX,       // walkway on the +x side
  walkwayMinusX,      // walkway on the -x side
};
static_assert(walkwayMinusX + 1 == kSegmentFlagCount, "nine segment flags");

// Segment type 6 is a lift; kind 1 makes it a tyre lift, any other kind a chain lift.
constexpr int kLiftSegmentType = 6;
constexpr int kTyreLiftKind = 1;

inline bool isChainLift(int type, int kind) { return type == kLiftSegmentType && kind != kTyreLiftKind; }

struct PieceSetup {
  int pieceKind;
  bool linearMotors;
};

// Piece kind and linear-motor flag of a segment's type and kind.
PieceSetup pieceSetupFor(int type, int kind);

// What the flags of one segment are computed from. previousType is ignored for
// segment 1, which has no previous segment (the test never wraps).
struct SegmentNeighbourhood {
  int index;
  int type;
  int kind;
  int walkwaySides;
  int previousType;
  int nextType;
};

void computeSegmentFlags(const SegmentNeighbourhood& segment, int flags[kSegmentFlagCount]);

// Detail level 0, 1 or 2 of a camera distance. detailDistance is the render
// option (-1 always level 0, 0 use defaultDetailDistance, else a scale in tenths).
int detailLevelFor(float distance, int detailDistance, int defaultDetailDistance);

}  // namespace engine
