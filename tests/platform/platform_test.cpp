#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files.h"
#include "platform/module.h"
#include "tests/support/named_pipe.h"

namespace {

// The first bytes of a file read through openFile, or "(none)" when it does not open.
std::string readText(const std::string& path) {
  std::FILE* f = platform::openFile(path.c_str(), "rb");
  if (f == nullptr) return "(none)";
  char text[16] = {};
  std::fread(text, 1, sizeof text - 1, f);
  std::fclose(f);
  return text;
}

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

// Game data comes from a system where case does not matter: a path names a file
// that differs from it only in case, in its folders as in its name.
TEST(OpenFile, ResolvesAPathWithoutRegardToCase) {
  namespace fs = std::filesystem;
  fs::path root = fs::path(testing::TempDir()) / "zr_open_case_test";
  fs::remove_all(root);
  fs::create_directories(root / "Styles/Models");
  std::ofstream(root / "Styles/Models/Bench2.KZM") << "bench";
  std::ofstream(root / "Styles/Models/wood.png") << "lower";
  std::ofstream(root / "Styles/Models/WOOD.png") << "upper";
  std::string base = root.string() + "/";
  auto read = [&](const std::string& relative) { return readText(base + relative); };
  EXPECT_EQ(read("Styles\\Models\\Bench2.kzm"), "bench");
  EXPECT_EQ(read("styles\\MODELS\\bench2.kzm"), "bench");
  // An exact name wins; of two that differ only in case, the first in byte order.
  EXPECT_EQ(read("Styles\\Models\\wood.png"), "lower");
  EXPECT_EQ(read("Styles\\Models\\Wood.png"), "upper");
  EXPECT_EQ(read("Styles\\Models\\missing.png"), "(none)");
  EXPECT_EQ(platform::resolvePath((base + "STYLES\\new\\x.png").c_str()), base + "Styles/new/x.png");

  // Writing a name that exists in another case writes that file, as on Windows.
  std::FILE* f = platform::openFile((base + "styles\\models\\BENCH2.kzm").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("new", f);
  std::fclose(f);
  EXPECT_EQ(read("Styles/Models/Bench2.KZM"), "new");
  EXPECT_FALSE(fs::exists(root / "Styles/Models/BENCH2.kzm"));
  fs::remove_all(root);
}

// Only a regular file is opened for reading: a named pipe (whose open would wait
// for a writer), a folder or a device is a missing file. Writing is unchanged.
TEST(OpenFile, ReadsOnlyRegularFiles) {
  namespace fs = std::filesystem;
  fs::path root = fs::path(testing::TempDir()) / "zr_open_regular_test";
  fs::remove_all(root);
  fs::create_directories(root / "Styles/Folder.png");
  std::ofstream(root / "Styles/plain.png") << "plain";
  fs::create_symlink(root / "Styles/plain.png", root / "Styles/linked.png");
  std::string base = root.string() + "/";
  testsupport::NamedPipe pipe(base + "Styles/Pipe.png");
  ASSERT_TRUE(pipe.made());

  EXPECT_EQ(readText(base + "Styles\\plain.png"), "plain");
  EXPECT_EQ(readText(base + "STYLES\\PLAIN.PNG"), "plain") << "found without regard to case";
  EXPECT_EQ(readText(base + "Styles\\linked.png"), "plain") << "a link to a regular file is read";
  EXPECT_EQ(readText(base + "Styles\\Pipe.png"), "(none)");
  EXPECT_EQ(readText(base + "styles\\pipe.PNG"), "(none)") << "a pipe found without regard to case";
  EXPECT_EQ(readText(base + "Styles\\Folder.png"), "(none)");
  EXPECT_EQ(readText("/dev/null"), "(none)");
  std::FILE* both = platform::openFile((base + "Styles\\plain.png").c_str(), "r+b");
  ASSERT_NE(both, nullptr) << "a regular file opens for reading and writing";
  std::fclose(both);
  EXPECT_FALSE(pipe.heldAReader()) << "an open waited on the pipe";

  std::FILE* f = platform::openFile((base + "Styles\\written.png").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  EXPECT_TRUE(fs::is_regular_file(root / "Styles/written.png"));
  fs::remove_all(root);
}

TEST(Module, MissingModuleAndNullHandles) {
  EXPECT_EQ(platform::LoadLibraryA("/nonexistent/zr_no_such_module.so"), nullptr);
  EXPECT_EQ(platform::LoadLibraryA(nullptr), nullptr);
  EXPECT_EQ(platform::GetProcAddress(nullptr, "dInit"), nullptr);
  EXPECT_FALSE(platform::FreeLibrary(nullptr));
}

}  // namespace
