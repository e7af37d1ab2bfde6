#pragma once
// The tracks the pipeline benchmark rebuilds, shared by the benchmark and the
// census program that counts what their rebuild compiles.

#include <memory>
#include <string>

#include "host/core/ride_records.h"

namespace pipeline_bench {

// "sample": the sample coaster; "regular": 400 segments of 60 points.
std::unique_ptr<host::RideRecords> makeScenario(const std::string& name);

// What one display list holds: the calls a floor list repeats.
struct ListCensus {
  long vertices = 0;
  long normals = 0;
  long colors = 0;
  long texCoords = 0;
  long primitives = 0;
};

}  // namespace pipeline_bench
