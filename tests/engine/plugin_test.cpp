// The engine's exports over a style table of the test's own: which calls reach
// the style's functions, and what a track object owns and releases.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/style/engine_style.h"
#include "engine/abi/exports.h"
#include "engine/lifecycle/plugin.h"
#include "engine/style/style_table.h"
#include "engine/track/support_dispatch.h"
#include "engine/lifecycle/track_object.h"
#include "tests/support/gl_recorder.h"

namespace {

using namespace engine;

// Every call that reaches the style, as "name:segment" or "name".
std::vector<std::string> gCalls;

// Tests compare gCalls as a whole, so the order of records is the order the exports reached the
// style.
void record(const char* name) { gCalls.push_back(name); }

// A recording place's block: the name it records.
struct CallName {
  const char* text;
};
// bind passes one of these blocks to recordTrackStep, so a single function serves all five
// track-wide places and still records which place was called.
constexpr CallName kRebuild{"rebuild"}, kRender{"render"}, kRenderExtra{"renderExtra"},
    kChangeColors{"changeColors"}, kRebuildShadows{"rebuildShadows"};

void recordTrackStep(const CallName& name, TrackObject&) { record(name.text); }
// The segment index is recorded so the range tests can see exactly which indices got past the
// engine's checks.
void recordRenderTrack(TrackObject&, int segment, float) { gCalls.push_back("renderTrack:" + std::to_string(segment)); }
void recordRenderStation(TrackObject&, float) { record("renderStation"); }
void recordRenderWheels(TrackObject&, const CarRecord&) { record("renderWheels"); }
void recordDrawSupport(TrackObject&, const SupportRecord&) { record("drawSupport"); }
// Returns 0 whatever the record holds, so no placement result can be mistaken for the style's own.
std::int32_t recordPlaceSupport(TrackObject&, SupportRecord&) {
  record("placeSupport");
  return 0;
}

// Starts from enginePlaces so unlisted places keep the engine's pieces; every per-track export the
// fixture calls lands on one of these recorders.
StylePlaces recordingFunctions() {
  StylePlaces f = enginePlaces();
  f.rebuild = bind<recordTrackStep>(kRebuild);
  f.render = bind<recordTrackStep>(kRender);
  f.renderTrack = place<recordRenderTrack>();
  f.renderStation = place<recordRenderStation>();
  f.renderExtra = bind<recordTrackStep>(kRenderExtra);
  f.renderWheels = place<recordRenderWheels>();
  f.changeColors = bind<recordTrackStep>(kChangeColors);
  f.rebuildShadows = bind<recordTrackStep>(kRebuildShadows);
  f.drawSupport = place<recordDrawSupport>();
  f.placeSupport = place<recordPlaceSupport>();
  return f;
}

// Not const: the support dispatch test puts other functions in.
StyleTable gTestStyle = {
    "rs5",
    {1,
     {"Short", nullptr, nullptr, nullptr},
     {},
     {0, 1, 0},
     "test",
     {},
     1.0f,
     2.0f,
     3.0},
    {nullptr, 0},
    {nullptr, 0},
    recordingFunctions(),
};

class EnginePlugin : public ::testing::Test {
 protected:
  // The ride's track pointer must be linked before dNewTrack, since the track object reads segment
  // counts and segments through it.
  void SetUp() override {
    gCalls.clear();
    glrec::Recorder::instance().reset();
    ride_ = std::make_unique<RideRecord>();
    trackRecord_ = std::make_unique<TrackRecord>();
    ride_->track = trackRecord_.get();
    context_ = std::make_unique<HostContext>();
  }
  // dShutDown runs after every test so the host context and tracks of one test do not reach the
  // next.
  void TearDown() override { dShutDown(); }

  // Every per-track export once, with valid arguments.
  void callEveryTrackExport(TrackObject* track) {
    // Zeroed records are in range: segment 0, train 0 and car 0 all pass the checks that
    // OutOfRangeIndicesReachNothing probes.
    CarRecord car{};
    SupportRecord support{};
    dRebuild(track);
    dRender(track);
    dRenderTrack(track, 4, 1.0f);
    dRenderStation(track, 1.0f);
    dRenderExtra(track);
    dRenderWheels(track, &car);
    dChangeColors(track);
    dRebuildShadows(track, 0);
    dRenderSupport(track, &support);
    dAddSupport(track, &support);
  }

