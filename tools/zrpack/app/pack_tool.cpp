#include "tools/zrpack/app/pack_tool.h"

#include <cstring>
#include <optional>

#include "tools/zrpack/pack/messages.h"
#include "tools/zrpack/pack/packer.h"
#include "tools/zrpack/pack/paths.h"
#include "tools/zrpack/pack/unpacker.h"

namespace zrpack::app {

using win32::HWND;
using win32::INT_PTR;
using win32::LPARAM;
using win32::UINT;
using win32::WPARAM;

PackerState& packerState() {
  static PackerState state;
  return state;
}

namespace {

void showError(const std::string& text) {
  win32::MessageBoxA(nullptr, text.c_str(), kPackerTitle, win32::MB_OK | win32::MB_ICONERROR);
}

// The filter list of a file dialog: name, pattern, each ended by a terminator,
// and a second terminator behind them.
std::string filterList(const char* name, const char* pattern) {
  std::string filter = name;
  filter += '\0';
  filter += pattern;
  filter += '\0';
  return filter;  // c_str() adds the last terminator
}

// The names of a multi-select dialog's result: after the folder, each name
// ended by a terminator and the last by two; a single file comes as its full
// path, of which the name is used.
std::vector<std::string> chosenNames(const char* selection) {
  std::vector<std::string> names;
  const char* next = selection + std::strlen(selection) + 1;
  if (*next == '\0') {
    std::string path = selection;
    std::size_t separator = path.find_last_of("\\/");
    names.push_back(separator == std::string::npos ? path : path.substr(separator + 1));
    return names;
  }
  for (; *next != '\0'; next += std::strlen(next) + 1) names.emplace_back(next);
  return names;
}

std::vector<std::string> listItems(HWND dialog) {
  std::vector<std::string> items;
  auto count = win32::SendDlgItemMessageA(dialog, kIdItemList, win32::LB_GETCOUNT, 0, 0);
  for (win32::LRESULT i = 0; i < count; ++i) {
    auto length = win32::SendDlgItemMessageA(dialog, kIdItemList, win32::LB_GETTEXTLEN, i, 0);
    if (length < 0) continue;
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    win32::SendDlgItemMessageA(dialog, kIdItemList, win32::LB_GETTEXT, i,
                               reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    items.push_back(std::move(text));
  }
  return items;
}

void deleteSelectedItem(HWND dialog) {
  auto selected = win32::SendDlgItemMessageA(dialog, kIdItemList, win32::LB_GETCURSEL, 0, 0);
  if (selected == win32::LB_ERR) return;
  win32::SendDlgItemMessageA(dialog, kIdItemList, win32::LB_DELETESTRING,
                             static_cast<WPARAM>(selected), 0);
}

// Shows the open or save dialog of a pack file; the chosen full path, or
// nothing when the user cancelled or the path does not fit the pack path.
std::optional<std::string> choosePackFile(bool save) {
  PackerState& state = packerState();
  std::string filter = filterList(kPackFilterName, kPackFilterPattern);
  std::string startFolder = state.baseFolder + kPacksFolder;
  char file[kPackFileNameBufferSize] = "";
  win32::OPENFILENAMEA dialog;
  dialog.lpstrFilter = filter.c_str();
  dialog.lpstrFile = file;
  dialog.nMaxFile = sizeof file;
  dialog.lpstrInitialDir = startFolder.c_str();
  dialog.lpstrTitle = save ? kSavePackTitle : kOpenPackTitle;
  dialog.lpstrDefExt = kPackExtension;
  dialog.Flags = win32::OFN_HIDEREADONLY |
                 (save ? win32::OFN_OVERWRITEPROMPT : win32::OFN_FILEMUSTEXIST);
  bool chosen = save ? win32::GetSaveFileNameA(&dialog) : win32::GetOpenFileNameA(&dialog);
  if (!chosen) {
    if (win32::CommDlgExtendedError() == win32::FNERR_BUFFERTOOSMALL) showError(kPackPathTooLongText);
    return std::nullopt;
  }
  if (std::strlen(file) >= kTextBufferSize) {
    showError(kPackPathTooLongText);
    return std::nullopt;
  }
  return std::string(file);
}

// Unpacks the pack at the pack path and says how it went.
void unpackAndReport() {
  PackerState& state = packerState();
  UnpackResult result = unpackPack(state.baseFolder, state.packPath);
  bool whole = result.status == UnpackStatus::Unpacked;
  win32::MessageBoxA(nullptr, unpackMessage(result).c_str(), kPackerTitle,
                     whole ? win32::MB_OK : win32::MB_OK | win32::MB_ICONERROR);
}

}  // namespace

bool isSingleFolderName(std::string_view subfolder) {
  if (subfolder.size() >= kTextBufferSize) return false;
  if (subfolder.empty()) return true;
  if (subfolder == "." || subfolder == "..") return false;
  return subfolder.find_first_of("\\/:") == std::string_view::npos;
}

INT_PTR mainDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == win32::WM_INITDIALOG) return win32::TRUE;
  if (message != win32::WM_COMMAND) return win32::FALSE;
  switch (win32::LOWORD(wParam)) {
    case kIdCreateAddOnPackage:
    case kIdUnpackFileOrAddOn:
      // The step runs once this dialog has ended (see runPackTool).
      win32::EndDialog(dialog, win32::LOWORD(wParam));
      return win32::TRUE;
    case kIdExit:  // also Escape and the system menu's close
      packerState().quit = true;
      win32::EndDialog(dialog, kIdExit);
      return win32::TRUE;
    default:
      return win32::FALSE;
  }
}

