#include "tools/zrpack/pack/model_textures.h"

#include "engine/resources/kzm/kzm.h"

namespace zrpack {

std::vector<std::string> modelTextureNames(const std::string& path) {
  engine::KzmModel model;
  engine::readKzmFile(path.c_str(), model);
  std::vector<std::string> names;
  for (const engine::ModelGroup& group : model.groups) {
    if (group.hasTexture()) names.emplace_back(group.textureName);
  }
  return names;
}

}  // namespace zrpack
