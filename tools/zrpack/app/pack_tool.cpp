#include "tools/zrpack/app/pack_tool.h"

#include <cstring>
#include <optional>

#include "tools/zrpack/pack/messages.h"
#include "tools/zrpack/pack/packer.h"
#include "tools/zrpack/pack/paths.h"
#include "tools/zrpack/pack/unpacker.h"

namespace zrpack::app {

// Constants and macros unqualified: on Windows they are the system's macros.
using namespace platform::win32;

PackerState& packerState() {
  static PackerState state;
  return state;
}

namespace {

void showError(const std::string& text) {
  MessageBoxA(nullptr, text.c_str(), kPackerTitle, MB_OK | MB_ICONERROR);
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
  auto count = SendDlgItemMessageA(dialog, kIdItemList, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    auto length = SendDlgItemMessageA(dialog, kIdItemList, LB_GETTEXTLEN, i, 0);
    if (length < 0) continue;
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    SendDlgItemMessageA(dialog, kIdItemList, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    items.push_back(std::move(text));
  }
  return items;
}

void deleteSelectedItem(HWND dialog) {
  auto selected = SendDlgItemMessageA(dialog, kIdItemList, LB_GETCURSEL, 0, 0);
  if (selected == LB_ERR) return;
  SendDlgItemMessageA(dialog, kIdItemList, LB_DELETESTRING, static_cast<WPARAM>(selected), 0);
}

// Shows the open or save dialog of a pack file; the chosen full path, or
// nothing when the user cancelled or the path does not fit the pack path.
std::optional<std::string> choosePackFile(bool save) {
  PackerState& state = packerState();
  std::string filter = filterList(kPackFilterName, kPackFilterPattern);
  std::string startFolder = state.baseFolder + kPacksFolder;
  char file[kPackFileNameBufferSize] = "";
  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.lpstrFilter = filter.c_str();
  dialog.lpstrFile = file;
  dialog.nMaxFile = sizeof file;
  dialog.lpstrInitialDir = startFolder.c_str();
  dialog.lpstrTitle = save ? kSavePackTitle : kOpenPackTitle;
  dialog.lpstrDefExt = kPackExtension;
  dialog.Flags = OFN_HIDEREADONLY | (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
  bool chosen = save ? GetSaveFileNameA(&dialog) : GetOpenFileNameA(&dialog);
  if (!chosen) {
    if (CommDlgExtendedError() == FNERR_BUFFERTOOSMALL) showError(kPackPathTooLongText);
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
  MessageBoxA(nullptr, unpackMessage(result).c_str(), kPackerTitle,
              whole ? MB_OK : MB_OK | MB_ICONERROR);
}

}  // namespace

bool isSingleFolderName(std::string_view subfolder) {
  if (subfolder.size() >= kTextBufferSize) return false;
  if (subfolder.empty()) return true;
  if (subfolder == "." || subfolder == "..") return false;
  return subfolder.find_first_of("\\/:") == std::string_view::npos;
}

INT_PTR ZR_CALLBACK mainDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message != WM_COMMAND) return FALSE;
  switch (LOWORD(wParam)) {
    case kIdCreateAddOnPackage:
    case kIdUnpackFileOrAddOn:
      // The step runs once this dialog has ended (see runPackTool).
      EndDialog(dialog, LOWORD(wParam));
      return TRUE;
    case kIdExit:  // also Escape and the system menu's close
      packerState().quit = true;
      EndDialog(dialog, kIdExit);
      return TRUE;
    default:
      return FALSE;
  }
}

INT_PTR ZR_CALLBACK packerDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    SendDlgItemMessageA(dialog, kIdItemList, LB_RESETCONTENT, 0, 0);
    packerState().dialog = dialog;
    return TRUE;
  }
  if (message != WM_COMMAND) return FALSE;
  int id = static_cast<int>(LOWORD(wParam));
  if (const ItemPicker* picker = itemPickerFor(id)) {
    selectItems(dialog, *picker);
    return TRUE;
  }
  switch (id) {
    case kIdPackageAddOn:
      if (packageAddOn(dialog)) EndDialog(dialog, kIdPackageAddOn);
      return TRUE;
    case kIdReturnToMainMenu:  // also Escape and the system menu's close
      EndDialog(dialog, kIdReturnToMainMenu);
      return TRUE;
    case kIdDeleteSelectedItem:
      deleteSelectedItem(dialog);
      return TRUE;
    default:
      return FALSE;
  }
}

