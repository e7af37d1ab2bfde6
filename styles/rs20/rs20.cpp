// rs20: the empty style. It reports its style information and hands out one
// fixed track handle; every other call returns at once. It keeps no tracks,
// textures, models or host context.

#include <cstdint>

#if defined(_WIN32)
#include <windows.h>
#endif

#include "engine/abi/exports.h"
#include "engine/abi/style_info.h"

namespace rs20 {

using engine::StyleInfo;
using engine::StyleInfoValues;

// rs5's record with one structure style, "Normal", and rs20's resource folder.
constexpr StyleInfoValues kInfo = [] {
  StyleInfoValues info = engine::standardStyleInfo("rs20");
  info.structureStyleCount = 1;
  info.optionNames[1] = nullptr;
  info.optionNames[2] = nullptr;
  return info;
}();

// The handle every dNewTrack returns; no object stands behind it.
constexpr std::uintptr_t kTrackHandle = 0x7ffffff;

// Zero until dInit.
StyleInfo gInfo;

}  // namespace rs20

ZR_EXPORT(engine::StyleInfo*) dGetInfo() { return &rs20::gInfo; }

ZR_EXPORT(std::int32_t) dInit() {
  engine::fillStyleInfo(rs20::gInfo, rs20::kInfo);
  return 0;
}

ZR_EXPORT(ZrTrack) dNewTrack(engine::RideRecord*) { return reinterpret_cast<ZrTrack>(rs20::kTrackHandle); }

ZR_EXPORT(std::int32_t) dAddSupport(ZrTrack, engine::SupportRecord*) { return 0; }

ZR_EXPORT(std::int32_t) dUpdate(engine::HostContext*) { return 0; }

ZR_EXPORT(void) dRebuild(ZrTrack) {}
ZR_EXPORT(void) dRender(ZrTrack) {}
ZR_EXPORT(void) dDeleteTrack(ZrTrack) {}
ZR_EXPORT(void) dShutDown() {}
ZR_EXPORT(void) dRenderWheels(ZrTrack, const engine::CarRecord*) {}
ZR_EXPORT(void) dFillString(std::uint32_t, std::uint32_t) {}
ZR_EXPORT(void) dRebuildShadows(ZrTrack, std::uint32_t) {}
ZR_EXPORT(void) dRenderSupport(ZrTrack, const engine::SupportRecord*) {}
ZR_EXPORT(void) dRenderTrack(ZrTrack, std::int32_t, float) {}
ZR_EXPORT(void) dRenderStation(ZrTrack, float) {}
ZR_EXPORT(void) dRenderExtra(ZrTrack) {}
ZR_EXPORT(void) dChangeColors(ZrTrack) {}

#if defined(_WIN32)
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
#endif
