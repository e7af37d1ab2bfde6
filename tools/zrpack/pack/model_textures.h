#pragma once
// The texture names a kzm model's groups name, for the model collector.

#include <string>
#include <vector>

namespace zrpack {

// The group texture names of the model file at `path` (the Windows form), in group
// order, empty ones left out. The groups are walked as the file lays them out,
// their counts bounded by the file, reading only the counts and the names: faces,
// indices and vertices are stepped over unchecked, so a group a renderer would
// refuse still gives its name. A name is given as it stands, unsafe or not; one
// that fills its field without a terminator comes back as the whole field. The
// walk ends at the first group the file does not hold whole; a missing file gives
// none.
std::vector<std::string> modelTextureNames(const std::string& path);

}  // namespace zrpack