  std::unique_ptr<RideRecord> ride_;
  std::unique_ptr<TrackRecord> trackRecord_;
  std::unique_ptr<HostContext> context_;
};

// The expected order mirrors callEveryTrackExport: dRenderSupport reaches drawSupport and
// dAddSupport reaches placeSupport.
TEST_F(EnginePlugin, LiveTrackAfterUpdateReachesEveryStyleBody) {
  dInit();
  dUpdate(context_.get());
  callEveryTrackExport(dNewTrack(ride_.get()));
  EXPECT_EQ(gCalls, (std::vector<std::string>{"rebuild", "render", "renderTrack:4", "renderStation", "renderExtra",
                                              "renderWheels", "changeColors", "rebuildShadows", "drawSupport",
                                              "placeSupport"}));
}

// Without dUpdate there is no host context, and only support placement, through dAddSupport,
// reaches the style.
TEST_F(EnginePlugin, BeforeUpdateOnlySupportPlacementRuns) {
  dInit();
  callEveryTrackExport(dNewTrack(ride_.get()));
  EXPECT_EQ(gCalls, std::vector<std::string>{"placeSupport"});
  EXPECT_EQ(hostContext(), nullptr);
}

// A deleted track, a null pointer and a pointer to an object that was never a track must all be
// refused before any style function runs.
TEST_F(EnginePlugin, DeadOrForeignTracksReachNothing) {
  dInit();
  dUpdate(context_.get());
  TrackObject* track = dNewTrack(ride_.get());
  dDeleteTrack(track);
  callEveryTrackExport(track);
  callEveryTrackExport(nullptr);
  TrackObject* foreign = reinterpret_cast<TrackObject*>(context_.get());
  callEveryTrackExport(foreign);
  EXPECT_TRUE(gCalls.empty());
}

// The accepted ranges read off these cases: segments 0 to 499, trains 0 to 9 and cars 0 to 19; one
// past either end, or below zero, reaches nothing.
TEST_F(EnginePlugin, OutOfRangeIndicesReachNothing) {
  dInit();
  dUpdate(context_.get());
  TrackObject* track = dNewTrack(ride_.get());
  for (int segment : {-1, 500, 1 << 30}) dRenderTrack(track, segment, 1.0f);
  struct Case {
    int segment, train, car;
  };
  for (Case c : {Case{0, 10, 0}, Case{0, -1, 0}, Case{0, 0, 20}, Case{0, 0, -1}, Case{500, 0, 0}, Case{-1, 0, 0}}) {
    CarRecord car{};
    car.segment = c.segment;
    car.train = c.train;
    car.car = c.car;
    dRenderWheels(track, &car);
  }
  EXPECT_TRUE(gCalls.empty());
  // The largest accepted indices must still reach the style, so the checks are not off by one.
  dRenderTrack(track, 499, 1.0f);
  CarRecord last{};
  last.segment = 499;
  last.train = 9;
  last.car = 19;
  dRenderWheels(track, &last);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"renderTrack:499", "renderWheels"}));
}

// dUpdate needs no dInit here; each non-null context replaces the last, and a null one is ignored.
TEST_F(EnginePlugin, LatestContextIsKept) {
  HostContext second{};
  dUpdate(context_.get());
  dUpdate(&second);
  EXPECT_EQ(hostContext(), &second);
  dUpdate(nullptr);
  EXPECT_EQ(hostContext(), &second);
}

TEST_F(EnginePlugin, TextTooLongForItsSlotIsLeftEmpty) {
  StyleInfoValues values = gTestStyle.info;
  std::string longName(256, 'n');
  std::string longFolder(249, 'f');  // "f...f\train" just fits, "f...f\advmotor" not
  values.optionNames[1] = longName.c_str();
  values.resourceFolder = longFolder.c_str();
  StyleInfo info;
  // Filling with a non-zero byte shows that fillStyleInfo writes every byte of a slot it leaves
  // empty, not just its first.
  std::memset(&info, 0xAB, sizeof info);
  fillStyleInfo(info, values);
  EXPECT_STREQ(info.optionNames[0], values.optionNames[0]);
  // A 256-character name does not fit, so the slot is emptied rather than cut short.
  EXPECT_STREQ(info.optionNames[1], "");
  EXPECT_EQ(std::string(info.resourceNames[0]), longFolder + "\\train");
  EXPECT_STREQ(info.resourceNames[4], "");
  for (char c : info.resourceNames[4]) ASSERT_EQ(c, 0);
}

// --- Track object -------------------------------------------------------------

TEST(TrackObjectTest, SetUpGivesEveryFieldItsStartValue) {
  // Each field is given a non-start value first, so the checks prove setUpTrack resets it rather
  // than relying on a fresh object.
  RideRecord ride{};
  auto track = std::unique_ptr<TrackObject>(newTrackObject());
  track->modelPhase = 5;
  track->highLists[7] = 12;
  track->shadowFlag = 1;
  track->setUpTrack(&ride);
  EXPECT_EQ(track->ride, &ride);
  EXPECT_EQ(track->modelPhase, 0);
  EXPECT_EQ(track->shadowFlag, 0);
  for (int s = 0; s < kMaxSegments; ++s) {
    ASSERT_EQ(track->highLists[s], kNoList);
    ASSERT_EQ(track->mediumLists[s], kNoList);
    ASSERT_EQ(track->lowLists[s], kNoList);
    ASSERT_EQ(track->chainLists[s], kNoList);
    ASSERT_EQ(track->tyreMatrices[s], nullptr);
  }
  for (ListName name : track->specialLists) EXPECT_EQ(name, kNoList);
  EXPECT_EQ(track->extraList, kNoList);
}

