#pragma once
// The texture names a kzm model's groups name, read through the one kzm reader.

#include <string>
#include <vector>

namespace zrpack {

// Non-empty group texture names of the model file at `path` (the Windows form), in
// group order. A missing file gives none; one that breaks off or holds a bad group
// gives the names of the groups read whole before it.
std::vector<std::string> modelTextureNames(const std::string& path);

}  // namespace zrpack
