// rs5's table: the engine whole, every place as the engine binds it, and the
// entry of its model list behind each role the pieces draw. Its record and
// the files it loads are checked with the module (tests/engine,
// tests/resources).

#include <gtest/gtest.h>

#include <cstring>

#include "engine/style/engine_style.h"
#include "tests/styles/rs5_layout.h"

namespace {

using namespace engine;

TEST(Rs5Table, EveryPlaceIsTheEngines) {
  constexpr StylePlaces kEngine = enginePlaces();
  static_assert(sizeof(StylePlaces) % sizeof(SegmentPiece) == 0, "places are packed pairs of pointers");
  EXPECT_EQ(std::memcmp(&pluginStyle().places, &kEngine, sizeof kEngine), 0);
}

// Both lift motors are drawn: the first rs3lmh object at a run's start, the
// second at its end.
TEST(Rs5Table, DrawnRolesTakeTheirEntries) {
  std::vector<styletest::RoleEntry> roles = rs5test::drawnRoles();
  roles.push_back({ModelRole::LiftMotorEnd, 47});
  styletest::expectRolesAt(pluginStyle().models, roles);
}

}  // namespace
