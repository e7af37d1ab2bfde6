// rs15's plate supports: plate and connector on every structure style, and the
// connector offsets of its support types 1 and 2.

#include <gtest/gtest.h>

#include <cstring>

#include "tests/styles/style_scene.h"
#include "styles/rs15/places.h"

namespace {

using namespace engine;
using styletest::expectNear;
using glrec::Primitive;

constexpr StylePlaces kRs15 = rs15::places();

// The order of this list fixes the marker numbers: five sets of four connector roles take markers
// 0 to 19 (set * 4 + k), and PlateConnector comes last at 20, which is what kPlateConnector and
// connector() rely on.
std::vector<ModelRole> supportRoles() {
  std::vector<ModelRole> roles;
  for (int set = 0; set < 5; ++set)
    for (int k = 0; k < 4; ++k) roles.push_back(supportConnectorRole(set, k));
  roles.push_back(ModelRole::PlateConnector);
  return roles;
}
constexpr int kPlateConnector = 20;
constexpr int connector(int set, int model) { return set * 4 + model; }

constexpr float kReach = 1.6286497f;
// 0.25 - 1.6286497 gives about -1.3786497.
constexpr float kBelow = 0.25f - kReach;  // the lower corners of types 1, 2, 4 and 5

class Rs15Supports : public styletest::StyleScene {
 protected:
  // Segments 1 and 2 are straight runs of 200 points. Each case uses point 40 of segment 1, so it
  // sits at z 40.
  Rs15Supports() : StyleScene(kRs15, supportRoles()) {
    scene.setSegmentCount(3);
    for (int s = 1; s <= 2; ++s) scene.setSegment(s, railtest::straightPoints(200));
  }

  TrackPoint place(int type, int connectorType) {
    SupportRecord r{};
    r.segment = 1;
    r.point = 40;
    r.supportType = type;
    r.connectorType = connectorType;
    r.frame = &frame_;
    // This fills the frame with a non-zero byte pattern first, so a placeSupport that leaves a
    // field unwritten fails the position check instead of passing on zeros.
    std::memset(&frame_, 0x7f, sizeof frame_);
    // placeSupport writes its result through r.frame, and 0 is the only return value accepted
    // here.
    EXPECT_EQ(stylePlaces().placeSupport(scene.track, r), 0);
    return frame_;
  }

  std::vector<Primitive> render(int type, int connectorType) {
    SupportRecord r{};
    r.segment = 1;
    r.point = 40;
    r.supportType = type;
    r.connectorType = connectorType;
    // The calls are cleared so that drawnPrimitives sees only this support's draw.
    glrec::Recorder::instance().clearCalls();
    stylePlaces().drawSupport(scene.track, r);
    return railtest::drawnPrimitives();
  }

