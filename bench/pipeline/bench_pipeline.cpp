// The rebuild and render pipeline of the style plug-ins (rs5 and the base
// styles built beside it) on an offscreen Mesa context. For each style,
// dRebuild of the sample coaster and of a 400-segment regular track (a check
// run: of an 8-segment one) runs in one loop with its floor, the two
// alternating on thread CPU time: the floor compiles as many display lists
// holding exactly the calls the rebuild compiled, with the same arguments,
// replayed from a recording that pipeline_census makes through the GL call
// recorder; so the floor does no geometry work at all. Prints the minimum and
// median ratio rebuild / floor of each track and the spread of the pairs'
// ratios (goal at most 1.2), and times one frame of dRenderTrack over every
// segment. One style is set up at a time: its plug-in, tracks, recordings and
// floor lists all go before the next style's are made, as the cost of
// compiling a list grows with the lists alive.

#include <GL/gl.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/paired_timing.h"
#include "bench/pipeline/scenarios.h"
#include "host/core/host_environment.h"
#include "host/core/plugin_module.h"
#include "host/offscreen/offscreen.h"
#include "host/sampledata/sample_data.h"

namespace {

using pipeline_bench::ListStream;
using pipeline_bench::Op;

constexpr float kNearCamera = 10.0f;  // detail level 0
constexpr int kContextSize = 64;      // the frame benchmark rasterizes little
constexpr double kGoal = 1.2;

struct Scenario {
  std::shared_ptr<host::RideRecords> ride;
  ZrTrack track = nullptr;
  std::vector<ListStream> lists;
  std::vector<GLuint> floorLists;
  long vertices = 0;
};

// One style's plug-in with every benchmark track, set up when its first
// benchmark runs.
struct StyleBench {
  std::string name;
  std::string modulePath;
  std::vector<std::string> scenarioNames;
  std::unique_ptr<host::PluginModule> module;
  std::map<std::string, Scenario> scenarios;
  bool ready = false;  // set up, every scenario with its recording

  const host::PluginExports& plugin() const { return module->exports(); }
};

struct Bench {
  std::unique_ptr<offscreen::OffscreenContext> context;
  host::HostEnvironment environment;
  std::filesystem::path dataFolder;
  std::vector<StyleBench> styles;
  StyleBench* live = nullptr;  // the style set up now
  bool failed = false;         // a style could not be set up
};

Bench* gBench = nullptr;

// The styles to measure, "rs5=/path/rs5.zrd,rs6=...".
std::vector<std::pair<std::string, std::string>> styleModules() {
  std::vector<std::pair<std::string, std::string>> out;
  std::string list = ZR_STYLE_MODULES;
  std::size_t start = 0;
  while (start < list.size()) {
    std::size_t end = list.find(',', start);
    if (end == std::string::npos) end = list.size();
    const std::string item = list.substr(start, end - start);
    const std::size_t equals = item.find('=');
    if (equals != std::string::npos) out.emplace_back(item.substr(0, equals), item.substr(equals + 1));
    start = end + 1;
  }
  return out;
}

// What pipeline_census recorded of one track's rebuild.
bool readCensus(const StyleBench& style, const std::string& scenario, const std::filesystem::path& dataFolder,
                std::vector<ListStream>& out) {
  const std::string command = std::string(ZR_CENSUS_PROGRAM) + " '" + style.modulePath + "' " + scenario + " '" +
                              dataFolder.string() + "'";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return false;
  const bool read = pipeline_bench::readStreams(pipe, out);
  return pclose(pipe) == 0 && read && !out.empty();
}

bool setUpStyle(Bench& bench, StyleBench& style) {
  std::string error;
  style.module = host::PluginModule::load(style.modulePath, error);
  if (!style.module) {
    std::cerr << "bench_pipeline: " << error << "\n";
    return false;
  }
  style.plugin().dInit();
  style.plugin().dUpdate(bench.environment.context());
  for (const std::string& name : style.scenarioNames) {
    Scenario& scenario = style.scenarios[name];
    scenario.ride = pipeline_bench::makeScenario(name);
    scenario.track = style.plugin().dNewTrack(scenario.ride->ride());
    engine::RideRecord& ride = *scenario.ride->ride();
    if (scenario.track)
      for (int i = 0; i < ride.supportCount; ++i) style.plugin().dAddSupport(scenario.track, &ride.supports[i]);
    if (!scenario.track || !readCensus(style, name, bench.dataFolder, scenario.lists)) {
      std::cerr << "bench_pipeline: no recording of " << style.name << "'s " << name << " track's rebuild\n";
      return false;
    }
    for (const ListStream& list : scenario.lists) scenario.vertices += list.vertices;
    scenario.floorLists.assign(scenario.lists.size(), 0);
  }
  return true;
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
  glViewport(0, 0, kContextSize, kContextSize);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-300, 300, -300, 300, -1000, 1000);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  return true;
}

