// rs8's table and module body: what dInit reports byte by byte (and what the
// same routine reports for rs7 and rs9), the files dUpdate opens in order, and
// which function and block stand in each place.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/abi/exports.h"
#include "engine/abi/style_info.h"
#include "engine/style/engine_style.h"
#include "styles/rs8/init_values.h"
#include "styles/rs8/places.h"
#include "tests/styles/opened_files.h"
#include "tests/styles/style_scene.h"
#include "tests/support/gl_recorder.h"

using styletest::gOpened;

namespace {

using namespace engine;
using styletest::joined;
using styletest::loadOrder;

template <typename T>
T readAt(const std::uint8_t* bytes, std::size_t offset) {
  T value;
  std::memcpy(&value, bytes + offset, sizeof value);
  return value;
}

using Rgb = std::vector<float>;

// The bytes of a record filled by rs8's routine.
void expectRecord(const std::uint8_t* bytes, const char* folder, const std::vector<Rgb>& first,
                  const std::vector<Rgb>& second, const std::vector<int>& flags) {
  EXPECT_EQ(readAt<std::int32_t>(bytes, 0), 1);
  EXPECT_EQ(readAt<std::int32_t>(bytes, 4), 0);
  const char* options[3] = {"Normal", "Tri", "Quad"};
  for (int n = 0; n < 3; ++n) EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 8 + n * 256), options[n]);
  for (std::size_t i = 0; i < 256; ++i) ASSERT_EQ(bytes[8 + 3 * 256 + i], 0);
  for (int c = 0; c < 6; ++c)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(readAt<float>(bytes, 1032 + (c * 3 + k) * 4), first[c][k]) << c;
  for (int f = 0; f < 3; ++f) EXPECT_EQ(readAt<std::int32_t>(bytes, 1104 + 4 * f), flags[f]) << f;
  const char* pieces[7] = {"train", "brk1", "brk2", "lift", "advmotor", "liftmotor", "lim"};
  for (int n = 0; n < 7; ++n)
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes + 1116 + n * 256)),
              std::string(folder) + "\\" + pieces[n]);
  for (int c = 0; c < 7; ++c)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(readAt<float>(bytes, 2908 + (c * 3 + k) * 4), second[c][k]) << c;
  for (std::size_t i = 2992; i < 3040; ++i) EXPECT_EQ(bytes[i], 0) << i;
  EXPECT_EQ(readAt<float>(bytes, 3040), 5.0f);
  EXPECT_EQ(readAt<float>(bytes, 3044), 0.2f);
  EXPECT_EQ(readAt<double>(bytes, 3048), 0.00135);
}

const Rgb kRed{0.5859375f, 0, 0}, kBlue{0, 0, 0.4f}, kYellow{0.5859375f, 0.5859375f, 0},
    kGrey{0.234375f, 0.234375f, 0.234375f}, kSky{0, 0.4f, 0.5859375f}, kSilver{0.78125f, 0.78125f, 0.78125f},
    kOrange{0.625f, 0.3515625f, 0};

TEST(Rs8Table, InfoBytesAtTheirOffsets) {
  dInit();
  expectRecord(reinterpret_cast<const std::uint8_t*>(dGetInfo()), "rs8", {kRed, kRed, kRed, kRed, kBlue, kRed},
               {kBlue, kYellow, kYellow, kBlue, kYellow, kBlue, kGrey}, {1, 1, 1});
}

TEST(Rs8Table, TheSameRoutineWithRs7sAndRs9sValues) {
  StyleInfo info;
  std::memset(&info, 0xAB, sizeof info);
  fillStyleInfo(info, rs8::dInitValues(rs8::kRs7Init));
  expectRecord(reinterpret_cast<const std::uint8_t*>(&info), "rs7", {kSky, kSky, kSky, kSky, kSilver, kSky},
               {kSky, kYellow, kSky, kYellow, kYellow, kOrange, kGrey}, {1, 1, 1});
  const Rgb dark{0.3f, 0.3f, 0.3f}, black{0.078125f, 0.078125f, 0.078125f}, brown{0.390625f, 0.3125f, 0};
  std::memset(&info, 0xAB, sizeof info);
  fillStyleInfo(info, rs8::dInitValues(rs8::kRs9Init));
  expectRecord(reinterpret_cast<const std::uint8_t*>(&info), "rs9", {dark, dark, dark, dark, dark, dark},
               {black, brown, brown, black, {0, 0, 0.546875f}, kOrange, kGrey}, {1, 1, 1});
  // A style that clears flags keeps the rest of the routine.
  rs8::InitBlock cleared = rs8::kRs7Init;
  cleared.styleFlags[1] = cleared.styleFlags[2] = 0;
  fillStyleInfo(info, rs8::dInitValues(cleared));
  EXPECT_EQ(info.styleFlags[0], 1);
  EXPECT_EQ(info.styleFlags[1], 0);
  EXPECT_EQ(info.styleFlags[2], 0);
  EXPECT_EQ(info.secondTuning, 0.2f);
}

