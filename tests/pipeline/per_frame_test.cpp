/*
 * Drives the per-frame drawing calls against a built three-segment track and reads back the GL
 * calls the recorder captured. renderTrack picks one display list by segment and distance, scrolls
 * a chain lift's texture and spins tyres. renderExtra calls the extra list. changeColors creates
 * and recolours each car's wheel assemblies, and renderWheels places the assembly and its wheels.
 * The fixture writes model files into a temporary data folder and hands the host context to the
 * plug-in before it builds the track.
 */
#include "engine/track/per_frame.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/abi/exports.h"
#include "engine/resources/model.h"
#include "engine/track/pipeline.h"
#include "tests/fixtures/fixtures.h"
#include "tests/pipeline/test_style.h"
#include "tests/pipeline/track_fixture.h"
#include "tests/support/gl_recorder.h"

namespace engine {
namespace {

using glrec::Call;
using glrec::Calls;
using glrec::Fn;
using glrec::Recorder;

// The four wheel models the test style loads, each tagged with the role the drawing code looks it
// up by.
constexpr ModelEntry kWheelModels[] = {
    {ZR_MODEL_PATH("rs1lthw"), ModelRole::PairTyre},
    {ZR_MODEL_PATH("rs1roadwheel"), ModelRole::RoadWheel},
    {ZR_MODEL_PATH("rs1guidewheel"), ModelRole::GuideWheel},
    {ZR_MODEL_PATH("rs1upstopwheel"), ModelRole::UpstopWheel},
};

// A data folder holding a small model under every name the per-frame bodies
// load, a style that loads the wheel models from it, and a built track.
class PerFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The recorder and the shared test style are process-wide, so both are reset before each test
    // to keep earlier tests from leaking calls or models.
    Recorder::instance().reset();
    testing::resetTestStyle();
    testing::testStyle().models = {kWheelModels, static_cast<int>(std::size(kWheelModels))};

