// The resource script for the Windows build says the same as the tables the
// dialog code uses: every dialog's size, caption, font and placement, every
// control's kind, id, text, position, size and style.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/zrpack/app/resources.h"

namespace {

namespace win32 = platform::win32;

// LISTBOX and EDITTEXT lines carry no text, so hasText stays false and their first argument is the
// id.
struct ScriptControl {
  std::string keyword;
  std::string text;
  bool hasText = false;
  int id = 0, x = 0, y = 0, width = 0, height = 0;
  std::vector<std::string> styles;
};

// The STYLE text is kept whole and split only when hasStyle checks a name.
struct ScriptDialog {
  int id = 0, width = 0, height = 0;
  std::string caption, font, style;
  int fontPoints = 0;
  std::vector<ScriptControl> controls;
};

std::string trim(const std::string& text) {
  // Carriage returns are trimmed too, so CRLF scripts compare the same; a line of only blanks
  // becomes "".
  std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Splits at commas outside double quotes.
std::vector<std::string> splitArguments(const std::string& text) {
  // Quotes stay in each part and only toggle whether a comma splits. For example `"A, B", 12, 0`
  // yields `"A, B"`, `12` and `0`. Empty text yields one empty part.
  std::vector<std::string> parts(1);
  bool quoted = false;
  for (char c : text) {
    if (c == '"') quoted = !quoted;
    if (c == ',' && !quoted) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  for (std::string& part : parts) part = trim(part);
  return parts;
}

std::string unquote(const std::string& text) {
  // Only the first character is checked; when it is a quote, the first and last characters are
  // dropped.
  return text.size() >= 2 && text.front() == '"' ? text.substr(1, text.size() - 2) : text;
}

std::vector<std::string> splitStyles(const std::string& text) {
  std::vector<std::string> styles;
  std::istringstream words(text);
  // "WS_TABSTOP | LBS_NOTIFY" becomes the two trimmed names.
  for (std::string word; std::getline(words, word, '|');) styles.push_back(trim(word));
  return styles;
}

// The keyword is everything up to the first blank. For `PUSHBUTTON "Go", 12, 0, 0, 10, 10,
// WS_DISABLED` this gives text "Go", id 12, the box 0, 0, 10, 10 and styles {WS_DISABLED}. A
// listbox line starts directly at the id.
ScriptControl parseControl(const std::string& line) {
  ScriptControl control;
  std::size_t space = line.find_first_of(" \t");
  control.keyword = line.substr(0, space);
  std::vector<std::string> args = splitArguments(trim(line.substr(space)));
  std::size_t next = 0;
  control.hasText = control.keyword != "LISTBOX" && control.keyword != "EDITTEXT";
  if (control.hasText) control.text = unquote(args[next++]);
  control.id = std::stoi(args[next++]);
  control.x = std::stoi(args[next++]);
  control.y = std::stoi(args[next++]);
  control.width = std::stoi(args[next++]);
  control.height = std::stoi(args[next++]);
  if (next < args.size()) control.styles = splitStyles(args[next]);
  return control;
}

// A line containing " DIALOGEX " starts a dialog entry keyed by its id. CAPTION, STYLE and FONT
// lines fill the current entry, and lines between BEGIN and END become its controls in order.
// Blank lines, // comments and # directives are skipped.
std::map<int, ScriptDialog> parseScript(const std::string& path) {
  std::map<int, ScriptDialog> dialogs;
  std::ifstream in(path);
  ScriptDialog* current = nullptr;
  bool inBlock = false;
  for (std::string line; std::getline(in, line);) {
    line = trim(line);
    if (line.empty() || line.rfind("//", 0) == 0 || line[0] == '#') continue;
    if (line.find(" DIALOGEX ") != std::string::npos) {
      // stoi reads the leading id and stops at the space before DIALOGEX.
      int id = std::stoi(line);
      // The 8 skips the word DIALOGEX. The box is x, y, width, height, so the width is at index 2.
      std::vector<std::string> box = splitArguments(line.substr(line.find("DIALOGEX") + 8));
      current = &dialogs[id];
      current->id = id;
      current->width = std::stoi(box.at(2));
      current->height = std::stoi(box.at(3));
    } else if (line.rfind("CAPTION ", 0) == 0) {
      current->caption = unquote(trim(line.substr(8)));
    } else if (line.rfind("STYLE ", 0) == 0) {
      current->style = line.substr(6);
    } else if (line.rfind("FONT ", 0) == 0) {
      // A FONT line gives the point size and then the quoted face name.
      std::vector<std::string> font = splitArguments(line.substr(5));
      current->fontPoints = std::stoi(font.at(0));
      current->font = unquote(font.at(1));
    } else if (line == "BEGIN") {
      inBlock = true;
    } else if (line == "END") {
      inBlock = false;
    } else if (inBlock) {
      current->controls.push_back(parseControl(line));
    }
  }
  return dialogs;
}

// The resource-script keyword and style names of a table's control.
std::string keywordOf(const win32::ControlResource& control) {
  switch (control.kind) {
    case win32::ControlKind::Static:
      // Static controls are told apart only by the centred style bit: CTEXT if set, LTEXT
      // otherwise.
      return (control.style & win32::kStyleCentred) != 0 ? "CTEXT" : "LTEXT";
    case win32::ControlKind::PushButton:
      return "PUSHBUTTON";
    case win32::ControlKind::DefPushButton:
      return "DEFPUSHBUTTON";
    case win32::ControlKind::ListBox:
      return "LISTBOX";
    case win32::ControlKind::Edit:
      return "EDITTEXT";
  }
  // Any kind not listed above gives "", which matches no script keyword, so the test fails.
  return "";
}

unsigned styleBitsOf(const ScriptControl& control) {
  // WS_TABSTOP maps to 0, so scripts may carry it but the table never records it.
  static const std::map<std::string, unsigned> bits = {
      {"WS_DISABLED", win32::kStyleDisabled},
      {"LBS_NOTIFY", win32::kStyleNotify},
      {"LBS_MULTICOLUMN", win32::kStyleMultiColumn},
      {"WS_HSCROLL", win32::kStyleHScroll},
      {"WS_VSCROLL", win32::kStyleVScroll},
      {"LBS_NOINTEGRALHEIGHT", win32::kStyleNoIntegralHeight},
      {"ES_AUTOHSCROLL", win32::kStyleAutoHScroll},
      {"WS_TABSTOP", 0},
  };
  // The table records CTEXT's centring as a style bit, so the keyword alone sets kStyleCentred.
  unsigned style = control.keyword == "CTEXT" ? unsigned{win32::kStyleCentred} : 0u;
  for (const std::string& name : control.styles) {
    auto found = bits.find(name);
    // An unknown name fails the test, but the known names are still combined, so the style
    // comparison below still reports its own mismatch.
    EXPECT_NE(found, bits.end()) << "unknown style " << name;
    if (found != bits.end()) style |= found->second;
  }
  return style;
}

bool hasStyle(const std::string& styles, const std::string& name) {
  for (const std::string& style : splitStyles(styles)) {
    // Whole names are compared, so "DS_CENTER" does not match "DS_CENTERMOUSE" the way a substring
    // search would.
    if (style == name) return true;
  }
  return false;
}

TEST(ResourceScript, MatchesTheDialogTables) {
  std::map<int, ScriptDialog> script = parseScript(ZR_PACK_RESOURCE_SCRIPT);
  // Equal counts plus finding every table id below make script dialogs and table dialogs match one
  // to one.
  ASSERT_EQ(script.size(), zrpack::app::kDialogResourceCount);
  for (std::size_t d = 0; d < zrpack::app::kDialogResourceCount; ++d) {
    const win32::DialogResource& table = zrpack::app::kDialogResources[d];
    SCOPED_TRACE("dialog " + std::to_string(table.id));
    ASSERT_EQ(script.count(table.id), 1u);
    const ScriptDialog& dialog = script[table.id];
    EXPECT_EQ(dialog.width, table.width);
    EXPECT_EQ(dialog.height, table.height);
    EXPECT_EQ(dialog.caption, table.caption);
    EXPECT_EQ(dialog.font, table.font);
    EXPECT_EQ(dialog.fontPoints, table.fontPoints);
    bool onMouse = table.placement == win32::DialogPlacement::CentredOnMouse;
    EXPECT_EQ(hasStyle(dialog.style, "DS_CENTERMOUSE"), onMouse);
    // Exactly one of the two centring styles must be present, and which one is fixed by the
    // table's placement.
    EXPECT_EQ(hasStyle(dialog.style, "DS_CENTER"), !onMouse);
    EXPECT_TRUE(hasStyle(dialog.style, "DS_MODALFRAME"));

    // Controls are paired by position, so the script must list them in the table's order.
    ASSERT_EQ(dialog.controls.size(), table.controlCount);
    for (std::size_t c = 0; c < table.controlCount; ++c) {
      const win32::ControlResource& expected = table.controls[c];
      const ScriptControl& control = dialog.controls[c];
      SCOPED_TRACE("control " + std::to_string(expected.id));
      EXPECT_EQ(control.keyword, keywordOf(expected));
      EXPECT_EQ(control.id, expected.id);
      EXPECT_EQ(control.text, expected.text != nullptr ? expected.text : "");
      // This separates a null table text from an empty quoted string, which the text comparison
      // above treats alike.
      EXPECT_EQ(control.hasText, expected.text != nullptr);
      EXPECT_EQ(control.x, expected.x);
      EXPECT_EQ(control.y, expected.y);
      EXPECT_EQ(control.width, expected.width);
      EXPECT_EQ(control.height, expected.height);
      EXPECT_EQ(styleBitsOf(control), expected.style);
    }
  }
}

}  // namespace
