#pragma once
// A track-style plug-in module loaded by file name, with its seventeen
// interface functions looked up by name, as the core loads it.

#include <memory>
#include <string>
#include <vector>

#include "engine/abi/exports.h"
#include "platform/module.h"

namespace host {

struct PluginExports {
  engine::DGetInfoFn dGetInfo;
  engine::DInitFn dInit;
  engine::DRebuildFn dRebuild;
  engine::DRenderFn dRender;
  engine::DNewTrackFn dNewTrack;
  engine::DDeleteTrackFn dDeleteTrack;
  engine::DShutDownFn dShutDown;
  engine::DRenderWheelsFn dRenderWheels;
  engine::DUpdateFn dUpdate;
  engine::DAddSupportFn dAddSupport;
  engine::DFillStringFn dFillString;
  engine::DRebuildShadowsFn dRebuildShadows;
  engine::DRenderSupportFn dRenderSupport;
  engine::DRenderTrackFn dRenderTrack;
  engine::DRenderStationFn dRenderStation;
  engine::DRenderExtraFn dRenderExtra;
  engine::DChangeColorsFn dChangeColors;
};

class PluginModule {
 public:
  // Loads the module at `path` and resolves every export. Returns null and
  // says why in `error` when the module does not load or an export is missing
  // (all missing names are listed).
  static std::unique_ptr<PluginModule> load(const std::string& path, std::string& error);
  ~PluginModule();
  PluginModule(const PluginModule&) = delete;
  PluginModule& operator=(const PluginModule&) = delete;

  const PluginExports& exports() const { return exports_; }
  const std::string& path() const { return path_; }

 private:
  PluginModule(platform::ModuleHandle handle, std::string path);

  platform::ModuleHandle handle_;
  std::string path_;
  PluginExports exports_{};
};

// The export names of kExportNames that `handle` does not resolve.
std::vector<std::string> missingExports(platform::ModuleHandle handle);

}  // namespace host
