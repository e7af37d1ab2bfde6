#include "engine/resources/style_resources.h"

#include "engine/resources/model.h"
#include "engine/lifecycle/plugin.h"
#include "engine/resources/texture.h"

namespace engine {

namespace {

// The style's global objects: constructed when the module loads, destroyed
// when it unloads; dUpdate fills them and dShutDown empties them.
Texture gTextures[static_cast<int>(TextureRole::Count)];
Model gModels[kMaxStyleModels];
// What a role the style does not load resolves to: never loaded, draws nothing.
Model gNoModel;

}  // namespace

void loadStyleResources(const StyleTable& style, const char* dataFolder) {
  char path[kPathBufferSize];
  for (const TextureEntry& entry : style.textures) {
    const bool fits = formatDataPath(path, entry.pathFormat, dataFolder);
    Texture& texture = styleTexture(entry.role);
    texture.loadImage(fits ? path : nullptr);
    texture.uploadTexture();
  }
  for (int i = 0; i < style.models.count && i < kMaxStyleModels; ++i) {
    if (formatDataPath(path, style.models.entries[i].pathFormat, dataFolder)) {
      gModels[i].loadModel(path);
    } else {
      gModels[i].releaseModel();
    }
  }
}

void releaseStyleResources(const StyleTable& style) {
  for (Texture& texture : gTextures) texture.releaseTexture();
  for (int i = 0; i < style.models.count && i < kMaxStyleModels; ++i) gModels[i].releaseModel();
}

Texture& styleTexture(TextureRole role) {
  const int index = static_cast<int>(role);
  return gTextures[index >= 0 && index < static_cast<int>(TextureRole::Count) ? index : 0];
}

Model& styleModelAt(int index) { return index >= 0 && index < kMaxStyleModels ? gModels[index] : gNoModel; }

Model& styleModel(ModelRole role) { return styleModelAt(modelIndexForRole(pluginStyle().models, role)); }

void destroyModel(Model*& model) {
  delete model;  // the destructor releases the groups, textures and list
  model = nullptr;
}

int modelIndexForRole(const ResourceList<ModelEntry>& models, ModelRole role) {
  if (role == ModelRole::None) return -1;
  for (int i = 0; i < models.count; ++i) {
    if (models.entries[i].role == role) return i;
  }
  return -1;
}

}  // namespace engine
