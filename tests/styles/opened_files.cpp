/*
 * Wraps platform::openFile at link time so each path containing "Styles" is appended to gOpened in
 * native form, in call order, before the file is opened as usual.
 */
#include "tests/styles/opened_files.h"

#include <cstdio>
#include <cstring>

#include "platform/files.h"

namespace styletest {

std::vector<std::string> gOpened;

}  // namespace styletest

// platform::openFile(const char*, const char*) by its linker name.
extern "C" std::FILE* __real__ZN8platform8openFileEPKcS1_(const char* path, const char* mode);
extern "C" std::FILE* __wrap__ZN8platform8openFileEPKcS1_(const char* path, const char* mode) {
  // The null check comes first because std::strstr must not be given a null pointer.
  if (path != nullptr && std::strstr(path, "Styles") != nullptr) {
    styletest::gOpened.push_back(platform::nativePath(path));
  }
  return __real__ZN8platform8openFileEPKcS1_(path, mode);
}
