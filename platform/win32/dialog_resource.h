#pragma once
// Dialog layouts as data: the same tables a resource script describes. The
// dialog manager builds a dialog's controls from the resource registered under
// its id.

#include <cstddef>

namespace platform::win32 {

enum class ControlKind { Static, PushButton, DefPushButton, ListBox, Edit };

// Control styles beyond the kind (a set of bits).
enum ControlStyle : unsigned {
  kStyleNone = 0,
  kStyleDisabled = 1u << 0,
  kStyleCentred = 1u << 1,           // static text centred
  kStyleNotify = 1u << 2,            // list box reports selection changes
  kStyleMultiColumn = 1u << 3,       // list box
  kStyleHScroll = 1u << 4,           // horizontal scroll bar
  kStyleVScroll = 1u << 5,           // vertical scroll bar
  kStyleNoIntegralHeight = 1u << 6,  // list box
  kStyleAutoHScroll = 1u << 7,       // edit box scrolls horizontally
};

struct ControlResource {
  int id;
  ControlKind kind;
  const char* text;         // null when the control has none
  int x, y, width, height;  // dialog units
  unsigned style;
};

enum class DialogPlacement { CentredOnScreen, CentredOnMouse };

struct DialogResource {
  int id;
  const char* caption;
  int width, height;  // dialog units
  DialogPlacement placement;
  const char* font;
  int fontPoints;
  const ControlResource* controls;
  std::size_t controlCount;
};

#ifdef _WIN32
// On Windows the dialogs come from the program's resource script.
inline void registerDialogResources(const DialogResource*, std::size_t) {}
#else
// Makes `resources` (which must outlive every dialog shown from them) known to
// the dialog manager; a later registration of the same id replaces the earlier.
void registerDialogResources(const DialogResource* resources, std::size_t count);
const DialogResource* findDialogResource(int id);
#endif

}  // namespace platform::win32
