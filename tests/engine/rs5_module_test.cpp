// The rs5.zrd module as the game core sees it: loaded by file name, its
// seventeen functions looked up by name, its style information read byte by
// byte, and its track slots driven through the lifecycle.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "engine/exports.h"
#include "engine/host_records.h"
#include "host/core/host_environment.h"
#include "host/core/sample_coaster.h"
#include "tests/support/gl_recorder.h"
#include "platform/module.h"

namespace {

using namespace engine;

constexpr std::size_t kStyleInfoSize = 3056;
constexpr int kSlots = 10;

class Rs5Module : public ::testing::Test {
 protected:
  void SetUp() override {
    module_ = platform::LoadLibraryA(ZR_RS5_MODULE);
    ASSERT_NE(module_, nullptr) << "cannot load " << ZR_RS5_MODULE;
    getInfo = lookup<DGetInfoFn>("dGetInfo");
    init = lookup<DInitFn>("dInit");
    update = lookup<DUpdateFn>("dUpdate");
    newTrack = lookup<DNewTrackFn>("dNewTrack");
    deleteTrack = lookup<DDeleteTrackFn>("dDeleteTrack");
    shutDown = lookup<DShutDownFn>("dShutDown");
    ASSERT_TRUE(getInfo && init && update && newTrack && deleteTrack && shutDown);
    ride_ = std::make_unique<RideRecord>();
    track_ = std::make_unique<TrackRecord>();
    ride_->track = track_.get();
    context_ = std::make_unique<HostContext>();
    std::strcpy(context_->dataFolder, "/nonexistent/zr-data\\");
  }

  void TearDown() override {
    if (module_ != nullptr) {
      shutDown();
      platform::FreeLibrary(module_);
    }
  }

  template <typename Fn>
  Fn lookup(const char* name) {
    return platform::procAs<Fn>(platform::GetProcAddress(module_, name));
  }

  const std::uint8_t* infoBytes() { return reinterpret_cast<const std::uint8_t*>(getInfo()); }

  // The ten track slots lie directly after the style information record.
  TrackObject* slot(int index) {
    TrackObject* value;
    std::memcpy(&value, infoBytes() + kStyleInfoSize + index * sizeof value, sizeof value);
    return value;
  }

