#pragma once
// The core's context for a plug-in: HostContext with the render options,
// driver capabilities, terrain, ground and clipping planes and the light
// direction, all owned here and kept in place for as long as the object lives.

#include <memory>
#include <string>

#include "engine/abi/host_records.h"

namespace host {

class HostEnvironment {
 public:
  // Flat ground at height 0, every detail option at its richest, the driver
  // generating mipmaps, no tunnel styles, a frame time of 1/30 s.
  HostEnvironment();
  HostEnvironment(const HostEnvironment&) = delete;
  HostEnvironment& operator=(const HostEnvironment&) = delete;

  // Sets the game's data folder; a trailing backslash is added as the core
  // writes it. Returns false, leaving the folder as it was, when the folder
  // does not fit the context's field.
  bool setDataFolder(const std::string& folder);

  engine::HostContext* context() { return &context_; }
  engine::RenderOptions& renderOptions() { return renderOptions_; }

 private:
  engine::HostContext context_{};
  engine::RenderOptions renderOptions_{};
  engine::GlCapabilities glCapabilities_{};
  engine::TerrainInfo terrainInfo_{};
  std::unique_ptr<engine::HeightGrid> heightGrid_;
  engine::Plane groundPlane_{};
  engine::Plane clipPlanes_[3]{};
  engine::Vector3 lightDirection_{};
};

}  // namespace host
