#pragma once
// The tracks the pipeline benchmark rebuilds, shared by the benchmark and the
// census program that records what their rebuild compiles.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "host/core/ride_records.h"

namespace pipeline_bench {

// "sample": the sample coaster; "regular": 400 segments of 60 points, with
// brakes, drive tyres, linear motors and lift tyres on segments of 160 points
// (at least two samples for every trackside builder); "short": the first 8
// segments of "regular", one of each kind. The pointer keeps alive
// everything the records point at.
std::shared_ptr<host::RideRecords> makeScenario(const std::string& name);

// The GL calls a rebuild compiles into its lists, replayed by the floor. Every
// entry point the rebuild may compile has an operation; the census refuses a
// list that holds any other call, so the floor never quietly leaves work out.
enum class Op : std::uint8_t {
  Begin,       // mode
  End,         //
  Vertex3f,    // x y z
  Normal3f,    // x y z
  Color3b,     // r g b (bytes as floats)
  Color3f,     // r g b
  Color4f,     // r g b a
  Color3ub,    // r g b
  Color4ub,    // r g b a
  TexCoord2f,  // s t
  Enable,      // capability
  Disable,     // capability
  BindTexture, // target name
  CallList,    // name
  PushMatrix,  //
  PopMatrix,   //
  MultMatrixf, // 16 elements
  BlendFunc,   // source destination
  AlphaFunc,   // function reference
  DepthMask,   // flag
  Count
};

// How many float arguments each operation takes, and its GL name.
int opArguments(Op op);
const char* opName(Op op);

// One display list as the rebuild compiled it: its calls and their arguments
// in order.
struct ListStream {
  std::vector<Op> ops;
  std::vector<float> args;
  long vertices = 0;
};

// The streams of a rebuild's lists in the order they were compiled, written
// by the census and read by the benchmark (native binary: both are built
// together and run on the one machine).
bool writeStreams(std::FILE* out, const std::vector<ListStream>& lists);
bool readStreams(std::FILE* in, std::vector<ListStream>& lists);

}  // namespace pipeline_bench
