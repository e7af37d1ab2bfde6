/*
 * Tests launcher::runLauncher and launcher::corePathFor. runLauncher takes the program's own path
 * and builds the core path as that folder plus zrcore.dzr. It loads that module through a
 * LauncherPlatform, passes a non-empty command line once to zrRunCommandLine, and calls zrRunGame
 * again while the last result was 1 or 88. It shows a message box for each failure and still
 * returns 0. RecordingPlatform wraps the real module services to count loads and releases and to
 * capture the boxes instead of showing them. The test cores append each call to the file named by
 * ZR_STANDIN_RECORD and return the next value listed in ZR_STANDIN_RESULTS, so each case scripts
 * its results through the environment and then compares the recorded lines.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "launcher/launcher.h"
#include "platform/win32/win32.h"

namespace {

namespace fs = std::filesystem;
namespace win32 = platform::win32;

// Folder holding one subfolder per core variant (full, game_only, command_line_only, none), each
// with its own zrcore.dzr.
const std::string kCores = ZR_LAUNCHER_CORES;

// One recorded message box: its text, caption and type flags, as passed to messageBox.
struct Box {
  std::string text;
  std::string caption;
  unsigned type;
};

// The real module services, with the message boxes recorded and the release
// made to fail on request (after really releasing the module).
class RecordingPlatform : public launcher::LauncherPlatform {
 public:
  // When set, freeLibrary still releases the module and only reports failure, so the launcher's
  // error box can be checked without leaking the module.
  bool failRelease = false;
  // Counted on every attempt, including ones whose load fails; the missing-module case still
  // expects 1.
  int loads = 0;
  int releases = 0;
  std::vector<std::string> loadedPaths;
  std::vector<Box> boxes;

  platform::ModuleHandle loadLibrary(const char* path) override {
    ++loads;
    loadedPaths.emplace_back(path);
    return LauncherPlatform::loadLibrary(path);
  }
  bool freeLibrary(platform::ModuleHandle module) override {
    ++releases;
    bool released = LauncherPlatform::freeLibrary(module);
    return released && !failRelease;
  }
  void messageBox(const char* text, const char* caption, unsigned type) override {
    boxes.push_back({text, caption, type});
  }
};

// A scratch folder per test, removed afterwards.
class LauncherTest : public testing::Test {
 protected:
  void SetUp() override {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test name keep runs of the same test in parallel processes from
    // sharing a folder.
    folder_ = fs::path(testing::TempDir()) /
              ("zr_launcher_" + std::to_string(getpid()) + "_" + info->name());
    // Clears anything left by an earlier run that ended before TearDown.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    record_ = (folder_ / "calls.txt").string();
    // Each core module the test loads appends its calls to this file.
    setenv("ZR_STANDIN_RECORD", record_.c_str(), 1);
  }
  void TearDown() override {
    // Both variables are cleared so that a later test in the same process does not pick up this
    // test's record file or results.
    unsetenv("ZR_STANDIN_RECORD");
    unsetenv("ZR_STANDIN_RESULTS");
    fs::remove_all(folder_);
  }

  std::vector<std::string> recordedCalls() const {
    std::vector<std::string> calls;
    std::ifstream in(record_);
    // A missing file reads as no lines, which matches the cases that expect no calls at all.
    for (std::string line; std::getline(in, line);) calls.push_back(line);
    return calls;
  }

  fs::path folder_;
  std::string record_;
};

// runLauncher uses only the folder part of this path; the file itself need not exist.
std::string ownPathIn(const std::string& folder) { return folder + "/zorvane"; }

struct RunCase {
  const char* name;
  // Names the core variant subfolder under kCores.
  const char* core;  // folder under the cores folder; "missing" for none
  const char* commandLine;
  const char* results;
  std::vector<std::string> calls;
  // True when exactly one "Error loading the game!" box is expected.
  bool loadFailureBox;
  // Whether freeLibrary is expected once (true) or never (false).
  bool released;
};

// Trace of the first case: zrRunGame returns 1, so it runs again; 88 runs it again, 1 once more,
// and 0 stops it, giving four calls. In the second case zrRunCommandLine takes 88, and zrRunGame
// then takes 1 and 0.
TEST_F(LauncherTest, RunsTheCoreUntilItStopsAskingAndReportsEachFailure) {
  const std::vector<RunCase> cases = {
      {"empty command line: every run goes to zrRunGame", "full", "", "1,88,1,0",
       {"zrRunGame", "zrRunGame", "zrRunGame", "zrRunGame"}, false, true},
      {"the command line goes to the first run only", "full", "park one.zrp", "88,1,0",
       {"zrRunCommandLine park one.zrp", "zrRunGame", "zrRunGame"}, false, true},
      {"result 0 ends at once", "full", "", "0", {"zrRunGame"}, false, true},
      {"a negative result ends", "full", "x", "-1", {"zrRunCommandLine x"}, false, true},
      {"a positive result other than 1 and 88 ends", "full", "", "2", {"zrRunGame"}, false, true},
      {"89 ends as well", "full", "", "1,89", {"zrRunGame", "zrRunGame"}, false, true},
      {"zrRunCommandLine missing with a command line", "game_only", "a.zrp", "0", {}, true, true},
      {"zrRunCommandLine missing without one is not needed", "game_only", "", "88,0",
       {"zrRunGame", "zrRunGame"}, false, true},
      {"zrRunGame missing: not even zrRunCommandLine is called", "command_line_only", "a.zrp",
       "0", {}, true, true},
      {"no entry points: one box, then released", "none", "", "0", {}, true, true},
      {"no entry points, with a command line", "none", "a", "0", {}, true, true},
      {"missing module: box, nothing released", "missing", "", "0", {}, true, false},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The core picks its next result by counting recorded lines, so removing the file restarts
    // each case at the first value of its list.
    fs::remove(record_);
    setenv("ZR_STANDIN_RESULTS", c.results, 1);
    RecordingPlatform system;
    int exitCode = launcher::runLauncher(ownPathIn(kCores + "/" + c.core), c.commandLine, system);
    // The exit code is 0 whatever the result, and also after a failed load.
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(recordedCalls(), c.calls);
    ASSERT_EQ(system.boxes.size(), c.loadFailureBox ? 1u : 0u);
    if (c.loadFailureBox) {
      EXPECT_EQ(system.boxes[0].caption, "Error");
      EXPECT_EQ(system.boxes[0].type, win32::MB_OK | win32::MB_ICONERROR);
      EXPECT_EQ(system.boxes[0].text.rfind("Error loading the game!", 0), 0u);
    }
    // Exactly one load is attempted per run, even for a module that does not exist.
    EXPECT_EQ(system.loads, 1);
    EXPECT_EQ(system.releases, c.released ? 1 : 0);
  }
}

TEST_F(LauncherTest, AFileThatIsNoModuleIsALoadFailure) {
  // A file with the core's name but no module contents: the load fails, so a box appears and
  // nothing is released.
  std::ofstream(folder_ / "zrcore.dzr") << "not a module";
  RecordingPlatform system;
  EXPECT_EQ(launcher::runLauncher(ownPathIn(folder_.string()), "", system), 0);
  ASSERT_EQ(system.boxes.size(), 1u);
  EXPECT_EQ(system.boxes[0].type, win32::MB_OK | win32::MB_ICONERROR);
  EXPECT_EQ(system.releases, 0);
}

// The core returns 0 at once, so the only box comes from the release that failRelease makes fail.
TEST_F(LauncherTest, AFailedReleaseIsReportedWithoutIconAndStillEndsWithZero) {
  setenv("ZR_STANDIN_RESULTS", "0", 1);
  RecordingPlatform system;
  system.failRelease = true;
  EXPECT_EQ(launcher::runLauncher(ownPathIn(kCores + "/full"), "", system), 0);
  ASSERT_EQ(system.boxes.size(), 1u);
  EXPECT_EQ(system.boxes[0].text, "Error freeing the game!");
  EXPECT_EQ(system.boxes[0].caption, "Error");
  // Unlike the load-failure box, this one has no icon flag.
  EXPECT_EQ(system.boxes[0].type, win32::MB_OK);
}

// The folder runs up to the last '/' or '\\', whichever comes later. A path with no separator
// yields NoFolder and an empty core path.
TEST(CorePath, FolderEndsAtTheLastSeparatorOfEitherKind) {
  struct Case {
    const char* ownPath;
    launcher::CorePath result;
    const char* corePath;
  };
  const Case cases[] = {
      {"C:\\Games\\Zorvane\\zorvane.exe", launcher::CorePath::Built, "C:\\Games\\Zorvane\\zrcore.dzr"},
      {"C:\\Games/Zorvane\\bin/zorvane.exe", launcher::CorePath::Built, "C:\\Games/Zorvane\\bin/zrcore.dzr"},
      {"/opt/zr\\game\\zorvane", launcher::CorePath::Built, "/opt/zr\\game\\zrcore.dzr"},
      {"/zorvane", launcher::CorePath::Built, "/zrcore.dzr"},
      {"zorvane.exe", launcher::CorePath::NoFolder, ""},
      {"", launcher::CorePath::NoFolder, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ownPath);
    char corePath[launcher::kCorePathSize];
    EXPECT_EQ(launcher::corePathFor(c.ownPath, corePath), c.result);
    EXPECT_STREQ(corePath, c.corePath);
  }
}

TEST(CorePath, LongPathsAreRefusedAtTheBuffersBounds) {
  // A folder of 249 characters and "zrcore.dzr" fill the 260-character core
  // path exactly; one more character does not fit.
  std::string folder = "/" + std::string(247, 'a') + "/";
  char corePath[launcher::kCorePathSize];
  EXPECT_EQ(launcher::corePathFor(folder + "zorvane", corePath), launcher::CorePath::Built);
  EXPECT_EQ(std::string(corePath).size(), 259u);
  // Prefixing "/b" adds 2 characters, giving 261, which exceeds kCorePathSize. The output is then
  // left as an empty string.
  EXPECT_EQ(launcher::corePathFor("/b" + folder + "zorvane", corePath), launcher::CorePath::TooLong);
  EXPECT_STREQ(corePath, "");
  // An own path of 398 characters does not fit its buffer of 398.
  EXPECT_EQ(launcher::corePathFor("/" + std::string(397, 'c'), corePath), launcher::CorePath::TooLong);
  EXPECT_EQ(launcher::corePathFor("/" + std::string(396, 'c'), corePath), launcher::CorePath::Built);
}

TEST_F(LauncherTest, LoadsTheCoreFromAnOwnPathWithMixedSeparators) {
  fs::create_directories(folder_ / "game" / "bin");
  // The core is placed where the mixed path points. The load only succeeds if the backslashes in
  // the built core path are taken as folder separators.
  fs::copy_file(kCores + "/full/zrcore.dzr", folder_ / "game" / "bin" / "zrcore.dzr");
  setenv("ZR_STANDIN_RESULTS", "0", 1);
  RecordingPlatform system;
  std::string ownPath = folder_.string() + "/game\\bin\\zorvane.exe";
  EXPECT_EQ(launcher::runLauncher(ownPath, "", system), 0);
  EXPECT_TRUE(system.boxes.empty());
  EXPECT_EQ(recordedCalls(), std::vector<std::string>{"zrRunGame"});
}

TEST_F(LauncherTest, TooLongOwnPathShowsAClearBoxAndLoadsNothing) {
  RecordingPlatform system;
  // An own path of more than 400 characters gives a core path past kCorePathSize, so the launcher
  // must stop before loadLibrary.
  std::string ownPath = folder_.string() + "/" + std::string(400, 'x') + "/zorvane";
  EXPECT_EQ(launcher::runLauncher(ownPath, "", system), 0);
  ASSERT_EQ(system.boxes.size(), 1u);
  EXPECT_NE(system.boxes[0].text.find("too long"), std::string::npos);
  EXPECT_EQ(system.loads, 0);
}

TEST_F(LauncherTest, DeepFolderThatJustFitsStillRuns) {
  // Build a real folder whose core path is exactly 259 characters.
  fs::path deep = folder_;
  // 260 - 1 - 11 = 248 characters of folder, so the core path without its terminator is 259.
  std::size_t folderLength = launcher::kCorePathSize - 1 - std::string("/zrcore.dzr").size();
  while (deep.string().size() < folderLength) {
    // room leaves one character for the '/' that /= adds. For example, at a length of 146 the room
    // is 101, so a piece of 99 (not 100) is taken, bringing the length to 246; the next pass then
    // adds 1, which ends at exactly 248.
    std::size_t room = folderLength - deep.string().size() - 1;  // behind the next '/'
    std::size_t length = std::min<std::size_t>(room, 100);
    if (room - length == 1) --length;  // never leave room for a '/' alone
    deep /= std::string(length, 'd');
  }
  ASSERT_EQ(deep.string().size(), folderLength);
  fs::create_directories(deep);
  fs::copy_file(kCores + "/full/zrcore.dzr", deep / "zrcore.dzr");
  // zrRunGame returns 1 and then 0, so two calls must be recorded.
  setenv("ZR_STANDIN_RESULTS", "1,0", 1);
  RecordingPlatform system;
  EXPECT_EQ(launcher::runLauncher(deep.string() + "/zorvane", "", system), 0);
  EXPECT_TRUE(system.boxes.empty());
  EXPECT_EQ(system.loadedPaths.at(0).size(), 259u);
  EXPECT_EQ(recordedCalls().size(), 2u);
}

TEST_F(LauncherTest, TheProgramRunsTheCoreBesideItAndHandsOnItsArguments) {
  // Copies the built launcher program next to a full core, so the real main finds zrcore.dzr
  // beside itself.
  fs::copy_file(ZR_LAUNCHER_PROGRAM, folder_ / "zorvane");
  fs::permissions(folder_ / "zorvane", fs::perms::owner_all);
  fs::copy_file(kCores + "/full/zrcore.dzr", folder_ / "zrcore.dzr");
  setenv("ZR_STANDIN_RESULTS", "88,1,5", 1);
  // The single quotes keep the shell from splitting the path and the first argument at their
  // spaces.
  std::string command = "'" + (folder_ / "zorvane").string() + "' 'my park.zrp' fast </dev/null";
  int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // The arguments are joined into one command line, and an argument with a space comes back in
  // double quotes. zrRunCommandLine returns 88, zrRunGame returns 1 and then 5, and 5 ends the
  // run.
  EXPECT_EQ(recordedCalls(), (std::vector<std::string>{"zrRunCommandLine \"my park.zrp\" fast",
                                                       "zrRunGame", "zrRunGame"}));
}

}  // namespace
