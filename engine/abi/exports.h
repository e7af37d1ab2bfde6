#pragma once
// The plug-in interface: the seventeen functions every track-style module
// exports by name (and, on Windows, by ordinal through its .def file), with C
// linkage and the calling convention the game core uses. Everything else in a
// module stays hidden.
//
// The core treats a track object as an opaque handle that it got from dNewTrack.

#include <cstdint>

namespace engine {
class TrackObject;
struct CarRecord;
struct HostContext;
struct RideRecord;
struct StyleInfo;
struct SupportRecord;
}  // namespace engine

// The calling convention of the interface: the callee removes its arguments on
// 32-bit Windows; the platform's own convention elsewhere.
#if defined(_WIN32) && !defined(_WIN64)
#define ZR_CALL __stdcall
#else
#define ZR_CALL
#endif

// Declares or defines one interface function with C linkage, visible outside
// the module.
#if defined(_WIN32)
#define ZR_EXPORT(result) extern "C" result ZR_CALL
#else
#define ZR_EXPORT(result) extern "C" __attribute__((visibility("default"))) result ZR_CALL
#endif

using ZrTrack = engine::TrackObject*;

ZR_EXPORT(engine::StyleInfo*) dGetInfo();
ZR_EXPORT(std::int32_t) dInit();
ZR_EXPORT(void) dRebuild(ZrTrack track);
ZR_EXPORT(void) dRender(ZrTrack track);
ZR_EXPORT(ZrTrack) dNewTrack(engine::RideRecord* ride);
ZR_EXPORT(void) dDeleteTrack(ZrTrack track);
ZR_EXPORT(void) dShutDown();
ZR_EXPORT(void) dRenderWheels(ZrTrack track, const engine::CarRecord* car);
ZR_EXPORT(std::int32_t) dUpdate(engine::HostContext* context);
ZR_EXPORT(std::int32_t) dAddSupport(ZrTrack track, engine::SupportRecord* support);
ZR_EXPORT(void) dFillString(std::uint32_t first, std::uint32_t second);
ZR_EXPORT(void) dRebuildShadows(ZrTrack track, std::uint32_t unused);
ZR_EXPORT(void) dRenderSupport(ZrTrack track, const engine::SupportRecord* support);
ZR_EXPORT(void) dRenderTrack(ZrTrack track, std::int32_t segment, float distance);
ZR_EXPORT(void) dRenderStation(ZrTrack track, float distance);
ZR_EXPORT(void) dRenderExtra(ZrTrack track);
ZR_EXPORT(void) dChangeColors(ZrTrack track);

namespace engine {

// Pointer types for a host that looks the functions up by name.
using DGetInfoFn = StyleInfo*(ZR_CALL*)();
using DInitFn = std::int32_t(ZR_CALL*)();
using DRebuildFn = void(ZR_CALL*)(ZrTrack);
using DRenderFn = void(ZR_CALL*)(ZrTrack);
using DNewTrackFn = ZrTrack(ZR_CALL*)(RideRecord*);
using DDeleteTrackFn = void(ZR_CALL*)(ZrTrack);
using DShutDownFn = void(ZR_CALL*)();
using DRenderWheelsFn = void(ZR_CALL*)(ZrTrack, const CarRecord*);
using DUpdateFn = std::int32_t(ZR_CALL*)(HostContext*);
using DAddSupportFn = std::int32_t(ZR_CALL*)(ZrTrack, SupportRecord*);
using DFillStringFn = void(ZR_CALL*)(std::uint32_t, std::uint32_t);
using DRebuildShadowsFn = void(ZR_CALL*)(ZrTrack, std::uint32_t);
using DRenderSupportFn = void(ZR_CALL*)(ZrTrack, const SupportRecord*);
using DRenderTrackFn = void(ZR_CALL*)(ZrTrack, std::int32_t, float);
using DRenderStationFn = void(ZR_CALL*)(ZrTrack, float);
using DRenderExtraFn = void(ZR_CALL*)(ZrTrack);
using DChangeColorsFn = void(ZR_CALL*)(ZrTrack);

constexpr int kExportCount = 17;

// The export names in ordinal order (ordinal = index + 1).
constexpr const char* kExportNames[kExportCount] = {
    "dGetInfo",       "dInit",         "dRebuild",    "dRender",         "dNewTrack",      "dDeleteTrack",
    "dShutDown",      "dRenderWheels", "dUpdate",     "dAddSupport",     "dFillString",    "dRebuildShadows",
    "dRenderSupport", "dRenderTrack",  "dRenderStation", "dRenderExtra", "dChangeColors",
};

}  // namespace engine
