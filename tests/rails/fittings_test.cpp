// Segment fittings: which pieces each list calls, in which order, through the
// style table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/track/fittings.h"
#include "engine/track/segment_setup.h"
#include "rails_scene.h"

namespace {

using namespace engine;

// Names logged by the recording pieces in call order; fittings() clears it before each builder
// call.
std::vector<std::string> gCalls;

// A recording piece's block: the name of the place it stands in.
struct PlaceName {
  const char* name;
};

// Ignores the object, points and count: only which places are called, and in what order, matters
// here.
void recordPiece(const PlaceName& place, TrackObject&, const TrackPoint*, int) { gCalls.push_back(place.name); }
// Graded pieces also log the grade they were passed, as name:grade.
void recordGraded(const PlaceName& place, TrackObject&, const TrackPoint*, int, int grade) {
  gCalls.push_back(std::string(place.name) + ":" + std::to_string(grade));
}

// #slot turns the member name into the logged string; the static constexpr object gives each place
// a name that lasts for the whole run.
#define ZR_RECORD_PIECE(slot)                \
  static constexpr PlaceName slot##Name{#slot}; \
  f.slot = bind<recordPiece>(slot##Name)
#define ZR_RECORD_GRADED(slot)               \
  static constexpr PlaceName slot##Name{#slot}; \
  f.slot = bind<recordGraded>(slot##Name)

// Every fitting place in the test style table becomes a recorder, so a builder's output is just
// the list of places it called.
void recordEveryFitting(StylePlaces& f) {
  ZR_RECORD_PIECE(drawRailingStrip);
  ZR_RECORD_PIECE(drawFlatWalkway);
  ZR_RECORD_PIECE(drawSteppedWalkway);
  ZR_RECORD_PIECE(drawWalkwayEdges);
  ZR_RECORD_PIECE(drawHandrailHigh);
  ZR_RECORD_PIECE(drawHandrailMedium);
  ZR_RECORD_PIECE(drawHandrailLow);
  ZR_RECORD_PIECE(drawWalkwayBracketsHigh);
  ZR_RECORD_PIECE(drawWalkwayBrackets);
  ZR_RECORD_PIECE(drawLiftMechanismHigh);
  ZR_RECORD_PIECE(drawLiftMechanismLow);
  ZR_RECORD_GRADED(drawBrakes);
  ZR_RECORD_GRADED(drawLinearMotors);
  ZR_RECORD_PIECE(drawDriveWheelsHigh);
  ZR_RECORD_PIECE(drawDriveWheelsMedium);
  ZR_RECORD_PIECE(drawDriveWheelsLow);
  ZR_RECORD_GRADED(drawBrakesAndWheelsHigh);
  ZR_RECORD_GRADED(drawBrakesAndWheelsMedium);
  ZR_RECORD_GRADED(drawBrakesAndWheelsLow);
  ZR_RECORD_PIECE(drawLiftWheelsHigh);
  ZR_RECORD_PIECE(drawLiftWheelsMedium);
  ZR_RECORD_PIECE(drawLiftWheelsLow);
  ZR_RECORD_PIECE(drawTunnel);
}

// Indexes the builders array in fittings(), so the order must stay High, Medium, Low.
enum List { High, Medium, Low };

std::string joined(const std::vector<std::string>& calls) {
  std::string out;
  // Names joined by single spaces; no calls give an empty string.
  for (const std::string& call : calls) out += (out.empty() ? "" : " ") + call;
  return out;
}

class Fittings : public ::testing::Test {
 protected:
  void SetUp() override {
    // Installed on the shared test style table before each test.
    recordEveryFitting(railtest::testStyle().places);
    scene_.setSegment(1, railtest::straightPoints(100));
    // No trackside model by default, so tests that set no piece kind see only walkways and the
    // tunnel.
    scene_.track.pieceKind = kPieceNone;
  }
  // The pieces one list calls for a segment of this type.
  std::string fittings(List list, int type, const FittingsForm& form = kFittingsForm) {
    // The builder reads the segment type from segment 1's record.
    scene_.segment(1).type = static_cast<std::uint8_t>(type);
    gCalls.clear();
    using Builder = void (*)(const FittingsForm&, TrackObject&, const TrackPoint*, int);
    const Builder builders[] = {drawFittingsHigh, drawFittingsMedium, drawFittingsLow};
    builders[list](form, scene_.track, scene_.points(1), scene_.count(1));
    return joined(gCalls);
  }

  railtest::RailsScene scene_;
};

TEST_F(Fittings, WalkwaySetByWalkwayDetailAndList) {
  struct Case {
    int detail;
    List list;
    const char* pieces;
  };
  // Detail 0 gives railing strip and flat walkway in every list; detail 1's high list matches
  // detail 2's medium list, and its low list drops to the flat walkway; details 3 and -1 draw no
  // walkway.
  const Case cases[] = {
      {0, High, "drawRailingStrip drawFlatWalkway"},
      {0, Medium, "drawRailingStrip drawFlatWalkway"},
      {0, Low, "drawRailingStrip drawFlatWalkway"},
      {1, High, "drawHandrailMedium drawSteppedWalkway drawWalkwayBrackets drawWalkwayEdges"},
      {1, Medium, "drawHandrailLow drawSteppedWalkway drawWalkwayBrackets drawWalkwayEdges"},
      {1, Low, "drawHandrailLow drawFlatWalkway"},
      {2, High, "drawHandrailHigh drawSteppedWalkway drawWalkwayBracketsHigh drawWalkwayEdges"},
      {2, Medium, "drawHandrailMedium drawSteppedWalkway drawWalkwayBrackets drawWalkwayEdges"},
      {2, Low, "drawHandrailLow drawSteppedWalkway"},
      {3, High, ""},
      {-1, Medium, ""},
  };
  for (const Case& c : cases) {
    scene_.options.walkwayDetail = c.detail;
    // The tunnel always comes last, whether or not a walkway was drawn.
    const std::string tunnel = *c.pieces ? " drawTunnel" : "drawTunnel";
    EXPECT_EQ(fittings(c.list, 3), c.pieces + tunnel) << "walkway detail " << c.detail << " list " << c.list;
  }
}

TEST_F(Fittings, TheFormWithoutBracketsLeavesOnlyTheBracketsOut) {
  scene_.options.walkwayDetail = 2;
  // Detail 2's high list from the table above, minus drawWalkwayBracketsHigh.
  EXPECT_EQ(fittings(High, 3, kFittingsWithoutBrackets),
            "drawHandrailHigh drawSteppedWalkway drawWalkwayEdges drawTunnel");
  scene_.options.walkwayDetail = 1;
  EXPECT_EQ(fittings(Medium, 3, kFittingsWithoutBrackets),
            "drawHandrailLow drawSteppedWalkway drawWalkwayEdges drawTunnel");
}

TEST_F(Fittings, SegmentTypesThatGetWalkways) {
  // Types 1 to 8 except 5 get a walkway in the high list, only 3, 4, 6, 7 and 8 in the medium and
  // low lists, and 0, 9 and 10 in none.
  for (int type = 0; type <= 10; ++type) {
    const bool high = type >= 1 && type <= 8 && type != 5;
    const bool lower = type == 3 || type == 4 || type == 6 || type == 7 || type == 8;
    const std::string with = "drawRailingStrip drawFlatWalkway drawTunnel";
    EXPECT_EQ(fittings(High, type), high ? with : "drawTunnel") << "type " << type;
    EXPECT_EQ(fittings(Medium, type), lower ? with : "drawTunnel") << "type " << type;
    EXPECT_EQ(fittings(Low, type), lower ? with : "drawTunnel") << "type " << type;
  }
}

TEST_F(Fittings, LiftMechanismOfAChainLiftByLiftDetail) {
  // The segment's own chain-lift flag switches the lift mechanism on.
  scene_.track.segmentFlags[ownChainLift] = 1;
  scene_.options.walkwayDetail = 9;  // no walkway set at all
  struct Case {
    int liftDetail;
    const char* high;
    const char* medium;
    const char* low;
  };
  // Lift details 0 and 1 draw only the low mechanism, in the medium list; 2 draws the high one in
  // medium and the low one in low; 3 draws none, and without a walkway the high list draws none.
  const Case cases[] = {
      {0, "", "drawLiftMechanismLow ", ""},
      {1, "", "drawLiftMechanismLow ", ""},
      {2, "", "drawLiftMechanismHigh ", "drawLiftMechanismLow "},
      {3, "", "", ""},
  };
  for (const Case& c : cases) {
    scene_.options.liftDetail = c.liftDetail;
    EXPECT_EQ(fittings(High, 6), c.high + std::string("drawTunnel")) << "lift detail " << c.liftDetail;
    EXPECT_EQ(fittings(Medium, 6), c.medium + std::string("drawTunnel")) << "lift detail " << c.liftDetail;
    EXPECT_EQ(fittings(Low, 6), c.low + std::string("drawTunnel")) << "lift detail " << c.liftDetail;
  }
  // With a walkway set the high list draws its lift mechanism after it.
  scene_.options.walkwayDetail = 0;
  EXPECT_EQ(fittings(High, 6), "drawRailingStrip drawFlatWalkway drawLiftMechanismHigh drawTunnel");
}

TEST_F(Fittings, LinearMotorsComeBeforeTheTracksideModels) {
  // limFlag adds linear motors; the piece kind adds brakes.
  scene_.track.limFlag = 1;
  scene_.track.pieceKind = kPieceBrakes;
  scene_.options.limDetail = 1;
  scene_.options.brakeDetail = 2;
  scene_.options.walkwayDetail = 0;
  // Motors come after the walkway and before the brakes; their grade stays limDetail = 1 in every
  // list while the brakes' grade drops from 2 to 1 to 0 down the lists.
  EXPECT_EQ(fittings(High, 3), "drawRailingStrip drawFlatWalkway drawLinearMotors:1 drawBrakes:2 drawTunnel");
  // Type 5 gets no walkway in any list, so only motors and brakes remain.
  EXPECT_EQ(fittings(Medium, 5), "drawLinearMotors:1 drawBrakes:1 drawTunnel");
  EXPECT_EQ(fittings(Low, 5), "drawLinearMotors:1 drawBrakes:0 drawTunnel");
}

TEST_F(Fittings, TracksideModelsByPieceKindAndDetail) {
  struct Case {
    int pieceKind;
    int brakeDetail;
    int tyreDetail;
    const char* high;
    const char* medium;
    const char* low;
  };
  // Brakes pass brakeDetail to the high list, at most 1 to medium, and reach the low list only at
  // 2, with grade 0; tyre wheels rise from medium to high with tyreDetail and reach low only at 2;
  // combined pieces take wheels from tyreDetail and, in the low list, brakeDetail less one as
  // grade.
  const Case cases[] = {
      {kPieceBrakes, 0, 0, "drawBrakes:0", "drawBrakes:0", ""},
      {kPieceBrakes, 1, 0, "drawBrakes:1", "drawBrakes:1", ""},
      {kPieceBrakes, 2, 0, "drawBrakes:2", "drawBrakes:1", "drawBrakes:0"},
      {kPieceDriveTyres, 0, 0, "drawDriveWheelsMedium", "drawDriveWheelsLow", ""},
      {kPieceDriveTyres, 0, 1, "drawDriveWheelsHigh", "drawDriveWheelsMedium", ""},
      {kPieceDriveTyres, 0, 2, "drawDriveWheelsHigh", "drawDriveWheelsHigh", "drawDriveWheelsLow"},
      {kPieceDriveTyres, 0, 3, "", "", ""},
      {kPieceBrakesAndTyres, 0, 0, "drawBrakesAndWheelsMedium:0", "drawBrakesAndWheelsLow:0", ""},
      {kPieceBrakesAndTyres, 1, 1, "drawBrakesAndWheelsHigh:1", "drawBrakesAndWheelsMedium:1", ""},
      {kPieceBrakesAndTyres, 2, 2, "drawBrakesAndWheelsHigh:2", "drawBrakesAndWheelsHigh:1",
       "drawBrakesAndWheelsLow:1"},
      {kPieceBrakesAndTyres, 1, 2, "drawBrakesAndWheelsHigh:1", "drawBrakesAndWheelsHigh:1",
       "drawBrakesAndWheelsLow:0"},
      {kPieceLiftTyres, 0, 0, "drawLiftWheelsMedium", "drawLiftWheelsLow", ""},
      {kPieceLiftTyres, 0, 1, "drawLiftWheelsHigh", "drawLiftWheelsMedium", ""},
      {kPieceLiftTyres, 0, 2, "drawLiftWheelsHigh", "drawLiftWheelsHigh", "drawLiftWheelsLow"},
      {kPieceNone, 2, 2, "", "", ""},
      {7, 2, 2, "", "", ""},
  };
  // No walkway, and type 1 below, so the lists hold only the trackside model and the tunnel.
  scene_.options.walkwayDetail = 9;
  for (const Case& c : cases) {
    scene_.track.pieceKind = c.pieceKind;
    scene_.options.brakeDetail = c.brakeDetail;
    scene_.options.tyreDetail = c.tyreDetail;
    const auto with = [](const char* piece) { return *piece ? piece + std::string(" drawTunnel") : "drawTunnel"; };
    const std::string where = "piece kind " + std::to_string(c.pieceKind) + " B " + std::to_string(c.brakeDetail) +
                              " T " + std::to_string(c.tyreDetail);
    EXPECT_EQ(fittings(High, 1), with(c.high)) << where;
    EXPECT_EQ(fittings(Medium, 1), with(c.medium)) << where;
    EXPECT_EQ(fittings(Low, 1), with(c.low)) << where;
  }
}

TEST_F(Fittings, WithoutRenderOptionsOnlyTheTunnel) {
  scene_.track.pieceKind = kPieceBrakes;
  // Without render options no detail is read, so brakes and walkway are skipped and only the
  // tunnel is drawn.
  scene_.host.renderOptions = nullptr;
  EXPECT_EQ(fittings(High, 3), "drawTunnel");
  scene_.host.renderOptions = &scene_.options;
  // A current segment at kMaxSegments has no record, which again leaves only the tunnel.
  scene_.track.currentSegment = kMaxSegments;  // no segment record
  EXPECT_EQ(fittings(High, 3), "drawTunnel");
}

}  // namespace
