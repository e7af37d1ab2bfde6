// The rebuild and render pipeline of the rs5 plug-in on an offscreen Mesa
// context: dRebuild of the sample coaster and of a 400-segment track of 60
// points per segment, each beside a floor that compiles as many display lists
// holding the same vertices, normals, colours and texture coordinates with no
// geometry work at all (counted by pipeline_census through the GL call
// recorder), and one frame of dRenderTrack over every segment. Prints the
// ratio rebuild / floor of each track; the target is at most 1.5.

#include <GL/gl.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/pipeline/scenarios.h"
#include "host/core/host_environment.h"
#include "host/core/plugin_module.h"
#include "host/offscreen/offscreen.h"
#include "host/sampledata/sample_data.h"

namespace {

using pipeline_bench::ListCensus;

constexpr float kNearCamera = 10.0f;  // detail level 0
constexpr int kContextSize = 64;      // the frame benchmark rasterizes little

struct Scenario {
  std::unique_ptr<host::RideRecords> ride;
  ZrTrack track = nullptr;
  std::vector<ListCensus> census;
  std::vector<GLuint> floorLists;
  long vertices = 0;
};

// The plug-in loaded on the sample data with every benchmark track, built
// once before the benchmarks run.
struct Bench {
  std::unique_ptr<offscreen::OffscreenContext> context;
  host::HostEnvironment environment;
  std::unique_ptr<host::PluginModule> module;
  std::filesystem::path dataFolder;
  std::map<std::string, Scenario> scenarios;

  const host::PluginExports& plugin() const { return module->exports(); }
};

Bench* gBench = nullptr;

// What pipeline_census counts in the lists of one track's rebuild.
bool readCensus(const std::string& scenario, const std::filesystem::path& dataFolder, std::vector<ListCensus>& out) {
  const std::string command = std::string(ZR_CENSUS_PROGRAM) + " " + scenario + " '" + dataFolder.string() + "'";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return false;
  ListCensus c;
  while (std::fscanf(pipe, "%ld %ld %ld %ld %ld", &c.vertices, &c.normals, &c.colors, &c.texCoords,
                     &c.primitives) == 5)
    out.push_back(c);
  return pclose(pipe) == 0 && !out.empty();
}

bool setUp(Bench& bench) {
  bench.context = std::make_unique<offscreen::OffscreenContext>(kContextSize, kContextSize);
  if (!bench.context->ok()) return false;
  bench.dataFolder = std::filesystem::temp_directory_path() / ("zr_bench_pipeline_" + std::to_string(getpid()));
  std::string error;
  if (!sampledata::writeRs5Data(bench.dataFolder.string(), error) ||
      !bench.environment.setDataFolder(bench.dataFolder.string())) {
    std::cerr << "bench_pipeline: " << error << "\n";
    return false;
  }
  bench.module = host::PluginModule::load(ZR_RS5_MODULE, error);
  if (!bench.module) {
    std::cerr << "bench_pipeline: " << error << "\n";
    return false;
  }
  bench.plugin().dInit();
  bench.plugin().dUpdate(bench.environment.context());

  glViewport(0, 0, kContextSize, kContextSize);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-300, 300, -300, 300, -1000, 1000);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();

  for (const char* name : {"sample", "regular"}) {
    Scenario& scenario = bench.scenarios[name];
    scenario.ride = pipeline_bench::makeScenario(name);
    scenario.track = bench.plugin().dNewTrack(scenario.ride->ride());
    engine::RideRecord& ride = *scenario.ride->ride();
    for (int i = 0; i < ride.supportCount; ++i) bench.plugin().dAddSupport(scenario.track, &ride.supports[i]);
    if (!scenario.track || !readCensus(name, bench.dataFolder, scenario.census)) {
      std::cerr << "bench_pipeline: no census of the " << name << " track\n";
      return false;
    }
    for (const ListCensus& c : scenario.census) scenario.vertices += c.vertices;
    scenario.floorLists.assign(scenario.census.size(), 0);
  }
  return true;
}

void tearDown(Bench& bench) {
  if (bench.module) {
    for (auto& entry : bench.scenarios) bench.plugin().dDeleteTrack(entry.second.track);
    bench.plugin().dShutDown();
  }
  std::error_code ignored;
  std::filesystem::remove_all(bench.dataFolder, ignored);
}

// Coordinates, normals, colours and texture coordinates the floor lists take
// from: fixed values, so the floor does no geometry work.
struct FloorValues {
  static constexpr int kCount = 64;
  GLfloat positions[kCount][3];
  GLfloat normals[kCount][3];
  GLbyte colors[kCount][3];
  GLfloat texCoords[kCount][2];

