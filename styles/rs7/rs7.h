#pragma once
// rs7's style information: rs8's dInit routine with rs7's block (one
// structure style, blue default colours with a grey fifth, the resource names
// under "rs7"). rs19 reports the same with two style flags cleared.

#include "engine/abi/style_info.h"
#include "styles/rs8/init_values.h"

namespace rs7 {

inline constexpr engine::StyleInfoValues kInfo = rs8::dInitValues(rs8::kRs7Init);

}  // namespace rs7
