#pragma once
// The stand-in's seam between the Win32-shaped calls and whoever answers them:
// the console form (a person at a terminal) or a scripted form (tests). The
// dialog manager, the open and save dialogs and the message boxes are written
// once in this layer; a frontend only shows things and says what the user did.

#include <string>
#include <vector>

#include "platform/win32/dialog_resource.h"
#include "platform/win32/win32.h"

namespace platform::win32 {

// The live state of one control of an open dialog.
struct ControlState {
  const ControlResource* resource;
  std::string text;                // button, static or edit text
  std::vector<std::string> items;  // list box items
  int selection = -1;              // list box selection, -1 for none
  bool enabled = true;
  std::size_t textLimit = 0;  // edit box: 0 means no limit

  bool isPushButton() const {
    return resource->kind == ControlKind::PushButton ||
           resource->kind == ControlKind::DefPushButton;
  }
};

// An open modal dialog (what HWND points at).
struct Window {
  const DialogResource* resource = nullptr;
  std::vector<ControlState> controls;
  bool ended = false;
  INT_PTR result = 0;

  ControlState* control(int id);
  const ControlState* control(int id) const;
};

// One thing the user does in an open dialog.
struct DialogAction {
  enum Kind {
    Click,        // a push button (by id)
    Select,       // a list box item (by index; -1 clears the selection)
    Type,         // replaces an edit box's text
    Escape,       // the Escape key: IDCANCEL
    SystemClose,  // the system menu's Close: WM_CLOSE
  };
  Kind kind = Escape;
  int controlId = 0;
  int index = -1;
  std::string text;
};

struct FileDialogRequest {
  bool save = false;
  bool multiSelect = false;
  bool mustExist = false;
  const char* title = "";
  std::string filterName;
  std::string pattern;        // "*.zrpack"
  std::string initialFolder;  // as the program gave it (may use '\')
  std::string defaultExtension;
};

// What the user picked in an open or save dialog: one folder and the names in it.
struct FileChoice {
  std::string folder;              // native form, no trailing separator needed
  std::vector<std::string> names;  // one for a save dialog
};

class Frontend {
 public:
  virtual ~Frontend() = default;
  // Shows a message box; returns IDOK, IDYES or IDNO.
  virtual int showMessageBox(const char* text, const char* caption, UINT type) = 0;
  // Called when a dialog opens (after WM_INITDIALOG) and when it ends.
  virtual void dialogOpened(const Window& dialog) { (void)dialog; }
  virtual void dialogEnded(const Window& dialog) { (void)dialog; }
  // Waits for the user's next action in an open dialog.
  virtual DialogAction nextAction(const Window& dialog) = 0;
  // Shows an open or save dialog; false when the user cancels.
  virtual bool chooseFiles(const FileDialogRequest& request, FileChoice& choice) = 0;
};

// The frontend that serves the calls; the console form unless one was set.
Frontend& currentFrontend();
// Sets the frontend (null restores the console form); returns the previous one.
Frontend* setFrontend(Frontend* frontend);

// The frontend that talks to a person on the terminal.
Frontend& consoleFrontend();

}  // namespace platform::win32
