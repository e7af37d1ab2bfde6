// The rs5.zrd module as the game core sees it: loaded by file name, its
// seventeen functions looked up by name, its style information read byte by
// byte, and its track slots driven through the lifecycle.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/abi/exports.h"
#include "engine/abi/host_records.h"
#include "host/core/host_environment.h"
#include "host/core/plugin_module.h"
#include "host/core/sample_coaster.h"
#include "tests/support/gl_recorder.h"
#include "platform/module.h"

namespace {

using namespace engine;

// Drives the rs5 module through its exported functions only. It checks the raw layout of its style
// information record at fixed byte offsets, and the ten-slot track table that sits directly after
// that record. It also checks how each call behaves when given null, foreign or stale tracks, or
// when called out of order. SetUp loads the module and TearDown calls dShutDown, so live tracks
// and display lists are released between tests. GL activity is observed through glrec::Recorder,
// which each GL-sensitive test resets first. kStyleInfoSize is the byte length of the record and
// so also the offset of slot 0.
constexpr std::size_t kStyleInfoSize = 3056;
// Capacity of the track table: while all ten slots are taken, dNewTrack returns null.
constexpr int kSlots = 10;

class Rs5Module : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    module_ = host::PluginModule::load(ZR_RS5_MODULE, error);
    ASSERT_NE(module_, nullptr) << error;
    plugin = module_->exports();
    // The ride points at a zeroed track record, so dNewTrack sees a non-null ride with a non-null
    // track; both are owned by the fixture and outlive every module call in the test.
    ride_ = std::make_unique<RideRecord>();
    track_ = std::make_unique<TrackRecord>();
    ride_->track = track_.get();
    context_ = std::make_unique<HostContext>();
    // A data folder that does not exist, ending in a backslash like the folders HostEnvironment
    // produces, so dUpdate finds no style files.
    std::strcpy(context_->dataFolder, "/nonexistent/zr-data\\");
  }

  void TearDown() override {
    // This is skipped when the load failed, since plugin then holds no functions; otherwise it
    // frees whatever tracks and lists the test left behind.
    if (module_ != nullptr) plugin.dShutDown();
  }

  const std::uint8_t* infoBytes() { return reinterpret_cast<const std::uint8_t*>(plugin.dGetInfo()); }

  // The ten track slots lie directly after the style information record.
  TrackObject* slot(int index) {
    TrackObject* value;
    // Slot i is read at kStyleInfoSize + i * sizeof(pointer); on a 64-bit build slot 3 is at 3056
    // + 24 = 3080. memcpy copies the bytes without treating that address as a pointer object.
    std::memcpy(&value, infoBytes() + kStyleInfoSize + index * sizeof value, sizeof value);
    return value;
  }

  std::unique_ptr<host::PluginModule> module_;
  host::PluginExports plugin{};
  std::unique_ptr<RideRecord> ride_;
  std::unique_ptr<TrackRecord> track_;
  std::unique_ptr<HostContext> context_;
};

TEST_F(Rs5Module, ExportsAllSeventeenFunctionsByNameAndNothingElse) {
  platform::ModuleHandle handle = platform::LoadLibraryA(ZR_RS5_MODULE);
  ASSERT_NE(handle, nullptr);
  // missingExports lists the names it could not look up, so an empty vector means every expected
  // export resolved.
  EXPECT_EQ(host::missingExports(handle), std::vector<std::string>{});
  // The engine's own functions stay inside the module.
  for (const char* hidden : {"_ZN6engine11pluginStyleEv", "_ZN6engine11pluginStateEv",
                             "_ZN6engine13fillStyleInfoERNS_9StyleInfoERKNS_15StyleInfoValuesE"}) {
    // Each name is a mangled engine function; a non-null address would mean the module exports
    // internals beyond the seventeen.
    EXPECT_EQ(platform::GetProcAddress(handle, hidden), nullptr) << hidden;
  }
  // The extra handle is released here; the fixture's own module stays loaded.
  platform::FreeLibrary(handle);
}

// --- Style information --------------------------------------------------------

