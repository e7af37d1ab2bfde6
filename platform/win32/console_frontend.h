#pragma once
// The console form of the stand-in layer: message boxes and dialogs shown on a
// terminal as text with numbered choices and prompts.

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/win32/frontend.h"

namespace platform::win32 {

// One numbered or lettered choice of a dialog shown on the console.
struct MenuEntry {
  std::string key;
  std::string label;
  DialogAction action;
};

class ConsoleFrontend : public Frontend {
 public:
  ConsoleFrontend(std::istream& in, std::ostream& out) : in_(in), out_(out) {}

  int showMessageBox(const char* text, const char* caption, UINT type) override;
  void dialogOpened(const Window& dialog) override;
  DialogAction nextAction(const Window& dialog) override;
  bool chooseFiles(const FileDialogRequest& request, FileChoice& choice) override;

 private:
  // Reads one line; false at the end of input (which every prompt treats as
  // cancelling).
  bool readLine(std::string& line);
  void showDialog(const Window& dialog);
  void showMenu(const Window& dialog, const std::vector<MenuEntry>& menu);

  std::istream& in_;
  std::ostream& out_;
};

}  // namespace platform::win32
