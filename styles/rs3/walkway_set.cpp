// The walkway set of the wide and the standard tracks.

#include "styles/rs3/walkway_set.h"

#include <GL/gl.h>

#include "engine/track/segment_setup.h"
#include "engine/track/shadows.h"
#include "engine/track/stepped_walkway.h"
#include "engine/track/walkways.h"
#include "styles/rs1/fixed_structure.h"

namespace rs3 {

using engine::TextureRole;

void drawFlatWalkway(const WalkwayProfile& profile, TrackObject& track, const TrackPoint* points, int count) {
  const bool minusX = engine::hasWalkwayMinusX(track), plusX = engine::hasWalkwayPlusX(track);
  // Nothing is drawn when neither side has a walkway or when the walkway colour ramp cannot be
  // set.
  if ((!minusX && !plusX) || !engine::setWalkwayRamp(track)) return;
  engine::beginCutOutTexture(TextureRole::FlatWalkway);
  const float h = profile.height;
  // Each pair from the inner point (t 1) to the outer one (t 0), so the panel
  // normal is that of (previous outer, current outer, previous inner).
  if (minusX) engine::drawWalkwayStrip(track, points, count, {-profile.innerX, h, -profile.outerX, h, true, 1, 0});
  if (plusX) engine::drawWalkwayStrip(track, points, count, {profile.innerX, h, profile.outerX, h, true, 1, 0});
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  // Four fascia strips are drawn at the inner and outer deck edges, each gated by its own side's
  // flag. With kRs3Walkway they stand at x ±4 and ±15, running from y -3 up to -2.
  const float xs[4] = {-profile.innerX, profile.innerX, -profile.outerX, profile.outerX};
  for (const float x : xs) {
    if (x < 0 ? minusX : plusX) engine::drawWalkwayStrip(track, points, count, {x, h - kFasciaDepth, x, h, false, 0, 0});
  }
  // Face culling is turned on when the deck is finished.
  glEnable(GL_CULL_FACE);
}

void drawWalkwayEdges(const WalkwayProfile& profile, TrackObject& track, const TrackPoint* points, int count) {
  // The inner strip always spans 3.75 to 4, whatever innerX is. Every profile that carries
  // kDeckEdges has innerX 4, so the strip meets the deck edge. For rs3 the outer strip runs from
  // 15 to 15.25.
  const engine::WalkwayEdges edges{profile.outerX, profile.outerX + kEdgeWidth, kInnerEdgeFrom, kInnerEdgeTo,
                                   profile.height};
  engine::drawWalkwayEdges(edges, track, points, count);
}

void drawSteppedWalkway(const WalkwayProfile& profile, TrackObject& track, const TrackPoint* points, int count) {
  // The engine's stepped deck has one inner edge for deck and stairs; every
  // profile that carries this piece has its stairs at the deck's inner edge.
  const engine::SteppedWalkway stepped{profile.innerX,
                                       profile.outerX,
                                       profile.tread,
                                       profile.riserBottom,
                                       profile.height - kFasciaDepth,
                                       kSteepSlope,
                                       kStairsPerPanel,
                                       TextureRole::FlatWalkway,
                                       TextureRole::StepWalkway};
  // For kRs3Walkway this steps a deck from 4 to 15, with treads at -2, risers down to -2.25, and
  // the fascia bottom at -3.
  engine::drawSteppedWalkway(stepped, track, points, count);
}

void drawWalkwayDeckShadows(const WalkwayProfile& profile, TrackObject& track, const TrackPoint* points, int count) {
  // The last field is the stairs' inset from the deck's inner edge. It is 0 for every profile
  // except kRs12Walkway, where it is 4 - 2.8 = 1.2.
  const engine::DeckShadow shadow{profile.innerX,
                                  profile.outerX,
                                  profile.height,
                                  profile.riserBottom,
                                  profile.tread,
                                  kSteepSlope,
                                  kStairsPerPanel,
                                  engine::shadow::kBoxStations,
                                  profile.stairInnerX - profile.innerX};
  engine::drawWalkwayDeckShadows(shadow, track, points, count);
}

void beginSegment(TrackObject& track, int segment) {
  rs1::beginSegment(track, segment);
  int* flags = track.segmentFlags;
  // Both flags are set to 1 if either side is nonzero, so any nonzero value becomes 1. When both
  // are 0 they are left alone, and the segment gets no walkway.
  if (flags[engine::walkwayPlusX] != 0 || flags[engine::walkwayMinusX] != 0) {
    flags[engine::walkwayPlusX] = 1;
    flags[engine::walkwayMinusX] = 1;
  }
}

}  // namespace rs3
