// pipeline_census SCENARIO DATA_FOLDER: rebuilds a benchmark track with the
// rs5 plug-in over the GL call recorder and prints, for every display list
// the rebuild compiled, how many vertices, normals, colours, texture
// coordinates and primitives it holds, one list per line.

#include <cstdio>
#include <set>
#include <string>

#include "bench/pipeline/scenarios.h"
#include "host/core/host_environment.h"
#include "host/core/plugin_module.h"
#include "tests/support/gl_recorder.h"

namespace {

using glrec::Fn;

pipeline_bench::ListCensus countCalls(const glrec::Calls& calls) {
  pipeline_bench::ListCensus census;
  for (const glrec::Call& call : calls) {
    const std::string name = call.name();
    if (name.rfind("glVertex", 0) == 0) ++census.vertices;
    else if (name.rfind("glNormal", 0) == 0) ++census.normals;
    else if (name.rfind("glColor", 0) == 0) ++census.colors;
    else if (name.rfind("glTexCoord", 0) == 0) ++census.texCoords;
    else if (call.fn == Fn::glBegin) ++census.primitives;
  }
  return census;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: pipeline_census SCENARIO DATA_FOLDER\n");
    return 2;
  }
  std::unique_ptr<host::RideRecords> ride = pipeline_bench::makeScenario(argv[1]);
  host::HostEnvironment environment;
  std::string error;
  std::unique_ptr<host::PluginModule> module = host::PluginModule::load(ZR_RS5_MODULE, error);
  if (!ride || !module || !environment.setDataFolder(argv[2])) {
    std::fprintf(stderr, "pipeline_census: %s\n", ride ? error.c_str() : "unknown scenario");
    return 1;
  }
  const host::PluginExports& plugin = module->exports();
  plugin.dInit();
  plugin.dUpdate(environment.context());
  ZrTrack track = plugin.dNewTrack(ride->ride());
  engine::RideRecord& records = *ride->ride();
  for (int i = 0; i < records.supportCount; ++i) plugin.dAddSupport(track, &records.supports[i]);

  glrec::Recorder& recorder = glrec::Recorder::instance();
  const std::vector<GLuint> before = recorder.listNames();
  const std::set<GLuint> loaded(before.begin(), before.end());
  plugin.dRebuild(track);
  for (GLuint name : recorder.listNames()) {
    if (loaded.count(name)) continue;
    const pipeline_bench::ListCensus c = countCalls(*recorder.list(name));
    std::printf("%ld %ld %ld %ld %ld\n", c.vertices, c.normals, c.colors, c.texCoords, c.primitives);
  }
  plugin.dDeleteTrack(track);
  plugin.dShutDown();
  return 0;
}