TEST(Rs8Table, UpdateOpensFiveTexturesThenFortyThreeModelsInOrder) {
  const std::vector<std::string> textures = {"flatwalkway.png", "stepwalkway.png", "nrailing3.png", "zrrb.png",
                                             "zrchain.png"};
  const std::vector<std::string> models = joined(
      joined({"rs8cp"}, styletest::connectorModels()),
      {"rs8ct1", "rs8ct2", "rs8plate", "rs1ctf", "rs8brkm", "rs8brkm", "rs8brkh", "rs8awm", "rs8awl", "rs8awhb",
       "rs1awhw", "rs6lmh", "rs5liml", "rs5limm", "rs5limh", "rs8wl", "rs8wm", "rs8wb", "rs1lthw", "rs7roadwheel",
       "rs7guidewheel", "rs7upstopwheel"});
  ASSERT_EQ(models.size(), 43u);
  EXPECT_EQ(loadOrder(pluginStyle().textures), textures);
  EXPECT_EQ(loadOrder(pluginStyle().models), models);

  HostContext host{};
  std::strcpy(host.dataFolder, "/nonexistent/zr-rs8/");
  gOpened.clear();
  dInit();
  dUpdate(&host);
  std::vector<std::string> expected;
  for (const std::string& t : textures) expected.push_back("/nonexistent/zr-rs8/Styles/Textures/" + t);
  for (const std::string& m : models) expected.push_back("/nonexistent/zr-rs8/Styles/Models/" + m + ".kzm");
  EXPECT_EQ(gOpened, expected);
  dShutDown();
}

TEST(Rs8Table, ModelsStandUnderTheRolesTheirPiecesDraw) {
  const auto& models = pluginStyle().models;
  const auto nameOf = [&](ModelRole role) {
    const int i = modelIndexForRole(models, role);
    return i < 0 ? std::string("none") : styletest::bareName(models.entries[i].pathFormat);
  };
  EXPECT_EQ(nameOf(rs8::kRs8RaisedSet.types[1].cap), "rs8cp");
  EXPECT_EQ(nameOf(rs8::kTieSpineHigh.tie), "rs8ct1");
  EXPECT_EQ(nameOf(rs8::kTieSpineHigh.plate), "rs8plate");
  EXPECT_EQ(nameOf(rs3::kTieSpineMediumRs8.tie), "rs8ct2");
  EXPECT_EQ(nameOf(rs3::kTieSpineMediumRs8.plate), "rs8plate");
  EXPECT_EQ(nameOf(rs8::kTubeSpineLow.tie), "rs8ct2");
  EXPECT_EQ(nameOf(rs8::kLiftTroughHigh.startMotor), "rs6lmh");
  EXPECT_EQ(nameOf(ModelRole::LiftWheelBase), "rs8wb");
  EXPECT_EQ(nameOf(ModelRole::UpstopWheel), "rs7upstopwheel");
}

