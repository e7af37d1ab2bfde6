// rs14's tie spine, linear-motor pieces, stepped walkway and rebuild passes,
// drawn through its places on straight segments (point i at z = i).

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/track/pipeline.h"
#include "engine/track/segment_setup.h"
#include "styles/rs14/places.h"
#include "tests/styles/style_scene.h"

namespace {

using namespace engine;
using glrec::Primitive;

enum Marker { kTieHigh, kTieLow, kPlate, kLimLow, kLimMedium, kLimHigh, kBrakeLow, kBrakeMedium, kBrakeHigh };

std::vector<ModelRole> markedRoles() {
  return {rs14::kTieHigh,          rs14::kTieLow,          rs14::kPlate,
          ModelRole::LinearMotorLow, ModelRole::LinearMotorMedium, ModelRole::LinearMotorHigh,
          ModelRole::BrakeLow,     ModelRole::BrakeMedium, ModelRole::BrakeHigh};
}

using Placed = std::vector<std::pair<int, int>>;  // (marker, z of the model)

class Rs14Pieces : public styletest::StyleScene {
 protected:
  Rs14Pieces() : StyleScene(rs14::places(), markedRoles()) { scene.setSegmentCount(3); }

  // Segment 1 of `count` points.
  SegmentRecord& one(int count, int type = 0) { return segment(1, count, type); }

  Placed placed() const {
    Placed out;
    for (const auto& m : placedModels()) out.push_back({m.marker, static_cast<int>(std::lround(m.origin.z))});
    return out;
  }

  // Draws a piece on segment 1 of `count` points with the model phase at `phase`.
  Placed run(const SegmentPiece& piece, int count, int phase) {
    one(count);
    begin(1);
    scene.track.modelPhase = phase;
    piece(scene.track, scene.points(1), count);
    return placed();
  }
  Placed run(const GradedPiece& piece, int count, int grade, int phase) {
    one(count);
    begin(1);
    scene.track.modelPhase = phase;
    piece(scene.track, scene.points(1), count, grade);
    return placed();
  }

