#include "engine/style_resources.h"

namespace engine {

// The texture and model objects join here: until they exist the style's files
// are not read, and no model is ever allocated.

void loadStyleResources(const StyleTable& style, const char* dataFolder) {
  (void)style;
  (void)dataFolder;
}

void releaseStyleResources(const StyleTable& style) { (void)style; }

void destroyModel(Model*& model) { model = nullptr; }

int modelIndexForRole(const ResourceList<ModelEntry>& models, ModelRole role) {
  for (int i = 0; i < models.count; ++i) {
    if (models.entries[i].role == role) return i;
  }
  return -1;
}

}  // namespace engine
