// The Win32 forms of the platform layer (module loading, files with backslash
// paths, own path, folders, timer) and the launcher over them, on Windows
// itself (Wine in CI). Build paths are the Linux host's; Wine shows them on
// drive Z:.

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "launcher/launcher.h"
#include "platform/files.h"
#include "platform/module.h"
#include "platform/win32/command_line.h"
#include "platform/win32/win32.h"

namespace {

namespace fs = std::filesystem;
namespace win32 = platform::win32;

// A host path in the form a Windows program is given: "Z:\work\..." for "/work/...".
std::string windowsPath(std::string path) {
  // "/work/a" becomes "Z:\work\a"; a path with no leading slash only has its separators flipped.
  if (!path.empty() && path[0] == '/') path = "Z:" + path;
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}

// Converted once at static initialisation, so every test composes core paths from the same Windows
// form.
const std::string kCores = windowsPath(ZR_WINDOWS_CORES);

// A scratch folder per test (with a trailing backslash), removed afterwards.
class ScratchTest : public testing::Test {
 protected:
  void SetUp() override {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test name keep parallel runs and different tests out of each other's
    // folders; remove_all first clears a folder left by a crashed run.
    folder_ = fs::temp_directory_path() / ("zr_win32_" + std::to_string(GetCurrentProcessId()) +
                                           "_" + info->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    base_ = windowsPath(folder_.string());
    // The trailing backslash lets tests append file names directly, as in base_ + "Styles".
    if (base_.back() != '\\') base_ += '\\';
  }
  void TearDown() override {
    std::error_code ignored;
    // The error_code overload keeps a failed cleanup from throwing out of TearDown.
    fs::remove_all(folder_, ignored);
  }

  fs::path folder_;
  std::string base_;
};

using FileTest = ScratchTest;

TEST(Win32Module, LoadsLooksUpAndReleasesARealDll) {
  // The full core exports both run entry points and no zrNoSuchEntry; the game_only core below
  // lacks zrRunCommandLine, which the launcher cases rely on.
  platform::ModuleHandle core = platform::LoadLibraryA((kCores + "\\full\\zrcore.dzr").c_str());
  ASSERT_NE(core, nullptr);
  EXPECT_NE(platform::GetProcAddress(core, "zrRunGame"), nullptr);
  EXPECT_NE(platform::GetProcAddress(core, "zrRunCommandLine"), nullptr);
  EXPECT_EQ(platform::GetProcAddress(core, "zrNoSuchEntry"), nullptr);
  EXPECT_EQ(platform::GetProcAddress(core, nullptr), nullptr);
  EXPECT_TRUE(platform::FreeLibrary(core));

  platform::ModuleHandle partial = platform::LoadLibraryA((kCores + "\\game_only\\zrcore.dzr").c_str());
  ASSERT_NE(partial, nullptr);
  EXPECT_EQ(platform::GetProcAddress(partial, "zrRunCommandLine"), nullptr);
  EXPECT_TRUE(platform::FreeLibrary(partial));
}

TEST(Win32Module, MissingModuleAndNullHandles) {
  EXPECT_EQ(platform::LoadLibraryA((kCores + "\\zr_no_such_module.dll").c_str()), nullptr);
  EXPECT_EQ(platform::LoadLibraryA(nullptr), nullptr);
  EXPECT_EQ(platform::GetProcAddress(nullptr, "dInit"), nullptr);
  EXPECT_FALSE(platform::FreeLibrary(nullptr));
}

TEST_F(FileTest, OpensBackslashPathsAndKeepsThemAsTheyAre) {
  EXPECT_EQ(platform::nativePath("data\\Styles\\Models\\a.kzm"), "data\\Styles\\Models\\a.kzm");
  ASSERT_EQ(win32::CreateDirectoryA((base_ + "Styles").c_str(), nullptr), TRUE);
  // Creating a folder that already exists returns FALSE.
  EXPECT_EQ(win32::CreateDirectoryA((base_ + "Styles").c_str(), nullptr), FALSE);

  char path[MAX_PATH];
  ASSERT_TRUE(platform::formatPath(path, sizeof path, "%sStyles\\%s", base_.c_str(), "a.png"));
  std::FILE* f = platform::openFile(path, "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("ok", f);
  std::fclose(f);
  f = platform::openFile(path, "rb");
  ASSERT_NE(f, nullptr);
  char text[3] = {};
  EXPECT_EQ(std::fread(text, 1, 2, f), 2u);
  std::fclose(f);
  EXPECT_STREQ(text, "ok");
  EXPECT_TRUE(fs::exists(folder_ / "Styles" / "a.png"));

  EXPECT_EQ(win32::DeleteFileA(path), TRUE);
  // A second delete of the same file fails, and afterwards opening it for reading gives null.
  EXPECT_EQ(win32::DeleteFileA(path), FALSE);
  EXPECT_EQ(platform::openFile(path, "rb"), nullptr);

  // A path that would not fit its buffer is refused, not cut.
  char small[8];
  // "C:\game\Styles" needs 15 bytes with its terminator, more than 8, so formatPath fails and
  // leaves an empty string rather than a cut path.
  EXPECT_FALSE(platform::formatPath(small, sizeof small, "%sStyles", "C:\\game\\"));
  EXPECT_STREQ(small, "");
}

TEST(Win32Kernel, OwnPathIsThisProgramsFullPath) {
  std::string own = win32::ownProgramPath();
  ASSERT_GT(own.size(), 3u);
  EXPECT_EQ(own[1], ':');
  std::string name = own.substr(own.find_last_of("\\/") + 1);
  // Windows file names are case-insensitive, so the name is compared with NORM_IGNORECASE in the
  // invariant locale.
  EXPECT_EQ(CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, name.c_str(), -1,
                           "win32_platform_tests.exe", -1),
            CSTR_EQUAL)
      << own;
}

TEST(Win32Kernel, TimerAdvancesInMilliseconds) {
  DWORD before = win32::timeGetTime();
  Sleep(20);
  // Unsigned DWORD subtraction still gives the right difference if the counter wraps; the lower
  // bound allows a coarse timer, and the upper bound only catches a broken one.
  DWORD elapsed = win32::timeGetTime() - before;
  EXPECT_GE(elapsed, 10u);
  EXPECT_LT(elapsed, 5000u);
}

// The launcher with the real module services; message boxes recorded.
class RecordingPlatform : public launcher::LauncherPlatform {
 public:
  int releases = 0;
  std::vector<std::string> boxes;
  // Counts each release and still frees the module through the base class, so a case can check the
  // launcher releases exactly what it loaded.
  bool freeLibrary(platform::ModuleHandle module) override {
    ++releases;
    return LauncherPlatform::freeLibrary(module);
  }
  void messageBox(const char* text, const char* caption, unsigned type) override {
    // Records "caption|type|text" instead of showing a box, which would block the test.
    boxes.push_back(std::string(caption) + "|" + std::to_string(type) + "|" + text);
  }
};

class LauncherTest : public ScratchTest {
 protected:
  void SetUp() override {
    ScratchTest::SetUp();
    record_ = base_ + "calls.txt";
    // The Win32 environment block and the C runtime's environment are kept apart on Windows, so
    // both are set and either kind of lookup sees the path.
    SetEnvironmentVariableA("ZR_STANDIN_RECORD", record_.c_str());
    _putenv_s("ZR_STANDIN_RECORD", record_.c_str());
  }
  void TearDown() override {
    setResults("");
    SetEnvironmentVariableA("ZR_STANDIN_RECORD", nullptr);
    _putenv_s("ZR_STANDIN_RECORD", "");
    ScratchTest::TearDown();
  }
  static void setResults(const char* results) {
    // A null value removes the Win32 variable, and an empty value removes the C runtime's copy.
    SetEnvironmentVariableA("ZR_STANDIN_RESULTS", results[0] != '\0' ? results : nullptr);
    _putenv_s("ZR_STANDIN_RESULTS", results);
  }
  // A missing record file yields an empty list, which the cases with no calls expect.
  std::vector<std::string> recordedCalls() const {
    std::vector<std::string> calls;
    std::ifstream in(folder_ / "calls.txt");
    for (std::string line; std::getline(in, line);) calls.push_back(line);
    return calls;
  }