INT_PTR ZR_CALLBACK subfolderDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  PackerState& state = packerState();
  if (message == WM_INITDIALOG) {
    SendDlgItemMessageA(dialog, kIdSubfolderEdit, EM_LIMITTEXT, kTextBufferSize - 1, 0);
    SetDlgItemTextA(dialog, kIdSubfolderEdit, state.subfolder.c_str());
    return TRUE;
  }
  if (message != WM_COMMAND) return FALSE;
  switch (LOWORD(wParam)) {
    case kIdSubfolderOk: {
      char text[kTextBufferSize];
      GetDlgItemTextA(dialog, kIdSubfolderEdit, text, sizeof text);
      if (!isSingleFolderName(text)) {
        // The dialog stays open so the name can be put right (or cancelled).
        MessageBoxA(dialog, kBadSubfolderText, kPackerTitle, MB_OK | MB_ICONERROR);
        return TRUE;
      }
      state.subfolder = text;
      EndDialog(dialog, kIdSubfolderOk);
      return TRUE;
    }
    case kIdSubfolderCancel:
      EndDialog(dialog, kIdSubfolderCancel);
      return TRUE;
    default:
      return FALSE;
  }
}

int selectItems(HWND packerDialog, const ItemPicker& picker) {
  PackerState& state = packerState();
  std::string filter = filterList(picker.filterName, picker.pattern);
  std::string startFolder = state.baseFolder + picker.itemFolder;
  // One zero byte beyond what the dialog may fill: a single chosen path that
  // fills the buffer still has the second terminator chosenNames looks for.
  std::vector<char> selection(kSelectionBufferSize + 1, '\0');
  char fileTitle[kFileTitleBufferSize] = "";
  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.lpstrFilter = filter.c_str();
  dialog.lpstrFile = selection.data();
  dialog.nMaxFile = static_cast<DWORD>(kSelectionBufferSize);
  dialog.lpstrFileTitle = fileTitle;
  dialog.nMaxFileTitle = sizeof fileTitle;
  dialog.lpstrInitialDir = startFolder.c_str();
  dialog.lpstrTitle = "Select Items";
  dialog.Flags = OFN_ALLOWMULTISELECT | OFN_EXPLORER | OFN_FILEMUSTEXIST;
  if (!GetOpenFileNameA(&dialog)) {
    if (CommDlgExtendedError() == FNERR_BUFFERTOOSMALL) {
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
    SendDlgItemMessageA(packerDialog, kIdItemList, LB_ADDSTRING, 0,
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
  DialogBoxParamA(state.instance, MAKEINTRESOURCEA(kSubfolderDialog), nullptr, subfolderDialogProc,
                  0);

  state.selectionCount = static_cast<int>(items.size());
  PackRequest request;
  request.baseFolder = state.baseFolder;
  request.items = std::move(items);
  request.subfolder = state.subfolder;
  request.packPath = state.packPath;
  request.timeStamp = timeGetTime();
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
  int answer = MessageBoxA(nullptr, question.c_str(), kPackagerTitle, MB_YESNO);
  if (answer != IDYES) return;
  packerState().packPath = *packPath;
  unpackAndReport();
}

int runPackTool(std::string_view ownPath, const char* commandLine, HINSTANCE instance) {
  registerDialogResources(kDialogResources, kDialogResourceCount);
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
    INT_PTR step =
        DialogBoxParamA(instance, MAKEINTRESOURCEA(kMainDialog), nullptr, mainDialogProc, 0);
    if (step == kIdCreateAddOnPackage) {
      DialogBoxParamA(instance, MAKEINTRESOURCEA(kPackerDialog), nullptr, packerDialogProc, 0);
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