// The list names glDeleteLists was asked to delete, in call order.
std::vector<GLuint> deletedLists() {
  std::vector<GLuint> names;
  for (const glrec::Call* call : glrec::callsOf(glrec::Recorder::instance().calls(), glrec::Fn::glDeleteLists)) {
    for (int i = 0; i < call->intArg(1); ++i) names.push_back(static_cast<GLuint>(call->intArg(0) + i));
  }
  return names;
}

// The expected order is special lists, extra list, then the per-segment lists; the name 9999 is
// absent because it is not a list.
TEST(TrackObjectTest, CleanUpDeletesEveryListItHoldsAcrossAllSegments) {
  glrec::Recorder& gl = glrec::Recorder::instance();
  gl.reset();
  RideRecord ride{};
  TrackObject* track = newTrackObject();
  track->setUpTrack(&ride);
  // Six empty lists are compiled so glIsList holds for each; the sixth belongs to no field and
  // must survive.
  GLuint first = glGenLists(6);
  for (GLuint name = first; name < first + 6; ++name) {
    glNewList(name, GL_COMPILE);
    glEndList();
  }
  track->specialLists[kRollingSectionFirst] = first;
  track->extraList = first + 1;
  track->highLists[1] = first + 2;
  track->mediumLists[1] = first + 3;
  // The ride has no segments, so this proves cleanup walks every slot up to kMaxSegments, not just
  // the ride's count.
  track->chainLists[499] = first + 4;  // beyond any segment count the ride has now
  track->lowLists[250] = 9999;         // a name that is no list any more
  track->tyreMatrices[3] = static_cast<Matrix4*>(std::malloc(2 * sizeof(Matrix4)));
  track->tyrePairCounts[3] = 1;
  // Clearing here leaves only the calls the destructor makes.
  gl.clearCalls();
  delete track;
  EXPECT_EQ(deletedLists(), (std::vector<GLuint>{first, first + 1, first + 2, first + 3, first + 4}));
  EXPECT_TRUE(gl.isList(first + 5)) << "a list the track does not hold stays";
}

// Slots holding kNoList must not even be queried, so no call at all reaches the recorder.
TEST(TrackObjectTest, CleanUpOfAFreshTrackAsksOpenGlNothing) {
  glrec::Recorder& gl = glrec::Recorder::instance();
  gl.reset();
  RideRecord ride{};
  TrackObject track;
  track.setUpTrack(&ride);
  track.cleanUpTrack();
  EXPECT_TRUE(gl.calls().empty());
}

// Without a ride the views answer 0 and null; with one, a stored count below 0 or above 500 reads
// as 0, and segment() answers only for 0 to 499.
TEST(TrackObjectTest, SegmentViewsAreRangeChecked) {
  TrackObject track;
  EXPECT_EQ(track.segmentCount(), 0);
  EXPECT_EQ(track.segment(1), nullptr);
  RideRecord ride{};
  auto record = std::make_unique<TrackRecord>();
  ride.track = record.get();
  track.setUpTrack(&ride);
  for (auto [stored, seen] : {std::pair{-3, 0}, std::pair{0, 0}, std::pair{42, 42}, std::pair{500, 500},
                              std::pair{501, 0}, std::pair{1 << 30, 0}}) {
    record->segmentCount = stored;
    EXPECT_EQ(track.segmentCount(), seen) << stored;
  }
  EXPECT_EQ(track.segment(499), &record->segments[499]);
  EXPECT_EQ(track.segment(500), nullptr);
  EXPECT_EQ(track.segment(-1), nullptr);
}

// --- Support dispatch -------------------------------------------------------------

// What each per-type support function of the dispatch style saw.
struct SupportCall {
  // The record is stored by value, as the entry saw it at call time.
  int entry;
  SupportRecord record;
};
std::vector<SupportCall> gSupportCalls;

template <int Entry>
void drawEntry(TrackObject&, const SupportRecord& support) {
  gSupportCalls.push_back({Entry, support});
}

template <int Entry>
std::int32_t placeEntry(TrackObject&, SupportRecord& support) {
  // Writing the point lets the test see whether the entry's change reaches the caller's record.
  support.point = 100 + Entry;
  gSupportCalls.push_back({Entry, support});
  return 7;
}

