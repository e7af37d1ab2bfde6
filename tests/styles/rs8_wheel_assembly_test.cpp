// rs8's per-car wheel assemblies: the files dChangeColors opens for every car
// of every train, in the order it opens them.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/abi/exports.h"
#include "engine/abi/host_records.h"
#include "tests/styles/opened_files.h"

namespace {

using namespace engine;
using styletest::gOpened;

TEST(Rs8WheelAssemblies, EachCarOfEachTrainOpensRs7wahThenRs7wam) {
  HostContext host{};
  RenderOptions options{};
  host.renderOptions = &options;
  std::strcpy(host.dataFolder, "/nonexistent/zr-rs8/");
  // dInit and dUpdate must run before dNewTrack and dChangeColors; the data folder holds no files,
  // so opens are only recorded in gOpened.
  dInit();
  dUpdate(&host);

  auto record = std::make_unique<TrackRecord>();
  record->segmentCount = 2;
  record->trainCount = 2;
  record->carsPerTrain = 3;
  RideRecord ride{};
  ride.track = record.get();
  ZrTrack track = dNewTrack(&ride);
  ASSERT_NE(track, nullptr);

  // Clearing drops the paths dUpdate opened, so only dChangeColors' opens are compared.
  gOpened.clear();
  dChangeColors(track);
  std::vector<std::string> expected;
  // Two trains of three cars make six cars, each opening its high assembly then its low one, so
  // twelve paths.
  for (int car = 0; car < 2 * 3; ++car) {
    expected.push_back("/nonexistent/zr-rs8/Styles/Models/rs7wah.kzm");
    expected.push_back("/nonexistent/zr-rs8/Styles/Models/rs7wam.kzm");
  }
  EXPECT_EQ(gOpened, expected);
  dDeleteTrack(track);
  dShutDown();
}

}  // namespace
