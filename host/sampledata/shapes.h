#pragma once
// Simple solids as kzm groups: boxes as triangle groups, cylinders as polygon
// groups (a strip round the side and a fan over each end). Sizes are world
// units in the model's own axes: x across the track, y up, z along it.

#include <string>
#include <vector>

#include "engine/resources/kzm/kzm.h"

namespace sampledata {

struct Color {
  float r, g, b;
};

// A box centred at (cx, cy, cz) with full sizes (sx, sy, sz), one normal per
// face, texture coordinates spanning each face.
engine::ModelGroup box(float cx, float cy, float cz, float sx, float sy, float sz, Color color,
                       const std::string& texture = "");

// Appends a box in the group's colour to a triangle group.
void addBox(engine::ModelGroup& group, float cx, float cy, float cz, float sx, float sy, float sz);

// A cylinder along the x axis (a wheel), centred at (cx, cy, cz).
engine::ModelGroup wheel(float cx, float cy, float cz, float radius, float width, int segments, Color color,
                         const std::string& texture = "");

// A cylinder along the y axis (a wheel turning about y), centred at (cx, cy, cz).
engine::ModelGroup disc(float cx, float cy, float cz, float radius, float height, int segments, Color color,
                        const std::string& texture = "");

// A cylinder along the z axis (a tube), centred at (cx, cy, cz).
engine::ModelGroup tube(float cx, float cy, float cz, float radius, float length, int segments, Color color);

// Sets every vertex colour and the group colour.
void paint(engine::ModelGroup& group, Color color);

}  // namespace sampledata
