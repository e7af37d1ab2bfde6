#pragma once
// The style record of rs7's form: rs7, rs18 and rs19 report the same values
// but for their resource folder and style flags.

#include <string>

#include "tests/styles/style_scene.h"

namespace rs7test {

inline void expectRs7FormInfo(const void* record, const std::string& folder, const int (&flags)[3]) {
  styletest::ExpectedRecord want{
      1,
      {"Normal", "Tri", "Quad"},
      {{0, 0.4f, 0.5859375f},
       {0, 0.4f, 0.5859375f},
       {0, 0.4f, 0.5859375f},
       {0, 0.4f, 0.5859375f},
       {0.78125f, 0.78125f, 0.78125f},
       {0, 0.4f, 0.5859375f}},
      {flags[0], flags[1], flags[2]},
      folder,
      {{0, 0.4f, 0.5859375f},
       {0.5859375f, 0.5859375f, 0},
       {0, 0.4f, 0.5859375f},
       {0.5859375f, 0.5859375f, 0},
       {0.5859375f, 0.5859375f, 0},
       {0.625f, 0.3515625f, 0},
       {0.234375f, 0.234375f, 0.234375f}},
      5.0f,
      0.2f,
      0.00135,
  };
  styletest::expectRecord(record, want);
}

}  // namespace rs7test
