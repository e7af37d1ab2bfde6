/*
 * Serves the frontend calls on a text terminal: message boxes, modal dialogs and file pickers are
 * printed to the output stream, and the user's answers are read a line at a time from the input
 * stream. Every prompt goes through readLine, which flushes output first, trims the line and
 * reports end of input, so each caller can treat that as cancel or Escape. nextAction prints the
 * dialog, builds a keyed menu with dialogMenu, lays it out with showMenu and maps the typed key
 * back to a DialogAction. chooseFiles lists the matching files of the requested folder and accepts
 * either their numbers or a typed name or path.
 */
#include "platform/win32/console_frontend.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"

namespace platform::win32 {

namespace {

// Strips spaces, tabs and carriage returns at both ends, so a line ending in CRLF compares equal
// to the bare word; an all-blank line becomes empty.
std::string trimmed(const std::string& text) {
  std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// The numbers of a line such as "1 3, 4", each within 1..count; false when the
// line holds anything else.
bool parseNumbers(const std::string& line, int count, std::vector<int>& numbers) {
  std::string spaced = line;
  // Commas become blanks, so "1,3" and "1 3" split alike.
  std::replace(spaced.begin(), spaced.end(), ',', ' ');
  std::istringstream words(spaced);
  std::string word;
  numbers.clear();
  while (words >> word) {
    // Only digit runs of at most six digits pass, so stoi cannot overflow; a word such as "-2" or
    // "2a" fails the whole line.
    if (word.find_first_not_of("0123456789") != std::string::npos || word.size() > 6) return false;
    int number = std::stoi(word);
    if (number < 1 || number > count) return false;
    numbers.push_back(number);
  }
  // An empty result counts as failure, so a blank line is never read as a valid choice.
  return !numbers.empty();
}

// "*.zrpack" matches names ending in ".zrpack", regardless of case.
bool matchesPattern(const std::string& name, const std::string& pattern) {
  if (pattern.empty() || pattern == "*.*" || pattern == "*") return true;
  // A pattern without a leading '*' is matched as a literal suffix; for "*.zrtree" and
  // "Oak.ZRTREE" the 7-character ".zrtree" is compared with ".ZRTREE" without case and matches.
  std::string suffix = pattern[0] == '*' ? pattern.substr(1) : pattern;
  return name.size() >= suffix.size() &&
         strcasecmp(name.c_str() + name.size() - suffix.size(), suffix.c_str()) == 0;
}

std::vector<std::string> listFiles(const std::string& folder, const std::string& pattern) {
  std::vector<std::string> names;
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return names;
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    // Symbolic links and entries whose type the file system does not report are kept, because
    // d_type alone cannot tell whether they are regular files.
    if (entry->d_type != DT_REG && entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN) continue;
    if (matchesPattern(name, pattern)) names.push_back(name);
  }
  closedir(dir);
  // Sorting fixes the numbering shown to the user, which chooseFiles uses to map a typed number
  // back to a name.
  std::sort(names.begin(), names.end());
  return names;
}

bool isFolder(const std::string& path) {
  struct stat info {};
  // An empty folder means the current directory, as in listFiles.
  return stat(path.empty() ? "." : path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool isAbsolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

// Splits a typed path into folder and name, relative to `folder` unless absolute.
void splitTypedPath(const std::string& folder, const std::string& typed, FileChoice& choice) {
  // With no slash the whole text is a name in `folder`; otherwise the head keeps its trailing
  // slash and a relative head is appended to `folder`, e.g. "/data" and "sub/a.txt" give folder
  // "/data/sub/" and name "a.txt". A path ending in '/' leaves an empty name.
  std::string path = nativePath(typed.c_str());
  std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) {
    choice.folder = folder;
    choice.names.push_back(path);
    return;
  }
  std::string head = path.substr(0, slash + 1);
  choice.folder = isAbsolute(path) ? head : folder + "/" + head;
  choice.names.push_back(path.substr(slash + 1));
}

}  // namespace

bool ConsoleFrontend::readLine(std::string& line) {
  // Flushing first makes the prompt visible before the read blocks.
  out_.flush();
  if (!std::getline(in_, line)) {
    // At end of input a newline closes the dangling prompt line.
    out_ << '\n';
    return false;
  }
  line = trimmed(line);
  return true;
}

namespace {

const char* iconLabel(UINT type) {
  // Only the icon bits pick a label; every other style bit is masked off.
  switch (type & MB_ICONMASK) {
    case MB_ICONERROR:
      return " (error)";
    case MB_ICONQUESTION:
      return " (question)";
    case MB_ICONINFORMATION:
      return " (information)";
    default:
      return "";
  }
}

}  // namespace

int ConsoleFrontend::showMessageBox(const char* text, const char* caption, UINT type) {
  out_ << "\n--- " << caption << iconLabel(type) << " ---\n" << text << '\n';
  std::string line;
  // Every type other than Yes/No is shown as an OK box and returns IDOK, even at end of input.
  if ((type & MB_TYPEMASK) != MB_YESNO) {
    out_ << "(press Enter) ";
    readLine(line);
    return IDOK;
  }
  // Repeats until a yes or no word is typed; end of input answers No.
  for (;;) {
    out_ << "Yes or No? [y/n] ";
    if (!readLine(line)) return IDNO;
    if (line == "y" || line == "Y" || strcasecmp(line.c_str(), "yes") == 0) return IDYES;
    if (line == "n" || line == "N" || strcasecmp(line.c_str(), "no") == 0) return IDNO;
  }
}

// Nothing is shown on opening, because nextAction prints the whole dialog each time it asks for
// input.
void ConsoleFrontend::dialogOpened(const Window&) {}

// Prints static text, list items numbered from 1 with a marker on the selection, and edit text;
// push buttons are left to the menu.
void ConsoleFrontend::showDialog(const Window& dialog) {
  out_ << "\n=== " << dialog.resource->caption << " ===\n";
  for (const ControlState& control : dialog.controls) {
    if (control.resource->kind == ControlKind::Static && !control.text.empty()) {
      out_ << control.text << '\n';
    } else if (control.resource->kind == ControlKind::ListBox) {
      out_ << "List:" << (control.items.empty() ? " (empty)" : "") << '\n';
      for (std::size_t i = 0; i < control.items.size(); ++i) {
        bool selected = static_cast<int>(i) == control.selection;
        out_ << (selected ? "  > " : "    ") << i + 1 << ". " << control.items[i]
             << (selected ? "   (selected)" : "") << '\n';
      }
    } else if (control.resource->kind == ControlKind::Edit) {
      out_ << "Text box: \"" << control.text << "\"\n";
    }
  }
}

namespace {

// The choices of an open dialog: its enabled buttons by number, then the list
// box and the edit box by letter, then Escape.
std::vector<MenuEntry> dialogMenu(const Window& dialog) {
  std::vector<MenuEntry> menu;
  // Buttons are numbered from 1 in control order, skipping disabled ones, so a button's key can
  // differ from its position in the resource.
  int number = 0;
  for (const ControlState& control : dialog.controls) {
    DialogAction action;
    action.controlId = control.resource->id;
    if (control.isPushButton() && control.enabled) {
      action.kind = DialogAction::Click;
      menu.push_back({std::to_string(++number), control.text, action});
    }
  }
  // A second pass puts the letter keys after all the buttons, so showMenu can count the buttons as
  // the leading Click entries; an empty list gets no key.
  for (const ControlState& control : dialog.controls) {
    DialogAction action;
    action.controlId = control.resource->id;
    if (control.resource->kind == ControlKind::ListBox && !control.items.empty()) {
      action.kind = DialogAction::Select;
      menu.push_back({"s", "Select an item of the list", action});
    } else if (control.resource->kind == ControlKind::Edit) {
      action.kind = DialogAction::Type;
      menu.push_back({"t", "Change the text", action});
    }
  }
  // A default DialogAction is Escape, so "q" ends the dialog as the Escape key would.
  menu.push_back({"q", "Close (Escape)", DialogAction{}});
  return menu;
}

}  // namespace

void ConsoleFrontend::showMenu(const Window& dialog, const std::vector<MenuEntry>& menu) {
  // Many buttons go in three columns, a few in one.
  std::size_t buttons = 0;
  while (buttons < menu.size() && menu[buttons].action.kind == DialogAction::Click) ++buttons;
  // Buttons fill rows of `columns` entries padded to 24 characters; for 8 buttons, rows hold 1-3,
  // 4-6 and 7-8, then each lettered key has its own line.
  std::size_t columns = buttons > 6 ? 3 : 1;
  for (std::size_t i = 0; i < menu.size(); ++i) {
    // A one-character key gets a leading space so "1)" lines up with "10)".
    std::string entry = (menu[i].key.size() < 2 ? " " : "") + menu[i].key + ") " + menu[i].label;
    bool lastInRow = i >= buttons || (i + 1) % columns == 0 || i + 1 == buttons;
    if (lastInRow) {
      out_ << "  " << entry << '\n';
    } else {
      out_ << "  " << entry << std::string(entry.size() < 24 ? 24 - entry.size() : 1, ' ');
    }
  }
  for (const ControlState& control : dialog.controls) {
    // Disabled buttons have no key but are still listed, so the user sees them.
    if (control.isPushButton() && !control.enabled) out_ << "  (not available: " << control.text << ")\n";
  }
}

DialogAction ConsoleFrontend::nextAction(const Window& dialog) {
  // The dialog and menu are printed once per call; a wrong key only repeats the prompt.
  showDialog(dialog);
  std::vector<MenuEntry> menu = dialogMenu(dialog);
  showMenu(dialog, menu);
  std::string line;
  for (;;) {
    out_ << "Choose: ";
    if (!readLine(line)) return DialogAction{};
    auto entry = std::find_if(menu.begin(), menu.end(), [&](const MenuEntry& e) {
      // Keys compare without case, so "Q" works as "q".
      return strcasecmp(e.key.c_str(), line.c_str()) == 0;
    });
    if (entry == menu.end()) {
      out_ << "Type one of the keys shown above.\n";
      continue;
    }
    DialogAction action = entry->action;
    if (action.kind == DialogAction::Select) {
      // The list is found by the id the menu stored, and dialogMenu offers Select only for a
      // non-empty list.
      const ControlState& list = *dialog.control(action.controlId);
      out_ << "Item number (1-" << list.items.size() << "): ";
      std::vector<int> numbers;
      if (!readLine(line)) return DialogAction{};
      // Exactly one number is required; "2 3" fails here and re-prompts.
      if (!parseNumbers(line, static_cast<int>(list.items.size()), numbers) ||
          numbers.size() != 1) {
        out_ << "There is no such item; type one number from 1 to " << list.items.size() << ".\n";
        continue;
      }
      // The typed number is 1-based, the action's index 0-based.
      action.index = numbers[0] - 1;
    } else if (action.kind == DialogAction::Type) {
      out_ << "New text: ";
      if (!readLine(line)) return DialogAction{};
      // The trimmed line replaces the text; an empty line sets empty text rather than cancelling.
      action.text = line;
    }
    return action;
  }
}

bool ConsoleFrontend::chooseFiles(const FileDialogRequest& request, FileChoice& choice) {
  // Trailing slashes are dropped but a lone "/" is kept, so the root stays a usable folder.
  std::string folder = nativePath(request.initialFolder.c_str());
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  std::vector<std::string> names = listFiles(folder, request.pattern);
  out_ << "\n=== " << request.title << " ===\n"
       << "Folder: " << (folder.empty() ? "." : folder) << "   (" << request.filterName << ": "
       << request.pattern << ")\n";
  if (!isFolder(folder)) {
    out_ << "  (this folder does not exist)\n";
  } else if (names.empty()) {
    out_ << "  (no such files here)\n";
  }
  for (std::size_t i = 0; i < names.size(); ++i) out_ << "  " << i + 1 << ". " << names[i] << '\n';
  if (request.save) {
    out_ << "Type a file name (or a path), or the number of a file to replace.\n";
  } else if (request.multiSelect) {
    out_ << "Type the numbers of the files to choose (for example: 1 3), or a file name or path.\n";
  } else {
    out_ << "Type the number of the file to choose, or a file name or path.\n";
  }
  out_ << "An empty line cancels.\n";
  std::string line;
  for (;;) {
    out_ << "> ";
    // A blank line or end of input cancels before anything is parsed.
    if (!readLine(line) || line.empty()) return false;
    std::vector<int> numbers;
    // Numbers are tried first, so a file named "2" can only be picked as a path such as "./2";
    // with no files listed every number is out of range and is taken as a name.
    if (parseNumbers(line, static_cast<int>(names.size()), numbers)) {
      if (numbers.size() > 1 && !request.multiSelect) {
        out_ << "Only one file can be chosen here.\n";
        continue;
      }
      choice.folder = folder;
      // `choice` is empty here, because the loop clears it after each rejected typed path.
      for (int n : numbers) choice.names.push_back(names[n - 1]);
      return true;
    }
    splitTypedPath(folder, line, choice);
    // A name left empty by a trailing '/' is rejected: the choice is cleared and the prompt
    // repeats.
    if (!choice.names.back().empty()) return true;
    choice = FileChoice{};
  }
}

Frontend& consoleFrontend() {
  // One console frontend per process, bound to the standard streams and built on first use.
  static ConsoleFrontend console(std::cin, std::cout);
  return console;
}

}  // namespace platform::win32
