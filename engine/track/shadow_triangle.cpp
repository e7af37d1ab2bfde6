// Shadow triangles: world triangles projected onto the core's ground plane.

#include "engine/track/shadow_triangle.h"

#include <GL/gl.h>

#include "engine/abi/host_records.h"
#include "engine/lifecycle/plugin.h"

namespace engine {
namespace {

// Where the light through `point` meets the ground; false when the light runs
// parallel to the ground plane.
bool projectOntoGround(const HostContext& host, const Vector3& point, ClipVertex& vertex) {
  Vector3 hit;
  if (!intersectSegmentPlane(hit, point + *host.lightDirection, point, *host.groundPlane)) {
    return false;
  }
  vertex = ClipVertex{hit.x, hit.y, hit.z, 0.0f, 0.0f};
  return true;
}

}  // namespace

void drawShadowTriangle(const Vector3& a, const Vector3& b, const Vector3& c) {
  const HostContext* host = hostContext();
  if (host == nullptr || host->lightDirection == nullptr || host->groundPlane == nullptr) {
    return;
  }
  // Room for the polygon as the clip planes cut it. A cut adds one corner to a
  // convex polygon, but rounding can leave a sliver slightly bent, which a
  // later cut may cross more than twice: keep the clipper's full capacity.
  ClipVertex polygon[kMaxClipVertices];
  if (!projectOntoGround(*host, a, polygon[0]) || !projectOntoGround(*host, b, polygon[1]) ||
      !projectOntoGround(*host, c, polygon[2])) {
    return;
  }
  int count = 3;
  for (const Plane* plane : host->clipPlanes) {
    if (plane == nullptr) {
      continue;
    }
    count = clipPolygon(*plane, polygon, count);
    if (count < 3) {
      return;
    }
  }
  glBegin(GL_POLYGON);
  for (int i = 0; i < count; ++i) {
    glTexCoord2f(0.0f, 0.0f);
    glVertex3f(polygon[i].x, polygon[i].y, polygon[i].z);
  }
  glEnd();
}

}  // namespace engine
