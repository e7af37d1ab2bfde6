// The common open and save dialogs of the stand-in layer: the frontend picks
// files, this layer checks the choice the way the Windows dialogs do and writes
// it into the caller's buffers in their layout.

#include <sys/stat.h>

#include <cstring>
#include <string>

#include "platform/files.h"
#include "platform/win32/frontend.h"

namespace platform::win32 {

namespace {

DWORD lastDialogError = 0;

bool fileExists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string joinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  char last = folder.back();
  return (last == '/' || last == '\\') ? folder + name : folder + '/' + name;
}

// The first name and pattern of a Win32 filter list ("Trees\0*.zrtree\0\0").
void readFilter(const char* filter, FileDialogRequest& request) {
  if (filter == nullptr || filter[0] == '\0') return;
  request.filterName = filter;
  const char* pattern = filter + std::strlen(filter) + 1;
  request.pattern = pattern;
}

FileDialogRequest requestOf(const OPENFILENAMEA& dialog, bool save) {
  FileDialogRequest request;
  request.save = save;
  request.multiSelect = !save && (dialog.Flags & OFN_ALLOWMULTISELECT) != 0;
  request.mustExist = !save && (dialog.Flags & OFN_FILEMUSTEXIST) != 0;
  request.title = dialog.lpstrTitle != nullptr ? dialog.lpstrTitle : (save ? "Save As" : "Open");
  readFilter(dialog.lpstrFilter, request);
  request.initialFolder = dialog.lpstrInitialDir != nullptr ? dialog.lpstrInitialDir : "";
  request.defaultExtension = dialog.lpstrDefExt != nullptr ? dialog.lpstrDefExt : "";
  return request;
}

void addDefaultExtension(const FileDialogRequest& request, std::string& name) {
  if (request.defaultExtension.empty() || name.find('.') != std::string::npos) return;
  name += '.';
  name += request.defaultExtension;
}

// The checks the Windows dialogs make before they close; false sends the user
// back to the dialog.
bool choiceAccepted(HWND owner, const FileDialogRequest& request, FileChoice& choice, DWORD flags) {
  std::string folder = nativePath(choice.folder.c_str());
  for (const std::string& name : choice.names) {
    std::string path = joinPath(folder, name);
    if (request.mustExist && !fileExists(path)) {
      std::string text = name + "\nFile not found.\nCheck the file name and try again.";
      MessageBoxA(owner, text.c_str(), request.title, MB_OK | MB_ICONERROR);
      return false;
    }
    if (request.save && (flags & OFN_OVERWRITEPROMPT) != 0 && fileExists(path)) {
      std::string text = name + " already exists.\nDo you want to replace it?";
      if (MessageBoxA(owner, text.c_str(), request.title, MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return false;
      }
    }
  }
  return true;
}

// The dialog's result in the caller's buffer: one full path, or for several
// files of a multi-select dialog the folder and then each name, each ended by a
// terminator and the whole by a second one.
std::string resultLayout(const FileDialogRequest& request, const FileChoice& choice) {
  std::string folder = nativePath(choice.folder.c_str());
  if (!request.multiSelect || choice.names.size() == 1) return joinPath(folder, choice.names[0]);
  std::string layout = folder;
  layout += '\0';
  for (const std::string& name : choice.names) {
    layout += name;
    layout += '\0';
  }
  return layout;  // the caller adds the final terminator
}

void copyBounded(char* buffer, DWORD size, const std::string& text) {
  if (buffer == nullptr || size == 0) return;
  std::size_t length = text.size() < size ? text.size() : size - 1;
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
}

BOOL runFileDialog(OPENFILENAMEA* dialog, bool save) {
  lastDialogError = 0;
  if (dialog == nullptr || dialog->lpstrFile == nullptr || dialog->nMaxFile == 0) return FALSE;
  FileDialogRequest request = requestOf(*dialog, save);
  FileChoice choice;
  do {
    choice = FileChoice{};
    if (!currentFrontend().chooseFiles(request, choice) || choice.names.empty()) return FALSE;
    if (save) {
      choice.names.resize(1);
      addDefaultExtension(request, choice.names[0]);
    }
  } while (!choiceAccepted(dialog->hwndOwner, request, choice, dialog->Flags));

  std::string layout = resultLayout(request, choice);
  // A path needs its terminator; a list (whose names already end in one) its
  // second terminator.
  if (layout.size() + 1 > dialog->nMaxFile) {
    dialog->lpstrFile[0] = '\0';
    lastDialogError = FNERR_BUFFERTOOSMALL;
    return FALSE;
  }
  std::memcpy(dialog->lpstrFile, layout.data(), layout.size());
  dialog->lpstrFile[layout.size()] = '\0';
  if (choice.names.size() == 1)
    copyBounded(dialog->lpstrFileTitle, dialog->nMaxFileTitle, choice.names[0]);
  return TRUE;
}

}  // namespace

BOOL GetOpenFileNameA(OPENFILENAMEA* dialog) { return runFileDialog(dialog, false); }

BOOL GetSaveFileNameA(OPENFILENAMEA* dialog) { return runFileDialog(dialog, true); }

DWORD CommDlgExtendedError() { return lastDialogError; }

}  // namespace platform::win32
