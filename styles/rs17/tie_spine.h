#pragma once
// The tie spine: one spine tube under the centre of the track in the
// segment's third colour, a cross-tie model at every tie sample in its fourth
// colour and, from a support detail on, a plate model at every seventh sample
// of a plate walk whose count runs on from segment to segment (one counter
// for the high list, one for the medium list; the rebuild zeroes both, the
// render body the high one).
//
// drawTieSpineStructure is the high and medium piece of rs17, rs7 and rs18,
// rs19's medium piece bound in its high list as well, and rs11's and rs10's
// own high and medium pieces; drawTubeSpineStructureLow the low piece of all
// of them.

#include <cstdint>

#include "engine/abi/host_records.h"
#include "engine/lifecycle/track_object.h"
#include "engine/style/style_table.h"

namespace rs17 {

using engine::ModelRole;
using engine::TrackObject;
using engine::TrackPoint;
using engine::Vector3;

enum class PlateCounter : std::uint8_t { High, Medium };

struct TieSpine {
  Vector3 offset;        // the spine tube, local to the track frame
  float radius;
  int sides;
  int tubeSampling;      // a ring about every `tubeSampling` points
  int tieSampling;       // ties at step, 2 step, ... of this base
  ModelRole tie;
  unsigned plateDetail;  // plates from this support detail on (compared unsigned)
  int plateSampling;     // plates at 0, step, 2 step, ... of this base
  PlateCounter counter;
  ModelRole plate;       // None: the walk counts, nothing is drawn
  int plateAfter;        // a plate when the counter passes this
  int spineColor;        // segment colour entries
  int modelColor;
};

// The low piece: a plainer tube and no ties at support detail 0.
struct TubeSpineLow {
  Vector3 offset;
  float radius;
  int sides;
  int sampling;
  int plainSides;        // support detail 0
  int plainSampling;
  int tieSampling;
  ModelRole tie;
  int spineColor;
  int modelColor;
};

// Walks stop below count + margin; an index past count - margin is the last point.
constexpr int kTieSpineMargin = 20;

void drawTieSpineStructure(const TieSpine& block, TrackObject& track, const TrackPoint* points, int count);
void drawTubeSpineStructureLow(const TubeSpineLow& block, TrackObject& track, const TrackPoint* points, int count);

// rs17's tie models: "rs17ct1" in the high list, "rs17ct2" in the medium and
// low lists, plates "rs17plate". rs11 and rs10 have a medium tie of their own.
inline constexpr ModelRole kHighTie = ModelRole::SpineTie;
inline constexpr ModelRole kMediumTie = ModelRole::SpineTieAlternate;
inline constexpr ModelRole kLowTie = ModelRole::SpineTieLow;
inline constexpr ModelRole kPlate = ModelRole::SpinePlate;

constexpr TieSpine tieSpineHigh(float y, float radius, ModelRole tie, ModelRole plate) {
  return TieSpine{{0, y, 0}, radius, 5, 20, 80, tie, 1, 80, PlateCounter::High, plate, 6, 2, 3};
}
constexpr TieSpine tieSpineMedium(float y, ModelRole tie, ModelRole plate) {
  return TieSpine{{0, y, 0}, 0.8f, 4, 40, 80, tie, 2, 160, PlateCounter::Medium, plate, 6, 2, 3};
}
constexpr TubeSpineLow tubeSpineLow(float y, float radius, ModelRole tie) {
  return TubeSpineLow{{0, y, 0}, radius, 3, 80, 3, 160, 160, tie, 2, 3};
}

// rs17: the spine 2 below the track.
inline constexpr TieSpine kTieSpineHigh = tieSpineHigh(-2.0f, 0.8f, kHighTie, kPlate);
inline constexpr TieSpine kTieSpineMedium = tieSpineMedium(-2.0f, kLowTie, kPlate);
inline constexpr TubeSpineLow kTubeSpineLow = tubeSpineLow(-2.0f, 0.8f, kLowTie);

// rs7 (its ties and plate under the same roles): 3 below. rs18: 3.5 below.
inline constexpr TieSpine kTieSpineHighRs7 = tieSpineHigh(-3.0f, 0.8f, kHighTie, kPlate);
inline constexpr TieSpine kTieSpineMediumRs7 = tieSpineMedium(-3.0f, kLowTie, kPlate);
inline constexpr TubeSpineLow kTubeSpineLowRs7 = tubeSpineLow(-3.0f, 0.8f, kLowTie);
inline constexpr TieSpine kTieSpineHighRs18 = tieSpineHigh(-3.5f, 0.8f, kHighTie, kPlate);
inline constexpr TieSpine kTieSpineMediumRs18 = tieSpineMedium(-3.5f, kLowTie, kPlate);
inline constexpr TubeSpineLow kTubeSpineLowRs18 = tubeSpineLow(-3.5f, 0.8f, kLowTie);

// rs19: the medium piece in its high list with five sides, a ring every 20
// points, ties of base 40 ("rs19cth") and plates of base 80 on the high
// counter; its medium and low pieces 3 below with "rs19ctm".
inline constexpr TieSpine kTieSpineHighRs19{{0, -3.0f, 0}, 0.8f, 5,   20, 40, kHighTie, 1,
                                            80,             PlateCounter::High, kPlate, 6, 2, 3};
inline constexpr TieSpine kTieSpineMediumRs19 = tieSpineMedium(-3.0f, kLowTie, kPlate);
inline constexpr TubeSpineLow kTubeSpineLowRs19 = tubeSpineLow(-3.0f, 0.8f, kLowTie);

// rs11's own high and medium pieces: the spine 2.5 below, rings about every
// 80 points in both lists, ties and plates on one walk of base 80 ("rs11ct1",
// "rs11ct2"); rs11 has no plate model. rs10 the same with "rs10ct1",
// "rs9ct2", the plate "rs10plate" and a ring about every 40 points high.
constexpr TieSpine spine25(int sides, int tubeSampling, ModelRole tie, unsigned plateDetail, PlateCounter counter,
                           ModelRole plate) {
  return TieSpine{{0, -2.5f, 0}, 0.8f, sides, tubeSampling, 80, tie, plateDetail, 80, counter, plate, 6, 2, 3};
}
inline constexpr TieSpine kTieSpineHighRs11 = spine25(5, 80, kHighTie, 1, PlateCounter::High, ModelRole::None);
inline constexpr TieSpine kTieSpineMediumRs11 = spine25(4, 80, kMediumTie, 2, PlateCounter::Medium, ModelRole::None);
inline constexpr TubeSpineLow kTubeSpineLowRs11 = tubeSpineLow(-2.5f, 0.8f, kLowTie);
inline constexpr TieSpine kTieSpineHighRs10 = spine25(5, 40, kHighTie, 1, PlateCounter::High, kPlate);
inline constexpr TieSpine kTieSpineMediumRs10 = spine25(4, 80, kMediumTie, 2, PlateCounter::Medium, kPlate);
inline constexpr TubeSpineLow kTubeSpineLowRs10 = tubeSpineLow(-2.5f, 0.8f, kLowTie);

}  // namespace rs17
