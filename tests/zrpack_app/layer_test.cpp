// The user-interface layer the pack tool stands on: the dialog manager's
// default handling and controls, the open and save dialogs' checks and result
// layout, and the console form a person uses.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/win32/console_frontend.h"
#include "platform/win32/scripted_frontend.h"

namespace {

namespace fs = std::filesystem;
namespace win32 = platform::win32;
using win32::ScriptedFrontend;

// Dialog id that SetUp registers and that both runDialog and every scripted step name, so the
// script's steps reach this dialog.
constexpr int kTestDialog = 9001;
// Control ids; they show up as the low word in the recorded commands, e.g. "10/1" comes from the
// list and "11/768" from the edit box.
constexpr int kList = 10, kEdit = 11, kButton = 12, kDisabled = 13;

// One control for each case the tests touch: a notifying list, an edit box, a default button that
// ends the dialog and a disabled button that the console form shows as "(not available: Never)".
const win32::ControlResource kControls[] = {
    {kList, win32::ControlKind::ListBox, nullptr, 0, 0, 10, 10, win32::kStyleNotify},
    {kEdit, win32::ControlKind::Edit, nullptr, 0, 0, 10, 10, win32::kStyleAutoHScroll},
    {kButton, win32::ControlKind::DefPushButton, "Go", 0, 0, 10, 10, win32::kStyleNone},
    {kDisabled, win32::ControlKind::PushButton, "Never", 0, 0, 10, 10, win32::kStyleDisabled},
};
// The control count comes from std::size, so adding a row to kControls keeps the count correct.
const win32::DialogResource kDialog = {kTestDialog, "Test", 100, 100,
                                       win32::DialogPlacement::CentredOnScreen, "MS Sans Serif", 8,
                                       kControls, std::size(kControls)};

// Records the commands a dialog procedure receives; Go ends with the list's
// selection, IDCANCEL with -5. WM_CLOSE is left to the default handling.
std::vector<std::string> received;
// On WM_INITDIALOG it caps the edit at four characters and fills the list with a, b and c. Each
// WM_COMMAND is recorded as "low/high" of wParam. Returning FALSE for WM_CLOSE lets the default
// handling turn it into an IDCANCEL command, which the tests see as "close" followed by "2/0".
win32::INT_PTR recordingProc(win32::HWND dialog, win32::UINT message, win32::WPARAM wParam,
                             win32::LPARAM) {
  if (message == win32::WM_INITDIALOG) {
    // This cap is why typing "longer than four" leaves "long", and "abcdef" in the console test is
    // cut the same way.
    win32::SendDlgItemMessageA(dialog, kEdit, win32::EM_LIMITTEXT, 4, 0);
    for (const char* item : {"a", "b", "c"}) {
      win32::SendDlgItemMessageA(dialog, kList, win32::LB_ADDSTRING, 0,
                                 reinterpret_cast<win32::LPARAM>(item));
    }
    return win32::TRUE;
  }
  if (message == win32::WM_CLOSE) {
    received.push_back("close");
    // FALSE passes the close to the dialog manager, which sends the IDCANCEL command handled
    // below; returning TRUE would leave the dialog open.
    return win32::FALSE;
  }
  if (message != win32::WM_COMMAND) return win32::FALSE;
  received.push_back(std::to_string(win32::LOWORD(wParam)) + "/" +
                     std::to_string(win32::HIWORD(wParam)));
  if (win32::LOWORD(wParam) == kButton) {
    // Ends with the selection's index, so runDialog returns 1 when the second item ("b") is
    // selected.
    win32::EndDialog(dialog, win32::SendDlgItemMessageA(dialog, kList, win32::LB_GETCURSEL, 0, 0));
  } else if (win32::LOWORD(wParam) == win32::IDCANCEL) {
    // -5 is a value that no list index can take, so a cancel can never be confused with a
    // selection.
    win32::EndDialog(dialog, -5);
  }
  return win32::TRUE;
}

class LayerTest : public testing::Test {
 protected:
  void SetUp() override {
    win32::registerDialogResources(&kDialog, 1);
    // received is global and shared across tests, so it must be cleared or an earlier test's
    // commands would fail this test's comparisons.
    received.clear();
    // The folder is keyed by process id so that separate runs of the test binary do not share
    // files.
    folder_ = fs::path(testing::TempDir()) / ("zr_layer_" + std::to_string(getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  // Runs the dialog modally with no owner and returns the value passed to EndDialog.
  win32::INT_PTR runDialog() {
    return win32::DialogBoxParamA(nullptr, win32::MAKEINTRESOURCEA(kTestDialog), nullptr,
                                  recordingProc, 0);
  }
  fs::path folder_;
};

TEST_F(LayerTest, DialogManagerSendsCommandsAndDefaultsCloseToCancel) {
  ScriptedFrontend ui;
  // The disabled click adds nothing to received. The selection records "10/1", and typing records
  // "11/768" only once even though the text is truncated.
  ui.click(kTestDialog, kDisabled)  // a disabled button sends nothing
      .select(kTestDialog, kList, 2)
      .type(kTestDialog, kEdit, "longer than four")
      .inspect(kTestDialog, [](const win32::Window& dialog) {
        EXPECT_EQ(dialog.control(kEdit)->text, "long");
        // A 3-byte buffer holds two characters plus the terminator, so GetDlgItemTextA copies "lo"
        // and returns 2, not the full length of 4.
        char text[3];
        EXPECT_EQ(win32::GetDlgItemTextA(const_cast<win32::Window*>(&dialog), kEdit, text,
                                         sizeof text), 2u);
        EXPECT_STREQ(text, "lo");
      })
      .systemClose(kTestDialog);
  EXPECT_EQ(runDialog(), -5);
  EXPECT_EQ(ui.errors(), std::vector<std::string>{});
  // The order is: the selection, the edit, the WM_CLOSE and then the default IDCANCEL, which ends
  // the dialog with -5.
  EXPECT_EQ(received, (std::vector<std::string>{"10/1", "11/768", "close", "2/0"}));
}

TEST_F(LayerTest, ListBoxKeepsItsSelectionOnTheSameItemWhenOthersGo) {
  ScriptedFrontend ui;
  ui.select(kTestDialog, kList, 2)
      .inspect(kTestDialog, [](const win32::Window& window) {
        auto* dialog = const_cast<win32::Window*>(&window);
        // Deleting item 0 returns the remaining count, 3 − 1 = 2. The selected "c" moves from
        // index 2 to 1, and the selection follows it.
        EXPECT_EQ(win32::SendDlgItemMessageA(dialog, kList, win32::LB_DELETESTRING, 0, 0), 2);
        EXPECT_EQ(win32::SendDlgItemMessageA(dialog, kList, win32::LB_GETCURSEL, 0, 0), 1);
        // An index past the end gives LB_ERR and leaves the list as it was, so item 1 is still "c"
        // with length 1.
        EXPECT_EQ(win32::SendDlgItemMessageA(dialog, kList, win32::LB_DELETESTRING, 7, 0),
                  win32::LB_ERR);
        EXPECT_EQ(win32::SendDlgItemMessageA(dialog, kList, win32::LB_GETTEXTLEN, 1, 0), 1);
      })
      .click(kTestDialog, kButton);
  EXPECT_EQ(runDialog(), 1);
  EXPECT_EQ(ui.errors(), std::vector<std::string>{});
}

TEST_F(LayerTest, OpenDialogWritesThePathOrTheFolderAndNames) {
  for (const char* name : {"a.ogg", "bb.ogg"}) std::ofstream(folder_ / name) << "x";
  char buffer[200];
  win32::OPENFILENAMEA request;
  request.lpstrFile = buffer;
  request.nMaxFile = sizeof buffer;
  // The filter is pairs of description and pattern, each ending in an embedded NUL.
  request.lpstrFilter = "Music\0*.ogg\0";
  request.Flags = win32::OFN_ALLOWMULTISELECT | win32::OFN_EXPLORER | win32::OFN_FILEMUSTEXIST;
  std::string folder = folder_.string();

  ScriptedFrontend ui;
  // Each GetOpenFileNameA call consumes the script in order. The third call hits "missing.ogg",
  // shows "File not found", takes the IDOK answer, asks again and gets the cancel.
  ui.chooseFiles(folder, {"a.ogg", "bb.ogg"})
      .chooseFiles(folder, {"bb.ogg"})
      .chooseFiles(folder, {"missing.ogg"})
      .answer(win32::IDOK)  // "File not found", then the dialog asks again
      .cancelFiles();
  ASSERT_TRUE(win32::GetOpenFileNameA(&request));
  // With more than one name, the buffer holds the folder, NUL, "a.ogg" NUL (6), "bb.ogg" NUL (7)
  // and a final NUL: folder.size() + 15 bytes.
  std::string list(buffer, folder.size() + 1 + 6 + 7 + 1);
  EXPECT_EQ(list, folder + std::string("\0a.ogg\0bb.ogg\0\0", 15));
  ASSERT_TRUE(win32::GetOpenFileNameA(&request));
  // A single choice is written as one joined path, not as folder plus names.
  EXPECT_EQ(std::string(buffer), folder + "/bb.ogg");
  EXPECT_FALSE(win32::GetOpenFileNameA(&request));
  // A cancel returns FALSE with extended error 0, which tells it apart from a failure.
  EXPECT_EQ(win32::CommDlgExtendedError(), 0u);
  EXPECT_EQ(ui.errors(), std::vector<std::string>{});
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("File not found"), std::string::npos);

  // A choice that does not fit the buffer.
  ScriptedFrontend tooMany;
  tooMany.chooseFiles(folder, {"a.ogg", "bb.ogg"});
  // The list needs folder.size() + 15 bytes including the final NUL, so + 14 must fail with
  // FNERR_BUFFERTOOSMALL and leave the buffer as an empty string.
  request.nMaxFile = static_cast<win32::DWORD>(folder.size() + 1 + 6 + 7);  // one short
  EXPECT_FALSE(win32::GetOpenFileNameA(&request));
  EXPECT_EQ(win32::CommDlgExtendedError(), win32::FNERR_BUFFERTOOSMALL);
  EXPECT_STREQ(buffer, "");
}

TEST_F(LayerTest, SaveDialogAddsTheExtensionAndAsksBeforeReplacing) {
  std::ofstream(folder_ / "old.zrpack") << "x";
  char buffer[260];
  win32::OPENFILENAMEA request;
  request.lpstrFile = buffer;
  request.nMaxFile = sizeof buffer;
  request.lpstrDefExt = "zrpack";
  request.Flags = win32::OFN_OVERWRITEPROMPT;
  std::string folder = folder_.string();
  ScriptedFrontend ui;
  // "old" gets lpstrDefExt added, giving the existing old.zrpack. The prompt is answered No, so
  // the dialog asks again and "new" gives new.zrpack.
  ui.chooseFiles(folder, {"old"}).answer(win32::IDNO).chooseFiles(folder, {"new"});
  // A name that already ends in the extension gets nothing added; answering Yes accepts the
  // replacement.
  ui.chooseFiles(folder, {"old.zrpack"}).answer(win32::IDYES);
  ASSERT_TRUE(win32::GetSaveFileNameA(&request));
  EXPECT_EQ(std::string(buffer), folder + "/new.zrpack");
  ASSERT_TRUE(win32::GetSaveFileNameA(&request));
  EXPECT_EQ(std::string(buffer), folder + "/old.zrpack");
  EXPECT_EQ(ui.errors(), std::vector<std::string>{});
  // There is one prompt per choice of the existing file, and none for new.zrpack.
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "old.zrpack already exists.\nDo you want to replace it?");
}

TEST_F(LayerTest, ConsoleFormTakesNumberedChoicesAndTreatsEndOfInputAsCancel) {
  std::ofstream(folder_ / "one.ogg") << "x";
  std::ofstream(folder_ / "two.ogg") << "x";
  // "9" is not a key and "7" is not one of items 1 to 3, so both get hints. "s" then "2" selects
  // item 2 (index 1). "t" types text, "1" presses Go, and "2 1" picks two.ogg and then one.ogg.
  std::istringstream in(
      "maybe\ny\n"       // a yes/no box: asks again until it understands
      "9\ns\n7\ns\n2\n"  // dialog: a choice and an item that do not exist, then item 2
      "t\nabcdef\n"      // type into the edit box
      "1\n"              // Go
      "2 1\n");          // file dialog: two files by number
  std::ostringstream out;
  win32::ConsoleFrontend console(in, out);
  // setFrontend returns the frontend it replaces. That frontend is put back below so later tests
  // do not read from this stream.
  win32::Frontend* previous = win32::setFrontend(&console);

  EXPECT_EQ(win32::MessageBoxA(nullptr, "Sure?", "Q", win32::MB_YESNO), win32::IDYES);
  EXPECT_EQ(runDialog(), 1);
  char buffer[300];
  win32::OPENFILENAMEA request;
  request.lpstrFile = buffer;
  request.nMaxFile = sizeof buffer;
  request.lpstrFilter = "Music\0*.ogg\0";
  std::string folder = folder_.string();
  // The console form lists this folder, numbering its files (one.ogg is 1).
  request.lpstrInitialDir = folder.c_str();
  request.Flags = win32::OFN_ALLOWMULTISELECT | win32::OFN_EXPLORER | win32::OFN_FILEMUSTEXIST;
  ASSERT_TRUE(win32::GetOpenFileNameA(&request));
  // The first name after the folder and its NUL is two.ogg, so names keep the order in which they
  // were typed.
  EXPECT_EQ(std::string(buffer + folder.size() + 1), "two.ogg");
  // The input has ended: a question is answered No, a dialog is escaped, a
  // file dialog cancelled.
  EXPECT_EQ(win32::MessageBoxA(nullptr, "Again?", "Q", win32::MB_YESNO), win32::IDNO);
  EXPECT_EQ(runDialog(), -5);
  EXPECT_FALSE(win32::GetOpenFileNameA(&request));
  win32::setFrontend(previous);

  // This matches the first test except that the first dialog ends with "12/0" (Go), and the
  // escaped second dialog ends with "2/0".
  EXPECT_EQ(received, (std::vector<std::string>{"10/1", "11/768", "12/0", "2/0"}));
  std::string shown = out.str();
  EXPECT_NE(shown.find("=== Test ==="), std::string::npos);
  EXPECT_NE(shown.find("(not available: Never)"), std::string::npos);
  // A key or an item that is not there is answered with a hint, not silence.
  EXPECT_NE(shown.find("Type one of the keys shown above."), std::string::npos);
  EXPECT_NE(shown.find("There is no such item; type one number from 1 to 3."), std::string::npos);
  EXPECT_NE(shown.find("1. one.ogg"), std::string::npos);
}

TEST_F(LayerTest, KernelServicesKeepToTheirBounds) {
  char path[4096];
  // A null module gives the running program's path, and the return value is its length without the
  // terminator.
  win32::DWORD length = win32::GetModuleFileNameA(nullptr, path, sizeof path);
  ASSERT_GT(length, 0u);
  ASSERT_LT(length, sizeof path);
  EXPECT_EQ(std::strlen(path), length);
  // A buffer too small gets a cut, terminated path and the buffer's size.
  char small[8];
  // When the buffer is too small, the result is the buffer size: 7 characters plus the terminator
  // are written.
  EXPECT_EQ(win32::GetModuleFileNameA(nullptr, small, sizeof small), sizeof small);
  EXPECT_EQ(std::strlen(small), sizeof small - 1);

  std::string folder = folder_.string() + "\\made";  // Windows form, mapped on open
  EXPECT_TRUE(win32::CreateDirectoryA(folder.c_str(), nullptr));
  // An existing directory fails.
  EXPECT_FALSE(win32::CreateDirectoryA(folder.c_str(), nullptr));  // exists already
  // A missing parent "a" also fails; parents are not created.
  EXPECT_FALSE(win32::CreateDirectoryA((folder_.string() + "/a/b").c_str(), nullptr));
  std::ofstream(folder_ / "made" / "f.txt") << "x";
  EXPECT_TRUE(win32::DeleteFileA((folder + "\\f.txt").c_str()));
  // The second delete fails because the file is already gone.
  EXPECT_FALSE(win32::DeleteFileA((folder + "\\f.txt").c_str()));

  win32::DWORD before = win32::timeGetTime();
  usleep(2000);
  // Unsigned subtraction gives the elapsed milliseconds even if the counter wraps between the two
  // reads.
  EXPECT_GE(win32::timeGetTime() - before, 1u);
}

}  // namespace
