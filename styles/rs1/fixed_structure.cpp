// Segment set-up without the structure style.

#include "styles/rs1/fixed_structure.h"

#include "engine/track/pipeline.h"

namespace rs1 {

void beginSegment(engine::TrackObject& track, int segment) {
  const int structureStyle = track.structureStyle;
  engine::beginSegment(track, segment);
  track.structureStyle = structureStyle;
}

}  // namespace rs1
