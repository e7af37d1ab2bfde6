// pipeline_census SCENARIO DATA_FOLDER: rebuilds a benchmark track with the
// rs5 plug-in over the GL call recorder and writes to standard output, in the
// order the rebuild compiled them, every display list's calls with their
// arguments (scenarios.h), for the benchmark's floor to replay.

#include <cstdio>
#include <map>
#include <string>

#include "bench/pipeline/scenarios.h"
#include "host/core/host_environment.h"
#include "host/core/plugin_module.h"
#include "tests/support/gl_recorder.h"

namespace {

using pipeline_bench::ListStream;
using pipeline_bench::Op;

// The operation of each entry point a list may hold.
std::map<std::string, Op> opsByName() {
  std::map<std::string, Op> ops;
  for (int i = 0; i < static_cast<int>(Op::Count); ++i) ops[pipeline_bench::opName(static_cast<Op>(i))] = static_cast<Op>(i);
  return ops;
}

// The list's calls as operations; false (naming the call) for an entry point
// the floor cannot replay.
bool toStream(const glrec::Calls& calls, ListStream& out) {
  static const std::map<std::string, Op> ops = opsByName();
  for (const glrec::Call& call : calls) {
    const auto op = ops.find(call.name());
    if (op == ops.end() || call.args.size() != static_cast<std::size_t>(pipeline_bench::opArguments(op->second))) {
      std::fprintf(stderr, "pipeline_census: the floor cannot replay %s with %zu arguments\n", call.name(),
                   call.args.size());
      return false;
    }
    out.ops.push_back(op->second);
    for (double arg : call.args) out.args.push_back(static_cast<float>(arg));
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: pipeline_census PLUGIN SCENARIO DATA_FOLDER\n");
    return 2;
  }
  const std::shared_ptr<host::RideRecords> ride = pipeline_bench::makeScenario(argv[2]);
  host::HostEnvironment environment;
  std::string error;
  std::unique_ptr<host::PluginModule> module = host::PluginModule::load(argv[1], error);
  if (!ride || !module || !environment.setDataFolder(argv[3])) {
    std::fprintf(stderr, "pipeline_census: %s\n", ride ? error.c_str() : "unknown scenario");
    return 1;
  }
  const host::PluginExports& plugin = module->exports();
  plugin.dInit();
  plugin.dUpdate(environment.context());
  ZrTrack track = plugin.dNewTrack(ride->ride());
  engine::RideRecord& records = *ride->ride();
  for (int i = 0; i < records.supportCount; ++i) plugin.dAddSupport(track, &records.supports[i]);

  // The benchmark rebuilds again and again: record a rebuild that follows one.
  plugin.dRebuild(track);
  glrec::Recorder& recorder = glrec::Recorder::instance();
  recorder.clearCalls();
  plugin.dRebuild(track);
  std::vector<ListStream> lists;
  std::map<GLuint, int> compiled;
  bool ok = true;
  for (const glrec::Call& call : recorder.calls()) {
    if (call.fn != glrec::Fn::glNewList) continue;
    const GLuint name = static_cast<GLuint>(call.arg(0));
    const glrec::Calls* contents = recorder.list(name);
    if (contents == nullptr || ++compiled[name] > 1) {
      // A name compiled twice in one rebuild keeps only its last contents.
      std::fprintf(stderr, "pipeline_census: list %u cannot be recorded\n", name);
      ok = false;
      break;
    }
    lists.emplace_back();
    if (!(ok = toStream(*contents, lists.back()))) break;
  }
  plugin.dDeleteTrack(track);
  plugin.dShutDown();
  if (!ok || lists.empty() || !pipeline_bench::writeStreams(stdout, lists) || std::fflush(stdout) != 0) return 1;
  return 0;
}
