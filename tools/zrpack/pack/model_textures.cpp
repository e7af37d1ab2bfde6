#include "tools/zrpack/pack/model_textures.h"

#include <cstdint>

#include "engine/kzm/kzm.h"

namespace zrpack {

std::vector<std::string> modelTextureNames(const unsigned char* data, std::size_t size) {
  engine::KzmModel model;
  engine::parseKzm(reinterpret_cast<const std::uint8_t*>(data), size, model);
  std::vector<std::string> names;
  for (const engine::ModelGroup& group : model.groups) {
    if (group.hasTexture()) names.emplace_back(group.textureName);
  }
  return names;
}

}  // namespace zrpack
