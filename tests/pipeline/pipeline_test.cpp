/*
 * Runs the list-building passes on a fixture ride and checks what the test style drew and logged.
 * rebuild and render step through the segments. For each segment, beginSegment sets the track's
 * piece kind, phases and neighbour flags, then builders compile high, medium, low and chain
 * display lists that draw rails, structure, fittings and supports. Inside a list each piece leaves
 * a glNormal3f marker whose arguments are the piece and the segment, and each piece also goes into
 * pieceLog, so tests check both list contents and build order. Further tests cover what each pass
 * resets, limits on segment counts, special segments and detailLevel.
 */
#include "engine/track/pipeline.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/abi/exports.h"
#include "engine/track/segment_setup.h"
#include "tests/pipeline/test_style.h"
#include "tests/pipeline/track_fixture.h"
#include "tests/support/gl_recorder.h"

namespace engine {
namespace {

using glrec::Fn;
using glrec::Recorder;
using testing::LoggedCall;
using testing::pieceLog;

// A track object on a fixture ride, with the host context given to the plug-in.
class PipelineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Recorder::instance().reset();
    testing::resetTestStyle();
    // The plug-in gets the options through the host context, so later changes to options take
    // effect in the next pass.
    host.renderOptions = &options;
    host.defaultDetailDistance = 10;
    dUpdate(&host);
    track = std::make_unique<TrackObject>();
    track->setUpTrack(&fixture.ride());
    // The piece log is cleared after set-up, so each test sees only the pieces of its own passes.
    pieceLog().clear();
  }
  void TearDown() override { track.reset(); }

  // The markers and state changes a list holds, as (piece, segment) pairs;
  // the four state changes every list starts with are checked and dropped.
  std::vector<LoggedCall> piecesIn(ListName name) {
    // A missing list returns a single (-1, -1) entry rather than an empty vector, so an
    // expectation of no pieces cannot pass by accident.
    const glrec::Calls* calls = Recorder::instance().list(static_cast<GLuint>(name));
    if (!calls) return {{-1, -1}};
    std::vector<LoggedCall> pieces;
    for (const glrec::Call& call : *calls)
      if (call.fn == Fn::glNormal3f) pieces.push_back({call.intArg(0), call.intArg(1)});
    return pieces;
  }

  std::vector<LoggedCall> loggedOf(std::initializer_list<int> kinds) {
    std::vector<LoggedCall> out;
    // The outer loop runs over the log, so the result keeps log order whatever order kinds is
    // given in.
    for (const LoggedCall& c : pieceLog())
      for (int k : kinds)
        if (c.piece == k) out.push_back(c);
    return out;
  }

  testing::TrackFixture fixture;
  RenderOptions options{};
  HostContext host{};
  std::unique_ptr<TrackObject> track;
};

TEST_F(PipelineTest, EachListStartsWithItsStateAndHoldsItsPiecesInOrder) {
  fixture.setSegments({30, 40});
  SupportRecord supports[3]{};
  // Two supports on segment 2. The record between them on segment 1 has -1 in its third field and
  // counts as empty.
  supports[0] = {2, 7, 0, 0, nullptr, {}};
  supports[1] = {1, 3, -1, 0, nullptr, {}};  // an empty record
  supports[2] = {2, 9, 5, 1, nullptr, {}};
  fixture.ride().supports = supports;
  fixture.ride().supportCount = 3;

  rebuild(kRebuildForm, *track);

  // Every list starts with the same four state changes: depth test and culling on, alpha test and
  // 2D texturing off.
  const glrec::Calls* high = Recorder::instance().list(static_cast<GLuint>(track->highLists[2]));
  ASSERT_NE(high, nullptr);
  ASSERT_GE(high->size(), 4u);
  EXPECT_EQ((*high)[0].fn, Fn::glEnable);
  EXPECT_EQ((*high)[0].intArg(0), GL_DEPTH_TEST);
  EXPECT_EQ((*high)[1].fn, Fn::glEnable);
  EXPECT_EQ((*high)[1].intArg(0), GL_CULL_FACE);
  EXPECT_EQ((*high)[2].fn, Fn::glDisable);
  EXPECT_EQ((*high)[2].intArg(0), GL_ALPHA_TEST);
  EXPECT_EQ((*high)[3].fn, Fn::glDisable);
  EXPECT_EQ((*high)[3].intArg(0), GL_TEXTURE_2D);

  using namespace testing;
  // The high list draws structure before fittings, while medium and low draw fittings first.
  // Supports come last and only in the high list.
  EXPECT_EQ(piecesIn(track->highLists[2]),
            (std::vector<LoggedCall>{{kRailsHigh, 2}, {kNormalHigh, 2}, {kFittingsHigh, 2}, {kSupport, 2},
                                     {kSupport, 2}}));
  EXPECT_EQ(piecesIn(track->mediumLists[2]),
            (std::vector<LoggedCall>{{kRailsMedium, 2}, {kFittingsMedium, 2}, {kNormalMedium, 2}}))
      << "no supports in the medium list without support detail";
  EXPECT_EQ(piecesIn(track->lowLists[1]),
            (std::vector<LoggedCall>{{kRailsLow, 1}, {kFittingsLow, 1}, {kNormalLow, 1}}));
  EXPECT_EQ(piecesIn(track->highLists[1]),
            (std::vector<LoggedCall>{{kRailsHigh, 1}, {kNormalHigh, 1}, {kFittingsHigh, 1}}))
      << "the empty support record on segment 1 is skipped";

  // Support detail 1 adds the supports to the medium list on the next rebuild.
  options.supportDetail = 1;
  rebuild(kRebuildForm, *track);
  EXPECT_EQ(piecesIn(track->mediumLists[2]),
            (std::vector<LoggedCall>{{kRailsMedium, 2}, {kFittingsMedium, 2}, {kNormalMedium, 2}, {kSupport, 2},
                                     {kSupport, 2}}));
  // The rebuild must leave no GL error pending.
  EXPECT_EQ(Recorder::instance().pendingError(), GL_NO_ERROR);
}