// Each case names the entry that should draw it; type 1 has no entry, and negative, 6 and huge
// types are outside the table.
TEST(SupportDispatchTest, EachTypeReachesItsEntryAndOthersNothing) {
  StylePlaces f = enginePlaces();
  f.drawSupportType[0] = place<drawEntry<0>>();
  f.drawSupportType[3] = place<drawEntry<3>>();
  f.drawSupportType[4] = place<drawEntry<4>>();
  f.drawSupportType[5] = place<drawEntry<4>>();  // a five-function support set
  f.placeSupportType[2] = place<placeEntry<2>>();
  f.placeSupportType[5] = place<placeEntry<5>>();
  // The dispatch reads the plug-in's table: swap the test style's functions.
  gTestStyle.places = f;

  TrackObject track;
  TrackPoint frame{};
  struct Case {
    int type;
    int drawnBy;  // -1: nothing
  };
  for (Case c : {Case{0, 0}, Case{1, -1}, Case{3, 3}, Case{4, 4}, Case{5, 4}, Case{-1, -1}, Case{6, -1}, Case{1 << 20, -1}}) {
    gSupportCalls.clear();
    SupportRecord support{};
    support.segment = 2;
    support.point = 30;
    support.supportType = c.type;
    support.connectorType = 6;
    support.frame = &frame;
    // Frame is set non-null beforehand, so the null seen by the entry comes from the dispatch.
    drawSupport(track, support);
    if (c.drawnBy < 0) {
      EXPECT_TRUE(gSupportCalls.empty()) << c.type;
      continue;
    }
    ASSERT_EQ(gSupportCalls.size(), 1u) << c.type;
    EXPECT_EQ(gSupportCalls[0].entry, c.drawnBy);
    const SupportRecord& seen = gSupportCalls[0].record;
    EXPECT_EQ(seen.segment, 2);
    EXPECT_EQ(seen.point, 30);
    EXPECT_EQ(seen.supportType, c.type);
    EXPECT_EQ(seen.connectorType, 6);
    EXPECT_EQ(seen.frame, nullptr) << "drawing never gets the frame pointer";
  }

  // Types 2 and 5 reach their entries and their write to point reaches the caller, yet
  // placeSupport returns 0 in every case, not the entry's 7.
  for (int type : {2, 5, 0, -1, 6}) {
    gSupportCalls.clear();
    SupportRecord support{};
    support.supportType = type;
    EXPECT_EQ(placeSupport(track, support), 0);
    bool placed = type == 2 || type == 5;
    EXPECT_EQ(support.point, placed ? 100 + type : 0) << type;
    EXPECT_EQ(gSupportCalls.size(), placed ? 1u : 0u) << type;
  }

  gSupportCalls.clear();
  // Types 0 and 2 have entries, so only the segment check can stop these calls.
  for (int segment : {-1, 500, 1 << 30}) {
    SupportRecord support{};
    support.segment = segment;
    support.supportType = 0;
    drawSupport(track, support);
    support.supportType = 2;
    EXPECT_EQ(placeSupport(track, support), 0);
    EXPECT_EQ(support.point, 0);
  }
  EXPECT_TRUE(gSupportCalls.empty()) << "segments outside the tables reach no support function";
  // Restores the recording places so tests run after this one still see the recording style.
  gTestStyle.places = recordingFunctions();
}

// modelIndexForRole answers the first entry with the role, so the same file under two roles keeps
// two indices, and a missing role gives -1.
TEST(StyleTableTest, ModelRolesFindTheirFirstEntry) {
  const ModelEntry entries[] = {
      {ZR_MODEL_PATH("a"), ModelRole::Unused},
      {ZR_MODEL_PATH("b"), ModelRole::LiftMotorStart},
      {ZR_MODEL_PATH("b"), ModelRole::LiftMotorEnd},
      {ZR_MODEL_PATH("c"), supportConnectorRole(4, 3)},
  };
  ResourceList<ModelEntry> models{entries, 4};
  EXPECT_EQ(modelIndexForRole(models, ModelRole::LiftMotorStart), 1);
  EXPECT_EQ(modelIndexForRole(models, ModelRole::LiftMotorEnd), 2);
  // supportConnectorRole(4, 3) is expected to be the same role as SupportConnectorLast.
  EXPECT_EQ(modelIndexForRole(models, ModelRole::SupportConnectorLast), 3);
  EXPECT_EQ(modelIndexForRole(models, ModelRole::BrakeHigh), -1);
  // Pins the path format that ZR_MODEL_PATH builds for a model named "a".
  EXPECT_STREQ(entries[0].pathFormat, "%sStyles\\Models\\a.kzm");
}

}  // namespace

// Makes gTestStyle the table that the exports and the support dispatch read, which is why swapping
// its places changes what drawSupport reaches.
ZR_STYLE_TABLE(gTestStyle)
