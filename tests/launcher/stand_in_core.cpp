// A stand-in game core for the launcher's tests, built as a real module named
// zrcore.dzr. Each entry point appends a line to the file named by
// ZR_STANDIN_RECORD ("zrRunGame", or "zrRunCommandLine <text>") and returns the
// next value of the comma-separated list in ZR_STANDIN_RESULTS (0 once the list
// is used up). The number of lines already recorded says which value is next,
// so the count survives the module being unloaded and loaded again.

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int recordedCalls(const char* recordPath) {
  std::FILE* file = std::fopen(recordPath, "rb");
  if (file == nullptr) return 0;
  int lines = 0;
  for (int c; (c = std::fgetc(file)) != EOF;) lines += c == '\n';
  std::fclose(file);
  return lines;
}

int scriptedResult(int index) {
  const char* results = std::getenv("ZR_STANDIN_RESULTS");
  if (results == nullptr) return 0;
  for (int i = 0; i < index; ++i) {
    results = std::strchr(results, ',');
    if (results == nullptr) return 0;
    ++results;
  }
  return std::atoi(results);
}

[[maybe_unused]] int recordCall(const char* entryPoint, const char* argument) {
  const char* recordPath = std::getenv("ZR_STANDIN_RECORD");
  if (recordPath == nullptr) return 0;
  int index = recordedCalls(recordPath);
  if (std::FILE* file = std::fopen(recordPath, "ab")) {
    if (argument != nullptr) {
      std::fprintf(file, "%s %s\n", entryPoint, argument);
    } else {
      std::fprintf(file, "%s\n", entryPoint);
    }
    std::fclose(file);
  }
  return scriptedResult(index);
}

}  // namespace

#define ZR_CORE_EXPORT extern "C" __attribute__((visibility("default")))

#ifdef ZR_STANDIN_RUN_GAME
ZR_CORE_EXPORT int zrRunGame() { return recordCall("zrRunGame", nullptr); }
#endif

#ifdef ZR_STANDIN_RUN_COMMAND_LINE
ZR_CORE_EXPORT int zrRunCommandLine(const char* commandLine) {
  return recordCall("zrRunCommandLine", commandLine);
}
#endif

// Every variant exports something, so even the one without entry points is a
// loadable module of its own.
ZR_CORE_EXPORT int zrStandInCore() { return 1; }
