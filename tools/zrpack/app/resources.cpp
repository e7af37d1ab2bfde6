/*
 * Describes the three dialogs as tables that runPackTool registers before showing any of them.
 * Each control row gives its id, kind, text, position, size (in dialog units) and style. Each
 * kDialogResources row ties a dialog id to its caption, size, placement, font and controls.
 * kItemPickers maps each "Add ..." button to the file filter and folder its "Select Items" dialog
 * uses. Ids are reused across dialogs (1001, 1005), which works because each dialog has its own
 * procedure.
 */
#include "tools/zrpack/app/resources.h"

#include <iterator>

namespace zrpack::app {

namespace {

using platform::win32::ControlKind;
using platform::win32::ControlResource;
using platform::win32::DialogPlacement;
using platform::win32::DialogResource;
namespace style = platform::win32;

// One font for all three dialogs.
constexpr const char* kFont = "MS Sans Serif";
constexpr int kFontPoints = 8;

// Exit has id 2, the system's cancel id, so Escape and the close box end the main dialog the same
// way. Create Park Pack is shown but disabled.
const ControlResource kMainControls[] = {
    {-1, ControlKind::Static,
     "Select which function you would like to perform from the buttons below.", 7, 7, 121, 20,
     style::kStyleCentred},
    {kIdCreateAddOnPackage, ControlKind::DefPushButton, "Create Add-On Package", 7, 30, 121, 14,
     style::kStyleNone},
    {kIdUnpackFileOrAddOn, ControlKind::DefPushButton, "Unpack a File or Add-On", 7, 46, 121, 14,
     style::kStyleNone},
    {kIdCreateParkPack, ControlKind::DefPushButton, "Create Park Pack", 7, 62, 64, 14,
     style::kStyleDisabled},
    {kIdExit, ControlKind::PushButton, "Exit", 78, 62, 50, 14, style::kStyleNone},
};

// The list box (1004) is what selectItems fills and listItems reads back when packing. Return To
// Main Menu likewise takes the cancel id 2.
const ControlResource kPackerControls[] = {
    {kIdAddTrees, ControlKind::PushButton, "Add Trees", 7, 7, 64, 13, style::kStyleNone},
    {kIdAddObjects, ControlKind::PushButton, "Add Objects", 85, 7, 64, 13, style::kStyleNone},
    {kIdAddThemes, ControlKind::PushButton, "Add Themes", 163, 7, 64, 13, style::kStyleNone},
    {kIdAddStations, ControlKind::PushButton, "Add Stations", 241, 7, 64, 13, style::kStyleNone},
    {kIdAddShed, ControlKind::PushButton, "Add Shed", 319, 7, 64, 13, style::kStyleNone},
    {kIdAddMusic, ControlKind::PushButton, "Add Music", 7, 22, 64, 13, style::kStyleNone},
    {kIdAddAnnouncement, ControlKind::PushButton, "Add Annoucement", 85, 22, 64, 13,
     style::kStyleNone},
    {kIdAddTrains, ControlKind::PushButton, "Add Trains", 163, 23, 64, 13, style::kStyleNone},
    {kIdAddTunnels, ControlKind::PushButton, "Add Tunnels", 241, 23, 64, 13, style::kStyleNone},
    {kIdAddLogo, ControlKind::PushButton, "Add Logo", 319, 23, 64, 13, style::kStyleNone},
    {kIdItemList, ControlKind::ListBox, nullptr, 7, 39, 376, 101,
     style::kStyleNotify | style::kStyleMultiColumn | style::kStyleHScroll | style::kStyleVScroll |
         style::kStyleNoIntegralHeight},
    {kIdPackageAddOn, ControlKind::DefPushButton, "Package Add-On", 13, 162, 67, 14,
     style::kStyleNone},
    {kIdReturnToMainMenu, ControlKind::PushButton, "Return To Main Menu", 86, 162, 74, 14,
     style::kStyleNone},
    {kIdDeleteSelectedItem, ControlKind::PushButton, "Delete Selected Item", 309, 162, 74, 14,
     style::kStyleNone},
};

// OK and Cancel carry the system's ids 1 and 2, so Enter and Escape reach subfolderDialogProc's
// two cases.
const ControlResource kSubfolderControls[] = {
    {kIdSubfolderEdit, ControlKind::Edit, nullptr, 7, 7, 116, 13, style::kStyleAutoHScroll},
    {kIdSubfolderOk, ControlKind::DefPushButton, "OK", 7, 23, 50, 14, style::kStyleNone},
    {kIdSubfolderCancel, ControlKind::PushButton, "Cancel", 73, 23, 50, 14, style::kStyleNone},
};

}  // namespace

// The subfolder dialog opens at the mouse; the other two are centred on the screen.
const DialogResource kDialogResources[] = {
    {kMainDialog, kMainDialogCaption, 135, 83, DialogPlacement::CentredOnScreen, kFont, kFontPoints,
     kMainControls, std::size(kMainControls)},
    {kPackerDialog, "Add-On Packer", 390, 183, DialogPlacement::CentredOnScreen, kFont, kFontPoints,
     kPackerControls, std::size(kPackerControls)},
    {kSubfolderDialog, "Choose A Subfolder", 130, 44, DialogPlacement::CentredOnMouse, kFont,
     kFontPoints, kSubfolderControls, std::size(kSubfolderControls)},
};
// Derived from the table, so adding a dialog needs no second change.
const std::size_t kDialogResourceCount = std::size(kDialogResources);

// Each folder is appended to the base folder, which ends with a separator, to give the dialog's
// start folder: "Trains" becomes base\Trains. Row order does not matter because lookup is by
// button id.
const ItemPicker kItemPickers[] = {
    {kIdAddTrees, "Trees", "*.zrtree", "V2D"},
    {kIdAddObjects, "Objects", "*.kzm", "Objects"},
    {kIdAddThemes, "Themes", "*.zrtheme", "Themes"},
    {kIdAddStations, "Stations", "*.zrstation", "Stations"},
    {kIdAddTrains, "Trains", "*.zrtrain", "Trains"},
    {kIdAddShed, "Sheds", "*.zrshed", "Sheds"},
    {kIdAddTunnels, "Tunnels", "*.zrtnl", "Tunnels"},
    {kIdAddMusic, "Music", "*.ogg", "Music"},
    {kIdAddAnnouncement, "Ann", "*.wav", "Ann"},
    {kIdAddLogo, "Logos", "*.png", "Logos"},
};
const std::size_t kItemPickerCount = std::size(kItemPickers);

// A linear search in which the first matching row wins. Null sends packerDialogProc on to its own
// buttons' cases.
const ItemPicker* itemPickerFor(int buttonId) {
  for (const ItemPicker& picker : kItemPickers) {
    if (picker.buttonId == buttonId) return &picker;
  }
  return nullptr;
}

}  // namespace zrpack::app