  FloorValues() {
    for (int i = 0; i < kCount; ++i) {
      positions[i][0] = static_cast<GLfloat>(i);
      positions[i][1] = static_cast<GLfloat>(i % 7);
      positions[i][2] = static_cast<GLfloat>(i % 5);
      normals[i][0] = 0;
      normals[i][1] = 1;
      normals[i][2] = 0;
      colors[i][0] = colors[i][1] = colors[i][2] = static_cast<GLbyte>(i);
      texCoords[i][0] = static_cast<GLfloat>(i) / kCount;
      texCoords[i][1] = 0.5f;
    }
  }
};

// One floor list: the census's primitives sharing its vertices, each vertex
// with a normal, colour and texture coordinate while the census has them.
void emitFloorList(const ListCensus& c, const FloorValues& values) {
  const long primitives = c.primitives > 0 ? c.primitives : 1;
  const long perPrimitive = c.vertices / primitives;
  long v = 0;
  for (long p = 0; p < primitives && v < c.vertices; ++p) {
    const long end = p + 1 == primitives ? c.vertices : v + perPrimitive;
    glBegin(GL_TRIANGLE_STRIP);
    for (; v < end; ++v) {
      const int k = static_cast<int>(v % FloorValues::kCount);
      if (v < c.normals) glNormal3fv(values.normals[k]);
      if (v < c.colors) glColor3bv(values.colors[k]);
      if (v < c.texCoords) glTexCoord2fv(values.texCoords[k]);
      glVertex3fv(values.positions[k]);
    }
    glEnd();
  }
}

void compileFloorLists(Scenario& scenario, const FloorValues& values) {
  for (std::size_t i = 0; i < scenario.census.size(); ++i) {
    GLuint& name = scenario.floorLists[i];
    if (name != 0 && glIsList(name)) glDeleteLists(name, 1);
    name = glGenLists(1);
    glNewList(name, GL_COMPILE);
    emitFloorList(scenario.census[i], values);
    glEndList();
  }
}

void BM_Rebuild(benchmark::State& state, const std::string& name) {
  Scenario& scenario = gBench->scenarios.at(name);
  for (auto _ : state) {
    gBench->plugin().dRebuild(scenario.track);
    glFinish();
  }
  state.counters["lists"] = static_cast<double>(scenario.census.size());
  state.counters["vertices"] = static_cast<double>(scenario.vertices);
}

void BM_Floor(benchmark::State& state, const std::string& name) {
  Scenario& scenario = gBench->scenarios.at(name);
  static const FloorValues values;
  for (auto _ : state) {
    compileFloorLists(scenario, values);
    glFinish();
  }
  state.counters["lists"] = static_cast<double>(scenario.census.size());
  state.counters["vertices"] = static_cast<double>(scenario.vertices);
}

void drawFrame(const Scenario& scenario) {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  const int segments = scenario.ride->track().segmentCount;
  for (int s = 1; s < segments; ++s) gBench->plugin().dRenderTrack(scenario.track, s, kNearCamera);
  glFinish();
}

void BM_RenderFrame(benchmark::State& state, const std::string& name) {
  Scenario& scenario = gBench->scenarios.at(name);
  gBench->plugin().dRebuild(scenario.track);
  drawFrame(scenario);  // Mesa prepares its drawing state on the first frame
  for (auto _ : state) drawFrame(scenario);
  state.counters["segments"] = scenario.ride->track().segmentCount - 1;
}

// Keeps each benchmark's time per iteration, to print the ratios after the run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.iterations > 0) seconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void printRatios(std::ostream& out) const {
    for (const char* name : {"sample", "regular"}) {
      const auto rebuild = seconds_.find(std::string("Rebuild/") + name);
      const auto floor = seconds_.find(std::string("Floor/") + name);
      if (rebuild == seconds_.end() || floor == seconds_.end() || floor->second <= 0) continue;
      out << "ratio rebuild/floor, " << name << " track: " << rebuild->second / floor->second
          << " (target at most 1.5)\n";
    }
  }

 private:
  std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Bench bench;
  gBench = &bench;
  if (!setUp(bench)) {
    tearDown(bench);
    return 1;
  }
  for (const char* name : {"sample", "regular"}) {
    benchmark::RegisterBenchmark((std::string("Rebuild/") + name).c_str(), BM_Rebuild, std::string(name))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("Floor/") + name).c_str(), BM_Floor, std::string(name))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("RenderFrame/") + name).c_str(), BM_RenderFrame, std::string(name))
        ->Unit(benchmark::kMillisecond);
  }
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios(std::cout);
  tearDown(bench);
  benchmark::Shutdown();
  return 0;
}