INT_PTR packerDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == win32::WM_INITDIALOG) {
    win32::SendDlgItemMessageA(dialog, kIdItemList, win32::LB_RESETCONTENT, 0, 0);
    packerState().dialog = dialog;
    return win32::TRUE;
  }
  if (message != win32::WM_COMMAND) return win32::FALSE;
  int id = static_cast<int>(win32::LOWORD(wParam));
  if (const ItemPicker* picker = itemPickerFor(id)) {
    selectItems(dialog, *picker);
    return win32::TRUE;
  }
  switch (id) {
    case kIdPackageAddOn:
      if (packageAddOn(dialog)) win32::EndDialog(dialog, kIdPackageAddOn);
      return win32::TRUE;
    case kIdReturnToMainMenu:  // also Escape and the system menu's close
      win32::EndDialog(dialog, kIdReturnToMainMenu);
      return win32::TRUE;
    case kIdDeleteSelectedItem:
      deleteSelectedItem(dialog);
      return win32::TRUE;
    default:
      return win32::FALSE;
  }
}

INT_PTR subfolderDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  PackerState& state = packerState();
  if (message == win32::WM_INITDIALOG) {
    win32::SendDlgItemMessageA(dialog, kIdSubfolderEdit, win32::EM_LIMITTEXT,
                               kTextBufferSize - 1, 0);
    win32::SetDlgItemTextA(dialog, kIdSubfolderEdit, state.subfolder.c_str());
    return win32::TRUE;
  }
  if (message != win32::WM_COMMAND) return win32::FALSE;
  switch (win32::LOWORD(wParam)) {
    case kIdSubfolderOk: {
      char text[kTextBufferSize];
      win32::GetDlgItemTextA(dialog, kIdSubfolderEdit, text, sizeof text);
      if (!isSingleFolderName(text)) {
        // The dialog stays open so the name can be put right (or cancelled).
        win32::MessageBoxA(dialog, kBadSubfolderText, kPackerTitle,
                           win32::MB_OK | win32::MB_ICONERROR);
        return win32::TRUE;
      }
      state.subfolder = text;
      win32::EndDialog(dialog, kIdSubfolderOk);
      return win32::TRUE;
    }
    case kIdSubfolderCancel:
      win32::EndDialog(dialog, kIdSubfolderCancel);
      return win32::TRUE;
    default:
      return win32::FALSE;
  }
}

