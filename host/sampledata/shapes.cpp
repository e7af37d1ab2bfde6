/*
 * Builds the sample models' solids as kzm groups. Boxes append six four-vertex quads to a triangle
 * group's 16-bit index list. Cylinders go through one helper that places points along a chosen
 * axis and emits a triangle strip for the side and a fan for each end. makeVertex makes every
 * vertex white, so each public maker paints its group last, and paint can recolour a finished
 * group.
 */
#include "host/sampledata/shapes.h"

#include <cmath>
#include <cstring>

#include "tests/fixtures/fixtures.h"

namespace sampledata {
namespace {

constexpr float kTwoPi = 6.2831853f;

// Builds a white vertex through the fixture, then replaces its normal; paint supplies the colour
// later.
engine::ModelVertex makeVertex(float x, float y, float z, float nx, float ny, float nz, float u, float v) {
  engine::ModelVertex out = fixtures::vertex(x, y, z, 1, 1, 1, u, v);
  out.normal[0] = nx;
  out.normal[1] = ny;
  out.normal[2] = nz;
  return out;
}

// Zeroes the fixed buffer and copies at most its size minus one bytes, so the name always ends in
// a terminator and a longer texture name is cut short.
void setName(engine::ModelGroup& group, const std::string& texture) {
  std::memset(group.textureName, 0, sizeof group.textureName);
  std::memcpy(group.textureName, texture.data(), std::min(texture.size(), sizeof group.textureName - 1));
}

// Axis `a` of a point given by its coordinate along the cylinder's axis and
// its two coordinates around it.
struct CylinderAxes {
  // Each field holds 0, 1 or 2 for x, y or z.
  int along, first, second;
};

engine::ModelGroup cylinder(const float centre[3], CylinderAxes axes, float radius, float length, int segments,
                            Color color, const std::string& texture) {
  std::vector<engine::ModelVertex> vertices;
  auto place = [&](float along, float a, float b, float na, float nb, float nAlong, float u, float v) {
    float p[3];
    float n[3];
    p[axes.along] = centre[axes.along] + along;
    p[axes.first] = centre[axes.first] + a;
    p[axes.second] = centre[axes.second] + b;
    n[axes.along] = nAlong;
    n[axes.first] = na;
    n[axes.second] = nb;
    vertices.push_back(makeVertex(p[0], p[1], p[2], n[0], n[1], n[2], u, v));
  };
  engine::ModelFace side{engine::kFaceTriangleStrip, {}};
  // Runs segments+1 times, so the last pair repeats the first position with u = 1 and gives the
  // texture a seam. Each step adds a top vertex (v = 1) and then a bottom one (v = 0), which the
  // strip alternates between. With 8 segments the side has 18 vertices.
  for (int i = 0; i <= segments; ++i) {
    const float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float u = static_cast<float>(i) / static_cast<float>(segments);
    side.indices.push_back(static_cast<std::uint32_t>(vertices.size()));
    place(length / 2, radius * c, radius * s, c, s, 0, u, 1);
    side.indices.push_back(static_cast<std::uint32_t>(vertices.size()));
    place(-length / 2, radius * c, radius * s, c, s, 0, u, 0);
  }
  std::vector<engine::ModelFace> faces = {side};
  for (float end : {1.0f, -1.0f}) {
    engine::ModelFace cap{engine::kFaceTriangleFan, {}};
    cap.indices.push_back(static_cast<std::uint32_t>(vertices.size()));
    // The fan's centre, with its normal pointing out of this end. The rim also repeats its first
    // point to close the fan, so each cap adds segments+2 vertices (10 for 8 segments).
    place(end * length / 2, 0, 0, 0, 0, end, 0.5f, 0.5f);
    for (int i = 0; i <= segments; ++i) {
      // Wound so the cap faces outward at either end.
      const int step = end > 0 ? i : segments - i;
      const float angle = kTwoPi * static_cast<float>(step) / static_cast<float>(segments);
      cap.indices.push_back(static_cast<std::uint32_t>(vertices.size()));
      place(end * length / 2, radius * std::cos(angle), radius * std::sin(angle), 0, 0, end,
            0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle));
    }
    faces.push_back(cap);
  }
  engine::ModelGroup group = fixtures::polygonGroup(std::move(vertices), std::move(faces), texture);
  paint(group, color);
  return group;
}

}  // namespace

