#pragma once
// The style's global textures and models: the one place where dUpdate loads
// them from the style table's lists and dShutDown releases them.

#include "engine/style/style_table.h"

namespace engine {

class Model;
class Texture;

// Most models a style's list may hold; entries past it are not loaded.
constexpr int kMaxStyleModels = 128;

// Loads every texture, then every model, of `style` in list order, each path
// formatted from `dataFolder`. A null `dataFolder` (unusable) loads nothing and
// leaves every object empty;
// every load first releases what the object held before.
void loadStyleResources(const StyleTable& style, const char* dataFolder);

// Releases the global textures (in TextureRole order) and every global model
// (in list order). The objects stay; a later load fills them again.
void releaseStyleResources(const StyleTable& style);

// The global texture of `role`.
Texture& styleTexture(TextureRole role);
// The global model of `role` (the first list entry with it), or of list
// position `index`; a role or position the style does not load gives an
// empty model that draws nothing.
Model& styleModel(ModelRole role);
Model& styleModelAt(int index);

// Releases and destroys a model the plug-in allocated (wheel assemblies) and
// sets the pointer to null; a null pointer is left alone.
void destroyModel(Model*& model);

}  // namespace engine
