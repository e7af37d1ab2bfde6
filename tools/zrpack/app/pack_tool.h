#pragma once
// The pack tool program: its entry, its dialogs' procedures and the steps they
// run. Packing and unpacking themselves are the pack core's (../pack).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win32/win32.h"
#include "tools/zrpack/app/resources.h"

namespace zrpack::app {

namespace win32 = platform::win32;

// Bounds of the tool's buffers.
constexpr std::size_t kSelectionSlots = 500;        // names one "Select Items" choice may add
constexpr std::size_t kSelectionBufferSize = 4800;  // the open dialog's selection buffer
constexpr std::size_t kFileTitleBufferSize = 260;
constexpr std::size_t kTextBufferSize = 256;  // pack path, subfolder, item names

// The messages the tool shows where input does not fit its bounds.
constexpr const char* kBaseFolderTooLongText =
    "The pack tool's folder path is too long. Move the game to a shorter path.";
constexpr const char* kSelectionTooLargeText =
    "Too many files were chosen at once for their names to fit. Nothing was added; "
    "choose fewer files at a time.";
constexpr const char* kTooManyItemsText =
    "At most 500 files can be added at once. Nothing was added; choose fewer files at a time.";
constexpr const char* kItemNameTooLongText =
    "A chosen file's name is longer than 255 characters. Nothing was added.";
constexpr const char* kPackPathTooLongText =
    "The path of the Add-On Pack is longer than 255 characters. Nothing was written; "
    "choose a shorter path.";
constexpr const char* kBadSubfolderText =
    "The subfolder must be a single folder name: no \\, / or :, and not . or ..";

// The tool's one state object, living for a whole run of the program.
struct PackerState {
  win32::HINSTANCE instance = nullptr;
  bool quit = false;
  std::string baseFolder;        // the tool's own folder, with its trailing separator
  win32::HWND dialog = nullptr;  // "Add-On Packer" while it is open
  // The names of the last "Select Items" choice; during packing the number of
  // list items.
  int selectionCount = 0;
  std::vector<std::string> paths;
  std::string packPath;
  std::string subfolder;  // kept from one pack to the next within a run
};

PackerState& packerState();

// Program entry: `ownPath` is the program's own full path, `commandLine` the
// text behind the program's name. Returns the exit code, 0 on every path.
int runPackTool(std::string_view ownPath, const char* commandLine,
                win32::HINSTANCE instance = nullptr);

win32::INT_PTR ZR_CALLBACK mainDialogProc(win32::HWND dialog, win32::UINT message,
                                          win32::WPARAM wParam, win32::LPARAM lParam);
win32::INT_PTR ZR_CALLBACK packerDialogProc(win32::HWND dialog, win32::UINT message,
                                            win32::WPARAM wParam, win32::LPARAM lParam);
win32::INT_PTR ZR_CALLBACK subfolderDialogProc(win32::HWND dialog, win32::UINT message,
                                               win32::WPARAM wParam, win32::LPARAM lParam);

// Shows "Select Items" for one kind of item and appends the chosen names to the
// packer's list. Returns the number of names added.
int selectItems(win32::HWND packerDialog, const ItemPicker& picker);

// "Package Add-On": true when packing was run (the dialog then ends), false
// when there was nothing to pack or the user cancelled.
bool packageAddOn(win32::HWND packerDialog);

// "Unpack a File or Add-On": the "Open Pack" dialog, then unpacking.
void openPack();

// A command line names a pack: ask, then unpack on Yes.
void unpackFromCommandLine(const char* commandLine);

// True for the empty subfolder and for one folder name that stays inside the
// item folder.
bool isSingleFolderName(std::string_view subfolder);

}  // namespace zrpack::app
