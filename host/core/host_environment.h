#pragma once
// The core's context for a plug-in: HostContext with the render options,
// driver capabilities, terrain, ground and clipping planes and the light
// direction, all owned here and kept in place for as long as the object lives.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/abi/host_records.h"

namespace host {

// The sample park's terrain: level ground at height 0 with a valley to the
// +x side of the sample coaster's station, down to kValleyDepth below.
constexpr float kValleyCentreX = 25.0f;
constexpr float kValleyCentreZ = 45.0f;
constexpr float kValleyRadius = 50.0f;
constexpr int kValleyDepth = 16;

// The core's tunnel styles that the sample coaster uses: a box tunnel (it has
// a ceiling texture) and a round one (no ceiling texture).
constexpr std::int32_t kBoxTunnelId = 10;
constexpr std::int32_t kRoundTunnelId = 11;
constexpr std::int32_t kBuiltInTunnelId = 2;  // the plug-in's own tunnel, no style

// OpenGL texture names of the core's tunnel textures.
struct TunnelTextureNames {
  std::uint32_t ceiling;
  std::uint32_t wall;
  std::uint32_t floor;
};

class HostEnvironment {
 public:
  // The sample park's terrain, every detail option at its richest, the driver
  // generating mipmaps, no tunnel styles, a frame time of 1/30 s.
  HostEnvironment();
  HostEnvironment(const HostEnvironment&) = delete;
  HostEnvironment& operator=(const HostEnvironment&) = delete;

  // Sets the game's data folder; a trailing backslash is added as the core
  // writes it. Returns false, leaving the folder as it was, when the folder
  // does not fit the context's field.
  bool setDataFolder(const std::string& folder);

  // Hands the plug-in the two tunnel styles kBoxTunnelId and kRoundTunnelId,
  // whose texture objects carry the given OpenGL names (made on the current
  // context by the caller, which also deletes them).
  void setTunnelStyles(const TunnelTextureNames& names);

  // The terrain height at world (x, z) as the core's grid gives it: each
  // 20-unit cell cut into two triangles along its diagonal from its lower
  // corner; 0 off the grid.
  float groundHeight(float x, float z) const;

  engine::HostContext* context() { return &context_; }
  engine::RenderOptions& renderOptions() { return renderOptions_; }
  engine::HeightGrid& heightGrid() { return *heightGrid_; }
  engine::TerrainInfo& terrainInfo() { return terrainInfo_; }

 private:
  engine::HostContext context_{};
  engine::RenderOptions renderOptions_{};
  engine::GlCapabilities glCapabilities_{};
  engine::TerrainInfo terrainInfo_{};
  std::unique_ptr<engine::HeightGrid> heightGrid_;
  engine::Plane groundPlane_{};
  engine::Plane clipPlanes_[3]{};
  engine::Vector3 lightDirection_{};
  engine::CoreTexture tunnelTextures_[3]{};  // ceiling, wall, floor
  engine::TunnelStyle tunnelStyles_[2]{};
};

}  // namespace host
