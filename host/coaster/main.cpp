// zrcoaster: renders the sample coaster with a track-style plug-in into PNG
// images (three detail levels, the shadow pass and an animation strip).

#include <iostream>
#include <string>

#include "host/coaster/coaster_demo.h"

namespace {

constexpr const char* kUsage =
    "usage: zrcoaster --plugin FILE [--out FOLDER] [--data FOLDER]\n"
    "  --plugin  the plug-in module to load (rsN.zrd)\n"
    "  --out     folder for the images (default demo-out)\n"
    "  --data    the game's data folder (default: sample data written to FOLDER/data)\n";

}  // namespace

int main(int argc, char** argv) {
  coaster::DemoSettings settings;
  settings.outFolder = "demo-out";
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--help" || flag == "-h") {
      std::cout << kUsage;
      return 0;
    }
    std::string* target = flag == "--plugin" ? &settings.plugin
                          : flag == "--out"  ? &settings.outFolder
                          : flag == "--data" ? &settings.dataFolder
                                             : nullptr;
    if (!target || i + 1 >= argc) {
      std::cerr << "zrcoaster: " << (target ? flag + " needs a value" : "unknown argument \"" + flag + "\"")
                << "\n"
                << kUsage;
      return 2;
    }
    *target = argv[++i];
  }
  if (settings.plugin.empty()) {
    std::cerr << "zrcoaster: --plugin FILE is required\n" << kUsage;
    return 2;
  }
  return coaster::runCoasterDemo(settings, std::cout, std::cerr);
}