// Frees all that a style holds: its tracks and their lists, the floor lists,
// the recordings, and the plug-in with its models.
void tearDownStyle(StyleBench& style) {
  for (auto& entry : style.scenarios) {
    Scenario& scenario = entry.second;
    if (scenario.track) style.plugin().dDeleteTrack(scenario.track);
    for (GLuint name : scenario.floorLists)
      if (name != 0) glDeleteLists(name, 1);
  }
  style.scenarios.clear();
  if (style.module) style.plugin().dShutDown();
  style.module.reset();
  style.ready = false;
}

// Makes `style` the one style set up, tearing down the one before; false
// when it cannot be set up.
bool useStyle(Bench& bench, StyleBench& style) {
  if (bench.live == &style) return style.ready;
  if (bench.live) tearDownStyle(*bench.live);
  bench.live = &style;
  style.ready = setUpStyle(bench, style);
  bench.failed = bench.failed || !style.ready;
  return style.ready;
}

void tearDown(Bench& bench) {
  if (bench.live) tearDownStyle(*bench.live);
  bench.live = nullptr;
  std::error_code ignored;
  std::filesystem::remove_all(bench.dataFolder, ignored);
}

GLbyte byteArg(float value) { return static_cast<GLbyte>(value); }
GLubyte ubyteArg(float value) { return static_cast<GLubyte>(value); }
GLenum enumArg(float value) { return static_cast<GLenum>(value); }

// Issues one list's recorded calls with their recorded arguments.
void replay(const ListStream& list) {
  const float* a = list.args.data();
  for (Op op : list.ops) {
    switch (op) {
      case Op::Begin: glBegin(enumArg(a[0])); break;
      case Op::End: glEnd(); break;
      case Op::Vertex3f: glVertex3f(a[0], a[1], a[2]); break;
      case Op::Normal3f: glNormal3f(a[0], a[1], a[2]); break;
      case Op::Color3b: glColor3b(byteArg(a[0]), byteArg(a[1]), byteArg(a[2])); break;
      case Op::Color3f: glColor3f(a[0], a[1], a[2]); break;
      case Op::Color4f: glColor4f(a[0], a[1], a[2], a[3]); break;
      case Op::Color3ub: glColor3ub(ubyteArg(a[0]), ubyteArg(a[1]), ubyteArg(a[2])); break;
      case Op::Color4ub: glColor4ub(ubyteArg(a[0]), ubyteArg(a[1]), ubyteArg(a[2]), ubyteArg(a[3])); break;
      case Op::TexCoord2f: glTexCoord2f(a[0], a[1]); break;
      case Op::Enable: glEnable(enumArg(a[0])); break;
      case Op::Disable: glDisable(enumArg(a[0])); break;
      case Op::BindTexture: glBindTexture(enumArg(a[0]), static_cast<GLuint>(a[1])); break;
      case Op::CallList: glCallList(static_cast<GLuint>(a[0])); break;
      case Op::PushMatrix: glPushMatrix(); break;
      case Op::PopMatrix: glPopMatrix(); break;
      case Op::MultMatrixf: glMultMatrixf(a); break;
      case Op::BlendFunc: glBlendFunc(enumArg(a[0]), enumArg(a[1])); break;
      case Op::AlphaFunc: glAlphaFunc(enumArg(a[0]), a[1]); break;
      case Op::DepthMask: glDepthMask(static_cast<GLboolean>(a[0])); break;
      case Op::Count: break;
    }
    a += pipeline_bench::opArguments(op);
  }
}