// Each list finds the supports of its own segment, in array order, also when
// the ride's array interleaves segments; a support off the segment table or on
// a segment past the track is in no list.
TEST_F(PipelineTest, SegmentListsHoldTheirOwnSupportsInArrayOrder) {
  fixture.setSegments({30, 30, 30});
  SupportRecord supports[6]{};
  supports[0] = {2, 11, 0, 0, nullptr, {}};
  supports[1] = {1, 12, 1, 0, nullptr, {}};
  // One support sits at kMaxSegments, off the table, and one at -3. Segment 3 has no support.
  supports[2] = {kMaxSegments, 13, 0, 0, nullptr, {}};
  supports[3] = {2, 14, 2, 0, nullptr, {}};
  supports[4] = {-3, 15, 0, 0, nullptr, {}};
  supports[5] = {1, 16, 4, 0, nullptr, {}};
  fixture.ride().supports = supports;
  fixture.ride().supportCount = 6;
  rebuild(kRebuildForm, *track);
  auto supportPoints = [](ListName name) {
    std::vector<int> points;
    // Argument 2 of a support's marker is the support's second field, which tells the supports
    // apart.
    for (const glrec::Call& call : *Recorder::instance().list(static_cast<GLuint>(name)))
      if (call.fn == Fn::glNormal3f && call.intArg(0) == testing::kSupport) points.push_back(call.intArg(2));
    return points;
  };
  EXPECT_EQ(supportPoints(track->highLists[1]), (std::vector<int>{12, 16}));
  EXPECT_EQ(supportPoints(track->highLists[2]), (std::vector<int>{11, 14}));
  EXPECT_TRUE(supportPoints(track->highLists[3]).empty());
  // Outside a pass the lists' support step still finds them.
  testing::pieceLog().clear();
  // Called directly, the support step still logs segment 2's two supports.
  drawSegmentSupports(*track, 2);
  EXPECT_EQ(testing::pieceLog().size(), 2u);
}

TEST_F(PipelineTest, StructureStyleChoosesTheStructurePiece) {
  fixture.setSegments({30, 30, 30, 30});
  // Structure style 0 and 3 give the normal structure, 1 the tri piece and 2 the quad piece, at
  // every detail level.
  fixture.segment(1).structureStyle = 0;
  fixture.segment(2).structureStyle = 1;
  fixture.segment(3).structureStyle = 2;
  fixture.segment(4).structureStyle = 3;
  rebuild(kRebuildForm, *track);
  using namespace testing;
  const int expected[5][3] = {{}, {kNormalHigh, kNormalMedium, kNormalLow}, {kTriHigh, kTriMedium, kTriLow},
                              {kQuadHigh, kQuadMedium, kQuadLow}, {kNormalHigh, kNormalMedium, kNormalLow}};
  for (int s = 1; s <= 4; ++s) {
    // Structure is the second marker in a high list and the third in medium and low lists, as the
    // order above shows.
    EXPECT_EQ(piecesIn(track->highLists[s])[1].piece, expected[s][0]) << "segment " << s;
    EXPECT_EQ(piecesIn(track->mediumLists[s])[2].piece, expected[s][1]) << "segment " << s;
    EXPECT_EQ(piecesIn(track->lowLists[s])[2].piece, expected[s][2]) << "segment " << s;
  }
}

