#pragma once
// The core's context, kept from the latest dUpdate for the plug-in's lifetime,
// and what the engine reads of it.

#include <cstddef>

#include "engine/abi/host_records.h"

namespace engine {

// Every path formatted from the data folder goes into a buffer of this size; a
// data folder too long for it fails the load of that file.
constexpr std::size_t kPathBufferSize = 256;

// Formats the path of a file in the data folder from a format such as
// "%sStyles\\Models\\rs5cp.kzm"; false without a folder or when the path does
// not fit the buffer.
bool formatDataPath(char (&path)[kPathBufferSize], const char* pathFormat, const char* folder);

// Kept by dUpdate; null before the first.
void setHostContext(const HostContext* context);
const HostContext* hostContext();

// The render options of that context; null before the first dUpdate.
const RenderOptions* renderOptions();

// The game's data folder of that context when it ends within its field; null
// before the first dUpdate or when it does not.
const char* dataFolder();

}  // namespace engine
