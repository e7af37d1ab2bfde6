#pragma once
// rs7's style information and the connector-family model list it shares with
// rs19 (the same roles, other files).

#include "engine/abi/style_info.h"
#include "engine/style/style_table.h"
#include "styles/rs17/connector_supports.h"
#include "styles/rs17/tie_spine.h"

namespace rs7 {

// What dInit reports: one structure style, blue default colours with a grey
// fifth, the resource names under "rs7".
inline constexpr engine::StyleInfoValues kInfo = [] {
  engine::StyleInfoValues info = engine::standardStyleInfo("rs7");
  info.structureStyleCount = 1;
  constexpr float kBlue[3] = {0, 0.4f, 0.5859375f};
  constexpr float kGrey[3] = {0.78125f, 0.78125f, 0.78125f};
  for (int c = 0; c < engine::kFirstColorCount; ++c)
    for (int k = 0; k < 3; ++k) info.firstColors[c][k] = c == 4 ? kGrey[k] : kBlue[k];
  const float second[engine::kSecondColorCount][3] = {
      {0, 0.4f, 0.5859375f},       {0.5859375f, 0.5859375f, 0}, {0, 0.4f, 0.5859375f},
      {0.5859375f, 0.5859375f, 0}, {0.5859375f, 0.5859375f, 0}, {0.625f, 0.3515625f, 0},
      {0.234375f, 0.234375f, 0.234375f}};
  for (int c = 0; c < engine::kSecondColorCount; ++c)
    for (int k = 0; k < 3; ++k) info.secondColors[c][k] = second[c][k];
  info.firstTuning = 5.0f;
  info.secondTuning = 0.2f;
  info.thirdTuning = 0.00135;
  return info;
}();

}  // namespace rs7
