// Shadow triangles: projected along the light onto the ground, clipped by the
// core's three clip planes.

#include <gtest/gtest.h>

#include "engine/shadow_triangle.h"
#include "rails_scene.h"

namespace {

using namespace engine;
using glrec::Primitive;
using railtest::drawnPrimitives;

class ShadowTriangle : public ::testing::Test {
 protected:
  std::vector<Primitive> draw(const Vector3& a, const Vector3& b, const Vector3& c) {
    glrec::Recorder::instance().clearCalls();
    drawShadowTriangle(a, b, c);
    return drawnPrimitives();
  }
  railtest::RailsScene scene_;
};

TEST_F(ShadowTriangle, ProjectsAlongTheLightOntoTheGround) {
  scene_.lightDirection = {1, -1, 0};  // down and toward +x
  const std::vector<Primitive> drawn = draw({0, 2, 0}, {1, 4, 0}, {0, 3, 5});
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].mode, static_cast<GLenum>(GL_POLYGON));
  ASSERT_EQ(drawn[0].vertices.size(), 3u);
  const float expected[3][3] = {{2, 0, 0}, {5, 0, 0}, {3, 0, 5}};
  for (int i = 0; i < 3; ++i) {
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(drawn[0].vertices[i].object[k], expected[i][k], 1e-5);
    EXPECT_EQ(drawn[0].vertices[i].texCoord[0], 0.0);
  }
  EXPECT_EQ(glrec::countOf(glrec::Recorder::instance().calls(), glrec::Fn::glTexCoord2f), 3u);
}

TEST_F(ShadowTriangle, ClipPlanesCutCornersOrEverything) {
  scene_.clipPlanes[1] = Plane{{1, 0, 0}, 0};  // keeps x >= 0
  ASSERT_EQ(draw({-1, 1, 0}, {2, 1, 0}, {2, 1, 2}).size(), 1u);
  EXPECT_EQ(drawnPrimitives()[0].vertices.size(), 4u);  // one corner cut off
  EXPECT_EQ(draw({-1, 1, 0}, {-2, 1, 0}, {2, 1, 2})[0].vertices.size(), 3u);  // two corners cut off
  EXPECT_TRUE(draw({-1, 1, 0}, {-2, 1, 0}, {-2, 1, 2}).empty());
  EXPECT_TRUE(glrec::Recorder::instance().calls().empty());
}

TEST_F(ShadowTriangle, LightAlongTheGroundCastsNothing) {
  scene_.lightDirection = {1, 0, 0};
  EXPECT_TRUE(draw({0, 2, 0}, {1, 4, 0}, {0, 3, 5}).empty());
  EXPECT_TRUE(glrec::Recorder::instance().calls().empty());
}

}  // namespace
