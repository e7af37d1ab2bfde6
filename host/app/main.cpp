// zrhost: loads a track-style plug-in, builds a sample ride and drives the
// plug-in through its lifecycle, printing what it did and what came back.

#include <iostream>
#include <string>
#include <vector>

#include "host/core/lifecycle.h"

namespace {

constexpr const char* kUsage =
    "usage: zrhost demo --plugin FILE [--out FOLDER] [--data FOLDER]\n"
    "  --plugin  the plug-in module to load (rsN.zrd)\n"
    "  --out     folder for the demo's output (default demo-out)\n"
    "  --data    the game's data folder (default FOLDER/data)\n";

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
    std::cout << kUsage;
    return 0;
  }
  host::DemoOptions options;
  std::string error;
  if (!host::parseDemoArguments(arguments, options, error)) {
    std::cerr << "zrhost: " << error << "\n" << kUsage;
    return 2;
  }
  return host::runDemo(options, std::cout, std::cerr);
}
