// rs2's fittings, walkway shadows, rolling-station lists and extra list: which
// pieces each list calls (read off recording places), both handrails beside a
// one-sided walkway, and the station's tyre matrices kept from its two station
// tracks.

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/track/pipeline.h"
#include "engine/track/segment_setup.h"
#include "styles/rs2/places.h"
#include "tests/styles/style_scene.h"

namespace {

using namespace engine;

// Every logging piece appends here; SetUp, beginAs, fittings and railsOf clear it, so each check
// reads only the pieces called since the last clear, in call order.
std::vector<std::string> gLog;

// Bound as the first argument of a logging piece through bind; name is the text that piece logs.
struct Tag {
  const char* name;
};
// Ignores the track and points and logs the tag's name; only a name starting with '#' (kRails)
// gets the point count added, so a rails pass over 102 points logs "#102" and names its sub-track.
void logPiece(const Tag& tag, TrackObject&, const TrackPoint*, int count) {
  gLog.push_back(std::string(tag.name) + (tag.name[0] == '#' ? std::to_string(count) : ""));
}
// Logs the name and the grade the list passed, such as "drawBrakes:2", so the cases can tell which
// brake detail reached the piece.
void logGraded(const Tag& tag, TrackObject&, const TrackPoint*, int, int grade) {
  gLog.push_back(std::string(tag.name) + ":" + std::to_string(grade));
}
// Logs the name followed by the segment number, so stairs built for segment 3 on the left log
// "stairsLeft3".
void logStep(const Tag& tag, TrackObject&, int segment) { gLog.push_back(tag.name + std::to_string(segment)); }

// Stringizes the slot name into k_<slot>, so the logged text matches the StylePlaces member name
// the expected logs spell out.
#define ZR_TAG(slot) inline constexpr Tag k_##slot{#slot};
ZR_TAG(drawHandrailHigh)
ZR_TAG(drawHandrailMedium)
ZR_TAG(drawHandrailLow)
ZR_TAG(drawFlatWalkway)
ZR_TAG(drawSteppedWalkway)
ZR_TAG(drawWalkwayEdges)
ZR_TAG(drawLiftMechanismHigh)
ZR_TAG(drawLiftMechanismLow)
ZR_TAG(drawDriveWheelsHigh)
ZR_TAG(drawDriveWheelsMedium)
ZR_TAG(drawLiftWheelsHigh)
ZR_TAG(drawLiftWheelsMedium)
ZR_TAG(drawTunnel)
ZR_TAG(drawWalkwayDeckShadows)
ZR_TAG(drawBrakes)
ZR_TAG(drawLinearMotors)
ZR_TAG(drawBrakesAndWheelsHigh)
ZR_TAG(drawBrakesAndWheelsMedium)
ZR_TAG(drawBrakesAndWheelsLow)
ZR_TAG(stairsRight)
ZR_TAG(stairsLeft)
ZR_TAG(stairsRightHigh)
ZR_TAG(stairsLeftHigh)
inline constexpr Tag kRails{"#"};
#undef ZR_TAG

// rs2's places with every piece the fittings call replaced by one that logs
// its name.
constexpr StylePlaces loggingPlaces() {
  // Starting from rs2's own places keeps its lists, beginSegment and shadow code real; only the
  // pieces they call are swapped for loggers.
  StylePlaces p = rs2::places();
// Redefined below for the graded slots, which take an extra grade argument and bind logGraded
// instead.
#define ZR_LOG(slot) p.slot = bind<logPiece>(k_##slot);
  ZR_LOG(drawHandrailHigh)
  ZR_LOG(drawHandrailMedium)
  ZR_LOG(drawHandrailLow)
  ZR_LOG(drawFlatWalkway)
  ZR_LOG(drawSteppedWalkway)
  ZR_LOG(drawWalkwayEdges)
  ZR_LOG(drawLiftMechanismHigh)
  ZR_LOG(drawLiftMechanismLow)
  ZR_LOG(drawDriveWheelsHigh)
  ZR_LOG(drawDriveWheelsMedium)
  ZR_LOG(drawLiftWheelsHigh)
  ZR_LOG(drawLiftWheelsMedium)
  ZR_LOG(drawTunnel)
  ZR_LOG(drawWalkwayDeckShadows)
#undef ZR_LOG
#define ZR_LOG(slot) p.slot = bind<logGraded>(k_##slot);
  ZR_LOG(drawBrakes)
  ZR_LOG(drawLinearMotors)
  ZR_LOG(drawBrakesAndWheelsHigh)
  ZR_LOG(drawBrakesAndWheelsMedium)
  ZR_LOG(drawBrakesAndWheelsLow)
#undef ZR_LOG
  p.drawSpiralStairsRight = bind<logStep>(k_stairsRight);
  p.drawSpiralStairsLeft = bind<logStep>(k_stairsLeft);
  p.drawSpiralStairsRightHigh = bind<logStep>(k_stairsRightHigh);
  p.drawSpiralStairsLeftHigh = bind<logStep>(k_stairsLeftHigh);
  // The stairs slots take a segment rather than points, hence logStep and their short tag names.
  return p;
}

// Runs rs2's lists against loggingPlaces unless a test installs other places in
// railtest::testStyle().
class Rs2Lists : public styletest::StyleScene {
 protected:
  Rs2Lists() : StyleScene(loggingPlaces(), {}) {}

