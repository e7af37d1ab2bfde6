/*
 * Loads a plug-in module through the platform's LoadLibraryA, GetProcAddress and FreeLibrary calls
 * and keeps a table of its exported functions. load checks every name in kExportNames first, and
 * if any is missing it frees the module and reports all the gaps. Only after that check does the
 * private constructor fill the table by name. The destructor frees the handle, so the function
 * pointers in the table are valid only while the object lives.
 */
#include "host/core/plugin_module.h"

#include <dlfcn.h>

namespace host {
namespace {

// procAs turns the raw address from GetProcAddress into the function pointer type Fn.
template <typename Fn>
Fn lookUp(platform::ModuleHandle handle, const char* name) {
  return platform::procAs<Fn>(platform::GetProcAddress(handle, name));
}

}  // namespace

std::vector<std::string> missingExports(platform::ModuleHandle handle) {
  std::vector<std::string> missing;
  // The loop collects every absent name instead of stopping at the first, so the error can list
  // them all.
  for (const char* name : engine::kExportNames) {
    if (platform::GetProcAddress(handle, name) == nullptr) missing.push_back(name);
  }
  return missing;
}

std::unique_ptr<PluginModule> PluginModule::load(const std::string& path, std::string& error) {
  platform::ModuleHandle handle = platform::LoadLibraryA(path.c_str());
  if (handle == nullptr) {
    // The loader's own reason (a missing file, an unresolved symbol) helps more
    // than a bare failure.
    const char* reason = dlerror();
    // dlerror may return null, and then only the path is reported.
    error = "cannot load module " + path + (reason ? std::string(": ") + reason : std::string());
    return nullptr;
  }
  const std::vector<std::string> missing = missingExports(handle);
  if (!missing.empty()) {
    error = "module " + path + " lacks " + std::to_string(missing.size()) + " of " +
            std::to_string(engine::kExportCount) + " exports:";
    for (const std::string& name : missing) error += " " + name;
    // The handle is freed here because no PluginModule exists yet to free it in its destructor.
    platform::FreeLibrary(handle);
    return nullptr;
  }
  // Plain new is used because the constructor is private, which std::make_unique cannot reach.
  return std::unique_ptr<PluginModule>(new PluginModule(handle, path));
}

PluginModule::PluginModule(platform::ModuleHandle handle, std::string path)
    : handle_(handle), path_(std::move(path)) {
  exports_.dGetInfo = lookUp<engine::DGetInfoFn>(handle_, "dGetInfo");
  exports_.dInit = lookUp<engine::DInitFn>(handle_, "dInit");
  exports_.dRebuild = lookUp<engine::DRebuildFn>(handle_, "dRebuild");
  exports_.dRender = lookUp<engine::DRenderFn>(handle_, "dRender");
  exports_.dNewTrack = lookUp<engine::DNewTrackFn>(handle_, "dNewTrack");
  exports_.dDeleteTrack = lookUp<engine::DDeleteTrackFn>(handle_, "dDeleteTrack");
  exports_.dShutDown = lookUp<engine::DShutDownFn>(handle_, "dShutDown");
  exports_.dRenderWheels = lookUp<engine::DRenderWheelsFn>(handle_, "dRenderWheels");
  exports_.dUpdate = lookUp<engine::DUpdateFn>(handle_, "dUpdate");
  exports_.dAddSupport = lookUp<engine::DAddSupportFn>(handle_, "dAddSupport");
  exports_.dFillString = lookUp<engine::DFillStringFn>(handle_, "dFillString");
  exports_.dRebuildShadows = lookUp<engine::DRebuildShadowsFn>(handle_, "dRebuildShadows");
  exports_.dRenderSupport = lookUp<engine::DRenderSupportFn>(handle_, "dRenderSupport");
  exports_.dRenderTrack = lookUp<engine::DRenderTrackFn>(handle_, "dRenderTrack");
  exports_.dRenderStation = lookUp<engine::DRenderStationFn>(handle_, "dRenderStation");
  exports_.dRenderExtra = lookUp<engine::DRenderExtraFn>(handle_, "dRenderExtra");
  exports_.dChangeColors = lookUp<engine::DChangeColorsFn>(handle_, "dChangeColors");
}

// After this, function pointers copied out of exports() must not be called.
PluginModule::~PluginModule() { platform::FreeLibrary(handle_); }

}  // namespace host
