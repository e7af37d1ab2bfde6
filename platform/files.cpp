#include "platform/files.h"

#include <cstdarg>
#include <cstring>

#ifndef _WIN32
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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

#ifndef _WIN32
namespace {

bool exists(const std::string& path) {
  struct stat info;
  return ::lstat(path.c_str(), &info) == 0;
}

// The entry of `folder` whose name equals `name` without regard to case; of
// several, the first in byte order, so the choice does not depend on the
// folder's listing order. Empty when there is none.
std::string entryIgnoringCase(const std::string& folder, const std::string& name) {
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return {};
  std::string found;
  while (const dirent* entry = ::readdir(dir)) {
    if (::strcasecmp(entry->d_name, name.c_str()) != 0) continue;
    if (found.empty() || found.compare(entry->d_name) > 0) found = entry->d_name;
  }
  ::closedir(dir);
  return found;
}

// Opens `path` for reading ("r" modes) only when it is a regular file. The open
// does not wait: a named pipe or a device would block fopen until something
// writes to it or the line comes up, so it is turned down like a folder.
std::FILE* openRegularFile(const std::string& path, const char* mode) {
  const int access = std::strchr(mode, '+') != nullptr ? O_RDWR : O_RDONLY;
  const int file = ::open(path.c_str(), access | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return nullptr;
  struct stat info;
  int flags = -1;
  std::FILE* stream = nullptr;
  if (::fstat(file, &info) == 0 && S_ISREG(info.st_mode) && (flags = ::fcntl(file, F_GETFL)) >= 0 &&
      ::fcntl(file, F_SETFL, flags & ~O_NONBLOCK) == 0) {
    stream = ::fdopen(file, mode);
  }
  if (stream == nullptr) ::close(file);
  return stream;
}

}  // namespace
#endif

std::string resolvePath(const char* path) {
  std::string native = nativePath(path);
#ifndef _WIN32
  if (native.empty() || exists(native)) return native;
  // Walk the components: `resolved` always names something that exists.
  std::string resolved;
  std::size_t start = 0;
  if (native[0] == '/') {
    resolved = "/";
    start = 1;
  }
  while (start <= native.size()) {
    std::size_t end = native.find('/', start);
    if (end == std::string::npos) end = native.size();
    std::string component = native.substr(start, end - start);
    bool last = end == native.size();
    if (!component.empty() && component != "." && component != ".." &&
        !exists(resolved + component)) {
      std::string match = entryIgnoringCase(resolved, component);
      if (match.empty()) return resolved + native.substr(start);  // the rest as given
      component = match;
    }
    resolved += component;
    if (last) break;
    resolved += '/';
    start = end + 1;
  }
  return resolved;
#else
  return native;
#endif
}

std::FILE* openFile(const char* path, const char* mode) {
  if (path == nullptr || mode == nullptr) return nullptr;
#ifndef _WIN32
  if (mode[0] == 'r') return openRegularFile(resolvePath(path), mode);
#endif
  return std::fopen(resolvePath(path).c_str(), mode);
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
