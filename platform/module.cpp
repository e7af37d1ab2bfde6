#include "platform/module.h"

#include <dlfcn.h>

#include <string>

#include "platform/files.h"

namespace platform {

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

}  // namespace platform