    // The folder name carries the process id, so test processes running at the same time write to
    // separate folders.
    folder = std::filesystem::temp_directory_path() / ("zr_per_frame_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "Styles" / "Models");
    for (const char* name :
         {"rs1lthw", "rs1roadwheel", "rs1guidewheel", "rs1upstopwheel", "rs1wheelassembly1", "rs1wam"}) {
      // Every name gets the same small model file. The tests check where and how often models are
      // drawn, not what they contain.
      const fixtures::Bytes bytes = fixtures::squareTriangleFile();
      std::ofstream(folder / "Styles" / "Models" / (std::string(name) + ".kzm"), std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // The data folder is handed over with a trailing backslash. snprintf cuts the path to fit the
    // host's buffer.
    const std::string data = folder.string() + "\\";
    std::snprintf(host.dataFolder, sizeof host.dataFolder, "%s", data.c_str());
    host.renderOptions = &options;
    // Frame time 0.01 is the factor in every expected step below. A detail distance of 10 makes
    // distance 10 high detail, 600 medium and 2000 low.
    host.defaultDetailDistance = 10;
    host.frameTime = 0.01;
    // The host context, which points at options, goes to the plug-in before any track is set up.
    // Later changes to options or host.frameTime are made through these same objects.
    dUpdate(&host);

    // Three segments of 30 points each, numbered 1 to 3.
    fixture.setSegments({30, 30, 30});
    track = std::make_unique<TrackObject>();
    track->setUpTrack(&fixture.ride());
  }
  void TearDown() override {
    // The track object is destroyed before the plug-in shuts down, and the folder is removed last.
    track.reset();
    dShutDown();
    std::filesystem::remove_all(folder);
  }

  // The calls that one body makes, lists expanded.
  template <typename Body>
  Calls callsOf(Body body) {
    // Clearing first drops the calls of set-up and of earlier bodies, so the result holds only
    // what body made.
    Recorder::instance().clearCalls();
    body();
    return Recorder::instance().calls();
  }

  std::filesystem::path folder;
  testing::TrackFixture fixture;
  RenderOptions options{};
  HostContext host{};
  std::unique_ptr<TrackObject> track;
};

// Names of the display lists called, in call order. An empty vector means nothing was drawn.
std::vector<int> calledLists(const Calls& calls) {
  std::vector<int> names;
  for (const Call* call : glrec::callsOf(calls, Fn::glCallList)) names.push_back(call->intArg(0));
  return names;
}

TEST_F(PerFrameTest, RenderTrackCallsTheListOfTheDetailLevel) {
  // Lists exist only after a rebuild. Segment 2 is drawn at a high, a medium and a low distance.
  rebuild(kRebuildForm, *track);
  const struct {
    float distance;
    ListName list;
  } cases[] = {{10.0f, track->highLists[2]}, {600.0f, track->mediumLists[2]}, {2000.0f, track->lowLists[2]}};
  for (const auto& c : cases)
    EXPECT_EQ(calledLists(callsOf([&] { renderTrack(kTrackBody, *track, 2, c.distance); })), std::vector<int>{c.list})
        << "distance " << c.distance;

  // Segment 0, segment 4 (one past the three built), a negative number and kMaxSegments all draw
  // nothing.
  EXPECT_TRUE(callsOf([&] { renderTrack(kTrackBody, *track, 0, 10.0f); }).empty());
  EXPECT_TRUE(callsOf([&] { renderTrack(kTrackBody, *track, 4, 10.0f); }).empty()) << "the record past the last segment";
  EXPECT_TRUE(callsOf([&] { renderTrack(kTrackBody, *track, -7, 10.0f); }).empty());
  EXPECT_TRUE(callsOf([&] { renderTrack(kTrackBody, *track, kMaxSegments, 10.0f); }).empty());
  // A segment count past the table makes renderTrack draw nothing, even for a segment that was
  // built.
  fixture.track().segmentCount = kMaxSegments + 1;
  EXPECT_TRUE(callsOf([&] { renderTrack(kTrackBody, *track, 2, 10.0f); }).empty()) << "a count past the table";
}

TEST_F(PerFrameTest, RenderTrackBeforeAnyRebuildCallsNothing) {
  // Before any rebuild the segment has no lists, so renderTrack calls none.
  const Calls calls = callsOf([&] { renderTrack(kTrackBody, *track, 1, 10.0f); });
  EXPECT_TRUE(calledLists(calls).empty());
}

// Makes segment 2 a chain lift with lift speed 10 and builds its lists, including the chain list.
class ChainScrollTest : public PerFrameTest {
 protected:
  void SetUp() override {
    PerFrameTest::SetUp();
    SegmentRecord& lift = fixture.segment(2);
    lift.type = 6;
    lift.liftSpeed = 10;  // about 14.67 units per second
    rebuild(kRebuildForm, *track);
  }
  // The texture offset one frame of segment 2 draws its chain list at.
  float scrolledPhase() {
    // Checks that the frame switches to the texture matrix and back to modelview, draws the
    // segment's list and then its chain list, and moves the texture once. The y of that single
    // glTranslatef is the phase. NAN is returned when there is no move, so every expectation on it
    // fails.
    const Calls calls = callsOf([&] { renderTrack(kTrackBody, *track, 2, 10.0f); });
    const auto modes = glrec::callsOf(calls, Fn::glMatrixMode);
    EXPECT_EQ(modes.size(), 2u);
    EXPECT_EQ(modes.front()->intArg(0), GL_TEXTURE);
    EXPECT_EQ(modes.back()->intArg(0), GL_MODELVIEW);
    EXPECT_EQ(calledLists(calls), (std::vector<int>{track->highLists[2], track->chainLists[2]}));
    const auto moves = glrec::callsOf(calls, Fn::glTranslatef);
    EXPECT_EQ(moves.size(), 1u);
    return moves.empty() ? NAN : moves[0]->floatArg(1);
  }
};

TEST_F(ChainScrollTest, TrainSlowerThanTheLiftMovesTheChainAtItsSpeed) {
  // 6 is slower than the lift's ~14.67, so the chain moves at 6: 0.01 * 6 * 3.333 = 0.2 per frame,
  // and the second frame adds another 0.2.
  fixture.ride().segmentSpeeds[2] = 6.0f;
  EXPECT_NEAR(scrolledPhase(), 0.01 * 6 * 3.3333333, 1e-6);
  EXPECT_NEAR(scrolledPhase(), 2 * 0.01 * 6 * 3.3333333, 1e-6);
  EXPECT_FLOAT_EQ(track->chainPhases[2], scrolledPhase() - 0.0f) << "the phase is stored";
}

TEST_F(ChainScrollTest, TrainFasterThanTheLiftMovesTheChainAtTheLiftSpeed) {
  const float lift = 10 * 5280.0f * 0.00027777778f;
  // Both ±20 are faster than the lift, so either sign gives the positive lift speed: 0.01 * 14.667
  // * 3.333 ≈ 0.489. The phase is reset each round so the rounds don't add up.
  for (float train : {20.0f, -20.0f}) {
    track->chainPhases[2] = 0.0f;
    fixture.ride().segmentSpeeds[2] = train;
    EXPECT_NEAR(scrolledPhase(), 0.01 * lift * 3.3333333, 1e-6) << "train at " << train;
  }
}

TEST_F(ChainScrollTest, NoTrainMovesTheChainOneUnitPerSecondItsWay) {
  // With no train speed set and the chain running backwards, the speed is -1. The new frame time
  // of 0.1 gives -0.333 per frame, and four frames reach -1.333, which wraps to -0.333.
  fixture.segment(2).chainDirection = 1;
  host.frameTime = 0.1;
  float phase = 0.0f;
  for (int frame = 0; frame < 4; ++frame) phase = scrolledPhase();
  EXPECT_NEAR(phase, -4 * 0.33333333f + 1.0f, 1e-5) << "falls and wraps from below -1";
}

TEST_F(ChainScrollTest, StoppedLiftHoldsTheChain) {
  // A stopped lift keeps the stored phase exactly, even with a train on it.
  track->chainPhases[2] = 0.25f;
  fixture.ride().segmentSpeeds[2] = 6.0f;
  fixture.ride().liftStopped = 1;
  EXPECT_EQ(scrolledPhase(), 0.25f);
}

TEST_F(ChainScrollTest, TyreLiftHasNoChain) {
  // Kind 1 turns the chain lift into a tyre lift, so nothing switches matrix mode and only the
  // segment's own list is drawn.
  fixture.segment(2).kind = 1;
  const Calls calls = callsOf([&] { renderTrack(kTrackBody, *track, 2, 10.0f); });
  EXPECT_EQ(glrec::countOf(calls, Fn::glMatrixMode), 0u);
  EXPECT_EQ(calledLists(calls), std::vector<int>{track->highLists[2]});
}

class TyreSpinTest : public PerFrameTest {
 protected:
  void SetUp() override {
    PerFrameTest::SetUp();
    rebuild(kRebuildForm, *track);
    // Four matrices for two pairs of two. Each one moves x by its index, so a tyre's place can be
    // read back from element 12 of its glMultMatrixf. The block is allocated with malloc and
    // handed to the track, which drops it on rebuild.
    auto* matrices = static_cast<Matrix4*>(std::malloc(4 * sizeof(Matrix4)));
    for (int i = 0; i < 4; ++i) translationMatrix(matrices[i], float(i), 0, 0);
    track->tyreMatrices[2] = matrices;
    track->tyrePairCounts[2] = 2;
    track->tyreItemSizes[2] = 2;
    track->tyreModes[2] = kTyreModeLift;
    // A train speed of 10 on segment 2 drives the tyre angle.
    fixture.ride().segmentSpeeds[2] = 10.0f;
  }
  // The rotation angles of one frame's tyres.
  std::vector<float> tyreAngles(float distance) {
    std::vector<float> angles;
    const Calls calls = callsOf([&] { renderTrack(kTrackBody, *track, 2, distance); });
    for (const Call* call : glrec::callsOf(calls, Fn::glRotatef)) angles.push_back(call->floatArg(0));
    return angles;
  }
};

TEST_F(TyreSpinTest, PairsTurnOppositeWaysAtTheirPlaces) {
  options.tyreDetail = 1;
  // One frame at speed 10 turns 0.01 * 10 * 180 * 0.42442572 ≈ 7.64 degrees. The two tyres of a
  // pair turn in opposite directions.
  const float step = 0.01f * 10 * 180 * 0.42442572f;
  const Calls calls = callsOf([&] { renderTrack(kTrackBody, *track, 2, 10.0f); });
  const auto turns = glrec::callsOf(calls, Fn::glRotatef);
  ASSERT_EQ(turns.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(turns[i]->floatArg(0), i % 2 == 0 ? -step : step, 1e-4) << "tyre " << i;
    EXPECT_EQ(turns[i]->floatArg(2), 1.0f) << "about y";
  }
  const auto places = glrec::callsOf(calls, Fn::glMultMatrixf);
  ASSERT_EQ(places.size(), 4u);
  // Element 12 of each multiplied matrix is the x the tyre was placed at, so 0, 1, 2, 3 shows the
  // tyres are drawn in matrix order.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(places[i]->floatArg(12), float(i)) << "pair order";
  // Each tyre is drawn between its own push and pop, so no tyre's transform carries into the next.
  EXPECT_EQ(glrec::countOf(calls, Fn::glPushMatrix), 4u);
  EXPECT_EQ(glrec::countOf(calls, Fn::glPopMatrix), 4u);
  EXPECT_EQ(calledLists(calls).size(), 5u) << "the segment's list and four tyres";
  // The tyre angle is kept in the segment's chainPhases slot, which now holds one frame's step.
  EXPECT_NEAR(track->chainPhases[2], step, 1e-4);
}

TEST_F(TyreSpinTest, TyreDetailDecidesAtWhichLevelsTyresSpin) {
  const struct {
    int tyreDetail;
    float distance;
    size_t tyres;
  } cases[] = {{0, 10, 0}, {0, 600, 0}, {1, 10, 4}, {1, 600, 0}, {2, 10, 4}, {2, 600, 4}, {2, 2000, 0}, {3, 10, 0}};
  for (const auto& c : cases) {
    options.tyreDetail = c.tyreDetail;
    // The stored angle is compared before and after each frame. It may change only on frames that
    // drew tyres.
    const float before = track->chainPhases[2];
    EXPECT_EQ(tyreAngles(c.distance).size(), c.tyres) << "detail " << c.tyreDetail << " at " << c.distance;
    EXPECT_EQ(track->chainPhases[2] != before, c.tyres > 0) << "the angle advances only while drawn";
  }
}

TEST_F(TyreSpinTest, OnlyTyreModesZeroAndOneSpin) {
  options.tyreDetail = 2;
  track->tyreModes[2] = kTyreModeDrive;
  // The drive mode spins like the lift mode, and mode 2 draws no tyres.
  EXPECT_EQ(tyreAngles(10).size(), 4u);
  track->tyreModes[2] = 2;
  EXPECT_TRUE(tyreAngles(10).empty());
}

// The single-tyre body: drive tyres are single items turning about x; lift
// tyres stay pairs; items of the other size are never read.
TEST_F(TyreSpinTest, SingleTyreBodyTurnsEachDriveTyreAboutX) {
  options.tyreDetail = 1;
  track->tyreModes[2] = kTyreModeDrive;
  track->tyreItemSizes[2] = 1;
  track->tyrePairCounts[2] = 3;
  // Single drive tyres use their own factor: 0.01 * 10 * 180 * 0.25465542 ≈ 4.58 degrees. All
  // three turn the same way, unlike pairs.
  const float step = 0.01f * 10 * 180 * 0.25465542f;
  const Calls calls = callsOf([&] { renderTrack(kSingleTyreTrackBody, *track, 2, 10.0f); });
  const auto turns = glrec::callsOf(calls, Fn::glRotatef);
  ASSERT_EQ(turns.size(), 3u);
  for (const glrec::Call* turn : turns) {
    EXPECT_NEAR(turn->floatArg(0), step, 1e-4);
    EXPECT_EQ(turn->floatArg(1), 1.0f) << "about x";
  }
  const auto places = glrec::callsOf(calls, Fn::glMultMatrixf);
  ASSERT_EQ(places.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(places[i]->floatArg(12), float(i)) << "one matrix per tyre";

  // Lift pairs in the same body: as the engine draws them.
  track->tyreModes[2] = kTyreModeLift;
  track->tyreItemSizes[2] = 2;
  track->tyrePairCounts[2] = 2;
  // Two lift pairs in the single-tyre body still give four turns, as in the pair body.
  EXPECT_EQ(glrec::countOf(callsOf([&] { renderTrack(kSingleTyreTrackBody, *track, 2, 10.0f); }), Fn::glRotatef), 4u);

  // Pairs under drive mode in the single body, and singles in the pair body: not read.
  track->tyreModes[2] = kTyreModeDrive;
  // Item size 2 under the drive mode gives no turns in the single-tyre body. Then item size 1
  // gives no turns in the pair body either, while the mode stays drive.
  EXPECT_TRUE(glrec::callsOf(callsOf([&] { renderTrack(kSingleTyreTrackBody, *track, 2, 10.0f); }), Fn::glRotatef)
                  .empty());
  track->tyreItemSizes[2] = 1;
  EXPECT_TRUE(tyreAngles(10).empty());
}

TEST_F(PerFrameTest, RenderExtraCallsTheExtraList) {
  // Before a rebuild there is no extra list, and renderExtra calls nothing.
  EXPECT_TRUE(callsOf([&] { renderExtra(*track); }).empty());
  rebuild(kRebuildForm, *track);
  // The test compiles an empty list of its own and sets it as the extra list, so the call it
  // expects is easy to recognise.
  track->extraList = static_cast<ListName>(glGenLists(1));
  glNewList(static_cast<GLuint>(track->extraList), GL_COMPILE);
  glEndList();
  EXPECT_EQ(calledLists(callsOf([&] { renderExtra(*track); })), std::vector<int>{track->extraList});
}

class WheelTest : public PerFrameTest {
 protected:
  void SetUp() override {
    PerFrameTest::SetUp();
    // Two trains of three cars. Car 2 of train 1 gets a colour whose channels the tests read back
    // from the models.
    fixture.track().trainCount = 2;
    fixture.track().carsPerTrain = 3;
    for (float* c : {fixture.track().trains[1][2].color}) c[0] = 0.5f, c[1] = 0.25f, c[2] = 1.0f;
    // A car on segment 2, point 4, at speed 10 and distance 10 (high detail).
    car.segment = 2;
    car.point = 4;
    car.train = 1;
    car.car = 2;
    car.speed = 10.0;
    car.distance = 10.0f;
  }
  CarRecord car{};
};

TEST_F(WheelTest, ChangeColorsCreatesEachCarsModelsOnceAndColoursThem) {
  // The high-detail model sits at [train][car] and the low-detail one at [train][kMaxCarsPerTrain
  // + car].
  changeColors(kWheelAssemblyFiles, *track);
  Model* high = track->wheelAssemblies[1][2];
  Model* low = track->wheelAssemblies[1][kMaxCarsPerTrain + 2];
  ASSERT_NE(high, nullptr);
  ASSERT_NE(low, nullptr);
  EXPECT_TRUE(high->loaded());
  EXPECT_TRUE(low->loaded());
  EXPECT_EQ(track->wheelAssemblies[1][3], nullptr) << "only the cars of each train";
  EXPECT_EQ(track->wheelAssemblies[2][0], nullptr) << "only the trains of the track";
  // Group 0 of the model takes the car's colour.
  EXPECT_EQ(high->groups[0].color[0], 0.5f);
  EXPECT_EQ(high->groups[0].color[2], 1.0f);

  // A second call after a colour change must reuse both models and only recolour them.
  fixture.track().trains[1][2].color[0] = 0.125f;
  changeColors(kWheelAssemblyFiles, *track);
  EXPECT_EQ(track->wheelAssemblies[1][2], high) << "a second call creates nothing";
  EXPECT_EQ(high->groups[0].color[0], 0.125f) << "it only recolours";
  EXPECT_EQ(low->groups[0].color[0], 0.125f);
}

TEST_F(WheelTest, ChangeColorsIgnoresCountsPastTheTables) {
  // 11 trains, 21 cars per train, or a negative train count create no model at all, not even for
  // train 0, car 0.
  for (auto counts : {std::pair{11, 1}, std::pair{1, 21}, std::pair{-1, 1}}) {
    fixture.track().trainCount = counts.first;
    fixture.track().carsPerTrain = counts.second;
    changeColors(kWheelAssemblyFiles, *track);
    EXPECT_EQ(track->wheelAssemblies[0][0], nullptr) << counts.first << " trains of " << counts.second;
  }
}

TEST_F(WheelTest, NoWheelsBeforeChangeColors) {
  // Without models no list is drawn and the wheel angle stays 0. The car's frame is still looked
  // up, and the fixture's frame for this point has x 2004.
  const Calls calls = callsOf([&] { renderWheels(kWheelSet, *track, car); });
  EXPECT_TRUE(calledLists(calls).empty());
  EXPECT_EQ(track->wheelAngles[1][2][0], 0.0f);
  EXPECT_EQ(track->currentFrame.position.x, 2004.0f) << "the car's frame is looked up first";
}

TEST_F(WheelTest, WheelsTurnAboutTheirOwnAxesAtTheirPlaces) {
  changeColors(kWheelAssemblyFiles, *track);
  // The car's path flag is copied onto the track while its frame is looked up.
  car.pathFlag = 1;
  const Calls calls = callsOf([&] { renderWheels(kWheelSet, *track, car); });
  EXPECT_EQ(track->pathFlag, 1);
  const auto places = glrec::callsOf(calls, Fn::glMultMatrixf);
  // Places are drawn in order: first the assembly on the car's frame, then the three wheel kinds
  // with four places each, indexed 1 + 4 * kind + place.
  ASSERT_EQ(places.size(), 13u) << "the assembly and twelve wheels";
  EXPECT_NEAR(places[0]->floatArg(12), 2004.0f, 1e-3) << "the assembly sits on the car's frame";

  // Each kind's angle is frameTime * speed * 180 * its own factor. For example, 0.01 * 10 * 180 *
  // 0.7957982 ≈ 14.3 degrees for kind 0.
  const float expectedAngles[3] = {0.01f * 10 * 180 * 0.7957982f, 0.01f * 10 * 180 * 1.273277f,
                                   0.01f * 10 * 180 * 0.9094837f};
  const float offsets[3][3] = {{2, 0.66f, 0.5f}, {2, -0.48f, 0.4f}, {2.626f, 0, 0.4f}};
  // The four places are the four corners: plus or minus the kind's x offset around 2004, and plus
  // or minus its z offset.
  const float signs[4][2] = {{1, -1}, {1, 1}, {-1, -1}, {-1, 1}};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(track->wheelAngles[1][2][k], expectedAngles[k], 1e-4) << "kind " << k;
    // The matrices hold radians, and 0.017453292 converts degrees to radians.
    const float radians = expectedAngles[k] * 0.017453292f;
    for (int p = 0; p < 4; ++p) {
      const Call& m = *places[1 + 4 * k + p];
      EXPECT_NEAR(m.floatArg(12), 2004 + signs[p][0] * offsets[k][0], 1e-3) << "kind " << k << " place " << p;
      EXPECT_NEAR(m.floatArg(13), offsets[k][1], 1e-4) << "kind " << k << " place " << p;
      EXPECT_NEAR(m.floatArg(14), signs[p][1] * offsets[k][2], 1e-4) << "kind " << k << " place " << p;
      if (k < 2) {  // road and upstop wheels turn about x
        // A turn about x shows as cos and sin in column-major elements 5 and 6. A turn about y
        // shows in elements 0 and 8.
        EXPECT_NEAR(m.floatArg(5), std::cos(radians), 1e-5);
        EXPECT_NEAR(m.floatArg(6), std::sin(radians), 1e-5);
      } else {  // guide wheels about y
        EXPECT_NEAR(m.floatArg(0), std::cos(radians), 1e-5);
        EXPECT_NEAR(m.floatArg(8), std::sin(radians), 1e-5);
      }
    }
  }
}

TEST_F(WheelTest, DetailLevelPicksTheAssemblyAndLowDetailDrawsNothing) {
  changeColors(kWheelAssemblyFiles, *track);
  const int high = track->wheelAssemblies[1][2]->opaqueList;
  const int low = track->wheelAssemblies[1][kMaxCarsPerTrain + 2]->opaqueList;
  // The first list called is the assembly's opaque list: the high model at distance 10, the low
  // model at 600.
  EXPECT_EQ(calledLists(callsOf([&] { renderWheels(kWheelSet, *track, car); }))[0], high);
  car.distance = 600;
  EXPECT_EQ(calledLists(callsOf([&] { renderWheels(kWheelSet, *track, car); }))[0], low);

  const float angle = track->wheelAngles[1][2][0];
  // At 2000 nothing is drawn or turned. The path flag set on the car never reaches the track, so
  // the frame is not looked up at all.
  car.distance = 2000;
  car.pathFlag = 1;
  EXPECT_TRUE(callsOf([&] { renderWheels(kWheelSet, *track, car); }).empty());
  EXPECT_EQ(track->wheelAngles[1][2][0], angle);
  EXPECT_EQ(track->pathFlag, 0) << "nothing is looked up at low detail";
}

TEST_F(WheelTest, CarsOffTheTrackOrPastTheTablesDrawNothing) {
  changeColors(kWheelAssemblyFiles, *track);
  // Segment 0, segment 4 (past the three built), -1 and kMaxSegments are all off the track.
  for (int segment : {0, 4, -1, kMaxSegments}) {
    car.segment = segment;
    EXPECT_TRUE(callsOf([&] { renderWheels(kWheelSet, *track, car); }).empty()) << "a car on segment " << segment;
  }
  car.segment = 2;
  // Train 10 or -1 and car 20 or -1 fall outside the wheel-assembly tables.
  for (auto numbers : {std::pair{10, 0}, std::pair{-1, 0}, std::pair{0, 20}, std::pair{0, -1}}) {
    car.train = numbers.first;
    car.car = numbers.second;
    EXPECT_TRUE(callsOf([&] { renderWheels(kWheelSet, *track, car); }).empty()) << numbers.first << ", " << numbers.second;
  }
}

}  // namespace
}  // namespace engine