  // Four straight 200-point segments, 1 to 4; the log starts empty for each test.
  void SetUp() override {
    scene.setSegmentCount(5);
    for (int s = 1; s < 5; ++s) scene.setSegment(s, railtest::straightPoints(200));
    gLog.clear();
  }

  // Segment 2 of this type and kind, walkway on +x only, set up for its lists.
  void beginAs(int type, int kind = 0) {
    SegmentRecord& record = scene.segment(2);
    record.type = static_cast<std::uint8_t>(type);
    record.kind = static_cast<std::uint8_t>(kind);
    // Walkway on one side only, which HandrailsOnBothSidesOfAOneSidedWalkway below contrasts with
    // the handrail drawn on both sides.
    record.walkwaySides = 1;
    // Set before beginSegment so the begin call and the lists that follow work on segment 2.
    scene.track.currentSegment = 2;
    stylePlaces().beginSegment(scene.track, 2);
    // Cleared after beginSegment so anything it logs is not counted among the fittings.
    gLog.clear();
  }

  // Level 0 is high, 1 medium and 2 low, an index into the three-entry array, so it must stay in
  // 0..2.
  std::vector<std::string> fittings(int level) {
    gLog.clear();
    const SegmentPiece pieces[] = {stylePlaces().drawFittingsHigh, stylePlaces().drawFittingsMedium,
                                   stylePlaces().drawFittingsLow};
    pieces[level](scene.track, scene.points(2), scene.count(2));
    return gLog;
  }

  // Sub-track k: `count` straight points, `x` across.
  void subTrack(int k, int count, float x = 0.0f) {
    std::vector<TrackPoint> points = railtest::straightPoints(count);
    // Shifting across by x lets the station tyre matrices from different sub-tracks be told apart
    // by their x translation.
    for (TrackPoint& p : points) p.position.x += x;
    // The vector is kept in subPoints_ so sub.points, taken after the move, stays valid for the
    // rest of the test.
    subPoints_[k] = std::move(points);
    SegmentRecord& sub = scene.trackRecord->subTracks[k];
    sub.points = subPoints_[k].data();
    sub.pointCount = count;
  }

