// Tunnel enclosures: the built-in octagon, the round and the box styled tunnels.

#include <gtest/gtest.h>

#include "engine/track/tunnels.h"
#include "station_scene.h"

namespace {

using namespace engine;
using glrec::Primitive;

class Tunnels : public ::testing::Test {
 protected:
  void SetUp() override {
    stationtest::noSpecialSegments(scene_);
    scene_.setSegmentCount(2);
    ceiling_.glName = 31;
    wall_.glName = 32;
    floor_.glName = 33;
    styles_[0] = TunnelStyle{nullptr, &wall_, &floor_, 5, {}};
    styles_[1] = TunnelStyle{nullptr, &wall_, &floor_, 12, {}};
    styles_[2] = TunnelStyle{&ceiling_, &wall_, &floor_, 14, {}};
    scene_.host.tunnelStyles = styles_;
    scene_.host.tunnelStyleCount = 3;
  }

  std::vector<Primitive> drawTunnel(int count, int id) {
    SegmentRecord& record = scene_.setSegment(1, railtest::straightPoints(count));
    record.tunnelId = id;
    for (float& c : record.colors[5]) c = 0.8f;
    glrec::Recorder::instance().clearCalls();
    stylePlaces().drawTunnel(scene_.track, scene_.points(1), count);
    return railtest::drawnPrimitives();
  }

  railtest::RailsScene scene_;
  CoreTexture ceiling_{}, wall_{}, floor_{};
  TunnelStyle styles_[3];
};

TEST_F(Tunnels, BuiltInOctagonRingsAndInnerShades) {
  const auto drawn = drawTunnel(320, 2);
  ASSERT_EQ(drawn.size(), 8u);  // four strips outside, four inside
  const float ringZ[] = {0, 80, 160, 240, 319};
  for (int k = 0; k < 4; ++k) {
    const Primitive& outer = drawn[k];
    ASSERT_EQ(outer.vertices.size(), 18u);
    EXPECT_FLOAT_EQ(outer.vertices[0].object[2], ringZ[k]);
    EXPECT_FLOAT_EQ(outer.vertices[1].object[2], ringZ[k + 1]);
    // Point 0 on top (y 2 + 9), then point 7 on the +x side.
    EXPECT_NEAR(outer.vertices[0].object[1], 11.0, 1e-4);
    EXPECT_NEAR(outer.vertices[2].object[0], 9.0 * std::sin(45.0 * M_PI / 180), 1e-4);
    EXPECT_NEAR(outer.vertices[0].normal[1], 1.0, 1e-6);
    EXPECT_FALSE(outer.textured);
  }
  // Inside: ring shades 0, 2, 2, 2, 4 of a segment in a tunnel on its own
  // (full colour at the ends, a quarter in the middle); normals point inward,
  // pairs run over the -x side.
  const double shades[] = {0.8, 0.2, 0.2, 0.2, 0.8};
  for (int k = 0; k < 4; ++k) {
    const Primitive& inner = drawn[4 + k];
    EXPECT_NEAR(inner.vertices[0].color[0], shades[k], 1e-6);
    EXPECT_NEAR(inner.vertices[1].color[0], shades[k + 1], 1e-6);
    EXPECT_NEAR(inner.vertices[0].normal[1], -1.0, 1e-6);
    EXPECT_LT(inner.vertices[2].object[0], 0.0);
  }
}

TEST_F(Tunnels, RoundStyledTunnelTexturesBothSkins) {
  const auto drawn = drawTunnel(200, 12);
  ASSERT_EQ(drawn.size(), 4u);  // rings at 0, 100, 199
  EXPECT_EQ(drawn[0].texture, 33u);
  EXPECT_EQ(drawn[2].texture, 32u);
  EXPECT_FLOAT_EQ(drawn[0].vertices[0].texCoord[0], 8.0f);
  EXPECT_FLOAT_EQ(drawn[0].vertices[2].texCoord[0], 7.0f);
  EXPECT_FLOAT_EQ(drawn[1].vertices[1].texCoord[1], 1.0f);
  EXPECT_FLOAT_EQ(drawn[2].vertices[2].texCoord[0], 1.0f);
  EXPECT_EQ(scene_.track.tunnelStyleIndex, 1);
  EXPECT_FALSE(glrec::Recorder::instance().isEnabled(GL_TEXTURE_2D));
}

TEST_F(Tunnels, BoxTunnelSectionsAndPasses) {
  const auto drawn = drawTunnel(320, 14);
  ASSERT_EQ(drawn.size(), 3u);  // floor, ceiling, walls
  EXPECT_EQ(drawn[0].texture, 33u);
  EXPECT_EQ(drawn[1].texture, 31u);
  EXPECT_EQ(drawn[2].texture, 32u);
  // Two steps: floor 2 x 4 triangles, walls 2 x 8.
  EXPECT_EQ(drawn[0].vertices.size(), 24u);
  EXPECT_EQ(drawn[2].vertices.size(), 48u);
  // Outer floor triangle (p1, c1, p0) of the first step: sections at 0 and 160.
  const auto& v = drawn[0].vertices;
  EXPECT_FLOAT_EQ(v[0].object[0], 7.0f);
  EXPECT_FLOAT_EQ(v[0].object[1], -4.0f);
  EXPECT_FLOAT_EQ(v[1].object[2], 160.0f);
  EXPECT_FLOAT_EQ(v[0].texCoord[1], 1.0f);
  EXPECT_FLOAT_EQ(v[1].texCoord[1], 2.0f);
  EXPECT_NEAR(v[0].normal[1], -1.0, 1e-6);  // outside the floor faces down
  // Inner triangles take the ramp: the first section shade 1 (half, in a tunnel).
  EXPECT_NEAR(v[6].color[0], 0.5, 1e-6);
  EXPECT_NEAR(v[6].normal[1], 1.0, 1e-6);
  EXPECT_FLOAT_EQ(drawn[0].vertices[12 + 1].object[2], 319.0f);
  EXPECT_TRUE(glrec::Recorder::instance().isEnabled(GL_TEXTURE_2D));
}

TEST_F(Tunnels, IdsWithoutAnEnclosure) {
  for (int id : {0, 1, 3, 5, 13}) EXPECT_TRUE(drawTunnel(320, id).empty()) << id;
  scene_.host.tunnelStyles = nullptr;
  EXPECT_TRUE(drawTunnel(320, 12).empty());
  EXPECT_TRUE(drawTunnel(40, 2).empty());  // too short for a ring
}

}  // namespace
