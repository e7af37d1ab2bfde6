#include "platform/module.h"

#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include "platform/files.h"

namespace platform {

#ifdef _WIN32

ModuleHandle LoadLibraryA(const char* path) {
  if (path == nullptr) return nullptr;
  return reinterpret_cast<ModuleHandle>(::LoadLibraryA(path));
}

ProcAddress GetProcAddress(ModuleHandle module, const char* name) {
  if (module == nullptr || name == nullptr) return nullptr;
  return reinterpret_cast<ProcAddress>(::GetProcAddress(static_cast<HMODULE>(module), name));
}

bool FreeLibrary(ModuleHandle module) {
  if (module == nullptr) return false;
  return ::FreeLibrary(static_cast<HMODULE>(module)) != 0;
}

#else

ModuleHandle LoadLibraryA(const char* path) {
  if (path == nullptr) return nullptr;
  std::string native = nativePath(path);
  // RTLD_LOCAL keeps one plug-in's symbols away from the next one's.
  return dlopen(native.c_str(), RTLD_NOW | RTLD_LOCAL);
}

ProcAddress GetProcAddress(ModuleHandle module, const char* name) {
  if (module == nullptr || name == nullptr) return nullptr;
  void* symbol = dlsym(module, name);
  // dlsym returns an object pointer; POSIX guarantees it converts to a function pointer.
  return reinterpret_cast<ProcAddress>(symbol);
}

bool FreeLibrary(ModuleHandle module) {
  if (module == nullptr) return false;
  return dlclose(module) == 0;
}

#endif

}  // namespace platform