  const StylePlaces& places() const { return engine::stylePlaces(); }
};

TEST_F(Rs14Pieces, TieSpineTiesAndPlatesBySupportDetail) {
  struct Case {
    int list;  // 0 high, 1 medium, 2 low
    unsigned detail;
    int count;
    Placed models;
  };
  // The plate counters start at 6, so the first plate sample (at point 0) draws one.
  const Case cases[] = {
      {0, 1, 21, {{kTieHigh, 20}, {kPlate, 0}}},  // one tie, on the last point
      {0, 1, 20, {{kPlate, 0}}},                  // no tie; the plate walk visits point 0 only
      {0, 0, 200, {{kTieHigh, 40}, {kTieHigh, 80}, {kTieHigh, 120}, {kTieHigh, 160}, {kTieHigh, 199}}},
      {1, 1, 200, {{kTieLow, 40}, {kTieLow, 80}, {kTieLow, 120}, {kTieLow, 160}, {kTieLow, 199}}},
      {1, 2, 200, {{kTieLow, 40}, {kTieLow, 80}, {kTieLow, 120}, {kTieLow, 160}, {kTieLow, 199}, {kPlate, 0}}},
      {0, 2, 200, {{kTieHigh, 40}, {kTieHigh, 80}, {kTieHigh, 120}, {kTieHigh, 160}, {kTieHigh, 199}, {kPlate, 0}}},
      {2, 1, 200, {{kTieLow, 100}, {kTieLow, 199}}},
      {2, 0, 200, {{kTieLow, 100}, {kTieLow, 199}}},  // a plainer tube, the same ties
  };
  for (const Case& c : cases) {
    scene.options.supportDetail = static_cast<std::int32_t>(c.detail);
    scene.track.highPlateCount = 6;
    scene.track.mediumPlateCount = 6;
    const StructurePieces& s = places().structure[0];
    const SegmentPiece& piece = c.list == 0 ? s.high : c.list == 1 ? s.medium : s.low;
    EXPECT_EQ(run(piece, c.count, 0), c.models) << c.list << " " << c.detail << " " << c.count;
  }
  // The high plate walk of 200 points visits 0, 100 and 200 (the last point);
  // the count runs on: from 5, a plate at 100 and the count left at 1.
  scene.options.supportDetail = 1;
  scene.track.highPlateCount = 5;
  const Placed high = run(places().structure[0].high, 200, 0);
  EXPECT_EQ(high.back(), (std::pair<int, int>{kPlate, 100}));
  EXPECT_EQ(scene.track.highPlateCount, 1);
}

// Every structure style's lists carry the tie spine's ties.
TEST_F(Rs14Pieces, EveryStructureStyleGetsTheTieSpine) {
  scene.options.supportDetail = 0;
  const glrec::Recorder& gl = glrec::Recorder::instance();
  for (std::uint8_t style : {0, 1, 2}) {
    one(200).structureStyle = style;
    places().buildSegmentListHigh(scene.track, 1);
    places().buildSegmentListMedium(scene.track, 1);
    places().buildSegmentListLow(scene.track, 1);
    const struct {
      ListName list;
      Placed ties;
    } lists[] = {
        {scene.track.highLists[1], {{kTieHigh, 40}, {kTieHigh, 80}, {kTieHigh, 120}, {kTieHigh, 160}, {kTieHigh, 199}}},
        {scene.track.mediumLists[1], {{kTieLow, 40}, {kTieLow, 80}, {kTieLow, 120}, {kTieLow, 160}, {kTieLow, 199}}},
        {scene.track.lowLists[1], {{kTieLow, 100}, {kTieLow, 199}}}};
    for (const auto& l : lists) {
      Placed got;
      for (const auto& m : models_.models(glrec::primitives(gl.expandList(static_cast<GLuint>(l.list)))))
        got.push_back({m.marker, static_cast<int>(std::lround(m.origin.z))});
      EXPECT_EQ(got, l.ties) << static_cast<int>(style);
    }
  }
}

TEST_F(Rs14Pieces, TieSpineTubeHangsAtTheSpine) {
  // Every ring vertex of the spine lies 0.55 from the line 1.25 below the track.
  scene.options.supportDetail = 0;
  run(places().structure[0].high, 200, 0);
  std::size_t vertices = 0;
  for (const Primitive& p : structuretest::ofMode(drawn(), GL_TRIANGLE_STRIP))
    for (const auto& v : p.vertices) {
      ++vertices;
      EXPECT_NEAR(std::hypot(v.object[0], v.object[1] + 1.25), 0.55, 1e-4);
    }
  EXPECT_GT(vertices, 0u);
}

TEST_F(Rs14Pieces, DriveWheelsAreLinearMotorsWithoutTyres) {
  // 200 points at the highest detail: samples 0, 40, 80, 120, 160; a motor at every fourth.
  auto* old = static_cast<Matrix4*>(std::malloc(sizeof(Matrix4) * 2));
  scene.track.tyreMatrices[1] = old;
  scene.track.tyrePairCounts[1] = 1;
  EXPECT_EQ(run(places().drawDriveWheelsHigh, 200, 0), (Placed{{kLimHigh, 0}, {kLimHigh, 160}}));
  EXPECT_EQ(scene.track.tyreMatrices[1], nullptr);
  EXPECT_EQ(scene.track.tyrePairCounts[1], 0);
  EXPECT_EQ(scene.track.modelPhase, 1);
  // The medium and low pieces sample about every 80 points: 0 and 100.
  EXPECT_EQ(run(places().drawDriveWheelsMedium, 200, 0), (Placed{{kLimMedium, 0}}));
  EXPECT_EQ(run(places().drawDriveWheelsLow, 200, 3), (Placed{{kLimLow, 100}}));
  // 20 points: no sample, no model.
  EXPECT_TRUE(run(places().drawDriveWheelsHigh, 20, 0).empty());
  EXPECT_TRUE(run(places().drawDriveWheelsHigh, 0, 0).empty());
}

// rs4's brakes: at four samples of every five, about 40 points apart.
TEST_F(Rs14Pieces, BrakesAtFourSamplesOfEveryFive) {
  EXPECT_EQ(run(places().drawBrakes, 200, 2, 0),
            (Placed{{kBrakeHigh, 0}, {kBrakeHigh, 40}, {kBrakeHigh, 80}, {kBrakeHigh, 120}}));
  EXPECT_EQ(run(places().drawBrakes, 200, 0, 3), (Placed{{kBrakeLow, 0}, {kBrakeLow, 80}, {kBrakeLow, 120},
                                                         {kBrakeLow, 160}}));
}

TEST_F(Rs14Pieces, BrakesAndWheelsHighByDetail) {
  const struct {
    int grade;
    Placed models;
  } cases[] = {
      {2, {{kBrakeHigh, 0}, {kLimHigh, 80}, {kBrakeHigh, 160}}},
      {1, {{kBrakeMedium, 0}, {kLimHigh, 80}, {kBrakeMedium, 160}}},
      {0, {{kBrakeLow, 0}, {kLimHigh, 80}, {kBrakeLow, 160}}},
      {3, {{kLimHigh, 80}}},
  };
  for (const auto& c : cases) {
    scene.track.tyrePairCounts[1] = 4;
    EXPECT_EQ(run(places().drawBrakesAndWheelsHigh, 200, c.grade, 0), c.models) << c.grade;
    EXPECT_EQ(scene.track.tyreMatrices[1], nullptr);
    EXPECT_EQ(scene.track.tyrePairCounts[1], 0);
  }
  // The medium and low pieces: motors at phase 2 in their own grade.
  EXPECT_EQ(run(places().drawBrakesAndWheelsMedium, 200, 1, 0),
            (Placed{{kBrakeMedium, 0}, {kLimMedium, 80}, {kBrakeMedium, 160}}));
  EXPECT_EQ(run(places().drawBrakesAndWheelsLow, 200, 0, 0),
            (Placed{{kBrakeLow, 0}, {kLimLow, 80}, {kBrakeLow, 160}}));
}

TEST_F(Rs14Pieces, LinearMotorsAroundTheirLimit) {
  // Samples two spacings apart below count - step - 30, a motor at each.
  const struct {
    int count;
    std::vector<int> points;
  } cases[] = {{20, {}}, {100, {}}, {101, {0}}, {200, {0, 80}}, {201, {0, 80}}, {400, {0, 80, 160, 240}}};
  for (const auto& c : cases) {
    for (int phase : {0, -1, 3}) {
      const Placed got = run(places().drawLinearMotors, c.count, 2, phase);
      std::vector<int> points;
      for (const auto& m : got) {
        EXPECT_EQ(m.first, kLimHigh);
        points.push_back(m.second);
      }
      EXPECT_EQ(points, c.points) << c.count << " from phase " << phase;
      if (!c.points.empty()) {
        EXPECT_EQ(scene.track.modelPhase, 0);
      }
    }
  }
  EXPECT_EQ(run(places().drawLinearMotors, 200, 0, -1), (Placed{{kLimLow, 0}, {kLimLow, 80}}));
  EXPECT_EQ(run(places().drawLinearMotors, 200, 1, 0), (Placed{{kLimMedium, 0}, {kLimMedium, 80}}));
  EXPECT_TRUE(run(places().drawLinearMotors, 200, 5, 0).empty());
}

TEST_F(Rs14Pieces, NoPointsDrawNothing) {
  one(100, 3).walkwaySides = 0;
  begin(1);
  const StylePlaces& p = places();
  for (const SegmentPiece* piece : {&p.structure[0].high, &p.structure[0].medium, &p.structure[0].low,
                                    &p.drawDriveWheelsHigh, &p.drawDriveWheelsMedium, &p.drawDriveWheelsLow,
                                    &p.drawSteppedWalkway})
    (*piece)(scene.track, nullptr, 0);
  for (const GradedPiece* piece : {&p.drawLinearMotors, &p.drawBrakesAndWheelsHigh, &p.drawBrakesAndWheelsMedium})
    (*piece)(scene.track, nullptr, 0, 2);
  for (const Primitive& p : drawn()) EXPECT_TRUE(p.vertices.empty());
}

// Untextured fascia strips of the stepped walkway, by x.
std::vector<float> fasciaXs(const std::vector<Primitive>& drawn) {
  std::vector<float> xs;
  for (const Primitive& p : structuretest::ofMode(drawn, GL_TRIANGLE_STRIP))
    if (!p.vertices.empty() && !p.textured) xs.push_back(static_cast<float>(p.vertices[0].object[0]));
  return xs;
}

TEST_F(Rs14Pieces, SteppedDeckLosesItsInnerFasciaBesideTracksideModels) {
  const struct {
    int pieceKind, limFlag;
    std::vector<float> xs;
  } cases[] = {
      {-1, 0, {-2.75f, 2.75f, -6.5f, 6.5f}},
      {0, 0, {-6.5f, 6.5f}},
      {3, 0, {-6.5f, 6.5f}},
      {-1, 1, {-6.5f, 6.5f}},
  };
  for (const auto& c : cases) {
    SegmentRecord& record = one(400, 3);
    record.walkwaySides = 0;  // both sides
    begin(1);
    scene.track.pieceKind = c.pieceKind;
    scene.track.limFlag = c.limFlag;
    places().drawSteppedWalkway(scene.track, scene.points(1), 400);
    const std::vector<Primitive> deck = drawn();
    const std::vector<float> xs = fasciaXs(deck);
    ASSERT_EQ(xs.size(), c.xs.size()) << c.pieceKind << " " << c.limFlag;
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.xs[i], 1e-4);
    // The deck itself reaches in to 2.75 and stands 1.8 up on every segment.
    bool deckFound = false;
    for (const Primitive& p : structuretest::ofMode(deck, GL_TRIANGLE_STRIP))
      if (p.textured && !p.vertices.empty()) {
        deckFound = true;
        EXPECT_NEAR(std::fabs(p.vertices[0].object[0]), 2.75, 1e-4);
        EXPECT_NEAR(p.vertices[0].object[1], 1.8, 1e-4);
      }
    EXPECT_TRUE(deckFound);
  }
  // 80 points or fewer: no panel; the outer strips are begun and ended empty.
  one(80, 3).walkwaySides = 0;
  begin(1);
  places().drawSteppedWalkway(scene.track, scene.points(1), 80);
  for (const Primitive& p : drawn()) EXPECT_TRUE(p.vertices.empty());
}