  platform::ModuleHandle module_ = nullptr;
  DGetInfoFn getInfo = nullptr;
  DInitFn init = nullptr;
  DUpdateFn update = nullptr;
  DNewTrackFn newTrack = nullptr;
  DDeleteTrackFn deleteTrack = nullptr;
  DShutDownFn shutDown = nullptr;
  std::unique_ptr<RideRecord> ride_;
  std::unique_ptr<TrackRecord> track_;
  std::unique_ptr<HostContext> context_;
};

TEST_F(Rs5Module, ExportsAllSeventeenFunctionsByNameAndNothingElse) {
  for (const char* name : kExportNames) {
    EXPECT_NE(platform::GetProcAddress(module_, name), nullptr) << name;
  }
  // The engine's own functions stay inside the module.
  for (const char* hidden : {"_ZN6engine11pluginStyleEv", "_ZN6engine11pluginStateEv", "_ZN6engine13fillStyleInfoERNS_9StyleInfoERKNS_15StyleInfoValuesE"}) {
    EXPECT_EQ(platform::GetProcAddress(module_, hidden), nullptr) << hidden;
  }
}

// --- Style information --------------------------------------------------------

float floatAt(const std::uint8_t* bytes, std::size_t offset) {
  float value;
  std::memcpy(&value, bytes + offset, sizeof value);
  return value;
}

std::int32_t intAt(const std::uint8_t* bytes, std::size_t offset) {
  std::int32_t value;
  std::memcpy(&value, bytes + offset, sizeof value);
  return value;
}

// The text of a 256-byte slot; fails when a byte after its terminator is not 0.
std::string textAt(const std::uint8_t* bytes, std::size_t offset) {
  const char* slot = reinterpret_cast<const char*>(bytes + offset);
  std::size_t length = strnlen(slot, 256);
  for (std::size_t i = length; i < 256; ++i) {
    EXPECT_EQ(slot[i], 0) << "slot at " << offset << " byte " << i;
  }
  return std::string(slot, length);
}

TEST_F(Rs5Module, StyleInfoIsZeroBeforeInit) {
  const std::uint8_t* bytes = infoBytes();
  for (std::size_t i = 0; i < kStyleInfoSize; ++i) ASSERT_EQ(bytes[i], 0) << "byte " << i;
}

TEST_F(Rs5Module, StyleInfoHoldsTheRs5ValuesAtTheirOffsets) {
  init();
  const std::uint8_t* b = infoBytes();
  EXPECT_EQ(intAt(b, 0), 3);
  EXPECT_EQ(intAt(b, 4), 0);
  const char* options[] = {"Normal", "Tri", "Quad", ""};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(textAt(b, 8 + 256 * i), options[i]);

  const float firstColors[6][3] = {{0.46875f, 0, 0}, {0.46875f, 0, 0}, {0.46875f, 0, 0},
                                   {0.46875f, 0, 0}, {0, 0, 0.4f},     {0, 0, 0.4f}};
  for (int i = 0; i < 6; ++i) {
    for (int c = 0; c < 3; ++c) EXPECT_EQ(floatAt(b, 1032 + 12 * i + 4 * c), firstColors[i][c]) << i;
  }
  for (int i = 0; i < 3; ++i) EXPECT_EQ(intAt(b, 1104 + 4 * i), 1);

  const char* resources[] = {"rs5\\train",    "rs5\\brk1",      "rs5\\brk2", "rs5\\lift",
                             "rs5\\advmotor", "rs5\\liftmotor", "rs5\\lim"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(textAt(b, 1116 + 256 * i), resources[i]);

  const float secondColors[7][3] = {{0, 0, 0.4f}, {0.5859375f, 0.5859375f, 0}, {0.5859375f, 0.5859375f, 0},
                                    {0, 0, 0.4f}, {0.5859375f, 0.5859375f, 0}, {0, 0, 0.4f},
                                    {0.234375f, 0.234375f, 0.234375f}};
  for (int i = 0; i < 7; ++i) {
    for (int c = 0; c < 3; ++c) EXPECT_EQ(floatAt(b, 2908 + 12 * i + 4 * c), secondColors[i][c]) << i;
  }
  for (std::size_t i = 2992; i < 3040; ++i) EXPECT_EQ(b[i], 0) << "reserved byte " << i;
  EXPECT_EQ(floatAt(b, 3040), 5.0f);
  EXPECT_EQ(floatAt(b, 3044), 0.0f);
  double third;
  std::memcpy(&third, b + 3048, sizeof third);
  EXPECT_EQ(third, 0.00115);
}

TEST_F(Rs5Module, SecondInitWritesTheSameRecord) {
  init();
  std::uint8_t first[kStyleInfoSize];
  std::memcpy(first, infoBytes(), kStyleInfoSize);
  init();
  EXPECT_EQ(std::memcmp(first, infoBytes(), kStyleInfoSize), 0);
}

// --- Track slots -----------------------------------------------------------------

TEST_F(Rs5Module, TenTracksFillTheSlotsInOrderAndTheEleventhIsRefused) {
  init();
  std::set<TrackObject*> seen;
  for (int i = 0; i < kSlots; ++i) {
    TrackObject* track = newTrack(ride_.get());
    ASSERT_NE(track, nullptr) << i;
    EXPECT_EQ(slot(i), track);
    seen.insert(track);
  }
  EXPECT_EQ(seen.size(), 10u);
  EXPECT_EQ(newTrack(ride_.get()), nullptr);
  for (int i = 0; i < kSlots; ++i) EXPECT_NE(slot(i), nullptr);
}

TEST_F(Rs5Module, DeletingFreesItsSlotForTheNextTrack) {
  init();
  TrackObject* tracks[kSlots];
  for (TrackObject*& track : tracks) track = newTrack(ride_.get());
  deleteTrack(tracks[3]);
  EXPECT_EQ(slot(3), nullptr);
  TrackObject* again = newTrack(ride_.get());
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(slot(3), again);
}

TEST_F(Rs5Module, NullOrForeignTrackPointersChangeNothing) {
  init();
  TrackObject* live = newTrack(ride_.get());
  alignas(16) std::uint8_t foreign[256] = {};
  deleteTrack(nullptr);
  deleteTrack(reinterpret_cast<TrackObject*>(foreign));
  deleteTrack(reinterpret_cast<TrackObject*>(0x7ffffff));
  EXPECT_EQ(slot(0), live);
  for (int i = 1; i < kSlots; ++i) EXPECT_EQ(slot(i), nullptr);
  // A deleted track is foreign from then on: deleting it again is ignored.
  deleteTrack(live);
  deleteTrack(live);
  EXPECT_EQ(slot(0), nullptr);
}

TEST_F(Rs5Module, ShutDownDeletesEveryTrackAndCanRunAgain) {
  init();
  update(context_.get());
  for (int i = 0; i < 4; ++i) newTrack(ride_.get());
  shutDown();
  for (int i = 0; i < kSlots; ++i) EXPECT_EQ(slot(i), nullptr);
  shutDown();
  EXPECT_EQ(update(context_.get()), 0);
  EXPECT_NE(newTrack(ride_.get()), nullptr);
}

TEST_F(Rs5Module, SecondInitKeepsLiveTracks) {
  init();
  TrackObject* first = newTrack(ride_.get());
  TrackObject* second = newTrack(ride_.get());
  init();
  EXPECT_EQ(slot(0), first);
  EXPECT_EQ(slot(1), second);
  // They can still be deleted; nothing is orphaned (the sanitizer build checks leaks).
  deleteTrack(first);
  EXPECT_EQ(slot(0), nullptr);
  EXPECT_EQ(slot(1), second);
}

TEST_F(Rs5Module, NewTrackWithoutRideRecordIsRefused) {
  init();
  EXPECT_EQ(newTrack(nullptr), nullptr);
  EXPECT_EQ(slot(0), nullptr);
}

TEST_F(Rs5Module, DeletingAFreshTrackDeletesNoList) {
  init();
  update(context_.get());
  glrec::Recorder& gl = glrec::Recorder::instance();
  gl.reset();
  GLuint others = glGenLists(1);  // a list of someone else stays alone
  glNewList(others, GL_COMPILE);
  glEndList();
  deleteTrack(newTrack(ride_.get()));
  EXPECT_EQ(glrec::countOf(gl.calls(), glrec::Fn::glDeleteLists), 0u);
  EXPECT_TRUE(gl.isList(others));
}

// Rebuilt tracks keep their display lists through a second dInit and lose them
// with their own deletion or with dShutDown.
TEST_F(Rs5Module, TrackListsLiveUntilTheirTrackIsDeletedOrShutDown) {
  auto rebuild = lookup<DRebuildFn>("dRebuild");
  glrec::Recorder& gl = glrec::Recorder::instance();
  gl.reset();
  host::HostEnvironment environment;
  ASSERT_TRUE(environment.setDataFolder(testing::TempDir()));  // no style files: no model lists
  std::unique_ptr<host::RideRecords> firstRide = host::makeRegularTrack(6, 80);
  std::unique_ptr<host::RideRecords> secondRide = host::makeRegularTrack(4, 80);

  init();
  update(environment.context());
  ASSERT_EQ(gl.listCount(), 0u);
  TrackObject* first = newTrack(firstRide->ride());
  TrackObject* second = newTrack(secondRide->ride());
  rebuild(first);
  const std::size_t firstLists = gl.listCount();
  rebuild(second);
  const std::size_t allLists = gl.listCount();
  ASSERT_GT(firstLists, 0u);
  ASSERT_GT(allLists, firstLists);

  init();
  EXPECT_EQ(gl.listCount(), allLists);
  deleteTrack(first);
  EXPECT_EQ(gl.listCount(), allLists - firstLists);
  shutDown();
  EXPECT_EQ(gl.listCount(), 0u);
  EXPECT_EQ(gl.pendingError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A data folder without the style's files: dUpdate still answers 0, and then
// nothing the module draws binds a texture or calls a model's list.
TEST_F(Rs5Module, WithoutStyleFilesNothingIsBoundOrDrawnFromModels) {
  auto rebuild = lookup<DRebuildFn>("dRebuild");
  auto render = lookup<DRenderFn>("dRender");
  auto addSupport = lookup<DAddSupportFn>("dAddSupport");
  auto changeColors = lookup<DChangeColorsFn>("dChangeColors");
  auto renderTrack = lookup<DRenderTrackFn>("dRenderTrack");
  auto renderStation = lookup<DRenderStationFn>("dRenderStation");
  auto renderExtra = lookup<DRenderExtraFn>("dRenderExtra");
  auto renderWheels = lookup<DRenderWheelsFn>("dRenderWheels");
  auto renderSupport = lookup<DRenderSupportFn>("dRenderSupport");
  glrec::Recorder& gl = glrec::Recorder::instance();
  gl.reset();
  host::HostEnvironment environment;
  ASSERT_TRUE(environment.setDataFolder(testing::TempDir() + "zr-no-style-files"));
  host::SampleCoaster coaster = host::makeSampleCoaster();

  init();
  EXPECT_EQ(update(environment.context()), 0);
  EXPECT_EQ(gl.textureCount(), 0u);
  EXPECT_EQ(gl.listCount(), 0u);
  TrackObject* track = newTrack(coaster.ride->ride());
  ASSERT_NE(track, nullptr);
  for (const SupportRecord& support : coaster.ride->supports()) {
    SupportRecord copy = support;
    addSupport(track, &copy);
  }
  changeColors(track);
  // Models make their lists when they load (the global ones in dUpdate, the
  // wheel assemblies in dChangeColors): none did.
  EXPECT_EQ(gl.listCount(), 0u);
  rebuild(track);
  render(track);
  EXPECT_GT(gl.listCount(), 0u) << "the track's own lists";
  const int segmentCount = coaster.ride->track().segmentCount;
  for (float distance : {0.0f, 1.0e6f}) {
    for (int segment = 1; segment < segmentCount; ++segment) renderTrack(track, segment, distance);
    renderStation(track, distance);
    for (const CarRecord& car : coaster.trainCars(distance)) renderWheels(track, &car);
  }
  renderExtra(track);
  for (const SupportRecord& support : coaster.ride->supports()) renderSupport(track, &support);

  const glrec::Calls drawn = gl.expand(gl.calls());
  EXPECT_EQ(glrec::countOf(drawn, glrec::Fn::glBindTexture), 0u);
  EXPECT_EQ(gl.textureCount(), 0u);
}

TEST_F(Rs5Module, EveryCallIsHarmlessOutOfSequence) {
  auto rebuild = lookup<DRebuildFn>("dRebuild");
  auto render = lookup<DRenderFn>("dRender");
  auto renderWheels = lookup<DRenderWheelsFn>("dRenderWheels");
  auto addSupport = lookup<DAddSupportFn>("dAddSupport");
  auto fillString = lookup<DFillStringFn>("dFillString");
  auto rebuildShadows = lookup<DRebuildShadowsFn>("dRebuildShadows");
  auto renderSupport = lookup<DRenderSupportFn>("dRenderSupport");
  auto renderTrack = lookup<DRenderTrackFn>("dRenderTrack");
  auto renderStation = lookup<DRenderStationFn>("dRenderStation");
  auto renderExtra = lookup<DRenderExtraFn>("dRenderExtra");
  auto changeColors = lookup<DChangeColorsFn>("dChangeColors");

  alignas(16) std::uint8_t foreign[512] = {};
  SupportRecord support{};
  support.segment = 7;
  support.point = 9;
  CarRecord car{};
  // Before dInit and dUpdate, with a live, a null and a foreign track.
  TrackObject* live = newTrack(ride_.get());
  for (TrackObject* track : {live, static_cast<TrackObject*>(nullptr), reinterpret_cast<TrackObject*>(foreign)}) {
    rebuild(track);
    render(track);
    renderWheels(track, &car);
    renderWheels(track, nullptr);
    EXPECT_EQ(addSupport(track, &support), 0);
    EXPECT_EQ(addSupport(track, nullptr), 0);
    rebuildShadows(track, 0xdeadbeef);
    renderSupport(track, &support);
    renderSupport(track, nullptr);
    renderTrack(track, 1, 10.0f);
    renderTrack(track, -1, 10.0f);
    renderTrack(track, 500, 10.0f);
    renderStation(track, 10.0f);
    renderExtra(track);
    changeColors(track);
  }
  fillString(0xffffffffu, 0);
  EXPECT_EQ(update(nullptr), 0);
  // Nothing was written into the caller's records or memory.
  EXPECT_EQ(support.segment, 7);
  EXPECT_EQ(support.point, 9);
  for (std::uint8_t byte : foreign) ASSERT_EQ(byte, 0);
  const std::uint8_t* bytes = infoBytes();
  for (std::size_t i = 0; i < kStyleInfoSize; ++i) ASSERT_EQ(bytes[i], 0) << "byte " << i;
}

TEST_F(Rs5Module, UnterminatedDataFolderIsHarmless) {
  init();
  std::memset(context_->dataFolder, 'x', sizeof context_->dataFolder);
  EXPECT_EQ(update(context_.get()), 0);
}

}  // namespace