  TrackPoint frame_{};
};

// Level, unbanked, slot at point 40: positions from the lower edge's centre.
TEST_F(Rs15Supports, AttachmentFramePerSupportAndConnectorType) {
  // These are the base positions, with the offsets added to them. For example, type 1 with
  // connector 1 gives (1 + 1.1, kBelow - 1 - 0.1, 40) = (2.1, kBelow - 1.1, 40), the same point
  // checked in the next test.
  const Vector3 one{1, kBelow - 1, 40};   // type 1: the middle of its edge hanging at +x
  const Vector3 two{-1, kBelow - 1, 40};  // type 2: at -x
  struct Case {
    int type, connectorType;
    Vector3 offset;
  };
  // Type 1 connector 8 and type 2 connector -1 add no offset, so they land on the base position
  // itself.
  const Case cases[] = {
      {1, 0, {0, -0.1f, 0}},     {1, 1, {1.1f, -0.1f, 0}},  {1, 2, {2.05f, 0, 0}},     {1, 3, {2.05f, 0, 0}},
      {1, 4, {2.05f, 1.1f, 0}},  {1, 5, {2.05f, 0, 1.1f}},  {1, 6, {2.05f, -0.85f, 0}}, {1, 7, {2.05f, 0, -0.85f}},
      {1, 8, {0, 0, 0}},
      {2, 0, {0, -0.1f, 0}},     {2, 1, {-1.2f, -0.1f, 0}}, {2, 2, {-2.05f, -0.1f, 0}}, {2, 3, {-2.05f, -0.1f, 0}},
      {2, 4, {-2.05f, 0.95f, 0}}, {2, 5, {-2.05f, 0, 1.1f}}, {2, 6, {-2.05f, -0.95f, 0}}, {2, 7, {-2.05f, 0, -0.75f}},
      {2, -1, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    const TrackPoint f = place(c.type, c.connectorType);
    const std::string what = "type " + std::to_string(c.type) + " connector " + std::to_string(c.connectorType);
    expectNear(f.position, (c.type == 1 ? one : two) + c.offset, what, 1e-4);
    // On level, unbanked track the frame's forward axis stays along +z for every case.
    expectNear(f.forward, {0, 0, 1}, what, 1e-5);
  }
  // Types 0 and 3 keep the engine's offsets.
  expectNear(place(0, 0).position, {0, -0.1f, 40}, "type 0", 1e-4);
  // Type 3 has no kBelow shift: connector 4 puts it at (1.1, 2.05, 40).
  expectNear(place(3, 4).position, {1.1f, 2.05f, 40}, "type 3", 1e-4);
}

// Whatever the structure style, the plate and the connector model: no rs5cp,
// and the attachment frame at the plate, not 4.5 below the track.
TEST_F(Rs15Supports, EveryStructureStyleGetsPlateAndConnector) {
  // The same plate, connector and frame are expected under structure styles 0, 1 and 2.
  for (std::uint8_t style : {0, 1, 2}) {
    scene.segment(1).structureStyle = style;
    const std::vector<Primitive> drawn = render(1, 1);
    // There are exactly two primitives: the plate's triangle strip and the one marked connector
    // model.
    ASSERT_EQ(drawn.size(), 2u) << int(style);
    EXPECT_EQ(drawn[0].mode, static_cast<GLenum>(GL_TRIANGLE_STRIP));
    const std::vector<structuretest::PlacedModel> placed = models_.models(drawn);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].marker, connector(1, 1));
    expectNear(place(1, 1).position, {2.1f, kBelow - 1.1f, 40}, "type 1, connector 1", 1e-4);
    expectNear(place(2, 3).position, {-3.05f, kBelow - 1.1f, 40}, "type 2, connector 3", 1e-4);
  }
}

TEST_F(Rs15Supports, ConnectorModelsAndDispatch) {
  scene.setSegment(1, railtest::straightPoints(200, 0, 10.0f));
  struct Case {
    int type, connectorType, marker;
  };
  // In these cases connector types 6 and 7 draw models 2 and 3 of their set. Type 5 draws from set
  // 4, and connector type 9 on type 1 draws nothing.
  const Case cases[] = {{3, 0, connector(3, 0)}, {0, 0, connector(0, 0)}, {2, 6, connector(2, 2)},
                        {4, 7, connector(4, 3)}, {5, 1, connector(4, 1)}, {1, 9, -1}};
  for (const Case& c : cases) {
    const std::vector<structuretest::PlacedModel> placed = models_.models(render(c.type, c.connectorType));
    if (c.marker < 0) {
      EXPECT_TRUE(placed.empty());
      continue;
    }
    ASSERT_EQ(placed.size(), 1u) << c.type << " " << c.connectorType;
    EXPECT_EQ(placed[0].marker, c.marker);
    // Whatever the case, the PlateConnector role is never drawn here.
    EXPECT_NE(placed[0].marker, kPlateConnector);
  }
  // Types 4 and 5 share both their draw and place functions, while type 3 has a draw function of
  // its own, different from type 0's.
  EXPECT_EQ(kRs15.drawSupportType[5], kRs15.drawSupportType[4]);
  EXPECT_EQ(kRs15.placeSupportType[5], kRs15.placeSupportType[4]);
  EXPECT_NE(kRs15.drawSupportType[3], kRs15.drawSupportType[0]);
  // Nothing for types outside 0..5.
  EXPECT_TRUE(render(6, 0).empty());
  EXPECT_TRUE(render(-1, 0).empty());
}

}  // namespace
