/*
 * Turns a segment's type, kind and neighbours into what the list builders read: a piece kind with
 * a linear-motor flag, the nine flags in their fixed slots, and a detail level from the camera
 * distance. The functions keep no state and read only their arguments.
 */
#include "engine/track/segment_setup.h"

namespace engine {

PieceSetup pieceSetupFor(int type, int kind) {
  switch (type) {
    case 1:
    case 2:
      // On types 1 and 2, kind 3 means linear motors with no piece, and kind 4 means lift tyres.
      if (kind == 3) return {kPieceNone, true};
      if (kind == 4) return {kPieceLiftTyres, false};
      // Kinds 0, 1 and 2 pick brakes, drive tyres or both; other kinds are kept
      // as they are and pick no trackside piece.
      return {kind, false};
    case 3:
    case 8:
      return {kPieceDriveTyres, false};
    case 4:
      return {kind <= 2 ? kind : kPieceNone, false};
    case 5:
      return {kPieceBrakes, false};
    case kLiftSegmentType:
      return {kind == kTyreLiftKind ? kPieceLiftTyres : kPieceNone, false};
    case 7:
      if (kind == 0) return {kPieceNone, true};
      return {kPieceLiftTyres, false};
    default:
      return {kPieceNone, false};
  }
}

void computeSegmentFlags(const SegmentNeighbourhood& s, int flags[kSegmentFlagCount]) {
  const bool typed = s.type != 0;
  // Segment 1 counts as having no previous segment, so previousType never reaches linkedBack or
  // chainFromPrevious.
  const bool hasPrevious = s.index != 1;
  const bool chainLift = isChainLift(s.type, s.kind);
  const bool back = typed && hasPrevious && s.previousType != 0;
  const bool ahead = typed && s.nextType != 0;

  flags[nextTyped] = s.nextType != 0;
  flags[linkedBack] = back;
  flags[linkedAhead] = ahead;
  flags[ownTyped] = typed;
  flags[chainFromPrevious] = back && chainLift && s.previousType == kLiftSegmentType;
  flags[chainIntoNext] = ahead && chainLift && s.nextType == kLiftSegmentType;
  flags[ownChainLift] = chainLift;
  // walkwaySides 0 gives both sides, 1 only +x and 2 only -x; types 1 and 2 get no walkway at all.
  flags[walkwayPlusX] = s.type > 2 && (s.walkwaySides == 0 || s.walkwaySides == 1);
  flags[walkwayMinusX] = s.type > 2 && (s.walkwaySides == 0 || s.walkwaySides == 2);
}

int detailLevelFor(float distance, int detailDistance, int defaultDetailDistance) {
  int v = detailDistance;
  if (v == -1) return 0;
  if (v == 0) v = defaultDetailDistance;
  if (distance < 50.0f) return 0;
  const float tenth = 0.1f;
  // With v = 10 the bands end at 500 and 1500: 400 is level 0, 800 level 1 and 2000 level 2.
  const float first = static_cast<float>(v) * tenth * 500.0f;
  const float second = static_cast<float>(v) * tenth * 1500.0f;
  if (distance < first) return 0;
  if (distance < second) return 1;
  return 2;
}

}  // namespace engine
