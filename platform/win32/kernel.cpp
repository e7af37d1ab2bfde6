// Kernel services of the stand-in layer: own path, folders, files, timer.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/files.h"
#include "platform/win32/win32.h"

namespace platform::win32 {

DWORD GetModuleFileNameA(void*, char* buffer, DWORD size) {
  if (buffer == nullptr || size == 0) return 0;
  char path[4096];
  // The path comes from the /proc/self/exe link; readlink adds no terminator, so the returned
  // length places it.
  ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  // A length that fills the buffer may be cut short, so it counts as failure.
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path) {
    buffer[0] = '\0';
    return 0;
  }
  // As with the Windows call, a path that does not fit is cut to size - 1 characters and `size` is
  // returned; a 20-character path in 16 bytes copies 15 and returns 16.
  std::size_t copied =
      static_cast<std::size_t>(length) < size ? static_cast<std::size_t>(length) : size - 1;
  std::memcpy(buffer, path, copied);
  buffer[copied] = '\0';
  return static_cast<std::size_t>(length) < size ? static_cast<DWORD>(length) : size;
}

BOOL CreateDirectoryA(const char* path, void*) {
  if (path == nullptr) return FALSE;
  return mkdir(nativePath(path).c_str(), 0777) == 0 ? TRUE : FALSE;
}

BOOL DeleteFileA(const char* path) {
  if (path == nullptr) return FALSE;
  return unlink(nativePath(path).c_str()) == 0 ? TRUE : FALSE;
}

DWORD timeGetTime() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  auto milliseconds = static_cast<unsigned long long>(now.tv_sec) * 1000u +
                      static_cast<unsigned long long>(now.tv_nsec) / 1000000u;
  // The monotonic clock ignores wall-clock changes; narrowing to DWORD makes the count wrap.
  return static_cast<DWORD>(milliseconds);
}

}  // namespace platform::win32