// The rebuild passes: each starts with no piece kind and the model phase at 0.
std::vector<std::pair<int, int>> gStateAtPassStart;  // (piece kind, model phase)
void recordingBuilder(TrackObject& track, int segment) {
  if (segment == 1) gStateAtPassStart.push_back({track.pieceKind, track.modelPhase});
  track.pieceKind = 2;
  track.modelPhase = 3;
}

TEST_F(Rs14Pieces, RebuildResetsThePieceKindAndModelPhaseBeforeEveryPass) {
  one(100);
  StylePlaces& p = railtest::testStyle().places;
  p.buildSegmentListHigh = place<recordingBuilder>();
  p.buildSegmentListMedium = place<recordingBuilder>();
  p.buildSegmentListLow = place<recordingBuilder>();
  gStateAtPassStart.clear();
  p.rebuild(scene.track);
  EXPECT_EQ(gStateAtPassStart, (std::vector<std::pair<int, int>>{{-1, 0}, {-1, 0}, {-1, 0}}));
  // The engine's other form lets the kind run on from the previous pass.
  gStateAtPassStart.clear();
  rebuild(kRebuildForm, scene.track);
  EXPECT_EQ(gStateAtPassStart, (std::vector<std::pair<int, int>>{{-1, 0}, {2, 0}, {2, 0}}));
}

}  // namespace
