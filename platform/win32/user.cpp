// Message boxes and the modal dialog manager of the stand-in layer.

#include <algorithm>
#include <cstring>
#include <map>

#include "platform/win32/frontend.h"

namespace platform::win32 {

namespace {

// Null until setFrontend installs one; while null, currentFrontend falls back to the console
// frontend.
Frontend* activeFrontend = nullptr;

// A function-local static is built on first use, so registerDialogResources works even when called
// from another file's static initialiser.
std::map<int, const DialogResource*>& dialogRegistry() {
  static std::map<int, const DialogResource*> registry;
  return registry;
}

// Makes one ControlState per resource control, in resource order. Null resource text becomes
// empty, and a control is enabled unless its style has kStyleDisabled.
void buildControls(Window& window) {
  const DialogResource& resource = *window.resource;
  window.controls.reserve(resource.controlCount);
  for (std::size_t i = 0; i < resource.controlCount; ++i) {
    const ControlResource& control = resource.controls[i];
    ControlState state;
    state.resource = &control;
    state.text = control.text != nullptr ? control.text : "";
    state.enabled = (control.style & kStyleDisabled) == 0;
    window.controls.push_back(std::move(state));
  }
}

// What the dialog manager does with one user action: the messages the
// dialog procedure receives, and the default handling when it declines.
void dispatch(Window& window, DLGPROC procedure, const DialogAction& action) {
  // Each case applies the action to the control first and then sends the notification, so the
  // procedure reads the new state. Actions aimed at a missing or wrong-kind control are dropped,
  // and the loop asks for the next one.
  switch (action.kind) {
    case DialogAction::Click: {
      const ControlState* control = window.control(action.controlId);
      if (control == nullptr || !control->enabled || !control->isPushButton()) return;
      procedure(&window, WM_COMMAND, MAKEWPARAM(action.controlId, BN_CLICKED), 0);
      return;
    }
    case DialogAction::Select: {
      ControlState* control = window.control(action.controlId);
      if (control == nullptr || control->resource->kind != ControlKind::ListBox) return;
      // An out-of-range index clears the selection rather than being refused. For example, index 3
      // on a three-item list gives -1.
      bool inRange = action.index >= 0 && action.index < static_cast<int>(control->items.size());
      control->selection = inRange ? action.index : -1;
      if ((control->resource->style & kStyleNotify) != 0) {
        procedure(&window, WM_COMMAND, MAKEWPARAM(action.controlId, LBN_SELCHANGE), 0);
      }
      return;
    }
    case DialogAction::Type: {
      ControlState* control = window.control(action.controlId);
      if (control == nullptr || control->resource->kind != ControlKind::Edit) return;
      control->text = action.text;
      // A limit of 0 means no limit. With limit 8, twelve typed characters keep the first 8.
      // EN_CHANGE is sent even when the text is unchanged.
      if (control->textLimit != 0 && control->text.size() > control->textLimit) {
        control->text.resize(control->textLimit);
      }
      procedure(&window, WM_COMMAND, MAKEWPARAM(action.controlId, EN_CHANGE), 0);
      return;
    }
    case DialogAction::Escape:
      procedure(&window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
      return;
    case DialogAction::SystemClose:
      // A dialog procedure that leaves WM_CLOSE alone gets IDCANCEL instead.
      if (procedure(&window, WM_CLOSE, 0, 0) == FALSE && !window.ended) {
        procedure(&window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
      }
      return;
  }
}

}  // namespace

// A linear search on resource id, where the first match wins. The pointer stays valid while the
// window's control list is not resized.
ControlState* Window::control(int id) {
  for (ControlState& c : controls) {
    if (c.resource->id == id) return &c;
  }
  return nullptr;
}

const ControlState* Window::control(int id) const { return const_cast<Window*>(this)->control(id); }

Frontend& currentFrontend() {
  return activeFrontend != nullptr ? *activeFrontend : consoleFrontend();
}

// Returns the frontend it replaces, so a caller can put it back. Nested installs must be undone in
// reverse order.
Frontend* setFrontend(Frontend* frontend) {
  Frontend* previous = activeFrontend;
  activeFrontend = frontend;
  return previous;
}

// A later resource with the same id replaces the earlier one. Only pointers are stored, so the
// array must outlive every lookup.
void registerDialogResources(const DialogResource* resources, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) dialogRegistry()[resources[i].id] = &resources[i];
}

const DialogResource* findDialogResource(int id) {
  auto found = dialogRegistry().find(id);
  return found != dialogRegistry().end() ? found->second : nullptr;
}

// A null caption is shown as "Error" and null text as empty.
int MessageBoxA(HWND, const char* text, const char* caption, UINT type) {
  return currentFrontend().showMessageBox(text != nullptr ? text : "",
                                          caption != nullptr ? caption : "Error", type);
}

INT_PTR DialogBoxParamA(HINSTANCE, const char* templateName, HWND, DLGPROC procedure,
                        LPARAM parameter) {
  // Only the pointer's integer value is used as the id, as MAKEINTRESOURCEA makes it. A real
  // string name is never looked up as text.
  auto resourceId = static_cast<int>(reinterpret_cast<std::uintptr_t>(templateName));
  const DialogResource* resource = findDialogResource(resourceId);
  if (resource == nullptr || procedure == nullptr) return -1;
  Window window;
  window.resource = resource;
  buildControls(window);
  // The frontend is fetched once, before WM_INITDIALOG, so a setFrontend call made during the
  // dialog does not switch the one driving it.
  Frontend& frontend = currentFrontend();
  procedure(&window, WM_INITDIALOG, 0, parameter);
  // A dialog ended during WM_INITDIALOG returns at once. Its frontend never hears dialogOpened or
  // dialogEnded.
  if (window.ended) return window.result;
  frontend.dialogOpened(window);
  while (!window.ended) dispatch(window, procedure, frontend.nextAction(window));
  frontend.dialogEnded(window);
  return window.result;
}

// This only marks the window. The loop in DialogBoxParamA sees it after the current dispatch
// returns, so code after EndDialog in the procedure still runs.
BOOL EndDialog(HWND dialog, INT_PTR result) {
  if (dialog == nullptr) return FALSE;
  dialog->ended = true;
  dialog->result = result;
  return TRUE;
}

namespace {

LRESULT listBoxMessage(ControlState& list, UINT message, WPARAM wParam, LPARAM lParam) {
  auto count = static_cast<LRESULT>(list.items.size());
  // wParam is read as signed, so (WPARAM)-1 becomes -1 and counts as out of range.
  auto index = static_cast<LRESULT>(static_cast<std::intptr_t>(wParam));
  bool inRange = index >= 0 && index < count;
  switch (message) {
    case LB_ADDSTRING:
      if (lParam == 0) return LB_ERR;
      list.items.emplace_back(reinterpret_cast<const char*>(lParam));
      // Items are appended, never sorted; the return value is the new item's index.
      return count;
    case LB_DELETESTRING:
      if (!inRange) return LB_ERR;
      list.items.erase(list.items.begin() + index);
      // The selection follows its item. Deleting index 1 with selection 3 leaves selection 2, and
      // deleting the selected item clears it.
      if (list.selection == index) {
        list.selection = -1;
      } else if (list.selection > index) {
        --list.selection;
      }
      return count - 1;
    case LB_RESETCONTENT:
      list.items.clear();
      list.selection = -1;
      return 0;
    case LB_SETCURSEL:
      // An out-of-range index such as -1 clears the selection and returns LB_ERR.
      list.selection = inRange ? static_cast<int>(index) : -1;
      return inRange ? index : LB_ERR;
    case LB_GETCURSEL:
      return list.selection >= 0 ? list.selection : LB_ERR;
    case LB_GETTEXTLEN:
      return inRange ? static_cast<LRESULT>(list.items[index].size()) : LB_ERR;
    case LB_GETTEXT: {
      // As in Win32 the caller provides room for LB_GETTEXTLEN + 1 characters.
      if (!inRange || lParam == 0) return LB_ERR;
      const std::string& text = list.items[index];
      std::memcpy(reinterpret_cast<char*>(lParam), text.c_str(), text.size() + 1);
      return static_cast<LRESULT>(text.size());
    }
    case LB_GETCOUNT:
      return count;
    default:
      return 0;
  }
}

}  // namespace

// Returns 0 for a null dialog, an unknown control or any unhandled message. EM_LIMITTEXT only
// bounds text typed later through dispatch.
LRESULT SendDlgItemMessageA(HWND dialog, int controlId, UINT message, WPARAM wParam,
                            LPARAM lParam) {
  if (dialog == nullptr) return 0;
  ControlState* control = dialog->control(controlId);
  if (control == nullptr) return 0;
  if (control->resource->kind == ControlKind::ListBox) {
    return listBoxMessage(*control, message, wParam, lParam);
  }
  if (control->resource->kind == ControlKind::Edit && message == EM_LIMITTEXT) {
    control->textLimit = static_cast<std::size_t>(wParam);
    return 0;
  }
  return 0;
}

BOOL SetDlgItemTextA(HWND dialog, int controlId, const char* text) {
  ControlState* control = dialog != nullptr ? dialog->control(controlId) : nullptr;
  if (control == nullptr) return FALSE;
  // Works on any control kind, ignores textLimit and sends no EN_CHANGE.
  control->text = text != nullptr ? text : "";
  return TRUE;
}

UINT GetDlgItemTextA(HWND dialog, int controlId, char* buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  // Cleared first so that every failure after this point leaves an empty string.
  buffer[0] = '\0';
  const ControlState* control = dialog != nullptr ? dialog->control(controlId) : nullptr;
  if (control == nullptr) return 0;
  // With size 5 and text "abcdefg", 4 characters "abcd" are copied and 4 is returned.
  std::size_t length = std::min(control->text.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, control->text.data(), length);
  buffer[length] = '\0';
  return static_cast<UINT>(length);
}

}  // namespace platform::win32
