#include "bench/pipeline/scenarios.h"

#include "host/core/sample_coaster.h"

namespace pipeline_bench {

std::unique_ptr<host::RideRecords> makeScenario(const std::string& name) {
  if (name == "sample") return host::makeSampleCoaster().ride;
  if (name == "regular") return host::makeRegularTrack(400, 60);
  return nullptr;
}

}  // namespace pipeline_bench
