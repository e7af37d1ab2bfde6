#pragma once
// The hanger structure: a heavy spine tube under the track with cross-ties on
// it at samples of about 80 points, and (high list) a hanger model under each
// tie lowered by the hanger drop of its point, as the side tubes are. Plates
// stand at every (plateAfter + 1)th sample of a walk from point 0 whose count
// runs on from segment to segment (one counter for the high list, one for the
// medium list; the rebuild zeroes both, the render body the high one).
//
// drawHangerStructureHigh is rs3's high list; drawTieSpineStructureMedium,
// the same walk without hangers, is the medium list of rs3, rs8 and rs16.

#include "engine/abi/host_records.h"
#include "engine/lifecycle/track_object.h"
#include "engine/style/style_table.h"

namespace rs3 {

using engine::ModelRole;
using engine::TrackObject;
using engine::TrackPoint;
using engine::Vector3;

// rs3's own model roles.
inline constexpr ModelRole kHanger = engine::styleRole(3, 0);  // rs3cth2

enum class PlateCounter : std::uint8_t { High, Medium };

struct HangerStructure {
  Vector3 spineOffset;    // the spine tube, local to the track frame
  float spineRadius;
  int spineSides;
  int spineDivisor;       // a ring about every `spineDivisor` points
  int spineColor;         // segment colour entries
  int modelColor;         // ties, hangers and plates
  int spacing;            // ties and plates about every `spacing` points
  int endMargin;          // walks run below count + endMargin; an index past count - endMargin is the last point
  ModelRole tie;
  ModelRole hanger;       // None: no hangers
  ModelRole plate;
  int plateAfter;         // a plate when the counter passes this
  int plateDetail;        // plates from this support detail on (compared unsigned)
  PlateCounter counter;
};

void drawHangerStructureHigh(const HangerStructure& block, TrackObject& track, const TrackPoint* points, int count);
void drawTieSpineStructureMedium(const HangerStructure& block, TrackObject& track, const TrackPoint* points,
                                 int count);

// rs3: the spine 3.5 below the track, radius 1, five sides.
inline constexpr HangerStructure kHangerStructureHigh{
    {0, -3.5f, 0}, 1.0f, 5, 20, 2, 3, 80, 20, ModelRole::SpineTie, kHanger, ModelRole::SpinePlate, 6, 1,
    PlateCounter::High};
inline constexpr HangerStructure kTieSpineMedium{
    {0, -3.5f, 0}, 1.0f, 5, 40, 2, 3, 80, 20, ModelRole::SpineTieLow, ModelRole::None, ModelRole::SpinePlate, 6, 2,
    PlateCounter::Medium};

// The medium tie spine of the styles above the track: rs8 (rs8ct2, rs8plate)
// and rs16 (rs16ct1b, rs16plate), each under the same roles in its list.
inline constexpr HangerStructure kTieSpineMediumRs8 = [] {
  HangerStructure block = kTieSpineMedium;
  block.spineOffset = Vector3{0, 3.0f, 0};
  block.spineRadius = 0.8f;
  block.spineSides = 4;
  return block;
}();
inline constexpr HangerStructure kTieSpineMediumRs16 = [] {
  HangerStructure block = kTieSpineMedium;
  block.spineOffset = Vector3{0, 1.25f, 0};
  block.spineRadius = 0.65f;
  block.spineSides = 4;
  return block;
}();

}  // namespace rs3
