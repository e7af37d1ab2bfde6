#pragma once
// The texture names a kzm model's groups name, read through the one kzm reader.

#include <cstddef>
#include <string>
#include <vector>

namespace zrpack {

// Non-empty group texture names in group order. A file that breaks off or holds
// a bad group gives the names of the groups read whole before it.
std::vector<std::string> modelTextureNames(const unsigned char* data, std::size_t size);

}  // namespace zrpack
