#pragma once
// The box spine: a closed box beam, 1.7 wide and 1.7 deep, under the track
// centre, swept from section to section along a segment at three detail
// levels, with tie, chain-lift tie and support plate models along it, and its
// shadow. A section stands lower on typed segments (by a chain lift's own
// amount on a chain lift) and steps back at a segment end whose neighbour is
// untyped, so a run of typed segments stays low throughout.
//
// rs1 hangs the spine under the rails; rs2 binds the same pieces with levels
// above them and its own models.

#include "engine/abi/host_records.h"
#include "engine/lifecycle/track_object.h"
#include "engine/style/style_table.h"

namespace rs1 {

using engine::ModelRole;
using engine::TrackObject;
using engine::TrackPoint;

// The level offset W of a section: the box's faces lie at W - top and W - bottom.
struct BoxLevels {
  float plain;      // untyped track
  float typed;      // typed track
  float chainLift;  // a chain lift
};

// The spine's cross-section and colour.
struct BoxSection {
  float halfWidth;  // corners at x +-halfWidth
  float top;        // upper face this far below the level offset
  float bottom;     // lower face
  BoxLevels levels;
  int color;        // segment colour entry of the box
};

// The high list: box steps of about `spacing` points, a tie at every step
// (the chain-lift ties alternating while the lift detail is on), and on
// untyped track a plate every (plateAfter + 1)th step of a walk from point 0
// whose count runs on from segment to segment; on typed track a plate at each
// end.
struct BoxSpineHigh {
  BoxSection section;
  int spacing;
  int tieColor;
  ModelRole plainTie;    // untyped track between untyped neighbours
  ModelRole typedTie;    // on or next to typed track
  ModelRole liftTies[2]; // chain lifts, by the lift-tie phase
  ModelRole plate;
  int plateAfter;
};

// The medium list: box steps of about `spacing` points, its own tie walk of
// `tieSpacing` from point 0, and plates from `plateDetail` support detail on
// a walk of `plateSpacing` (chain lifts included).
struct BoxSpineMedium {
  BoxSection section;
  int spacing;
  int tieSpacing;
  int tieColor;
  ModelRole plainTie;
  ModelRole typedTie;
  ModelRole liftTie;     // every tie of a chain lift
  ModelRole plate;
  int plateSpacing;
  int plateAfter;
  int plateDetail;
};

// The low list and the shadow: box steps of about `spacing` points (one face
// normal per face), and a tie at point 0 and every step on untyped track.
struct BoxSpineLow {
  BoxSection section;
  int spacing;
  int tieColor;
  ModelRole tie;
};

void drawBoxSpineStructureHigh(const BoxSpineHigh& block, TrackObject& track, const TrackPoint* points, int count);
void drawBoxSpineStructureMedium(const BoxSpineMedium& block, TrackObject& track, const TrackPoint* points,
                                 int count);
void drawBoxSpineStructureLow(const BoxSpineLow& block, TrackObject& track, const TrackPoint* points, int count);
// Eight shadow triangles per step, in shadow grey, drawn at once.
void drawBoxSpineShadow(const BoxSpineLow& block, TrackObject& track, const TrackPoint* points, int count);

// rs1's spine: faces 0.5 and 2.2 below the level, dropped by 1 on typed track
// and by 0.39 on chain lifts.
inline constexpr BoxSection kBoxSection{0.85f, 0.5f, 2.2f, {0.0f, -1.0f, -0.39f}, 2};

inline constexpr BoxSpineHigh kBoxSpineHigh{kBoxSection,
                                            40,
                                            3,
                                            ModelRole::SpineTie,
                                            ModelRole::SpineTieAlternate,
                                            {ModelRole::LiftTieFirst, ModelRole::LiftTieSecond},
                                            ModelRole::SpinePlate,
                                            8};
inline constexpr BoxSpineMedium kBoxSpineMedium{kBoxSection,         80, 40, 3, ModelRole::SpineTieLow,
                                                ModelRole::SpineTieAlternate, ModelRole::LiftTieFirst,
                                                ModelRole::SpinePlate, 80, 4, 2};
inline constexpr BoxSpineLow kBoxSpineLow{kBoxSection, 160, 3, ModelRole::SpineTieLow};

}  // namespace rs1
