#pragma once
// The style record of rs7's form, byte by byte: rs7, rs18 and rs19 report the
// same values but for their resource folder and style flags.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace rs7test {

template <typename T>
T readAt(const std::uint8_t* bytes, std::size_t offset) {
  T value;
  std::memcpy(&value, bytes + offset, sizeof value);
  return value;
}

inline void expectRs7FormInfo(const void* record, const std::string& folder, const int (&flags)[3]) {
  const auto* bytes = static_cast<const std::uint8_t*>(record);
  EXPECT_EQ(readAt<std::int32_t>(bytes, 0), 1);
  EXPECT_EQ(readAt<std::int32_t>(bytes, 4), 0);
  const char* options[3] = {"Normal", "Tri", "Quad"};
  for (int n = 0; n < 3; ++n) EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 8 + n * 256), options[n]);
  for (std::size_t i = 0; i < 256; ++i) ASSERT_EQ(bytes[8 + 3 * 256 + i], 0) << "fourth option name";
  for (int c = 0; c < 6; ++c) {
    const float want[3] = {c == 4 ? 0.78125f : 0.0f, c == 4 ? 0.78125f : 0.4f, c == 4 ? 0.78125f : 0.5859375f};
    for (int k = 0; k < 3; ++k) EXPECT_EQ(readAt<float>(bytes, 1032 + (c * 3 + k) * 4), want[k]) << c;
  }
  for (int f = 0; f < 3; ++f) EXPECT_EQ(readAt<std::int32_t>(bytes, 1104 + 4 * f), flags[f]) << "flag " << f;
  const char* pieces[7] = {"train", "brk1", "brk2", "lift", "advmotor", "liftmotor", "lim"};
  for (int n = 0; n < 7; ++n) {
    const char* name = reinterpret_cast<const char*>(bytes + 1116 + n * 256);
    EXPECT_EQ(std::string(name), folder + "\\" + pieces[n]);
    for (std::size_t i = std::strlen(name); i < 256; ++i) ASSERT_EQ(name[i], 0) << "resource name " << n;
  }
  const float second[7][3] = {{0, 0.4f, 0.5859375f},       {0.5859375f, 0.5859375f, 0}, {0, 0.4f, 0.5859375f},
                              {0.5859375f, 0.5859375f, 0}, {0.5859375f, 0.5859375f, 0}, {0.625f, 0.3515625f, 0},
                              {0.234375f, 0.234375f, 0.234375f}};
  for (int c = 0; c < 7; ++c)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(readAt<float>(bytes, 2908 + (c * 3 + k) * 4), second[c][k]) << c;
  for (std::size_t i = 2992; i < 3040; ++i) EXPECT_EQ(bytes[i], 0) << i;
  EXPECT_EQ(readAt<float>(bytes, 3040), 5.0f);
  EXPECT_EQ(readAt<float>(bytes, 3044), 0.2f);
  EXPECT_EQ(readAt<double>(bytes, 3048), 0.00135);
}

}  // namespace rs7test