TEST_F(PipelineTest, RebuildPassesRunLowThenMediumThenHighWithChainListsThenExtra) {
  fixture.setSegments({30, 30, 30});
  fixture.segment(2).type = 6;  // a chain lift
  fixture.segment(3).type = 6;
  // Kind 1 makes segment 3 a tyre lift, so only segment 2 gets a chain list.
  fixture.segment(3).kind = 1;  // a tyre lift: no chain list
  rebuild(kRebuildForm, *track);
  using namespace testing;
  // The low pass covers every segment, then the medium pass, then the high pass. A chain lift's
  // chain list is built right after its high list, and the extra list comes last, logged with the
  // last segment.
  EXPECT_EQ(loggedOf({kRailsHigh, kRailsMedium, kRailsLow, kChainStrip, kExtraList}),
            (std::vector<LoggedCall>{{kRailsLow, 1},
                                     {kRailsLow, 2},
                                     {kRailsLow, 3},
                                     {kRailsMedium, 1},
                                     {kRailsMedium, 2},
                                     {kRailsMedium, 3},
                                     {kRailsHigh, 1},
                                     {kRailsHigh, 2},
                                     {kChainStrip, 2},
                                     {kRailsHigh, 3},
                                     {kExtraList, 3}}));
  EXPECT_EQ(track->chainLists[1], kNoList);
  EXPECT_TRUE(Recorder::instance().isList(static_cast<GLuint>(track->chainLists[2])));
  EXPECT_EQ(piecesIn(track->chainLists[2]), (std::vector<LoggedCall>{{kChainStrip, 2}}));
  EXPECT_EQ(track->chainLists[3], kNoList);
}

TEST_F(PipelineTest, RenderCompilesEachSegmentWholeThenDrawsEverySupport) {
  fixture.setSegments({30, 30});
  SupportRecord supports[3]{};
  // Segment 2's support comes first in the array and segment 1's second. The -1 record on segment
  // 1 is empty.
  supports[0] = {2, 7, 3, 0, nullptr, {}};
  supports[1] = {1, 3, -1, 0, nullptr, {}};
  supports[2] = {1, 9, 9, 1, nullptr, {}};  // unknown types are the support set's to ignore
  fixture.ride().supports = supports;
  fixture.ride().supportCount = 3;
  render(*track);
  using namespace testing;
  // render builds each segment's high, medium and low lists together, with supports inside the
  // high list. After all segments it draws every support again directly, in array order. No extra
  // list is logged.
  EXPECT_EQ(loggedOf({kRailsHigh, kRailsMedium, kRailsLow, kSupport, kExtraList}),
            (std::vector<LoggedCall>{{kRailsHigh, 1},
                                     {kSupport, 1},  // inside the high list of segment 1
                                     {kRailsMedium, 1},
                                     {kRailsLow, 1},
                                     {kRailsHigh, 2},
                                     {kSupport, 2},
                                     {kRailsMedium, 2},
                                     {kRailsLow, 2},
                                     {kSupport, 2},  // drawn at once, in array order
                                     {kSupport, 1}}));
  const auto executed = glrec::callsOf(Recorder::instance().calls(), Fn::glNormal3f);
  // Two glNormal3f calls run outside any list: the two direct support draws.
  ASSERT_EQ(executed.size(), 2u) << "the supports are drawn outside any list";
}

