#pragma once
// Run-time module loading in the shape of the Windows calls the system is
// written against: the system calls on Windows, dlopen elsewhere.

#include <cstdint>

namespace platform {

using ModuleHandle = void*;
using ProcAddress = void (*)();

// Loads the module at `path` ('\' is read as '/'). Returns null when it cannot
// be loaded.
ModuleHandle LoadLibraryA(const char* path);

// Looks up an exported symbol by name. Returns null when absent or when
// `module` is null.
ProcAddress GetProcAddress(ModuleHandle module, const char* name);

// Unloads the module. Returns false when `module` is null or the unload fails.
bool FreeLibrary(ModuleHandle module);

// Casts a looked-up address to the function type the caller expects.
template <typename Fn>
Fn procAs(ProcAddress address) {
  return reinterpret_cast<Fn>(address);
}

}  // namespace platform
