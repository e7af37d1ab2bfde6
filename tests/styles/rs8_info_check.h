#pragma once
// The style record of rs8's form in rs8's colours: rs8 and rs16 report the
// same colours but for their resource folder, style flags and second tuning
// value.

#include <string>

#include "tests/styles/style_scene.h"

namespace rs8test {

inline void expectRs8ColoursInfo(const void* record, const std::string& folder, const int (&flags)[3],
                                 float secondTuning) {
  styletest::ExpectedRecord want{
      1,
      {"Normal", "Tri", "Quad"},
      {{0.5859375f, 0, 0},
       {0.5859375f, 0, 0},
       {0.5859375f, 0, 0},
       {0.5859375f, 0, 0},
       {0, 0, 0.4f},
       {0.5859375f, 0, 0}},
      {flags[0], flags[1], flags[2]},
      folder,
      {{0, 0, 0.4f},
       {0.5859375f, 0.5859375f, 0},
       {0.5859375f, 0.5859375f, 0},
       {0, 0, 0.4f},
       {0.5859375f, 0.5859375f, 0},
       {0, 0, 0.4f},
       {0.234375f, 0.234375f, 0.234375f}},
      5.0f,
      secondTuning,
      0.00135,
  };
  styletest::expectRecord(record, want);
}

}  // namespace rs8test