TEST_F(PipelineTest, RebuildResetsBuildStateAndFreesTyreMatricesRenderDoesNot) {
  fixture.setSegments({30, 30});
  // Puts the build state into non-default values, including a tyre matrix block for segment 2, so
  // the test can see what each pass resets.
  auto dirty = [&] {
    track->buildStatePoint = nullptr;
    track->buildStateWord = -159;
    track->ringCarry = track->frameCarry = track->highPlateCount = track->mediumPlateCount = 5;
    track->liftRunOpen = track->liftRunEndKnown = track->shadowFlag = track->limFlag = 1;
    track->modelPhase = 3;
    track->tyreMatrices[2] = static_cast<Matrix4*>(std::malloc(2 * sizeof(Matrix4)));
  };
  dirty();
  render(*track);
  // render zeroes the ring carry, the frame carry and the high plate count. It keeps the medium
  // plate count, the shadow flag and the tyre matrices.
  EXPECT_EQ(track->ringCarry, 0);
  EXPECT_EQ(track->frameCarry, 0);
  EXPECT_EQ(track->highPlateCount, 0);
  EXPECT_EQ(track->mediumPlateCount, 5) << "render keeps the medium plate count";
  EXPECT_EQ(track->shadowFlag, 1) << "only rebuild clears the shadow flag";
  EXPECT_NE(track->tyreMatrices[2], nullptr) << "render frees no tyre matrices";
  EXPECT_EQ(track->buildStatePoint, &fixture.track().segments[1].anchorPoint) << "both passes start at segment 1";

  // render kept the block, so the test frees it before setting dirty values again.
  std::free(track->tyreMatrices[2]);
  dirty();
  // kRebuildForm also zeroes the medium plate count, the shadow flag, both lift-run flags, the
  // model phase and the build state word, and drops the tyre matrices.
  rebuild(kRebuildForm, *track);
  EXPECT_EQ(track->mediumPlateCount, 0);
  EXPECT_EQ(track->shadowFlag, 0);
  EXPECT_EQ(track->liftRunOpen, 0);
  EXPECT_EQ(track->liftRunEndKnown, 0);
  EXPECT_EQ(track->tyreMatrices[2], nullptr);
  EXPECT_EQ(track->modelPhase, 0) << "the engine's rebuild sets the model phase to 0 before each pass";
  EXPECT_EQ(track->buildStatePoint, &fixture.track().segments[1].anchorPoint);
  EXPECT_EQ(track->buildStateWord, 0);

  dirty();
  // kRebuildWithoutPhaseResets keeps the model phase but still clears the shadow flag and the LIM
  // flag.
  rebuild(kRebuildWithoutPhaseResets, *track);
  EXPECT_EQ(track->modelPhase, 3) << "the later styles' rebuild leaves the model phase running on";
  EXPECT_EQ(track->shadowFlag, 0);
  EXPECT_EQ(track->limFlag, 0);
}

TEST_F(PipelineTest, EachBuildReplacesTheSegmentsList) {
  fixture.setSegments({30});
  rebuild(kRebuildForm, *track);
  const ListName first = track->highLists[1];
  Recorder::instance().clearCalls();
  // Rebuilding one segment's high list alone must replace its list name.
  buildSegmentListHigh(*track, 1);
  const glrec::Calls& calls = Recorder::instance().calls();
  const auto deletes = glrec::callsOf(calls, Fn::glDeleteLists);
  ASSERT_EQ(deletes.size(), 1u);
  EXPECT_EQ(deletes[0]->intArg(0), first) << "the old list is deleted first";
  // The recorded calls live in one vector, so comparing the pointers compares call order: the
  // delete comes before the new name is generated.
  EXPECT_LT(deletes[0], glrec::callsOf(calls, Fn::glGenLists)[0]);
  EXPECT_TRUE(Recorder::instance().isList(static_cast<GLuint>(track->highLists[1])));
}

TEST_F(PipelineTest, SegmentCountLimits) {
  using namespace testing;
  // The segment count is one more than the number of segments given, so a count of 2 builds
  // segment 1 only.
  fixture.setSegments({30});
  rebuild(kRebuildForm, *track);
  EXPECT_EQ(loggedOf({kRailsLow, kRailsMedium, kRailsHigh, kExtraList}),
            (std::vector<LoggedCall>{{kRailsLow, 1}, {kRailsMedium, 1}, {kRailsHigh, 1}, {kExtraList, 1}}))
      << "a count of 2 builds segment 1 only";

  // A count of 1, 0 or less builds no segment, but the extra list is still built and logged with
  // segment 1.
  for (int count : {1, 0, -3}) {
    pieceLog().clear();
    fixture.track().segmentCount = count;
    rebuild(kRebuildForm, *track);
    EXPECT_EQ(loggedOf({kRailsLow, kRailsMedium, kRailsHigh, kExtraList}),
              (std::vector<LoggedCall>{{kExtraList, 1}}))
        << "a count of " << count << " builds nothing but the extra list";
  }

  pieceLog().clear();
  // A count past the table makes both rebuild and render log nothing, not even the extra list.
  fixture.track().segmentCount = kMaxSegments + 1;
  rebuild(kRebuildForm, *track);
  render(*track);
  EXPECT_TRUE(pieceLog().empty()) << "a count past the segment table is no track";
}

