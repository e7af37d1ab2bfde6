#pragma once
// The style's global textures and models: the one place where dUpdate loads
// them from the style table's lists and dShutDown releases them.

#include "engine/style_table.h"

namespace engine {

class Model;

// Loads every texture, then every model, of `style` in list order, each path
// formatted from `dataFolder`. A null `dataFolder` (unusable) loads nothing;
// every load first releases what the object held before.
void loadStyleResources(const StyleTable& style, const char* dataFolder);

// Releases the global textures (in TextureRole order) and every global model
// (in list order). The objects stay; a later load fills them again.
void releaseStyleResources(const StyleTable& style);

// Releases and destroys a model the plug-in allocated (wheel assemblies) and
// sets the pointer to null; a null pointer is left alone.
void destroyModel(Model*& model);

}  // namespace engine
