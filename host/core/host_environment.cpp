/*
 * Fills a plug-in's context with a sample park and answers terrain height queries from the same
 * grid. The constructor sinks level ground by a cosine-shaped valley, sets the render options,
 * planes and light, and then points the context's fields at members of this object. The context is
 * therefore valid only while the object lives, which is why copying is deleted. setDataFolder and
 * setTunnelStyles change the context in place afterwards. groundHeight reads the grid back with
 * the same byte offset and cell size that filled it.
 */
#include "host/core/host_environment.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace host {
namespace {

constexpr int kGroundLevelByte = 128;           // height byte of ground at y = 0
constexpr float kCellSize = 20.0f;
constexpr int kHalfGrid = engine::kHeightGridSize / 2;
constexpr float kParkHalfSize = kHalfGrid * kCellSize;  // the terrain grid spans +-2560 units

// The valley's depth at a grid corner: a smooth bowl, deepest at its centre.
int valleyDepthAt(float x, float z) {
  // d is the distance from the valley centre in units of its radius: 0 at the centre and 1 at the
  // rim.
  const float d = std::hypot(x - kValleyCentreX, z - kValleyCentreZ) / kValleyRadius;
  if (d >= 1.0f) return 0;
  // Half a cosine takes falloff from 1 at the centre to 0 at the rim, so the bowl meets level
  // ground without a step; d = 0.5 gives falloff 0.5 and depth lround(16 * 0.5) = 8.
  const float falloff = 0.5f + 0.5f * std::cos(d * static_cast<float>(M_PI));
  return static_cast<int>(std::lround(kValleyDepth * falloff));
}

}  // namespace

HostEnvironment::HostEnvironment() : heightGrid_(std::make_unique<engine::HeightGrid>()) {
  for (int zi = 0; zi < engine::kHeightGridSize; ++zi) {
    for (int xi = 0; xi < engine::kHeightGridSize; ++xi) {
      // Index kHalfGrid sits at the world origin, and corners lie 20 units apart; index 0 is at
      // -kHalfGrid * 20.
      const float x = static_cast<float>(xi - kHalfGrid) * kCellSize;
      const float z = static_cast<float>(zi - kHalfGrid) * kCellSize;
      // Deeper ground gets a smaller byte, so the valley centre stores 128 - 16 = 112.
      heightGrid_->heights[zi][xi] = static_cast<std::uint8_t>(kGroundLevelByte - valleyDepthAt(x, z));
    }
  }
  // groundHeight clamps every result to this floor, the valley's deepest point.
  terrainInfo_.minGroundHeight = -static_cast<float>(kValleyDepth);
  glCapabilities_.autoMipmaps = 1;

  renderOptions_.supportDetail = 1;
  renderOptions_.detailDistance = 0;  // the context's default
  renderOptions_.brakeDetail = 2;
  renderOptions_.tyreDetail = 2;
  renderOptions_.limDetail = 2;
  renderOptions_.walkwayDetail = 2;
  renderOptions_.stairsMode = 2;
  renderOptions_.liftDetail = 2;
  renderOptions_.trackDetail = 1;

  // Shadows fall straight-ish down onto the ground and are kept within the park.
  groundPlane_ = {{0.0f, 1.0f, 0.0f}, 0.0f};
  clipPlanes_[0] = {{1.0f, 0.0f, 0.0f}, -kParkHalfSize};
  clipPlanes_[1] = {{-1.0f, 0.0f, 0.0f}, -kParkHalfSize};
  clipPlanes_[2] = {{0.0f, 0.0f, 1.0f}, -kParkHalfSize};
  lightDirection_ = {0.3f, -1.0f, 0.2f};

  context_.heightGrid = heightGrid_.get();
  context_.renderOptions = &renderOptions_;
  context_.frameTime = 1.0 / 30.0;
  context_.defaultDetailDistance = 10;
  context_.terrainInfo = &terrainInfo_;
  context_.tunnelStyleCount = 0;
  context_.tunnelStyles = nullptr;
  context_.groundPlane = &groundPlane_;
  // The context holds raw pointers into this object, so these members must never move.
  for (int i = 0; i < 3; ++i) context_.clipPlanes[i] = &clipPlanes_[i];
  context_.lightDirection = &lightDirection_;
  context_.glCapabilities = &glCapabilities_;
  // Gives the data folder field a defined, zero-filled value before any caller sets one; an empty
  // folder gets no separator appended.
  setDataFolder("");
}

bool HostEnvironment::setDataFolder(const std::string& folder) {
  std::string terminated = folder;
  // A folder already ending in either slash is kept as it is; "out/data" becomes "out/data\".
  if (!terminated.empty() && terminated.back() != '\\' && terminated.back() != '/') terminated += '\\';
  // The + 1 keeps room for the terminator. Returning here, before the memset, leaves the previous
  // folder untouched.
  if (terminated.size() + 1 > sizeof context_.dataFolder) return false;
  // Zeroing the whole field clears any tail left by a longer earlier folder and supplies the
  // terminator.
  std::memset(context_.dataFolder, 0, sizeof context_.dataFolder);
  std::memcpy(context_.dataFolder, terminated.data(), terminated.size());
  return true;
}

void HostEnvironment::setTunnelStyles(const TunnelTextureNames& names) {
  tunnelTextures_[0].glName = names.ceiling;
  tunnelTextures_[1].glName = names.wall;
  tunnelTextures_[2].glName = names.floor;
  // The box style carries all three textures; the round style below has no ceiling.
  tunnelStyles_[0] = {&tunnelTextures_[0], &tunnelTextures_[1], &tunnelTextures_[2], kBoxTunnelId, {}};
  tunnelStyles_[1] = {nullptr, &tunnelTextures_[1], &tunnelTextures_[2], kRoundTunnelId, {}};
  // Until this runs, the context offers no tunnel styles (count 0, null pointer).
  context_.tunnelStyleCount = 2;
  context_.tunnelStyles = tunnelStyles_;
}

float HostEnvironment::groundHeight(float x, float z) const {
  // The cell indices stay floats so that the range check below runs before any int conversion.
  const float cx = std::floor(x / kCellSize);
  const float cz = std::floor(z / kCellSize);
  // The last row and column are excluded because the lookup also reads the +1 corner; the negated
  // test also sends NaN coordinates to 0.
  if (!(cx >= -kHalfGrid && cx < kHalfGrid - 1 && cz >= -kHalfGrid && cz < kHalfGrid - 1)) return 0.0f;
  const int xi = static_cast<int>(cx) + kHalfGrid;
  const int zi = static_cast<int>(cz) + kHalfGrid;
  auto h = [&](int dx, int dz) {
    // Turns a grid byte back into a height relative to level ground; byte 120 gives -8.
    return static_cast<float>(heightGrid_->heights[zi + dz][xi + dx]) - kGroundLevelByte;
  };
  const float u = x / kCellSize - cx;  // 0..1 across the cell
  const float v = z / kCellSize - cz;
  // The diagonal from (0, 0) to (1, 1) cuts the cell into two planes.
  const float height = v >= u ? h(0, 0) + u * (h(1, 1) - h(0, 1)) + v * (h(0, 1) - h(0, 0))
                              : h(0, 0) + u * (h(1, 0) - h(0, 0)) + v * (h(1, 1) - h(1, 0));
  // Interpolated values never drop below the valley floor set in the constructor.
  return std::max(height, terrainInfo_.minGroundHeight);
}

}  // namespace host
