#pragma once
// The shadow triangle every shadow is made of.

#include "engine/math/math.h"

namespace engine {

// Projects the three world points along the core's light direction onto its
// ground plane, clips the triangle by the core's three clip planes and draws
// what is left as one GL_POLYGON (texture coordinates 0, 0 at every vertex) in
// the current colour. Nothing is drawn when the triangle is clipped away, when
// the light runs parallel to the ground, or before the core's context is known.
void drawShadowTriangle(const Vector3& a, const Vector3& b, const Vector3& c);

}  // namespace engine
