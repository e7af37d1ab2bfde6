/*
 * Keeps one pointer to the core's context in a file-level global and reads render options and the
 * data folder through it; each reader returns null until setHostContext has stored a context.
 */
#include "engine/lifecycle/host_context.h"

#include <cstring>

#include "platform/files.h"

namespace engine {

namespace {

const HostContext* gHostContext = nullptr;

}  // namespace

bool formatDataPath(char (&path)[kPathBufferSize], const char* pathFormat, const char* folder) {
  return folder != nullptr && platform::formatPath(path, sizeof path, pathFormat, folder);
}

void setHostContext(const HostContext* context) { gHostContext = context; }

const HostContext* hostContext() { return gHostContext; }

const RenderOptions* renderOptions() { return gHostContext != nullptr ? gHostContext->renderOptions : nullptr; }

const char* dataFolder() {
  if (gHostContext == nullptr) return nullptr;
  const char* folder = gHostContext->dataFolder;
  // memchr looks only within the field, so a folder with no terminator inside it is not returned.
  return std::memchr(folder, '\0', sizeof gHostContext->dataFolder) != nullptr ? folder : nullptr;
}

}  // namespace engine
