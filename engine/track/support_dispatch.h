#pragma once
// Support dispatch: a support record goes to the style's drawing or placing
// function of its support type (StylePlaces::drawSupportType and
// placeSupportType). Styles whose support set has five functions put their
// type-4 function in the type-5 entry as well.

#include "engine/abi/host_records.h"

namespace engine {

class TrackObject;

// Draws one support by its type; types outside 0..5 (-1 marks an empty record)
// and segments outside the track's tables draw nothing. The drawer gets a copy of the record's segment, point, support
// type and connector type only, so drawing never follows the frame pointer.
void drawSupport(TrackObject& track, const SupportRecord& support);

// Places one support by its type (snapped position and attachment frame written
// into the core's record by the placer); other types and segments outside the
// track's tables change nothing. Returns 0.
std::int32_t placeSupport(TrackObject& track, SupportRecord& support);

}  // namespace engine