// The floor: every list the rebuild compiled, deleted and compiled again
// with the rebuild's own calls.
void compileFloorLists(Scenario& scenario) {
  for (std::size_t i = 0; i < scenario.lists.size(); ++i) {
    GLuint& name = scenario.floorLists[i];
    if (name != 0 && glIsList(name)) glDeleteLists(name, 1);
    name = glGenLists(1);
    glNewList(name, GL_COMPILE);
    replay(scenario.lists[i]);
    glEndList();
  }
}

// The style's scenario, set up for the benchmark; null (the benchmark
// skipped) when the style could not be set up.
Scenario* scenarioFor(benchmark::State& state, StyleBench& style, const std::string& name) {
  if (useStyle(*gBench, style)) return &style.scenarios.at(name);
  state.SkipWithError("the style could not be set up");
  return nullptr;
}

void BM_RebuildAgainstFloor(benchmark::State& state, StyleBench* style, const std::string& name) {
  Scenario* found = scenarioFor(state, *style, name);
  if (found == nullptr) return;
  Scenario& scenario = *found;
  paired_timing::run(
      state, style->name + " " + name + " track",
      [&] {
        style->plugin().dRebuild(scenario.track);
        glFinish();
      },
      [&] {
        compileFloorLists(scenario);
        glFinish();
      });
  state.counters["lists"] = static_cast<double>(scenario.lists.size());
  state.counters["vertices"] = static_cast<double>(scenario.vertices);
}

void drawFrame(const StyleBench& style, const Scenario& scenario) {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  const int segments = scenario.ride->track().segmentCount;
  for (int s = 1; s < segments; ++s) style.plugin().dRenderTrack(scenario.track, s, kNearCamera);
  glFinish();
}

void BM_RenderFrame(benchmark::State& state, StyleBench* style, const std::string& name) {
  Scenario* found = scenarioFor(state, *style, name);
  if (found == nullptr) return;
  Scenario& scenario = *found;
  style->plugin().dRebuild(scenario.track);
  drawFrame(*style, scenario);  // Mesa prepares its drawing state on the first frame
  for (auto _ : state) drawFrame(*style, scenario);
  state.counters["segments"] = scenario.ride->track().segmentCount - 1;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Bench bench;
  gBench = &bench;
  if (!setUp(bench)) {
    tearDown(bench);
    return 1;
  }
  // A fixed number of pairs, whatever --benchmark_min_time says. The quick
  // run's few pairs of the regular track give an indicative ratio only; a
  // check run rebuilds the short track in place of the regular one.
  const bool check = paired_timing::runKind() == paired_timing::RunKind::Check;
  const std::pair<std::string, int> pairs[] = {{"sample", paired_timing::pairsOf(60, 20)},
                                               {check ? "short" : "regular", paired_timing::pairsOf(20, 3)}};
  const auto modules = styleModules();
  bench.styles.resize(modules.size());
  for (std::size_t i = 0; i < modules.size(); ++i) {
    StyleBench& style = bench.styles[i];
    style.name = modules[i].first;
    style.modulePath = modules[i].second;
    for (const auto& [name, count] : pairs) {
      style.scenarioNames.push_back(name);
      const std::string suffix = "/" + style.name + "/" + name;
      benchmark::RegisterBenchmark(("RebuildAgainstFloor" + suffix).c_str(), BM_RebuildAgainstFloor, &style, name)
          ->Iterations(count)
          ->Unit(benchmark::kMillisecond);
      paired_timing::onceInCheckRun(
          benchmark::RegisterBenchmark(("RenderFrame" + suffix).c_str(), BM_RenderFrame, &style, name))
          ->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  paired_timing::printSummary("rebuild", "thread CPU time", kGoal);
  tearDown(bench);
  benchmark::Shutdown();
  return bench.failed || bench.styles.empty() ? 1 : 0;
}
