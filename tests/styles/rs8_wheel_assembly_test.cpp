// rs8's per-car wheel assemblies: the files dChangeColors opens for every car
// of every train, as seen through the linker's wrap of fopen.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/abi/exports.h"
#include "engine/abi/host_records.h"

namespace {
std::vector<std::string> gOpened;
}
extern "C" std::FILE* __real_fopen(const char* path, const char* mode);
extern "C" std::FILE* __wrap_fopen(const char* path, const char* mode) {
  if (path != nullptr && std::strstr(path, "Styles") != nullptr) gOpened.push_back(path);
  return __real_fopen(path, mode);
}

namespace {

using namespace engine;

TEST(Rs8WheelAssemblies, EachCarOfEachTrainOpensRs7wahThenRs7wam) {
  HostContext host{};
  RenderOptions options{};
  host.renderOptions = &options;
  std::strcpy(host.dataFolder, "/nonexistent/zr-rs8/");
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

  gOpened.clear();
  dChangeColors(track);
  std::vector<std::string> expected;
  for (int car = 0; car < 2 * 3; ++car) {
    expected.push_back("/nonexistent/zr-rs8/Styles/Models/rs7wah.kzm");
    expected.push_back("/nonexistent/zr-rs8/Styles/Models/rs7wam.kzm");
  }
  EXPECT_EQ(gOpened, expected);
  dDeleteTrack(track);
  dShutDown();
}

}  // namespace
