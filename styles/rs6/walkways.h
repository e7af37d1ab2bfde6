#pragma once
// rs6's walkway set, hung below the track: a floor across the whole width
// from -7 to +7, railings and tube handrails on the walkway sides, and on a
// steep stretch a middle floor that follows the track between two flights of
// stairs. The railing strip and the handrails are the engine's at other
// heights; the floor, its edges, the stepped form and the deck shadow are
// rs6's own. Every piece draws nothing unless the segment has a walkway on
// some side; the floor, edges, stairs and shadow then span both sides. rs3,
// rs7, rs8, rs10, rs11, rs16, rs17 and rs19 take these forms at other heights.

#include "engine/abi/host_records.h"
#include "engine/lifecycle/track_object.h"
#include "engine/style/style_table.h"
#include "engine/track/handrails.h"
#include "engine/track/walkways.h"

namespace rs6 {

// The floor across the track with its fascia strips along both outer edges.
struct UnderFloor {
  float halfWidth;       // floor from +halfWidth (first vertex) to -halfWidth
  float height;          // floor height
  float fasciaBottom;    // fascia strips from here up to the floor
  float acrossRepeats;   // texture s from acrossRepeats (+x edge) to 0 (-x edge)
  engine::TextureRole texture;
};

// Edge strips along both outer edges of the floor.
struct UnderFloorEdges {
  float from, to;  // strips from -from to -to, then from +from to +to
  float height;
};

// The stepped floor: on flat panels the full floor, on steep panels a flight
// of stairs on each side from +-stairInnerX to +-outerX, fascia under
// +-stairInnerX, and a middle floor from +middleX to -middleX between them.
struct SteppedUnderFloor {
  float outerX;
  float stairInnerX;      // the stairs' inner edge and the middle floor's fascia
  float middleX;          // the middle floor's half width
  float height;           // floors and stair tops
  float stairBottom;
  float fasciaBottom;
  float outerRepeats;     // texture s across the full floor
  float middleRepeats;    // texture s across the middle floor
  float steepSlope;       // a panel is steep where |forward.y| exceeds this at either end
  int stairsPerFlight;
  engine::TextureRole floorTexture;
  engine::TextureRole stairTexture;
};

// The deck's shadow: the full width, at one height.
struct UnderFloorShadow {
  float halfWidth;
  float height;
};

inline constexpr engine::RailingStrip kRailingStrip{7.0f, -10.25f, -5.25f, engine::TextureRole::Railing};
inline constexpr engine::Handrail kHandrailHigh{7.125f, -10.0f, 5, 0.1f};
inline constexpr engine::Handrail kHandrailMedium{7.125f, -10.0f, 4, 0.1f};
inline constexpr engine::Handrail kHandrailLow{7.125f, -10.0f, 3, 0.1f};
inline constexpr UnderFloor kFlatWalkway{7.0f, -9.25f, -10.25f, 3.0f, engine::TextureRole::FlatWalkway};
inline constexpr UnderFloorEdges kWalkwayEdges{7.0f, 7.25f, -9.25f};
inline constexpr SteppedUnderFloor kSteppedWalkway{7.0f,   4.0f,  4.0f, -9.25f, -9.5f,
                                                   -10.25f, 3.0f, 2.0f, 0.35f,  8,
                                                   engine::TextureRole::FlatWalkway, engine::TextureRole::StepWalkway};
inline constexpr UnderFloorShadow kWalkwayDeckShadow{7.0f, -10.25f};

void drawFlatWalkway(const UnderFloor& block, engine::TrackObject& track, const engine::TrackPoint* points, int count);
void drawWalkwayEdges(const UnderFloorEdges& block, engine::TrackObject& track, const engine::TrackPoint* points,
                      int count);
void drawSteppedWalkway(const SteppedUnderFloor& block, engine::TrackObject& track, const engine::TrackPoint* points,
                        int count);
void drawWalkwayDeckShadows(const UnderFloorShadow& block, engine::TrackObject& track,
                            const engine::TrackPoint* points, int count);

// rs6's places for the walkway set (the fittings call no brackets).
constexpr void bindWalkways(engine::StylePlaces& p) {
  using engine::bind;
  p.drawRailingStrip = bind<engine::drawRailingStrip>(kRailingStrip);
  p.drawFlatWalkway = bind<drawFlatWalkway>(kFlatWalkway);
  p.drawWalkwayEdges = bind<drawWalkwayEdges>(kWalkwayEdges);
  p.drawSteppedWalkway = bind<drawSteppedWalkway>(kSteppedWalkway);
  p.drawHandrailHigh = bind<engine::drawHandrail>(kHandrailHigh);
  p.drawHandrailMedium = bind<engine::drawHandrail>(kHandrailMedium);
  p.drawHandrailLow = bind<engine::drawHandrail>(kHandrailLow);
  p.drawWalkwayDeckShadows = bind<drawWalkwayDeckShadows>(kWalkwayDeckShadow);
}

}  // namespace rs6