TEST(Rs8Table, PlacesTakeTheRaisedPieces) {
  const StylePlaces& p = pluginStyle().places;
  for (int type = 0; type < 5; ++type) {
    EXPECT_EQ(p.drawSupportType[type], bind<rs17::drawConnectorSupport>(rs8::kRs8RaisedSet.types[type]));
    EXPECT_EQ(p.placeSupportType[type], bind<rs17::placeConnectorSupport>(rs8::kRs8RaisedSet.types[type]));
  }
  EXPECT_EQ(p.drawSupportType[5], p.drawSupportType[4]);
  EXPECT_EQ(p.placeSupportType[5], p.placeSupportType[4]);
  // One structure in every slot, whatever the segment's structure style.
  for (const StructurePieces& slot : p.structure) {
    EXPECT_EQ(slot.high, bind<rs17::drawTieSpineStructure>(rs8::kTieSpineHigh));
    EXPECT_EQ(slot.medium, bind<rs3::drawTieSpineStructureMedium>(rs3::kTieSpineMediumRs8));
    EXPECT_EQ(slot.low, bind<rs17::drawTubeSpineStructureLow>(rs8::kTubeSpineLow));
  }
  EXPECT_FLOAT_EQ(rs8::kTieSpineHigh.offset.y, 3.0f);
  EXPECT_FLOAT_EQ(rs8::kTubeSpineLow.offset.y, 3.0f);
  EXPECT_FLOAT_EQ(rs3::kTieSpineMediumRs8.spineOffset.y, 3.0f);

  const StylePlaces engine = enginePlaces();
  EXPECT_EQ(p.beginSegment, engine.beginSegment);
  EXPECT_EQ(p.drawRollingSection, engine.drawRollingSection);
  EXPECT_EQ(p.stationHigh.kind[2], engine.stationHigh.kind[2]);
  EXPECT_EQ(p.drawFittingsLow, engine.drawFittingsLow);
  EXPECT_EQ(p.drawLinearMotors, engine.drawLinearMotors);
  EXPECT_EQ(p.drawFittingsHigh, bind<drawFittingsHigh>(rs6::kFittings));
  EXPECT_EQ(p.rebuild, bind<rebuild>(rs6::kRebuild));
  EXPECT_EQ(p.renderStation, bind<rs15::renderStation>(rs15::kStationBody));
  EXPECT_EQ(p.renderWheels, bind<renderWheels>(rs17::carried::kWheelSetRs11));
  EXPECT_EQ(p.buildExtraList, bind<buildExtraList>(rs6::kExtraList));
  EXPECT_EQ(p.drawFlatWalkway, bind<rs3::drawFlatWalkway>(rs3::kRs8Walkway));
  EXPECT_EQ(p.drawWalkwayDeckShadows, bind<rs3::drawWalkwayDeckShadows>(rs3::kRs8Walkway));
  EXPECT_EQ(p.drawBrakes, bind<drawTrackside>(rs8::kTracksideSet.brakes));
}

TEST(Rs8Table, NumbersAboveTheRails) {
  // Railing 9.75 to 4.75 below, handrail points 9.5 below, stairs from 10.125 below.
  EXPECT_FLOAT_EQ(rs8::kRailingStrip.bottom, -9.75f);
  EXPECT_FLOAT_EQ(rs8::kRailingStrip.top, -4.75f);
  EXPECT_FLOAT_EQ(rs8::kHandrails.high.anchorLift, -9.5f);
  EXPECT_FLOAT_EQ(rs8::kSpiralStairs.leftHigh.top.y, -10.125f);
  // Chain strip 0.8 up in rs6's form; trough strips 1 and 3 as listed.
  EXPECT_FLOAT_EQ(rs8::kChainStrip.y, 0.8f);
  EXPECT_EQ(rs8::kChainStrip.firstU, rs6::kChainStrip.firstU);
  const auto& strips = rs8::kLiftTroughHigh.strips;
  EXPECT_FLOAT_EQ(strips[0].py, 1.0f);
  EXPECT_FLOAT_EQ(strips[0].qy, 1.75f);
  EXPECT_FLOAT_EQ(strips[2].py, 0.75f);
  EXPECT_FLOAT_EQ(strips[2].qy, 2.5f);
  EXPECT_EQ(rs8::kLiftTroughHigh.stripCount, 6);
  EXPECT_EQ(rs8::kLiftTroughLow.stripCount, 4);
  // Tunnels 4 below; the box from 11 below to 4 above; high lift pairs 0.825 up.
  EXPECT_FLOAT_EQ(rs8::kOctagonTunnel.centreY, -4.0f);
  EXPECT_FLOAT_EQ(rs8::kBoxTunnel.minY, -11.0f);
  EXPECT_FLOAT_EQ(rs8::kBoxTunnelShadow.yMax, 4.0f);
  EXPECT_FLOAT_EQ(rs8::kLiftWheelsHigh.tyres.offsets[1].y, 0.825f);
  EXPECT_FLOAT_EQ(rs8::kTracksideSet.driveWheelsHigh.tyres.offsets[0].y, 1.425f);
}

}  // namespace
