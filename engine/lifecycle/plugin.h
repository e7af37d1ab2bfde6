#pragma once
// The module-level state of a plug-in and the lifecycle behind its exports:
// the style information record with the ten track slots after it, and the
// kept host context.
//
// The track slots double as the registry of live track objects: an export
// given a track pointer that is in no slot ignores it, so a stale or foreign
// pointer from the core is never followed.

#include "engine/lifecycle/host_context.h"
#include "engine/abi/host_records.h"
#include "engine/abi/style_info.h"

namespace engine {

class TrackObject;

constexpr int kTrackSlotCount = 10;

struct PluginState {
  StyleInfo info;
  TrackObject* trackSlots[kTrackSlotCount];
};

// The module's one state, zero until dInit.
PluginState& pluginState();

// `track` when it is one of the live track objects, else null.
TrackObject* liveTrack(const TrackObject* track);

}  // namespace engine
