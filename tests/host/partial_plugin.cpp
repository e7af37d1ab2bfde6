// A module that is not a complete plug-in: two of the seventeen exports.

#include <cstdint>

extern "C" __attribute__((visibility("default"))) std::int32_t dInit() { return 0; }
extern "C" __attribute__((visibility("default"))) void* dGetInfo() { return nullptr; }
