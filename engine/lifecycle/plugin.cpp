#include "engine/lifecycle/plugin.h"


#if defined(_WIN32)
#include <windows.h>
#endif

#include "engine/abi/exports.h"
#include "engine/resources/style_resources.h"
#include "engine/style/style_table.h"
#include "engine/lifecycle/track_object.h"

namespace engine {

namespace {

// Zero-initialised before any code of the module runs.
PluginState gState;

TrackObject** findSlot(const TrackObject* track) {
  for (TrackObject*& slot : gState.trackSlots) {
    if (slot == track) return &slot;
  }
  return nullptr;
}

// A live track object, for calls that need the context of dUpdate (they build,
// draw, load or recolour); null when either is missing.
TrackObject* drawableTrack(const TrackObject* track) {
  return hostContext() != nullptr ? liveTrack(track) : nullptr;
}

void destroyTrack(TrackObject*& slot) {
  delete slot;  // the virtual destructor runs cleanUpTrack
  slot = nullptr;
}

bool isCarInRange(const CarRecord& car) {
  return car.train >= 0 && car.train < kMaxTrains && car.car >= 0 && car.car < kMaxCarsPerTrain &&
         car.segment >= 0 && car.segment < kMaxSegments;
}

}  // namespace

PluginState& pluginState() { return gState; }

TrackObject* liveTrack(const TrackObject* track) {
  if (track == nullptr) return nullptr;
  TrackObject** slot = findSlot(track);
  return slot != nullptr ? *slot : nullptr;
}

}  // namespace engine

using namespace engine;

ZR_EXPORT(StyleInfo*) dGetInfo() { return &gState.info; }

// Live track objects keep their slots: clearing them would orphan objects the
// core still holds.
ZR_EXPORT(std::int32_t) dInit() {
  fillStyleInfo(gState.info, pluginStyle().info);
  return 0;
}

ZR_EXPORT(std::int32_t) dUpdate(HostContext* context) {
  if (context == nullptr) return 0;
  setHostContext(context);
  loadStyleResources(pluginStyle(), dataFolder());
  return 0;
}

ZR_EXPORT(ZrTrack) dNewTrack(RideRecord* ride) {
  if (ride == nullptr) return nullptr;
  TrackObject** slot = findSlot(nullptr);
  if (slot == nullptr) return nullptr;
  TrackObject* track = stylePlaces().createTrack();
  if (track == nullptr) return nullptr;
  *slot = track;
  track->setUpTrack(ride);
  return track;
}

ZR_EXPORT(void) dDeleteTrack(ZrTrack track) {
  if (track == nullptr) return;
  if (TrackObject** slot = findSlot(track)) destroyTrack(*slot);
}

ZR_EXPORT(void) dShutDown() {
  for (TrackObject*& slot : gState.trackSlots) {
    if (slot != nullptr) destroyTrack(slot);
  }
  releaseStyleResources(pluginStyle());
}

ZR_EXPORT(void) dFillString(std::uint32_t, std::uint32_t) {}

ZR_EXPORT(void) dRebuild(ZrTrack track) {
  if (TrackObject* live = drawableTrack(track)) stylePlaces().rebuild(*live);
}

ZR_EXPORT(void) dRender(ZrTrack track) {
  if (TrackObject* live = drawableTrack(track)) stylePlaces().render(*live);
}

ZR_EXPORT(void) dRenderTrack(ZrTrack track, std::int32_t segment, float distance) {
  if (segment < 0 || segment >= kMaxSegments) return;
  if (TrackObject* live = drawableTrack(track)) stylePlaces().renderTrack(*live, segment, distance);
}

ZR_EXPORT(void) dRenderStation(ZrTrack track, float distance) {
  if (TrackObject* live = drawableTrack(track)) stylePlaces().renderStation(*live, distance);
}

ZR_EXPORT(void) dRenderExtra(ZrTrack track) {
  if (TrackObject* live = drawableTrack(track)) stylePlaces().renderExtra(*live);
}

ZR_EXPORT(void) dRenderWheels(ZrTrack track, const CarRecord* car) {
  if (car == nullptr || !isCarInRange(*car)) return;
  if (TrackObject* live = drawableTrack(track)) stylePlaces().renderWheels(*live, *car);
}

ZR_EXPORT(void) dChangeColors(ZrTrack track) {
  if (TrackObject* live = drawableTrack(track)) stylePlaces().changeColors(*live);
}

ZR_EXPORT(void) dRebuildShadows(ZrTrack track, std::uint32_t) {
  if (TrackObject* live = drawableTrack(track)) stylePlaces().rebuildShadows(*live);
}

ZR_EXPORT(void) dRenderSupport(ZrTrack track, const SupportRecord* support) {
  if (support == nullptr) return;
  if (TrackObject* live = drawableTrack(track)) stylePlaces().drawSupport(*live, *support);
}

// Placing a support reads only the ride's track points: it needs no context.
ZR_EXPORT(std::int32_t) dAddSupport(ZrTrack track, SupportRecord* support) {
  if (support == nullptr) return 0;
  if (TrackObject* live = liveTrack(track)) stylePlaces().placeSupport(*live, *support);
  return 0;
}

#if defined(_WIN32)
// Process and thread notifications: the global objects are built and torn down
// by the module's static initialisation and clean-up, so there is nothing to do.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
#endif
