#pragma once
// Frame supports: the wooden styles draw no support geometry. Placing a
// support snaps it to the track's sampling (about every 80 points) and writes
// a level attachment frame a fixed depth below the banked track point, from
// which the core builds the support.

#include <cstdint>

#include "engine/lifecycle/track_object.h"
#include "engine/style/style_table.h"

namespace rs12 {

struct FrameSupport {
  float depth;        // the attachment point this far below the track point, along its up axis
  bool writesBack;    // the snapped segment and point go back into the core's record
  int spacing;
};

inline constexpr FrameSupport kFrameSupport{0.5f, true, 80};

// Draws nothing.
void drawNullSupport(engine::TrackObject& track, const engine::SupportRecord& support);
// Snaps, writes back (when the block says so) and writes the attachment frame.
std::int32_t placeFrameSupport(const FrameSupport& block, engine::TrackObject& track,
                               engine::SupportRecord& support);

// Every support type draws nothing; the placing functions are the caller's.
constexpr void bindNullSupportDrawing(engine::StylePlaces& p) {
  for (engine::SupportDrawer& drawer : p.drawSupportType) drawer = engine::place<drawNullSupport>();
}

}  // namespace rs12
