#pragma once
// The stepped walkway (walkway details 1 and 2): the flat deck where the track
// is gentle, and on a panel where the track is steep a flight of stairs from
// the panel's first point to its last, with fascia strips under both deck
// edges over the whole segment. Walkway rules: walkways.h.

#include "engine/abi/host_records.h"
#include "engine/style/style_table.h"

namespace engine {

class TrackObject;

struct SteppedWalkway {
  float innerX, outerX;   // deck and stairs from +-inner to +-outer
  float deckHeight;       // deck and stair tops
  float stairBottom;      // stair slabs from here up to the top
  float fasciaBottom;     // fascia strips from here up to the deck
  float steepSlope;       // a panel is steep where |forward.y| exceeds this at either end
  int stairsPerFlight;
  TextureRole deckTexture;
  TextureRole stairTexture;
  // The inner fascia strips only on segments without trackside models or
  // linear motors (piece kind none, LIM flag clear); the outer ones always.
  bool innerFasciaOnPlainTrackOnly = false;
};

void drawSteppedWalkway(const SteppedWalkway& block, TrackObject& track, const TrackPoint* points, int count);

// A flight of stairs from q to p between x xi and xo (in a level frame along
// the chord): slabs one unit deep with tops at `top` and fronts down to
// `bottom`, their origins dividing the chord evenly; a descending flight's
// slabs reach back from their origins. Emits triangles into an open
// GL_TRIANGLES block.
struct StairFlight {
  float top;
  float bottom;
  int stairs;
};
void drawStairFlight(const StairFlight& flight, const TrackPoint& q, const TrackPoint& p, float xi, float xo);

namespace walkway {
inline constexpr SteppedWalkway kStepped{4.0f, 7.0f, 1.5f, 1.25f, 0.5f, 0.35f, 8, TextureRole::FlatWalkway,
                                  TextureRole::StepWalkway};
}  // namespace walkway

}  // namespace engine
