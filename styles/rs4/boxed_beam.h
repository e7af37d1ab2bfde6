#pragma once
// The box beam: a closed rectangular beam under the rails, swept from section
// to section as four smooth-shaded faces, lowered by one unit along segments
// that carry trackside pieces (not along chain lifts), with a cross-tie model
// at every sample of the high and medium lists. rs4's Boxed structure; rs17
// binds it with a wider, deeper section and its own ties.

#include "engine/abi/host_records.h"
#include "engine/lifecycle/track_object.h"
#include "engine/style/style_table.h"

namespace rs4 {

struct BoxedBeam {
  float halfWidth;   // corners at x +-halfWidth
  float top;         // upper face at y drop - top
  float bottom;      // lower face at y drop - bottom
  float drop;        // how far a section on typed track is lowered
  int sampling;      // sections and ties
  engine::ModelRole tie;  // None: no ties
  int beamColor;     // segment colour entries
  int tieColor;
};

void drawBoxedStructure(const BoxedBeam& block, engine::TrackObject& track, const engine::TrackPoint* points,
                        int count);

inline constexpr engine::ModelRole kBoxTie = engine::styleRole(4, 1);  // "rs4ct2"

inline constexpr BoxedBeam kBoxedHigh{1.175f, 0.5f, 2.2f, 1.0f, 40, kBoxTie, 2, 3};
inline constexpr BoxedBeam kBoxedMedium{1.175f, 0.5f, 2.2f, 1.0f, 80, kBoxTie, 2, 3};
inline constexpr BoxedBeam kBoxedLow{1.175f, 0.5f, 2.2f, 1.0f, 160, engine::ModelRole::None, 2, 3};

}  // namespace rs4