void paint(engine::ModelGroup& group, Color color) {
  group.color[0] = color.r;
  group.color[1] = color.g;
  group.color[2] = color.b;
  for (engine::ModelVertex& v : group.vertices) {
    v.color[0] = color.r;
    v.color[1] = color.g;
    v.color[2] = color.b;
  }
}

void addBox(engine::ModelGroup& group, float cx, float cy, float cz, float sx, float sy, float sz) {
  const float h[3] = {sx / 2, sy / 2, sz / 2};
  const float c[3] = {cx, cy, cz};
  // Each face: its normal axis and sign; corners counter-clockwise seen from outside.
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {1.0f, -1.0f}) {
      // The two in-plane axes follow the normal axis cyclically: a face normal to x spans y and z,
      // and a face normal to y spans z and x.
      const int u = (axis + 1) % 3;
      const int v = (axis + 2) % 3;
      const std::uint16_t first = static_cast<std::uint16_t>(group.vertices.size());
      const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
      for (int k = 0; k < 4; ++k) {
        float p[3];
        float n[3] = {0, 0, 0};
        p[axis] = c[axis] + sign * h[axis];
        // Mirror one in-plane axis on the negative face to keep the winding outward.
        p[u] = c[u] + corners[k][0] * h[u] * sign;
        p[v] = c[v] + corners[k][1] * h[v];
        n[axis] = sign;
        engine::ModelVertex corner = makeVertex(p[0], p[1], p[2], n[0], n[1], n[2], (corners[k][0] + 1) / 2,
                                                (corners[k][1] + 1) / 2);
        std::memcpy(corner.color, group.color, sizeof corner.color);  // the group's paint
        group.vertices.push_back(corner);
      }
      // Two triangles per face over its four corners, so one box adds 24 vertices and 36 indices.
      for (std::uint16_t i : {0, 1, 2, 0, 2, 3}) group.triangles.push_back(static_cast<std::uint16_t>(first + i));
    }
  }
  // Both counts come from the whole lists, so they include anything the group held before this
  // call.
  group.faceCount = static_cast<std::uint32_t>(group.triangles.size() / 3);
  group.vertexCount = static_cast<std::uint32_t>(group.vertices.size());
}

engine::ModelGroup box(float cx, float cy, float cz, float sx, float sy, float sz, Color color,
                       const std::string& texture) {
  engine::ModelGroup group = fixtures::triangleGroup({}, {});
  addBox(group, cx, cy, cz, sx, sy, sz);
  setName(group, texture);
  // Runs last because addBox copied the group's colour at the time of that call into every vertex.
  paint(group, color);
  return group;
}

engine::ModelGroup wheel(float cx, float cy, float cz, float radius, float width, int segments, Color color,
                         const std::string& texture) {
  const float centre[3] = {cx, cy, cz};
  // Axis x, with the cross-section in y and z.
  return cylinder(centre, {0, 1, 2}, radius, width, segments, color, texture);
}

engine::ModelGroup disc(float cx, float cy, float cz, float radius, float height, int segments, Color color,
                        const std::string& texture) {
  const float centre[3] = {cx, cy, cz};
  // Axis y, with the cross-section in z and x; height is the length along y.
  return cylinder(centre, {1, 2, 0}, radius, height, segments, color, texture);
}

engine::ModelGroup tube(float cx, float cy, float cz, float radius, float length, int segments, Color color) {
  const float centre[3] = {cx, cy, cz};
  // Axis z, with the cross-section in x and y, and no texture name.
  return cylinder(centre, {2, 0, 1}, radius, length, segments, color, "");
}

}  // namespace sampledata