  std::string record_;
};

struct RunCase {
  const char* name;
  const char* core;  // folder under the cores folder; "missing" for none
  const char* commandLine;
  const char* results;
  std::vector<std::string> calls;
  bool loadFailureBox;
  bool released;
};

TEST_F(LauncherTest, RunsARealCoreDllUntilItStopsAsking) {
  const std::vector<RunCase> cases = {
      {"empty command line", "full", "", "1,88,0", {"zrRunGame", "zrRunGame", "zrRunGame"}, false, true},
      {"command line to the first run only", "full", "park.zrp", "88,2",
       {"zrRunCommandLine park.zrp", "zrRunGame"}, false, true},
      {"zrRunCommandLine missing", "game_only", "park.zrp", "0", {}, true, true},
      {"no entry points", "none", "", "0", {}, true, true},
      {"no module", "missing", "", "0", {}, true, false},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Removing the record first keeps a case from reading the previous case's lines.
    fs::remove(folder_ / "calls.txt");
    setResults(c.results);
    RecordingPlatform system;
    // Own paths in both separator forms: the folder ends at the last of either.
    std::string own = kCores + "\\" + c.core + "/zorvane.exe";
    // The launcher returns 0 in every case, load failures included; the boxes and releases tell
    // the cases apart.
    EXPECT_EQ(launcher::runLauncher(own, c.commandLine, system), 0);
    EXPECT_EQ(recordedCalls(), c.calls);
    ASSERT_EQ(system.boxes.size(), c.loadFailureBox ? 1u : 0u);
    if (c.loadFailureBox) {
      // rfind at position 0 is a prefix test: caption "Error" and type MB_OK | MB_ICONERROR.
      EXPECT_EQ(system.boxes[0].rfind("Error|" + std::to_string(MB_OK | MB_ICONERROR) + "|", 0), 0u);
    }
    // Only a loaded module is released, so "missing" expects no release.
    EXPECT_EQ(system.releases, c.released ? 1 : 0);
  }
}

TEST_F(LauncherTest, TheProgramRunsTheCoreBesideItWithItsCommandLine) {
  fs::path program = ZR_LAUNCHER_PROGRAM;
  fs::copy_file(windowsPath(program.string()), folder_ / "zorvane.exe");
  // The program and the core are copied side by side so the launcher finds the core beside its own
  // path.
  fs::copy_file(kCores + "\\full\\zrcore.dzr", folder_ / "zrcore.dzr");
  setResults("88,1,5");
  // The program path is quoted, and the record shows the text after it, quotes kept, reaching
  // zrRunCommandLine.
  std::string commandLine = "\"" + base_ + "zorvane.exe\" \"my park.zrp\" fast";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  ASSERT_TRUE(CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                             base_.c_str(), &startup, &process));
  // A 60-second limit turns a hung launcher into a failure instead of a stuck run.
  ASSERT_EQ(WaitForSingleObject(process.hProcess, 60000), WAIT_OBJECT_0);
  // Starting at 1 keeps a failed GetExitCodeProcess from passing as exit code 0.
  DWORD exitCode = 1;
  GetExitCodeProcess(process.hProcess, &exitCode);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  EXPECT_EQ(exitCode, 0u);
  EXPECT_EQ(recordedCalls(),
            (std::vector<std::string>{"zrRunCommandLine \"my park.zrp\" fast", "zrRunGame", "zrRunGame"}));
}

}  // namespace
