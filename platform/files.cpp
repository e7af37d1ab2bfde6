#include "platform/files.h"

#include <cstdarg>

namespace platform {

std::string nativePath(const char* path) {
  std::string native = path != nullptr ? path : "";
#ifndef _WIN32
  for (char& c : native) {
    if (c == '\\') c = '/';
  }
#endif
  return native;
}

std::FILE* openFile(const char* path, const char* mode) {
  if (path == nullptr || mode == nullptr) return nullptr;
  return std::fopen(nativePath(path).c_str(), mode);
}

bool formatPath(char* buffer, std::size_t size, const char* format, ...) {
  if (buffer == nullptr || size == 0 || format == nullptr) return false;
  va_list args;
  va_start(args, format);
  int written = std::vsnprintf(buffer, size, format, args);
  va_end(args);
  if (written < 0 || static_cast<std::size_t>(written) >= size) {
    buffer[0] = '\0';
    return false;
  }
  return true;
}

}  // namespace platform