float floatAt(const std::uint8_t* bytes, std::size_t offset) {
  // Copying out of the byte buffer avoids reading through a misaligned or differently typed
  // pointer.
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
  // strnlen stops at 256, so an unterminated slot yields all 256 bytes and the tail loop then
  // checks nothing.
  std::size_t length = strnlen(slot, 256);
  for (std::size_t i = length; i < 256; ++i) {
    EXPECT_EQ(slot[i], 0) << "slot at " << offset << " byte " << i;
  }
  return std::string(slot, length);
}

TEST_F(Rs5Module, StyleInfoIsZeroBeforeInit) {
  const std::uint8_t* bytes = infoBytes();
  // Every byte, padding included, must still be zero, because only dInit fills the record.
  for (std::size_t i = 0; i < kStyleInfoSize; ++i) ASSERT_EQ(bytes[i], 0) << "byte " << i;
}

TEST_F(Rs5Module, StyleInfoHoldsTheRs5ValuesAtTheirOffsets) {
  plugin.dInit();
  const std::uint8_t* b = infoBytes();
  // Offset 0 holds the structure style count, 3, which the lifecycle log also prints; the int at
  // offset 4 stays 0.
  EXPECT_EQ(intAt(b, 0), 3);
  EXPECT_EQ(intAt(b, 4), 0);
  const char* options[] = {"Normal", "Tri", "Quad", ""};
  // Four 256-byte option slots start at offset 8, at 8, 264, 520 and 776; the fourth is empty and
  // the block ends at 1032.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(textAt(b, 8 + 256 * i), options[i]);

  const float firstColors[6][3] = {{0.46875f, 0, 0}, {0.46875f, 0, 0}, {0.46875f, 0, 0},
                                   {0.46875f, 0, 0}, {0, 0, 0.4f},     {0, 0, 0.4f}};
  for (int i = 0; i < 6; ++i) {
    // Six RGB float triples of 12 bytes each follow from 1032; for example, entry 4's blue is at
    // 1032 + 48 + 8 = 1088, and the block ends at 1104.
    for (int c = 0; c < 3; ++c) EXPECT_EQ(floatAt(b, 1032 + 12 * i + 4 * c), firstColors[i][c]) << i;
  }
  // Three ints equal to 1 sit at 1104, 1108 and 1112, filling the gap up to the resource names at
  // 1116.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(intAt(b, 1104 + 4 * i), 1);

  const char* resources[] = {"rs5\\train",    "rs5\\brk1",      "rs5\\brk2", "rs5\\lift",
                             "rs5\\advmotor", "rs5\\liftmotor", "rs5\\lim"};
  // Seven 256-byte resource names run from 1116 to 1116 + 7 * 256 = 2908.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(textAt(b, 1116 + 256 * i), resources[i]);

  const float secondColors[7][3] = {{0, 0, 0.4f}, {0.5859375f, 0.5859375f, 0}, {0.5859375f, 0.5859375f, 0},
                                    {0, 0, 0.4f}, {0.5859375f, 0.5859375f, 0}, {0, 0, 0.4f},
                                    {0.234375f, 0.234375f, 0.234375f}};
  for (int i = 0; i < 7; ++i) {
    // Seven more RGB triples run from 2908 to 2908 + 84 = 2992.
    for (int c = 0; c < 3; ++c) EXPECT_EQ(floatAt(b, 2908 + 12 * i + 4 * c), secondColors[i][c]) << i;
  }
  // The 48 bytes between the colours and the tuning values must all be zero.
  for (std::size_t i = 2992; i < 3040; ++i) EXPECT_EQ(b[i], 0) << "reserved byte " << i;
  // Two floats at 3040 and 3044 are followed by a double at 3048 that ends exactly at 3056, the
  // record size.
  EXPECT_EQ(floatAt(b, 3040), 5.0f);
  EXPECT_EQ(floatAt(b, 3044), 0.0f);
  double third;
  std::memcpy(&third, b + 3048, sizeof third);
  // Exact equality is used, so the stored bytes must be the double nearest 0.00115 and not a value
  // computed to within a tolerance.
  EXPECT_EQ(third, 0.00115);
}

