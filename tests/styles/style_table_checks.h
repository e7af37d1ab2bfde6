#pragma once
// What every style's table test reads off its table: the files it loads, in
// load order, by bare name.

#include <string>
#include <vector>

#include "engine/style/style_table.h"

namespace styletest {

// "rs5cp" for "%sStyles\\Models\\rs5cp.kzm", "zrrb.png" for a texture path.
inline std::string bareName(const char* pathFormat) {
  std::string path = pathFormat;
  path = path.substr(path.rfind('\\') + 1);
  const std::size_t kzm = path.rfind(".kzm");
  return kzm == std::string::npos ? path : path.substr(0, kzm);
}

template <typename Entry>
std::vector<std::string> loadOrder(const engine::ResourceList<Entry>& list) {
  std::vector<std::string> names;
  for (const Entry& entry : list) names.push_back(bareName(entry.pathFormat));
  return names;
}

// rs5cp-style support connectors: rs1c0s0 ... rs1c4s3.
inline std::vector<std::string> connectorModels() {
  std::vector<std::string> names;
  for (int type = 0; type <= 4; ++type)
    for (int model = 0; model <= 3; ++model) names.push_back("rs1c" + std::to_string(type) + "s" + std::to_string(model));
  return names;
}

inline std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace styletest
