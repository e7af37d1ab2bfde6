#pragma once
// The tube spine: one round tube under the track centre in the segment's
// third colour, with a cross-tie model at every tie sample in its fourth
// colour. rs4's Normal structure at three detail levels; rs3 and rs14 bind
// the low piece with their own tube and tie.

#include "engine/abi/host_records.h"
#include "engine/lifecycle/track_object.h"
#include "engine/math/math.h"
#include "engine/style/style_table.h"

namespace rs4 {

struct TubeSpine {
  engine::Vector3 offset;   // tube centre, local to the track frame
  float radius;
  int sides;                // the tube, with support detail on (or always,
  int sampling;             // when followsSupportDetail is false)
  int plainSides;           // the tube at support detail 0, when
  int plainSampling;        // followsSupportDetail
  bool followsSupportDetail;
  int tieSampling;
  engine::ModelRole tie;
  int tubeColor;            // segment colour entries
  int tieColor;
};

void drawTubeSpineStructure(const TubeSpine& block, engine::TrackObject& track, const engine::TrackPoint* points,
                            int count);

// rs4's tie models.
inline constexpr engine::ModelRole kTubeTieHigh = engine::styleRole(4, 0);  // "rs4ct1"
inline constexpr engine::ModelRole kTubeTieLow = engine::styleRole(4, 2);   // "rs4ct2a"

inline constexpr TubeSpine kTubeSpineHigh{{0, -0.5f, 0}, 0.6f, 5, 20, 5, 20, false, 40, kTubeTieHigh, 2, 3};
inline constexpr TubeSpine kTubeSpineMedium{{0, -0.5f, 0}, 0.6f, 5, 40, 5, 40, false, 40, kTubeTieLow, 2, 3};
inline constexpr TubeSpine kTubeSpineLow{{0, -0.5f, 0}, 0.6f, 4, 80, 3, 160, true, 80, kTubeTieLow, 2, 3};

}  // namespace rs4