TEST_F(PipelineTest, SegmentsWithoutPointsAreBuiltWithNone) {
  // Segment 1 has one point, segment 2 has none, and segment 3's points are cleared to null.
  fixture.setSegments({1, 0, 30});
  fixture.segment(3).points = nullptr;
  rebuild(kRebuildForm, *track);
  using namespace testing;
  std::vector<int> counts;
  // Argument 2 of these markers is the segment's point count.
  for (const glrec::Call& call : Recorder::instance().expandList(static_cast<GLuint>(track->lowLists[1])))
    if (call.fn == Fn::glNormal3f) counts.push_back(call.intArg(2));
  EXPECT_EQ(counts, (std::vector<int>{1, 1, 1}));
  for (int s : {2, 3})
    for (const glrec::Call& call : Recorder::instance().expandList(static_cast<GLuint>(track->highLists[s])))
      if (call.fn == Fn::glNormal3f) {
        // A segment with a null points pointer is built exactly like one with zero points.
        EXPECT_EQ(call.intArg(2), 0) << "segment " << s;
      }
}

TEST_F(PipelineTest, SpecialSegmentsGoToTheirBuilders) {
  fixture.setSegments({30, 30, 30, 30});
  // The station index, the ride's shifted segment and the track's shifted index each refer to
  // segments by a different offset, as the notes on these three lines show.
  fixture.track().stationIndex = 1;   // segment 2
  fixture.ride().shiftedSegment = 2;  // segment 3 as the builders see it
  fixture.track().shiftedIndex = 3;   // segment 4 as lookups see it: built normally
  fixture.segment(2).kind = 2;
  rebuild(kRebuildForm, *track);
  using namespace testing;
  // Each special builder runs once per pass, which gives six pieces in all.
  EXPECT_EQ(loggedOf({kStationLow, kStationMedium, kStationHigh, kShiftedLow, kShiftedMedium, kShiftedHigh}).size(),
            6u);
  // The station and shifted segments keep no list of their own here, while segment 4 gets one as
  // usual.
  EXPECT_EQ(track->highLists[2], kNoList) << "the station builders own the station segment's lists";
  EXPECT_EQ(track->highLists[3], kNoList);
  EXPECT_NE(track->highLists[4], kNoList);

  // The piece kind left by a special segment is what the next segment compares with.
  track->pieceKind = 0;
  buildSegmentListLow(*track, 2);
  EXPECT_EQ(track->pieceKind, kPieceBrakesAndTyres);
  fixture.segment(2).kind = 3;
  buildSegmentListLow(*track, 2);
  EXPECT_EQ(track->pieceKind, kPieceNone);
  buildSegmentListLow(*track, 3);
  EXPECT_EQ(track->pieceKind, kPieceDriveTyres);
}

// beginSegment over a run of segments in one pass: piece kind, model phase,
// LIM flag and lift tie phase as the set-up leaves them after each segment.
struct SetupStep {
  // type and kind go into the segment's record. The other four fields are the track state expected
  // after beginSegment, and -1 marks a restarted model phase.
  int type, kind;
  int pieceKind, modelPhase, limFlag, liftTiePhase;
};

TEST_F(PipelineTest, BeginSegmentCarriesPhasesAcrossARun) {
  const SetupStep steps[] = {
      {5, 0, kPieceBrakes, -1, 0, 0},        // a new piece kind restarts the model phase
      {5, 0, kPieceBrakes, 2, 0, 0},         // the same kind keeps it running (2: set below)
      {3, 0, kPieceDriveTyres, -1, 0, 0},    // a drive-tyre segment between brakes ...
      {5, 0, kPieceBrakes, -1, 0, 0},        // ... restarts it twice
      {1, 3, kPieceNone, -1, 1, 0},          // linear motors switch on
      {7, 0, kPieceNone, 2, 1, 0},           // still on: phase runs on
      {6, 0, kPieceNone, 2, 0, 4},           // a chain lift keeps the lift tie phase
      {6, 1, kPieceLiftTyres, -1, 0, 0},     // a tyre lift is no chain lift
      {1, 7, 7, -1, 0, 0},                   // kind 7: a piece kind with no model
  };
  fixture.setSegments(std::vector<int>(std::size(steps), 30));
  // Starting from kPieceNone makes the first brake segment a new piece kind.
  track->pieceKind = kPieceNone;
  for (size_t i = 0; i < std::size(steps); ++i) {
    fixture.segment(int(i) + 1).type = static_cast<std::uint8_t>(steps[i].type);
    fixture.segment(int(i) + 1).kind = static_cast<std::uint8_t>(steps[i].kind);
  }
  for (size_t i = 0; i < std::size(steps); ++i) {
    const int s = int(i) + 1;
    // Each segment starts from model phase 2 and lift tie phase 4. A step that keeps either value
    // shows it was carried on, and any other value shows a restart or a clear.
    track->modelPhase = 2;  // as the builders of the previous segment left it
    track->liftTiePhase = 4;
    beginSegment(*track, s);
    EXPECT_EQ(track->currentSegment, s);
    EXPECT_EQ(track->pieceKind, steps[i].pieceKind) << "segment " << s;
    EXPECT_EQ(track->modelPhase, steps[i].modelPhase) << "segment " << s;
    EXPECT_EQ(track->limFlag, steps[i].limFlag) << "segment " << s;
    EXPECT_EQ(track->liftTiePhase, steps[i].liftTiePhase) << "segment " << s;
  }
}

