// zrsampledata FOLDER: writes every texture and model file the rs5 plug-in
// loads into the data folder FOLDER.
#include <cstdio>
#include <string>

#include "host/sampledata/sample_data.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DATA_FOLDER\n", argv[0]);
    return 2;
  }
  std::string error;
  if (!sampledata::writeRs5Data(argv[1], error)) {
    std::fprintf(stderr, "zrsampledata: %s\n", error.c_str());
    return 1;
  }
  std::printf("zrsampledata: wrote %zu files into %s\n", sampledata::rs5Files().size(), argv[1]);
  return 0;
}
