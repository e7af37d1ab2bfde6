// zrmodelsheet --plugin FILE --data FOLDER --out FILE.png
// Loads a track-style plug-in as the core does, runs dInit and dUpdate on the
// data folder with an offscreen OpenGL context current, draws every display
// list dUpdate compiled (the plug-in's model lists) into one contact sheet,
// writes it as a PNG and shuts the plug-in down.

#include <GL/gl.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "host/core/host_environment.h"
#include "host/core/plugin_module.h"
#include "host/offscreen/model_sheet.h"
#include "host/offscreen/offscreen.h"

namespace {

constexpr int kCellSize = 160;

struct Options {
  std::string plugin;
  std::string data;
  std::string out;
};

bool parse(int argc, char** argv, Options& options) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--plugin") {
      options.plugin = argv[i + 1];
    } else if (flag == "--data") {
      options.data = argv[i + 1];
    } else if (flag == "--out") {
      options.out = argv[i + 1];
    } else {
      return false;
    }
  }
  return argc % 2 == 1 && !options.plugin.empty() && !options.data.empty() && !options.out.empty();
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::fprintf(stderr, "usage: %s --plugin FILE --data FOLDER --out FILE.png\n", argv[0]);
    return 2;
  }
  std::string error;
  std::unique_ptr<host::PluginModule> module = host::PluginModule::load(options.plugin, error);
  if (!module) {
    std::fprintf(stderr, "zrmodelsheet: %s\n", error.c_str());
    return 1;
  }
  host::HostEnvironment environment;
  if (!environment.setDataFolder(options.data)) {
    std::fprintf(stderr, "zrmodelsheet: data folder path too long: %s\n", options.data.c_str());
    return 1;
  }

  // Load the resources on a small context to count the lists, then size the
  // sheet: the lists live in that context, so it is the one drawn into.
  const host::PluginExports& plugin = module->exports();
  offscreen::OffscreenContext probe(8, 8);
  if (!probe.ok()) {
    std::fprintf(stderr, "zrmodelsheet: cannot create an offscreen OpenGL context\n");
    return 1;
  }
  plugin.dInit();
  plugin.dUpdate(environment.context());
  const std::vector<GLuint> lists = offscreen::displayLists();
  plugin.dShutDown();
  int columns = 0;
  int rows = 0;
  offscreen::sheetGrid(static_cast<int>(lists.size()), columns, rows);

  offscreen::OffscreenContext sheet(columns * kCellSize, rows * kCellSize);
  if (!sheet.ok()) {
    std::fprintf(stderr, "zrmodelsheet: cannot create an offscreen OpenGL context\n");
    return 1;
  }
  plugin.dUpdate(environment.context());
  const std::vector<GLuint> drawn = offscreen::displayLists();
  offscreen::drawModelSheet(drawn, kCellSize);
  const GLenum glError = glGetError();
  plugin.dShutDown();
  if (!offscreen::writePng(options.out, sheet.width(), sheet.height(), sheet.pixels().data(), error)) {
    std::fprintf(stderr, "zrmodelsheet: %s\n", error.c_str());
    return 1;
  }
  std::printf("zrmodelsheet: %zu model lists of %s drawn into %s (%d x %d)%s\n", drawn.size(),
              options.plugin.c_str(), options.out.c_str(), sheet.width(), sheet.height(),
              glError == GL_NO_ERROR ? "" : ", with an OpenGL error");
  return glError == GL_NO_ERROR ? 0 : 1;
}
