#include "engine/track/support_dispatch.h"

#include "engine/style/style_table.h"

namespace engine {

namespace {

// A record the dispatch passes on: a support type 0..5 on a segment index of
// the track's tables. Empty records (-1) and out-of-range ones go nowhere.
bool isDispatchable(const SupportRecord& support) {
  return support.supportType >= 0 && support.supportType < kSupportTypeCount && support.segment >= 0 &&
         support.segment < kMaxSegments;
}

}  // namespace

void drawSupport(TrackObject& track, const SupportRecord& support) {
  if (!isDispatchable(support)) return;
  SupportRecord copy{};
  copy.segment = support.segment;
  copy.point = support.point;
  copy.supportType = support.supportType;
  copy.connectorType = support.connectorType;
  stylePlaces().drawSupportType[copy.supportType](track, copy);
}

std::int32_t placeSupport(TrackObject& track, SupportRecord& support) {
  if (isDispatchable(support)) stylePlaces().placeSupportType[support.supportType](track, support);
  return 0;
}

}  // namespace engine
