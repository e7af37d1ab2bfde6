// Shadow triangles: projected along the light onto the ground, clipped by the
// core's three clip planes.

#include <gtest/gtest.h>

#include "engine/track/shadow_triangle.h"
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

TEST_F(ShadowTriangle, ASliverCutByThreePlanesKeepsEveryCorner) {
  // A sliver a few millionths wide, cut by three planes almost along it:
  // rounding in the cuts leaves a seven-cornered polygon, one more than a
  // triangle cut three times can have.
  scene_.clipPlanes[0] = Plane{{-0x1.f944acp-1f, 0, 0x1.4b02bcp-3f}, -0x1.61a138p+5f};
  scene_.clipPlanes[1] = Plane{{-0x1.a49b4ap-1f, 0, 0x1.23f2e4p-1f}, -0x1.6400dep+3f};
  scene_.clipPlanes[2] = Plane{{-0x1.f62c36p-1f, 0, 0x1.8f54b6p-3f}, -0x1.4f454ap+5f};
  const std::vector<Primitive> drawn =
      draw({0x1.b38c28p+5f, 1, 0x1.d76754p+5f}, {0x1.b38c2cp+5f, 1, 0x1.d76758p+5f}, {0x1.b38c2ep+5f, 1, 0x1.d7675cp+5f});
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].vertices.size(), 7u);
}

TEST_F(ShadowTriangle, LightAlongTheGroundCastsNothing) {
  scene_.lightDirection = {1, 0, 0};
  EXPECT_TRUE(draw({0, 2, 0}, {1, 4, 0}, {0, 3, 5}).empty());
  EXPECT_TRUE(glrec::Recorder::instance().calls().empty());
}

}  // namespace
