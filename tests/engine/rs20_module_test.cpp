// rs20.zrd as the core sees it: a style information record, one fixed track
// handle, and calls that change nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "engine/abi/exports.h"
#include "engine/abi/host_records.h"
#include "engine/abi/style_info.h"
#include "host/core/plugin_module.h"
#include "tests/support/gl_recorder.h"

namespace {

using namespace engine;

// Loads the rs20 module for each test, reads its style information record before and after dInit,
// and checks that every track call answers with one fixed handle. It also checks that those calls
// leave records, recorded GL calls and the info record untouched. SetUp must succeed before any
// export is used, because plugin is a copy of the export table taken from the loaded module.
// kHandle is the exact pointer value that dNewTrack is expected to return for every ride, null
// included.
const ZrTrack kHandle = reinterpret_cast<ZrTrack>(std::uintptr_t{0x7ffffff});

class Rs20Module : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    module_ = host::PluginModule::load(ZR_RS20_MODULE, error);
    // ASSERT in SetUp stops the test before its body runs, so plugin is never called through an
    // empty export table; error carries the loader's reason.
    ASSERT_NE(module_, nullptr) << error;
    plugin = module_->exports();
  }
  std::unique_ptr<host::PluginModule> module_;
  host::PluginExports plugin{};
};

TEST_F(Rs20Module, InfoIsZeroUntilInitThenHoldsTheRs20Values) {
  // The record is read as raw bytes so that the zero check covers padding as well as the named
  // fields.
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(plugin.dGetInfo());
  // The module is loaded afresh for this test: nothing has called dInit.
  for (std::size_t i = 0; i < sizeof(StyleInfo); ++i) ASSERT_EQ(bytes[i], 0) << "byte " << i;
  EXPECT_EQ(plugin.dInit(), 0);
  const StyleInfo& info = *plugin.dGetInfo();
  EXPECT_EQ(info.structureStyleCount, 1);
  EXPECT_STREQ(info.optionNames[0], "Normal");
  // The second option slot must hold an empty string, so no text may be left over past the single
  // style.
  EXPECT_STREQ(info.optionNames[1], "");
  EXPECT_FLOAT_EQ(info.firstColors[3][0], 0.46875f);
  EXPECT_FLOAT_EQ(info.firstColors[4][2], 0.4f);
  const char* const names[] = {"rs20\\train",    "rs20\\brk1",      "rs20\\brk2", "rs20\\lift",
                               "rs20\\advmotor", "rs20\\liftmotor", "rs20\\lim"};
  for (int i = 0; i < kResourceNameCount; ++i) EXPECT_STREQ(info.resourceNames[i], names[i]);
  EXPECT_FLOAT_EQ(info.secondColors[6][1], 0.234375f);
  EXPECT_FLOAT_EQ(info.firstTuning, 5.0f);
  EXPECT_DOUBLE_EQ(info.thirdTuning, 0.00115);
}

TEST_F(Rs20Module, EveryTrackIsTheFixedHandleAndCallsOnItChangeNothing) {
  plugin.dInit();
  RideRecord ride{};
  // All twelve calls yield the same handle, so no call is ever refused the way a filled slot table
  // would refuse it.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(plugin.dNewTrack(&ride), kHandle) << "call " << i;
  EXPECT_EQ(plugin.dNewTrack(nullptr), kHandle);

  SupportRecord support{};
  support.segment = 3;
  support.point = 7;
  SupportRecord before = support;
  EXPECT_EQ(plugin.dAddSupport(kHandle, &support), 0);
  EXPECT_EQ(std::memcmp(&support, &before, sizeof support), 0);

  StyleInfo infoBefore = *plugin.dGetInfo();
  HostContext context{};
  CarRecord car{};
  // The recorder is cleared right before the calls, so any GL call it holds afterwards can only
  // come from the module.
  glrec::Recorder::instance().reset();
  plugin.dUpdate(&context);
  plugin.dRebuild(kHandle);
  plugin.dRender(kHandle);
  plugin.dRenderTrack(kHandle, 1, 0.0f);
  plugin.dRenderStation(kHandle, 0.0f);
  plugin.dRenderExtra(kHandle);
  plugin.dRenderWheels(kHandle, &car);
  plugin.dRenderSupport(kHandle, &support);
  plugin.dRebuildShadows(kHandle, 0);
  plugin.dChangeColors(kHandle);
  plugin.dFillString(1, 2);
  plugin.dDeleteTrack(kHandle);
  plugin.dShutDown();
  EXPECT_TRUE(glrec::Recorder::instance().calls().empty());
  // Comparing with the copy taken before the calls shows that none of them, dShutDown included,
  // rewrote the info record.
  EXPECT_EQ(std::memcmp(plugin.dGetInfo(), &infoBefore, sizeof infoBefore), 0);
}

}  // namespace