TEST_F(Rs5Module, SecondInitWritesTheSameRecord) {
  plugin.dInit();
  std::uint8_t first[kStyleInfoSize];
  std::memcpy(first, infoBytes(), kStyleInfoSize);
  plugin.dInit();
  // A second dInit rewrites the record to the same bytes, so calling it again is harmless for the
  // style data.
  EXPECT_EQ(std::memcmp(first, infoBytes(), kStyleInfoSize), 0);
}

// --- Track slots -----------------------------------------------------------------

TEST_F(Rs5Module, TenTracksFillTheSlotsInOrderAndTheEleventhIsRefused) {
  plugin.dInit();
  std::set<TrackObject*> seen;
  for (int i = 0; i < kSlots; ++i) {
    TrackObject* track = plugin.dNewTrack(ride_.get());
    ASSERT_NE(track, nullptr) << i;
    // Tracks take the slots in ascending order from 0, so the i-th new track sits in slot i.
    EXPECT_EQ(slot(i), track);
    seen.insert(track);
  }
  // Ten distinct pointers show that no object was handed out twice.
  EXPECT_EQ(seen.size(), 10u);
  // With all ten slots taken, dNewTrack answers null and leaves every slot as it was.
  EXPECT_EQ(plugin.dNewTrack(ride_.get()), nullptr);
  for (int i = 0; i < kSlots; ++i) EXPECT_NE(slot(i), nullptr);
}

TEST_F(Rs5Module, DeletingFreesItsSlotForTheNextTrack) {
  plugin.dInit();
  TrackObject* tracks[kSlots];
  for (TrackObject*& track : tracks) track = plugin.dNewTrack(ride_.get());
  // Deleting the fourth track empties only slot 3, which is then the only free slot, so the next
  // new track must land there.
  plugin.dDeleteTrack(tracks[3]);
  EXPECT_EQ(slot(3), nullptr);
  TrackObject* again = plugin.dNewTrack(ride_.get());
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(slot(3), again);
}

TEST_F(Rs5Module, NullOrForeignTrackPointersChangeNothing) {
  plugin.dInit();
  TrackObject* live = plugin.dNewTrack(ride_.get());
  // A zeroed buffer that the module never handed out, aligned like a real object; it must not be
  // mistaken for a track.
  alignas(16) std::uint8_t foreign[256] = {};
  plugin.dDeleteTrack(nullptr);
  plugin.dDeleteTrack(reinterpret_cast<TrackObject*>(foreign));
  // An address that no slot holds is ignored like the others.
  plugin.dDeleteTrack(reinterpret_cast<TrackObject*>(0x7ffffff));
  EXPECT_EQ(slot(0), live);
  for (int i = 1; i < kSlots; ++i) EXPECT_EQ(slot(i), nullptr);
  // A deleted track is foreign from then on: deleting it again is ignored.
  plugin.dDeleteTrack(live);
  // By now no slot holds live, so this second delete finds nothing to free.
  plugin.dDeleteTrack(live);
  EXPECT_EQ(slot(0), nullptr);
}

TEST_F(Rs5Module, ShutDownDeletesEveryTrackAndCanRunAgain) {
  plugin.dInit();
  plugin.dUpdate(context_.get());
  for (int i = 0; i < 4; ++i) plugin.dNewTrack(ride_.get());
  plugin.dShutDown();
  for (int i = 0; i < kSlots; ++i) EXPECT_EQ(slot(i), nullptr);
  // A second dShutDown on an empty table does nothing, and dUpdate and dNewTrack keep working
  // afterwards without another dInit.
  plugin.dShutDown();
  EXPECT_EQ(plugin.dUpdate(context_.get()), 0);
  EXPECT_NE(plugin.dNewTrack(ride_.get()), nullptr);
}

TEST_F(Rs5Module, SecondInitKeepsLiveTracks) {
  plugin.dInit();
  TrackObject* first = plugin.dNewTrack(ride_.get());
  TrackObject* second = plugin.dNewTrack(ride_.get());
  // A repeated dInit rewrites the style record but must leave the slot table and its tracks in
  // place.
  plugin.dInit();
  EXPECT_EQ(slot(0), first);
  EXPECT_EQ(slot(1), second);
  // They can still be deleted; nothing is orphaned (the sanitizer build checks leaks).
  plugin.dDeleteTrack(first);
  EXPECT_EQ(slot(0), nullptr);
  EXPECT_EQ(slot(1), second);
}

