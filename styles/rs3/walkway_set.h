#pragma once
// The walkway set of the wide and the standard tracks: flat decks, their
// edge strips, the deck that turns into stairs on steep panels, and the
// decks' shadows, each drawn from one walkway profile (where the deck lies
// across and below the track). The profile table below is every style's.
//
// The pieces follow the engine's walkway rules (engine/track/walkways.h):
// panels of about 160 points, the sides by the walkway flags, colour entry 5,
// deck points placed with their bank and then moved by the deck height in
// world y. The edges, the stepped deck and the deck shadows are the engine's
// procedures run with the profile's numbers; the flat deck is this set's own
// (both sides start each pair at the inner edge).
//
// rs3 also decides the walkway flags its own way: a segment that asks for a
// walkway on one side gets walkways on both (beginSegment).

#include <cstdint>

#include "engine/abi/host_records.h"
#include "engine/lifecycle/track_object.h"
#include "engine/style/style_table.h"

namespace rs3 {

using engine::TrackObject;
using engine::TrackPoint;

// The pieces a style carries with its profile.
enum WalkwayPieces : std::uint8_t {
  kFlatDeck = 1,
  kDeckEdges = 2,
  kSteppedDeck = 4,
  kDeckShadows = 8,
  kAllWalkwayPieces = kFlatDeck | kDeckEdges | kSteppedDeck | kDeckShadows,
};

struct WalkwayProfile {
  float innerX, outerX;   // deck from +-innerX to +-outerX
  float height;           // added to the world y of every deck point (negative: below)
  float stairInnerX;      // stairs from +-stairInnerX to +-outerX
  float tread;            // stair tops, in the level stair frame
  float riserBottom;
  std::uint8_t pieces;    // WalkwayPieces
};

// Fixed for every profile.
constexpr float kFasciaDepth = 1.0f;       // fascia strips from height - 1 up to height
constexpr float kEdgeWidth = 0.25f;        // outer edge strip from outerX to outerX + 0.25
constexpr float kInnerEdgeFrom = 3.75f;    // inner edge strip from 3.75 to 4
constexpr float kInnerEdgeTo = 4.0f;
constexpr float kSteepSlope = 0.35f;       // a panel is steep where |forward.y| exceeds this at either end
constexpr int kStairsPerPanel = 8;

// The profiles.
inline constexpr WalkwayProfile kRs3Walkway{4, 15, -2, 4, -2, -2.25f, kAllWalkwayPieces};
// rs7, rs10, rs11 and rs19: the standard deck 2 below.
inline constexpr WalkwayProfile kStandardWalkway{4, 7, -2, 4, -2, -2.25f, kAllWalkwayPieces};
inline constexpr WalkwayProfile kRs8Walkway{4, 7, -9, 4, -9, -9.25f, kAllWalkwayPieces};
inline constexpr WalkwayProfile kRs16Walkway{4, 7, -13, 4, -13, -13.25f, kDeckEdges | kDeckShadows};
inline constexpr WalkwayProfile kRs12Walkway{2.8f, 4.8f, -0.5f, 4, -0.5f, -0.75f, kDeckShadows};
inline constexpr WalkwayProfile kRs9Walkway{4, 7, -1.4f, 4, -1.4f, -1.65f, kDeckShadows};

void drawFlatWalkway(const WalkwayProfile& profile, TrackObject& track, const TrackPoint* points, int count);
void drawWalkwayEdges(const WalkwayProfile& profile, TrackObject& track, const TrackPoint* points, int count);
void drawSteppedWalkway(const WalkwayProfile& profile, TrackObject& track, const TrackPoint* points, int count);
void drawWalkwayDeckShadows(const WalkwayProfile& profile, TrackObject& track, const TrackPoint* points, int count);

// The pieces the profile carries, in their places.
constexpr void bindWalkwaySet(engine::StylePlaces& p, const WalkwayProfile& profile) {
  using engine::bind;
  if (profile.pieces & kFlatDeck) p.drawFlatWalkway = bind<drawFlatWalkway>(profile);
  if (profile.pieces & kDeckEdges) p.drawWalkwayEdges = bind<drawWalkwayEdges>(profile);
  if (profile.pieces & kSteppedDeck) p.drawSteppedWalkway = bind<drawSteppedWalkway>(profile);
  if (profile.pieces & kDeckShadows) p.drawWalkwayDeckShadows = bind<drawWalkwayDeckShadows>(profile);
}

// The engine's beginSegment without the structure style (rs1's form), then a
// walkway on either side makes walkways on both.
void beginSegment(TrackObject& track, int segment);

}  // namespace rs3
