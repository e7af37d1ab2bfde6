// Compiled for 32-bit targets only: the records' static_asserts then check
// every offset the core documents.
#include "engine/abi/host_records.h"
#include "engine/abi/style_info.h"

static_assert(sizeof(void*) == 4, "compiled for a 32-bit target");