  // Indexed by sub-track number; the tests use numbers up to 14.
  std::vector<TrackPoint> subPoints_[16];
};

using Log = std::vector<std::string>;

TEST_F(Rs2Lists, FittingsChooseTheirPiecesByTheOptions) {
  struct Case {
    const char* what;
    int type, kind, walkway, lift, tyres, brakes;
    Log high, medium, low;
  };
  // After the name: segment type and kind, then the walkway, lift, tyre and brake detail options,
  // then the logs expected at the high, medium and low levels.
  const Case cases[] = {
      {"walkway 0, drive tyres at tyre detail 0", 3, 0, 0, 0, 0, 0,
       {"drawHandrailLow", "drawFlatWalkway", "drawLiftWheelsMedium", "drawTunnel"},
       {"drawHandrailLow", "drawFlatWalkway", "drawDriveWheelsMedium", "drawTunnel"},
       {"drawHandrailLow", "drawFlatWalkway", "drawTunnel"}},
      {"walkway 1, drive tyres at tyre detail 1", 3, 0, 1, 0, 1, 0,
       {"drawHandrailMedium", "drawSteppedWalkway", "drawWalkwayEdges", "drawDriveWheelsHigh", "drawTunnel"},
       {"drawHandrailLow", "drawSteppedWalkway", "drawWalkwayEdges", "drawLiftWheelsMedium", "drawTunnel"},
       {"drawHandrailLow", "drawFlatWalkway", "drawTunnel"}},
      {"walkway 2, drive tyres at tyre detail 2", 3, 0, 2, 0, 2, 0,
       {"drawHandrailHigh", "drawSteppedWalkway", "drawWalkwayEdges", "drawDriveWheelsHigh", "drawTunnel"},
       {"drawHandrailMedium", "drawSteppedWalkway", "drawWalkwayEdges", "drawDriveWheelsHigh", "drawTunnel"},
       {"drawHandrailLow", "drawSteppedWalkway", "drawDriveWheelsMedium", "drawTunnel"}},
      {"chain lift at lift detail 0", 6, 0, 0, 0, 0, 0,
       {"drawHandrailLow", "drawFlatWalkway", "drawLiftMechanismHigh", "drawTunnel"},
       {"drawHandrailLow", "drawFlatWalkway", "drawLiftMechanismLow", "drawTunnel"},
       {"drawHandrailLow", "drawFlatWalkway", "drawTunnel"}},
      {"chain lift, unknown walkway detail", 6, 0, 5, 2, 0, 0,
       {"drawTunnel"}, {"drawLiftMechanismHigh", "drawTunnel"}, {"drawLiftMechanismLow", "drawTunnel"}},
      {"lift tyres at tyre detail 0", 6, 1, 7, 0, 0, 0,
       {"drawLiftWheelsMedium", "drawTunnel"}, {"drawDriveWheelsMedium", "drawTunnel"}, {"drawTunnel"}},
      {"lift tyres at tyre detail 2", 6, 1, 7, 0, 2, 0,
       {"drawLiftWheelsHigh", "drawTunnel"}, {"drawLiftWheelsHigh", "drawTunnel"},
       {"drawDriveWheelsMedium", "drawTunnel"}},
      {"brakes at brake detail 2", 5, 0, 0, 0, 0, 2,
       {"drawBrakes:2", "drawTunnel"}, {"drawBrakes:1", "drawTunnel"}, {"drawBrakes:0", "drawTunnel"}},
      {"brakes at an unknown brake detail", 5, 0, 0, 0, 0, 3,
       {"drawBrakes:3", "drawTunnel"}, {"drawTunnel"}, {"drawTunnel"}},
      {"brakes and tyres", 4, 2, 7, 0, 2, 2,
       {"drawBrakesAndWheelsHigh:2", "drawTunnel"}, {"drawBrakesAndWheelsHigh:1", "drawTunnel"},
       {"drawBrakesAndWheelsLow:1", "drawTunnel"}},
      {"brakes and tyres at tyre detail 0", 4, 2, 7, 0, 0, 0,
       {"drawBrakesAndWheelsMedium:0", "drawTunnel"}, {"drawBrakesAndWheelsLow:0", "drawTunnel"}, {"drawTunnel"}},
  };
  // Options are set before beginAs so beginSegment as well as the fittings run under them; every
  // case reuses segment 2.
  for (const Case& c : cases) {
    scene.options.walkwayDetail = c.walkway;
    scene.options.liftDetail = c.lift;
    scene.options.tyreDetail = c.tyres;
    scene.options.brakeDetail = c.brakes;
    beginAs(c.type, c.kind);
    EXPECT_EQ(fittings(0), c.high) << c.what;
    EXPECT_EQ(fittings(1), c.medium) << c.what;
    EXPECT_EQ(fittings(2), c.low) << c.what;
  }
}

TEST_F(Rs2Lists, LinearMotorsComeBetweenTheWalkwayAndTheTracksideModels) {
  scene.options.limDetail = 1;
  scene.options.tyreDetail = 1;
  beginAs(3);
  // Set after beginAs, so the fittings read this value whatever beginSegment left.
  scene.track.limFlag = 1;
  EXPECT_EQ(fittings(0), (Log{"drawHandrailLow", "drawFlatWalkway", "drawLinearMotors:1", "drawDriveWheelsHigh",
                              "drawTunnel"}));
}

TEST_F(Rs2Lists, TypesOneAndTwoCallTheWalkwayButGetNone) {
  scene.options.walkwayDetail = 2;
  beginAs(1, 5);
  EXPECT_EQ(fittings(0), (Log{"drawHandrailHigh", "drawSteppedWalkway", "drawWalkwayEdges", "drawTunnel"}));
  EXPECT_EQ(fittings(1), (Log{"drawTunnel"}));
  // Type 1 kind 5 calls walkway pieces at the high level, yet neither walkway flag is set for the
  // segment.
  EXPECT_EQ(scene.track.segmentFlags[walkwayPlusX], 0);
  EXPECT_EQ(scene.track.segmentFlags[walkwayMinusX], 0);
}

TEST_F(Rs2Lists, WalkwayShadowsAreTheDecksAlone) {
  for (int type = 0; type <= 9; ++type) {
    beginAs(type);
    stylePlaces().drawWalkwayShadows(scene.track, scene.points(2), scene.count(2));
    // Types 0 and 5 and those above 8 log nothing; every other type logs the deck shadows alone.
    const bool shadow = type >= 1 && type <= 8 && type != 5;
    EXPECT_EQ(gLog, shadow ? Log{"drawWalkwayDeckShadows"} : Log{}) << type;
  }
}

TEST_F(Rs2Lists, HandrailsOnBothSidesOfAOneSidedWalkway) {
  // Real rs2 places here, so drawHandrailHigh draws geometry instead of logging its name.
  railtest::testStyle().places = rs2::places();
  for (int sides : {1, 2, 3}) {
    scene.segment(2).type = 3;
    scene.segment(2).walkwaySides = static_cast<std::uint8_t>(sides);
    scene.track.currentSegment = 2;
    stylePlaces().beginSegment(scene.track, 2);
    glrec::Recorder::instance().clearCalls();
    stylePlaces().drawHandrailHigh(scene.track, scene.points(2), scene.count(2));
    // With 1 or 2 walkway sides the vertices must still reach past -6.9 and past 6.9 in x, a rail
    // on each side.
    float least = 1e9f, greatest = -1e9f;
    for (const glrec::Primitive& p : drawn())
      for (const glrec::Vertex& v : p.vertices) {
        least = std::min(least, static_cast<float>(v.object[0]));
        greatest = std::max(greatest, static_cast<float>(v.object[0]));
      }
    // Checked after the scan because an empty draw leaves least and greatest at their starting
    // values, which would pass neither bound check meaningfully.
    if (sides == 3) {
      EXPECT_TRUE(drawn().empty());
      continue;
    }
    EXPECT_LT(least, -6.9f) << sides;
    EXPECT_GT(greatest, 6.9f) << sides;
  }
}

TEST_F(Rs2Lists, ExtraListHoldsStairsFromSegmentTwoOn) {
  scene.options.stairsMode = 1;
  // Segments 1 to 3 start with stairs on side 1 and segment 4 with none; segment 3 then moves to
  // side 2, so segment 1 is the one with stairs that are not listed.
  for (int s = 1; s < 5; ++s) {
    scene.segment(s).type = 3;
    scene.segment(s).stairsSide = static_cast<std::uint8_t>(s == 4 ? 0 : 1);
  }
  scene.segment(3).stairsSide = 2;
  stylePlaces().buildExtraList(scene.track);
  EXPECT_EQ(gLog, (Log{"stairsRight2", "stairsLeft3"}));
  gLog.clear();
  scene.options.stairsMode = 2;
  stylePlaces().buildExtraList(scene.track);
  EXPECT_EQ(gLog, (Log{"stairsRightHigh2", "stairsLeftHigh3"}));
  // The extra list is a GL display list name built during buildExtraList.
  EXPECT_TRUE(glIsList(static_cast<GLuint>(scene.track.extraList)));
}

// Station on segment 2 of kind 2, with sub-tracks 1, 2, 3, 6, 7, 8, 13 and 14 each 200 points long
// at x = 10 times its number.
class Rs2RollingStation : public Rs2Lists {
 protected:
  void SetUp() override {
    Rs2Lists::SetUp();
    scene.trackRecord->stationIndex = 1;  // segment 2
    scene.trackRecord->station.stationKind = 2;
    scene.options.tyreDetail = 1;
    for (int k : {1, 2, 3, 6, 7, 8, 13, 14}) subTrack(k, 200, static_cast<float>(k) * 10.0f);
  }
};

TEST_F(Rs2RollingStation, PassesRunInTheirOrderPerList) {
  // The three rails slots log "#" plus their point count, so each rails pass shows which sub-track
  // it drew.
  StylePlaces p = loggingPlaces();
  p.drawRailsHigh = bind<logPiece>(kRails);
  p.drawRailsMedium = bind<logPiece>(kRails);
  p.drawRailsLow = bind<logPiece>(kRails);
  railtest::testStyle().places = p;
  // Counts of 100 + k make the logged count name the sub-track: "#107" is sub-track 7.
  for (int k : {1, 2, 3, 6, 7, 8}) subTrack(k, 100 + k);
  // Keeps only the rails entries and clears the log, so each build call is read on its own.
  auto railsOf = [&] {
    Log out;
    for (const std::string& entry : gLog)
      if (entry[0] == '#') out.push_back(entry);
    gLog.clear();
    return out;
  };
  gLog.clear();
  stylePlaces().buildStationListHigh(scene.track);
  // High runs sub-tracks 2, 3, 1 then 7, 8, 6; medium and low run 2, 3, 7, 8 before 1 and 6.
  EXPECT_EQ(railsOf(), (Log{"#102", "#103", "#101", "#107", "#108", "#106"}));
  stylePlaces().buildStationListMedium(scene.track);
  EXPECT_EQ(railsOf(), (Log{"#102", "#103", "#107", "#108", "#101", "#106"}));
  stylePlaces().buildStationListLow(scene.track);
  EXPECT_EQ(railsOf(), (Log{"#102", "#103", "#107", "#108", "#101", "#106"}));
  // The rolling sections and the build state moved on to segment 3.
  EXPECT_TRUE(glIsList(static_cast<GLuint>(scene.track.specialLists[12])));
  EXPECT_TRUE(glIsList(static_cast<GLuint>(scene.track.specialLists[13])));
  EXPECT_EQ(scene.track.buildStatePoint, &scene.segment(3).anchorPoint);
}

TEST_F(Rs2RollingStation, StationKeepsTheTyresOfBothStationTracks) {
  railtest::testStyle().places = rs2::places();
  // Real places with segment type 3, so the station's tracks lay drive tyres into segment 2's
  // matrices.
  scene.segment(2).type = 3;  // drive tyres
  stylePlaces().buildStationListHigh(scene.track);
  // Each station track restarts the model phase: tyres at samples 40 and 120.
  ASSERT_NE(scene.track.tyreMatrices[2], nullptr);
  ASSERT_EQ(scene.track.tyrePairCounts[2], 8);
  EXPECT_EQ(scene.track.tyreItemSizes[2], 1);
  // x is 10 for sub-track 1 and 60 for sub-track 6 from subTrack's shift; each pair's two matrices
  // sit 0.95 either side of it.
  const float x[] = {10, 10, 10, 10, 60, 60, 60, 60};
  const float z[] = {40, 40, 120, 120, 40, 40, 120, 120};
  for (int i = 0; i < 8; ++i) {
    const float* m = scene.track.tyreMatrices[2][i].data();
    EXPECT_NEAR(m[12], x[i] + (i % 2 == 0 ? -0.95f : 0.95f), 1e-4) << i;
    EXPECT_NEAR(m[14], z[i] + 1.55f, 1e-4) << i;
  }

  // Rebuilt without sub-track 6's points: sub-track 1's alone, not doubled.
  scene.trackRecord->subTracks[6].pointCount = 0;
  stylePlaces().buildStationListHigh(scene.track);
  ASSERT_EQ(scene.track.tyrePairCounts[2], 4);
  EXPECT_NEAR(scene.track.tyreMatrices[2][0].data()[12], 10 - 0.95f, 1e-4);

  // No trackside piece: no array.
  scene.segment(2).type = 0;
  // Type 0 has no trackside piece, and the station rebuild leaves segment 2 with no tyre array.
  stylePlaces().buildStationListHigh(scene.track);
  EXPECT_EQ(scene.track.tyreMatrices[2], nullptr);
}

}  // namespace