TEST_F(Rs5Module, NewTrackWithoutRideRecordIsRefused) {
  plugin.dInit();
  // A null ride is refused and takes no slot.
  EXPECT_EQ(plugin.dNewTrack(nullptr), nullptr);
  EXPECT_EQ(slot(0), nullptr);
}

TEST_F(Rs5Module, DeletingAFreshTrackDeletesNoList) {
  plugin.dInit();
  plugin.dUpdate(context_.get());
  glrec::Recorder& gl = glrec::Recorder::instance();
  gl.reset();
  // This list is made outside the module. The new track was never rebuilt, so it owns no lists,
  // and deleting it must neither call glDeleteLists nor remove this list.
  GLuint others = glGenLists(1);  // a list of someone else stays alone
  glNewList(others, GL_COMPILE);
  glEndList();
  plugin.dDeleteTrack(plugin.dNewTrack(ride_.get()));
  EXPECT_EQ(glrec::countOf(gl.calls(), glrec::Fn::glDeleteLists), 0u);
  EXPECT_TRUE(gl.isList(others));
}

// Rebuilt tracks keep their display lists through a second dInit and lose them
// with their own deletion or with dShutDown.
TEST_F(Rs5Module, TrackListsLiveUntilTheirTrackIsDeletedOrShutDown) {
  glrec::Recorder& gl = glrec::Recorder::instance();
  gl.reset();
  host::HostEnvironment environment;
  // The temporary folder holds no style files, so the only lists counted below are the ones the
  // tracks build themselves.
  ASSERT_TRUE(environment.setDataFolder(testing::TempDir()));  // no style files: no model lists
  std::unique_ptr<host::RideRecords> firstRide = host::makeRegularTrack(6, 80);
  // Two separate rides, so that each track builds and owns its own set of lists.
  std::unique_ptr<host::RideRecords> secondRide = host::makeRegularTrack(4, 80);

  plugin.dInit();
  plugin.dUpdate(environment.context());
  ASSERT_EQ(gl.listCount(), 0u);
  TrackObject* first = plugin.dNewTrack(firstRide->ride());
  TrackObject* second = plugin.dNewTrack(secondRide->ride());
  plugin.dRebuild(first);
  const std::size_t firstLists = gl.listCount();
  plugin.dRebuild(second);
  const std::size_t allLists = gl.listCount();
  ASSERT_GT(firstLists, 0u);
  // The second rebuild adds to the first, so allLists - firstLists is exactly what the second
  // track owns.
  ASSERT_GT(allLists, firstLists);

  plugin.dInit();
  EXPECT_EQ(gl.listCount(), allLists);
  plugin.dDeleteTrack(first);
  // Deleting the first track removes exactly its own firstLists lists and leaves the second
  // track's lists.
  EXPECT_EQ(gl.listCount(), allLists - firstLists);
  plugin.dShutDown();
  // dShutDown releases the remaining lists, and the module must leave no GL error pending.
  EXPECT_EQ(gl.listCount(), 0u);
  EXPECT_EQ(gl.pendingError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A data folder without the style's files: dUpdate still answers 0, and then
// nothing the module draws binds a texture or calls a model's list.
TEST_F(Rs5Module, WithoutStyleFilesNothingIsBoundOrDrawnFromModels) {
  glrec::Recorder& gl = glrec::Recorder::instance();
  gl.reset();
  host::HostEnvironment environment;
  // A folder name under the temporary directory that need not exist.
  ASSERT_TRUE(environment.setDataFolder(testing::TempDir() + "zr-no-style-files"));
  host::SampleCoaster coaster = host::makeSampleCoaster();

  plugin.dInit();
  // dUpdate still answers 0 without style files, and it creates neither textures nor lists.
  EXPECT_EQ(plugin.dUpdate(environment.context()), 0);
  EXPECT_EQ(gl.textureCount(), 0u);
  EXPECT_EQ(gl.listCount(), 0u);
  TrackObject* track = plugin.dNewTrack(coaster.ride->ride());
  ASSERT_NE(track, nullptr);
  for (const SupportRecord& support : coaster.ride->supports()) {
    SupportRecord copy = support;
    plugin.dAddSupport(track, &copy);
  }
  // Without model files, dChangeColors loads no wheel assemblies and so makes no lists.
  plugin.dChangeColors(track);
  // Models make their lists when they load (the global ones in dUpdate, the
  // wheel assemblies in dChangeColors): none did.
  EXPECT_EQ(gl.listCount(), 0u);
  plugin.dRebuild(track);
  plugin.dRender(track);
  // Only dRebuild and dRender have produced lists, and those belong to the track itself.
  EXPECT_GT(gl.listCount(), 0u) << "the track's own lists";
  const int segmentCount = coaster.ride->track().segmentCount;
  // Every draw call runs at two distances, zero and a very large one, so both results of any
  // distance test are covered.
  for (float distance : {0.0f, 1.0e6f}) {
    // Segments start at 1 because segment record 0 holds no points.
    for (int segment = 1; segment < segmentCount; ++segment) plugin.dRenderTrack(track, segment, distance);
    plugin.dRenderStation(track, distance);
    for (const CarRecord& car : coaster.trainCars(distance)) plugin.dRenderWheels(track, &car);
  }
  plugin.dRenderExtra(track);
  for (const SupportRecord& support : coaster.ride->supports()) plugin.dRenderSupport(track, &support);

  const glrec::Calls drawn = gl.expand(gl.calls());
  EXPECT_EQ(glrec::countOf(drawn, glrec::Fn::glBindTexture), 0u);
  EXPECT_EQ(gl.textureCount(), 0u);
}

TEST_F(Rs5Module, EveryCallIsHarmlessOutOfSequence) {

  // A zeroed buffer passed as a track; the final loop proves the module wrote nothing into it.
  alignas(16) std::uint8_t foreign[512] = {};
  SupportRecord support{};
  support.segment = 7;
  support.point = 9;
  CarRecord car{};
  // Before dInit and dUpdate, with a live, a null and a foreign track.
  TrackObject* live = plugin.dNewTrack(ride_.get());
  for (TrackObject* track : {live, static_cast<TrackObject*>(nullptr), reinterpret_cast<TrackObject*>(foreign)}) {
    plugin.dRebuild(track);
    plugin.dRender(track);
    plugin.dRenderWheels(track, &car);
    plugin.dRenderWheels(track, nullptr);
    EXPECT_EQ(plugin.dAddSupport(track, &support), 0);
    EXPECT_EQ(plugin.dAddSupport(track, nullptr), 0);
    plugin.dRebuildShadows(track, 0xdeadbeef);
    plugin.dRenderSupport(track, &support);
    plugin.dRenderSupport(track, nullptr);
    plugin.dRenderTrack(track, 1, 10.0f);
    // Segment indices -1 and 500 lie outside the track, so they must be ignored.
    plugin.dRenderTrack(track, -1, 10.0f);
    plugin.dRenderTrack(track, 500, 10.0f);
    plugin.dRenderStation(track, 10.0f);
    plugin.dRenderExtra(track);
    plugin.dChangeColors(track);
  }
  // The largest unsigned value is passed as the first argument.
  plugin.dFillString(0xffffffffu, 0);
  // A null context must be refused with 0 and not followed.
  EXPECT_EQ(plugin.dUpdate(nullptr), 0);
  // Nothing was written into the caller's records or memory.
  EXPECT_EQ(support.segment, 7);
  EXPECT_EQ(support.point, 9);
  for (std::uint8_t byte : foreign) ASSERT_EQ(byte, 0);
  const std::uint8_t* bytes = infoBytes();
  // The style record is still all zero, so no call other than dInit wrote it.
  for (std::size_t i = 0; i < kStyleInfoSize; ++i) ASSERT_EQ(bytes[i], 0) << "byte " << i;
}

TEST_F(Rs5Module, UnterminatedDataFolderIsHarmless) {
  plugin.dInit();
  // Every byte of dataFolder becomes 'x', leaving no terminator, and dUpdate must still return 0.
  std::memset(context_->dataFolder, 'x', sizeof context_->dataFolder);
  EXPECT_EQ(plugin.dUpdate(context_.get()), 0);
}

}  // namespace