int selectItems(HWND packerDialog, const ItemPicker& picker) {
  PackerState& state = packerState();
  std::string filter = filterList(picker.filterName, picker.pattern);
  std::string startFolder = state.baseFolder + picker.itemFolder;
  std::vector<char> selection(kSelectionBufferSize, '\0');
  char fileTitle[kFileTitleBufferSize] = "";
  win32::OPENFILENAMEA dialog;
  dialog.lpstrFilter = filter.c_str();
  dialog.lpstrFile = selection.data();
  dialog.nMaxFile = static_cast<win32::DWORD>(selection.size());
  dialog.lpstrFileTitle = fileTitle;
  dialog.nMaxFileTitle = sizeof fileTitle;
  dialog.lpstrInitialDir = startFolder.c_str();
  dialog.lpstrTitle = "Select Items";
  dialog.Flags = win32::OFN_ALLOWMULTISELECT | win32::OFN_EXPLORER | win32::OFN_FILEMUSTEXIST;
  if (!win32::GetOpenFileNameA(&dialog)) {
    if (win32::CommDlgExtendedError() == win32::FNERR_BUFFERTOOSMALL) {
      showError(kSelectionTooLargeText);
    }
    return 0;
  }
  std::vector<std::string> names = chosenNames(selection.data());
  if (names.size() > kSelectionSlots) {
    showError(kTooManyItemsText);
    return 0;
  }
  for (const std::string& name : names) {
    if (name.size() >= kTextBufferSize) {
      showError(kItemNameTooLongText);
      return 0;
    }
  }
  state.paths = names;
  state.selectionCount = static_cast<int>(names.size());
  for (const std::string& name : names) {
    win32::SendDlgItemMessageA(packerDialog, kIdItemList, win32::LB_ADDSTRING, 0,
                               reinterpret_cast<LPARAM>(name.c_str()));
  }
  return state.selectionCount;
}

bool packageAddOn(HWND packerDialog) {
  PackerState& state = packerState();
  std::vector<std::string> items = listItems(packerDialog);
  if (items.empty()) return false;
  std::optional<std::string> packPath = choosePackFile(true);
  if (!packPath) return false;
  state.packPath = *packPath;
  // Packing goes on however the subfolder dialog is closed.
  win32::DialogBoxParamA(state.instance, kSubfolderDialog, nullptr, subfolderDialogProc, 0);

  state.selectionCount = static_cast<int>(items.size());
  PackRequest request;
  request.baseFolder = state.baseFolder;
  request.items = std::move(items);
  request.subfolder = state.subfolder;
  request.packPath = state.packPath;
  request.timeStamp = win32::timeGetTime();
  PackResult result = buildPack(request);
  std::string failure = packMessage(result, state.packPath);
  if (!failure.empty()) showError(failure);
  return true;
}

void openPack() {
  std::optional<std::string> packPath = choosePackFile(false);
  if (!packPath) return;
  packerState().packPath = *packPath;
  unpackAndReport();
}

void unpackFromCommandLine(const char* commandLine) {
  std::optional<std::string> packPath = packPathFromCommandLine(commandLine);
  if (!packPath) {
    showError(kPackPathTooLongText);
    return;
  }
  std::string folder = *packPath;
  std::string name;
  fileNameOf(folder, name);
  // A bare file name has no folder part to cut; it is its own name.
  if (name.empty()) name = *packPath;
  std::string question = unpackQuestion(name);
  int answer = win32::MessageBoxA(nullptr, question.c_str(), kPackagerTitle, win32::MB_YESNO);
  if (answer != win32::IDYES) return;
  packerState().packPath = *packPath;
  unpackAndReport();
}

int runPackTool(std::string_view ownPath, const char* commandLine, win32::HINSTANCE instance) {
  win32::registerDialogResources(kDialogResources, kDialogResourceCount);
  PackerState& state = packerState();
  state = PackerState{};
  state.instance = instance;
  std::optional<std::string> baseFolder = findBaseFolder(ownPath);
  if (!baseFolder) {
    showError(kBaseFolderTooLongText);
    return 0;
  }
  state.baseFolder = *baseFolder;
  if (commandLine != nullptr && commandLine[0] != '\0') {
    unpackFromCommandLine(commandLine);
    return 0;
  }
  while (!state.quit) {
    INT_PTR step = win32::DialogBoxParamA(instance, kMainDialog, nullptr, mainDialogProc, 0);
    if (step == kIdCreateAddOnPackage) {
      win32::DialogBoxParamA(instance, kPackerDialog, nullptr, packerDialogProc, 0);
      state.dialog = nullptr;
    } else if (step == kIdUnpackFileOrAddOn) {
      openPack();
    } else if (step != kIdExit) {
      break;  // the dialog could not be shown
    }
  }
  return 0;
}

}  // namespace zrpack::app
