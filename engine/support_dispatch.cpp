/*
 * Routes support drawing and placement to the style's per-type functions; a support type outside
 * 0..kSupportTypeCount-1 does nothing.
 */
#include "engine/support_dispatch.h"

#include "engine/style_table.h"

namespace engine {

namespace {

bool isSupportType(std::int32_t type) { return type >= 0 && type < kSupportTypeCount; }

}  // namespace

void drawSupport(TrackObject& track, const SupportRecord& support) {
  if (!isSupportType(support.supportType)) return;
  // The draw function gets a fresh record with only these four fields set and the rest
  // value-initialised.
  SupportRecord copy{};
  copy.segment = support.segment;
  copy.point = support.point;
  copy.supportType = support.supportType;
  copy.connectorType = support.connectorType;
  invoke(styleFunctions().drawSupportType[copy.supportType], track, copy);
}

std::int32_t placeSupport(TrackObject& track, SupportRecord& support) {
  // Placement gets the caller's record itself, and the result is always 0.
  if (isSupportType(support.supportType)) invoke(styleFunctions().placeSupportType[support.supportType], track, support);
  return 0;
}

}  // namespace engine
