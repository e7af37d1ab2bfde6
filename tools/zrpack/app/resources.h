#pragma once
// The pack tool's dialog resources: ids, texts and layout of the three dialogs
// (also written as zrpack.rc for the Windows build), and the item pickers of
// the "Add-On Packer" dialog.

#include <cstddef>

#include "platform/win32/dialog_resource.h"

namespace zrpack::app {

// Dialogs.
constexpr int kMainDialog = 129;
constexpr int kPackerDialog = 130;
constexpr int kSubfolderDialog = 131;

// Main dialog controls.
constexpr int kIdCreateParkPack = 1000;
constexpr int kIdCreateAddOnPackage = 1001;
constexpr int kIdUnpackFileOrAddOn = 1002;
constexpr int kIdExit = 2;

// "Add-On Packer" controls.
constexpr int kIdPackageAddOn = 1001;
constexpr int kIdReturnToMainMenu = 2;
constexpr int kIdDeleteSelectedItem = 3;
constexpr int kIdAddTrees = 1003;
constexpr int kIdItemList = 1004;
constexpr int kIdAddObjects = 1005;
constexpr int kIdAddThemes = 1006;
constexpr int kIdAddStations = 1007;
constexpr int kIdAddTrains = 1008;
constexpr int kIdAddShed = 1009;
constexpr int kIdAddTunnels = 1010;
constexpr int kIdAddMusic = 1011;
constexpr int kIdAddAnnouncement = 1012;
constexpr int kIdAddLogo = 1013;

// "Choose A Subfolder" controls.
constexpr int kIdSubfolderEdit = 1005;
constexpr int kIdSubfolderOk = 1;
constexpr int kIdSubfolderCancel = 2;

constexpr const char* kMainDialogCaption = "Zorvane Rides Packer";

// The three dialogs, for the dialog manager and for checking the resource script.
extern const platform::win32::DialogResource kDialogResources[];
extern const std::size_t kDialogResourceCount;

// What an "Add ..." button of "Add-On Packer" lets the user pick.
struct ItemPicker {
  int buttonId;
  const char* filterName;
  const char* pattern;
  const char* itemFolder;  // under the base folder
};
extern const ItemPicker kItemPickers[];
extern const std::size_t kItemPickerCount;
// The picker of a button, or null when the id is no "Add ..." button.
const ItemPicker* itemPickerFor(int buttonId);

}  // namespace zrpack::app
