// zrsampledata FOLDER: writes every texture and model file the style plug-ins
// load into the data folder FOLDER.
#include <cstdio>
#include <string>

#include "host/sampledata/sample_data.h"

namespace {

void printUsage(std::FILE* out, const char* program) {
  std::fprintf(out,
               "usage: %s [--] DATA_FOLDER\n"
               "  writes the sample textures and models of every style plug-in into DATA_FOLDER\n"
               "  (use -- before a folder name that starts with -)\n",
               program);
}

}  // namespace

int main(int argc, char** argv) {
  // Options come first; "--" ends them, so any folder name can be given.
  int first = 1;
  if (first < argc && std::string(argv[first]) == "--") {
    ++first;
  } else if (first < argc && argv[first][0] == '-') {
    const std::string option = argv[first];
    if (option == "--help" || option == "-h") {
      printUsage(stdout, argv[0]);
      return 0;
    }
    std::fprintf(stderr, "zrsampledata: unknown option \"%s\"\n", option.c_str());
    printUsage(stderr, argv[0]);
    return 2;
  }
  if (argc - first != 1) {
    printUsage(stderr, argv[0]);
    return 2;
  }
  const char* folder = argv[first];
  std::string error;
  if (!sampledata::writeSampleData(folder, error)) {
    std::fprintf(stderr, "zrsampledata: %s\n", error.c_str());
    return 1;
  }
  std::printf("zrsampledata: wrote %zu files into %s\n", sampledata::sampleFiles().size(), folder);
  return 0;
}
