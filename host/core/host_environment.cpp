#include "host/core/host_environment.h"

#include <cstring>

namespace host {
namespace {

constexpr std::uint8_t kGroundLevelByte = 128;  // height byte of ground at y = 0
constexpr float kParkHalfSize = 128 * 20.0f;    // the terrain grid spans +-2560 units

}  // namespace

HostEnvironment::HostEnvironment() : heightGrid_(std::make_unique<engine::HeightGrid>()) {
  std::memset(heightGrid_->heights, kGroundLevelByte, sizeof heightGrid_->heights);
  terrainInfo_.minGroundHeight = 0.0f;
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
  for (int i = 0; i < 3; ++i) context_.clipPlanes[i] = &clipPlanes_[i];
  context_.lightDirection = &lightDirection_;
  context_.glCapabilities = &glCapabilities_;
  setDataFolder("");
}

bool HostEnvironment::setDataFolder(const std::string& folder) {
  std::string terminated = folder;
  if (!terminated.empty() && terminated.back() != '\\' && terminated.back() != '/') terminated += '\\';
  if (terminated.size() + 1 > sizeof context_.dataFolder) return false;
  std::memset(context_.dataFolder, 0, sizeof context_.dataFolder);
  std::memcpy(context_.dataFolder, terminated.data(), terminated.size());
  return true;
}

}  // namespace host
