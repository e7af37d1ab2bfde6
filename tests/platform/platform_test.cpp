#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/files.h"
#include "platform/module.h"

namespace {

TEST(FormatPath, FitsOrFailsWithEmptyBuffer) {
  char buffer[16];
  EXPECT_TRUE(platform::formatPath(buffer, sizeof buffer, "%sStyles", "C:\\"));
  EXPECT_STREQ(buffer, "C:\\Styles");
  // Exactly 15 characters plus the terminator still fits; 16 does not.
  EXPECT_TRUE(platform::formatPath(buffer, sizeof buffer, "%s", "123456789012345"));
  EXPECT_FALSE(platform::formatPath(buffer, sizeof buffer, "%s", "1234567890123456"));
  EXPECT_STREQ(buffer, "");
  EXPECT_FALSE(platform::formatPath(buffer, 0, "%s", "x"));
}

TEST(NativePath, BackslashesBecomeSlashes) {
  EXPECT_EQ(platform::nativePath("data\\Styles\\Models\\a.kzm"), "data/Styles/Models/a.kzm");
  EXPECT_EQ(platform::nativePath(nullptr), "");
}

TEST(OpenFile, OpensThroughWindowsStylePath) {
  std::string dir = testing::TempDir();
  std::string path = dir + "zr_open_file_test.txt";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("ok", f);
  std::fclose(f);
  std::string windowsForm = path;
  for (char& c : windowsForm) {
    if (c == '/') c = '\\';
  }
  f = platform::openFile(windowsForm.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  char text[3] = {};
  EXPECT_EQ(std::fread(text, 1, 2, f), 2u);
  std::fclose(f);
  EXPECT_STREQ(text, "ok");
  EXPECT_EQ(platform::openFile(nullptr, "rb"), nullptr);
}

TEST(Module, MissingModuleAndNullHandles) {
  EXPECT_EQ(platform::LoadLibraryA("/nonexistent/zr_no_such_module.so"), nullptr);
  EXPECT_EQ(platform::LoadLibraryA(nullptr), nullptr);
  EXPECT_EQ(platform::GetProcAddress(nullptr, "dInit"), nullptr);
  EXPECT_FALSE(platform::FreeLibrary(nullptr));
}

}  // namespace