TEST_F(PipelineTest, BeginSegmentReadsNeighboursAndStructureStyle) {
  fixture.setSegments({30, 30, 30});
  fixture.segment(1).type = 6;
  fixture.segment(2).type = 6;
  // With all three segments chain lifts and walkway sides set, the first eight neighbour flags of
  // segment 2 are on and the last is off.
  fixture.segment(2).structureStyle = 2;
  fixture.segment(2).walkwaySides = 1;
  fixture.segment(3).type = 6;
  beginSegment(*track, 2);
  EXPECT_EQ(track->structureStyle, 2);
  const int expected[kSegmentFlagCount] = {1, 1, 1, 1, 1, 1, 1, 1, 0};
  for (int f = 0; f < kSegmentFlagCount; ++f) EXPECT_EQ(track->segmentFlags[f], expected[f]) << "flag " << f;

  beginSegment(*track, 1);
  EXPECT_EQ(track->segmentFlags[linkedBack], 0) << "segment 1 has no previous segment";
  beginSegment(*track, 3);
  EXPECT_EQ(track->segmentFlags[nextTyped], 0) << "the record after the last segment is untyped here";
}

TEST_F(PipelineTest, TheLastSegmentOfAFullTableReadsNoRecordBeyondIt) {
  // kMaxSegments - 1 segments of 2 points fill the table up to its last record.
  fixture.setSegments(std::vector<int>(kMaxSegments - 1, 2));
  fixture.segment(kMaxSegments - 1).type = 1;
  // The bytes where a 501st record would begin are set, as if it were typed.
  reinterpret_cast<std::uint8_t*>(&fixture.track().segments[kMaxSegments - 1])[sizeof(SegmentRecord)] = 1;
  beginSegment(*track, kMaxSegments - 1);
  EXPECT_EQ(track->segmentFlags[nextTyped], 0);
  EXPECT_EQ(track->segmentFlags[linkedAhead], 0);
}

TEST_F(PipelineTest, ChainListOnlyForChainLifts) {
  fixture.setSegments({30, 30});
  fixture.segment(1).type = 6;
  rebuild(kRebuildForm, *track);
  const ListName chain = track->chainLists[1];
  EXPECT_NE(chain, kNoList);
  // Turning the lift into a tyre lift does not delete the chain list made earlier. It stays live
  // under the same name.
  fixture.segment(1).kind = 1;  // now a tyre lift: the old chain list stays
  rebuild(kRebuildForm, *track);
  EXPECT_EQ(track->chainLists[1], chain);
  EXPECT_TRUE(Recorder::instance().isList(static_cast<GLuint>(chain)));
}

TEST_F(PipelineTest, DetailLevelReadsTheRenderOptions) {
  options.detailDistance = 3;
  // Detail distance 3 keeps 49.9 at high detail but puts 200 at medium.
  EXPECT_EQ(detailLevel(49.9f), kHighDetail);
  EXPECT_EQ(detailLevel(200.0f), kMediumDetail);
  // With 0, the default distance from set-up applies, so 200 is high and 1500 is low.
  options.detailDistance = 0;  // the core's default of 10
  EXPECT_EQ(detailLevel(200.0f), kHighDetail);
  EXPECT_EQ(detailLevel(1500.0f), kLowDetail);
  // A negative detail distance puts even 1e6 at high detail.
  options.detailDistance = -1;
  EXPECT_EQ(detailLevel(1e6f), kHighDetail);
}

}  // namespace
}  // namespace engine
