// The pack tool's flows end to end: program entry, dialogs, file dialogs and
// message boxes driven through the scripted form of the user-interface layer,
// on a game folder the test builds.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/win32/scripted_frontend.h"
#include "tests/fixtures/fixtures.h"
#include "tests/zrpack/fixtures/pack_fixtures.h"
#include "tools/zrpack/app/pack_tool.h"
#include "tools/zrpack/pack/messages.h"
#include "tools/zrpack/pack/unpacker.h"

namespace {

namespace fs = std::filesystem;
namespace win32 = platform::win32;
namespace app = zrpack::app;
using win32::ScriptedFrontend;

// The ten item folders plus Packs are created in both game folders, so unpacking into either has
// its targets.
const char* const kItemFolders[] = {"V2D",   "Objects", "Themes", "Stations", "Trains", "Sheds",
                                    "Tunnels", "Music", "Ann",    "Logos",    "Packs"};

// If the file cannot be opened, the stream yields no characters and the result is an empty string.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// An item file: a record of `size` zero bytes with names at their offsets.
void writeItem(const fs::path& path, std::size_t size,
               const std::vector<std::pair<std::size_t, std::string>>& names) {
  // replace overwrites in place without growing the record, and the zero bytes after each name end
  // it.
  std::string record(size, '\0');
  for (const auto& [offset, name] : names) record.replace(offset, name.size(), name);
  writeFile(path, record);
}

// A pack whose entries replace the game core, name a device and add a tune.
std::string hostilePack() {
  // The pack mixes a core file outside any item folder, a device name in Music and one ordinary
  // tune. The partial-unpack test checks how each entry is handled.
  zrpack::fixtures::Bytes pack = zrpack::fixtures::packOf(
      zrpack::fixtures::entryStream({{"zrcore.dzr", zrpack::fixtures::toBytes("replaced")},
                                     {"Music\\con.ogg", zrpack::fixtures::toBytes("device")},
                                     {"Music\\tune.ogg", zrpack::fixtures::toBytes("new tune")}}),
      3);
  return std::string(pack.begin(), pack.end());
}

// Each item is followed by ';', so an empty list gives "" and one item gives "tune.ogg;".
std::string listText(const win32::Window& dialog) {
  std::string text;
  for (const std::string& item : dialog.control(app::kIdItemList)->items) text += item + ";";
  return text;
}

// Two game folders: `game_` where the tool runs and packs, `other_` where
// packs are unpacked again to compare.
class PackToolFlow : public testing::Test {
 protected:
  // The root is named after the process id and the test name so concurrent runs stay apart.
  // remove_all clears leftovers from an earlier run before the folders are rebuilt.
  void SetUp() override {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    root_ = fs::path(testing::TempDir()) /
            ("zr_pack_app_" + std::to_string(getpid()) + "_" + info->name());
    fs::remove_all(root_);
    game_ = root_ / "game";
    other_ = root_ / "other";
    for (const fs::path& base : {game_, other_}) {
      for (const char* folder : kItemFolders) fs::create_directories(base / folder);
    }
    writeItems();
  }
  void TearDown() override { fs::remove_all(root_); }

  // Items of every kind with the files they name.
  void writeItems() {
    // Each item record holds the names of its companion files at the offsets given here. The
    // packing test expects every such companion inside the pack.
    writeItem(game_ / "V2D/oak.zrtree", 268, {{8, "oak.png"}});
    writeFile(game_ / "V2D/oak.png", "oak texture");
    // The model names wood.png, and the same bytes are used for the station hall and the train
    // body, so each pulls in the wood.png beside it.
    auto model = fixtures::squareTriangleFile("wood.png");
    std::string modelBytes(model.begin(), model.end());
    writeFile(game_ / "Objects/bench.kzm", modelBytes);
    writeFile(game_ / "Objects/wood.png", "wood texture");
    writeFile(game_ / "Objects/lamp.kzm", modelBytes);
    writeItem(game_ / "Themes/park.zrtheme", 10400, {{8764, "sky.png"}});
    writeFile(game_ / "Themes/sky.png", "sky");
    // The station names its hall "gatehall.x", yet the expected pack holds Stations/gatehall.kzm
    // and the wood.png its model names.
    writeItem(game_ / "Stations/gate.zrstation", 2112, {{984, "gate.png"}, {784, "gatehall.x"}});
    writeFile(game_ / "Stations/gate.png", "gate");
    writeFile(game_ / "Stations/gatehall.kzm", modelBytes);
    writeFile(game_ / "Stations/wood.png", "station wood");
    // The train names loop.dat, loop.png and car.zrcar. No Trains/loop.png exists; the expected
    // pack takes loop.png from Logos, and the car chains on to body.kzm and its wood.png.
    writeItem(game_ / "Trains/loop.zrtrain", 6000,
              {{5488, "loop.dat"}, {5744, "loop.png"}, {24, "car.zrcar"}});
    writeFile(game_ / "Trains/loop.dat", "train data");
    writeFile(game_ / "Logos/loop.png", "train logo");
    writeItem(game_ / "Trains/car.zrcar", 5060, {{1212, "body.kzm"}});
    writeFile(game_ / "Trains/body.kzm", modelBytes);
    writeFile(game_ / "Trains/wood.png", "car wood");
    writeItem(game_ / "Sheds/barn.zrshed", 1040, {{780, "barn.png"}});
    writeFile(game_ / "Sheds/barn.png", "barn");
    writeItem(game_ / "Tunnels/cave.zrtnl", 1040, {{260, "rock.png"}});
    writeFile(game_ / "Tunnels/rock.png", "rock");
    writeFile(game_ / "Music/tune.ogg", "music");
    writeFile(game_ / "Ann/hello.wav", "announcement");
    writeFile(game_ / "Logos/brand.png", "logo");
  }

  // The tool derives its game folder from this path, so it packs from and unpacks into game_.
  std::string ownPath() const { return (game_ / "zrpack").string(); }
  std::string folder(const char* name) const { return (game_ / name).string(); }

  // runPackTool is given no frontend. The steps already queued on the test's ScriptedFrontend
  // drive it, so every click and answer must be queued before this call.
  int run(const char* commandLine = "") { return app::runPackTool(ownPath(), commandLine); }

  // Opens "Add-On Packer" from the main dialog.
  void openPacker(ScriptedFrontend& ui) { ui.click(app::kMainDialog, app::kIdCreateAddOnPackage); }
  // Clicks an add button, then answers the picker with the given names chosen in that game folder.
  void add(ScriptedFrontend& ui, int button, const char* folderName,
           std::vector<std::string> names) {
    ui.click(app::kPackerDialog, button).chooseFiles(folder(folderName), std::move(names));
  }
  void exitTool(ScriptedFrontend& ui) { ui.click(app::kMainDialog, app::kIdExit); }

  // Unpacks a pack into the other game folder.
  void unpackIntoOther(const fs::path& pack) {
    // The base folder needs its trailing '/' because the tool joins paths without adding one.
    zrpack::UnpackResult result = zrpack::unpackPack(other_.string() + "/", pack.string());
    ASSERT_EQ(result.status, zrpack::UnpackStatus::Unpacked);
  }

  fs::path root_, game_, other_;
};

// Ten add buttons fill the list in click order. The save name "addon" gains .zrpack, and the
// subfolder "Extra" is typed into an initially empty edit box.
TEST_F(PackToolFlow, PacksItemsOfEveryKindWithASubfolder) {
  ScriptedFrontend ui;
  openPacker(ui);
  add(ui, app::kIdAddTrees, "V2D", {"oak.zrtree"});
  add(ui, app::kIdAddObjects, "Objects", {"bench.kzm", "lamp.kzm"});
  add(ui, app::kIdAddThemes, "Themes", {"park.zrtheme"});
  add(ui, app::kIdAddStations, "Stations", {"gate.zrstation"});
  add(ui, app::kIdAddTrains, "Trains", {"loop.zrtrain"});
  add(ui, app::kIdAddShed, "Sheds", {"barn.zrshed"});
  add(ui, app::kIdAddTunnels, "Tunnels", {"cave.zrtnl"});
  add(ui, app::kIdAddMusic, "Music", {"tune.ogg"});
  add(ui, app::kIdAddAnnouncement, "Ann", {"hello.wav"});
  add(ui, app::kIdAddLogo, "Logos", {"brand.png"});
  ui.inspect(app::kPackerDialog, [](const win32::Window& dialog) {
      EXPECT_EQ(listText(dialog),
                "oak.zrtree;bench.kzm;lamp.kzm;park.zrtheme;gate.zrstation;loop.zrtrain;"
                "barn.zrshed;cave.zrtnl;tune.ogg;hello.wav;brand.png;");
    })
      .click(app::kPackerDialog, app::kIdPackageAddOn)
      .chooseFiles(folder("Packs"), {"addon"})  // the default extension is added
      .inspect(app::kSubfolderDialog, [](const win32::Window& dialog) {
        EXPECT_EQ(dialog.control(app::kIdSubfolderEdit)->text, "");
      })
      .type(app::kSubfolderDialog, app::kIdSubfolderEdit, "Extra")
      .click(app::kSubfolderDialog, app::kIdSubfolderOk);
  exitTool(ui);
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(ui.errors(), std::vector<std::string>{});
  EXPECT_TRUE(ui.messages.empty());  // packing shows no message of its own
  // The main dialog opens again once the subfolder dialog finishes packing.
  EXPECT_EQ(ui.dialogsOpened, (std::vector<int>{app::kMainDialog, app::kPackerDialog,
                                                app::kSubfolderDialog, app::kMainDialog}));

  // The pickers asked for their own kinds in their own folders.
  ASSERT_EQ(ui.fileDialogs.size(), 11u);
  EXPECT_EQ(ui.fileDialogs[0].title, "Select Items");
  EXPECT_EQ(ui.fileDialogs[0].request.filterName, "Trees");
  EXPECT_EQ(ui.fileDialogs[0].request.pattern, "*.zrtree");
  EXPECT_EQ(ui.fileDialogs[0].request.initialFolder, game_.string() + "/V2D");
  EXPECT_TRUE(ui.fileDialogs[0].request.multiSelect);
  EXPECT_EQ(ui.fileDialogs[8].request.filterName, "Ann");
  const auto& save = ui.fileDialogs[10];
  EXPECT_EQ(save.title, "Save Add-On Pack As");
  EXPECT_TRUE(save.request.save);
  EXPECT_EQ(save.request.filterName, "ZR Add-On Packs");
  EXPECT_EQ(save.request.pattern, "*.zrpack");
  // The initial folder joins the base folder ending in '/' with "Packs\\", giving mixed
  // separators.
  EXPECT_EQ(save.request.initialFolder, game_.string() + "/Packs\\");

  fs::path pack = game_ / "Packs/addon.zrpack";
  ASSERT_TRUE(fs::exists(pack));
  // No add.zr is left in the game folder after packing.
  EXPECT_FALSE(fs::exists(game_ / "add.zr"));
  unpackIntoOther(pack);
  // Extra is inserted for trees, objects, themes, stations, trains, sheds, tunnels and the train's
  // logo. Music, Ann and the separately added brand.png unpack without it.
  const std::map<std::string, std::string> expected = {
      {"V2D/Extra/oak.zrtree", "V2D/oak.zrtree"},
      {"V2D/Extra/oak.png", "V2D/oak.png"},
      {"Objects/Extra/bench.kzm", "Objects/bench.kzm"},
      {"Objects/Extra/lamp.kzm", "Objects/lamp.kzm"},
      {"Objects/Extra/wood.png", "Objects/wood.png"},
      {"Themes/Extra/park.zrtheme", "Themes/park.zrtheme"},
      {"Themes/Extra/sky.png", "Themes/sky.png"},
      {"Stations/Extra/gate.zrstation", "Stations/gate.zrstation"},
      {"Stations/Extra/gate.png", "Stations/gate.png"},
      {"Stations/Extra/gatehall.kzm", "Stations/gatehall.kzm"},
      {"Stations/Extra/wood.png", "Stations/wood.png"},
      {"Trains/Extra/loop.zrtrain", "Trains/loop.zrtrain"},
      {"Trains/Extra/loop.dat", "Trains/loop.dat"},
      {"Logos/Extra/loop.png", "Logos/loop.png"},
      {"Trains/Extra/car.zrcar", "Trains/car.zrcar"},
      {"Trains/Extra/body.kzm", "Trains/body.kzm"},
      {"Trains/Extra/wood.png", "Trains/wood.png"},
      {"Sheds/Extra/barn.zrshed", "Sheds/barn.zrshed"},
      {"Sheds/Extra/barn.png", "Sheds/barn.png"},
      {"Tunnels/Extra/cave.zrtnl", "Tunnels/cave.zrtnl"},
      {"Tunnels/Extra/rock.png", "Tunnels/rock.png"},
      {"Music/tune.ogg", "Music/tune.ogg"},
      {"Ann/hello.wav", "Ann/hello.wav"},
      {"Logos/brand.png", "Logos/brand.png"},
  };
  // Each unpacked file must match the game file it came from byte for byte.
  for (const auto& [unpacked, original] : expected) {
    SCOPED_TRACE(unpacked);
    ASSERT_TRUE(fs::exists(other_ / unpacked));
    EXPECT_EQ(readFile(other_ / unpacked), readFile(game_ / original));
  }
  // Counting every regular file in other_ shows nothing beyond the expected entries was unpacked.
  std::size_t files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(other_)) files += entry.is_regular_file();
  EXPECT_EQ(files, expected.size());
}

// Every dialog in turn is cancelled or closed, and the counts at the end check nothing was
// written.
TEST_F(PackToolFlow, CancellingAnyDialogLeavesEverythingAsItWas) {
  ScriptedFrontend ui;
  openPacker(ui);
  // "Select Items" cancelled: nothing is listed.
  ui.click(app::kPackerDialog, app::kIdAddMusic).cancelFiles();
  // Package with an empty list: no dialog at all.
  ui.click(app::kPackerDialog, app::kIdPackageAddOn);
  add(ui, app::kIdAddMusic, "Music", {"tune.ogg"});
  // The save dialog cancelled: the packer stays open with its list.
  ui.click(app::kPackerDialog, app::kIdPackageAddOn).cancelFiles();
  ui.inspect(app::kPackerDialog, [](const win32::Window& dialog) {
    EXPECT_EQ(listText(dialog), "tune.ogg;");
  });
  // Escape returns to the main menu; opening the packer again shows an empty list.
  ui.escape(app::kPackerDialog);
  openPacker(ui);
  ui.inspect(app::kPackerDialog, [](const win32::Window& dialog) {
    EXPECT_EQ(listText(dialog), "");
  });
  ui.systemClose(app::kPackerDialog);
  // "Open Pack" cancelled: nothing happens and the main dialog comes back.
  ui.click(app::kMainDialog, app::kIdUnpackFileOrAddOn).cancelFiles();
  // The disabled "Create Park Pack" does nothing; Escape acts as "Exit".
  ui.click(app::kMainDialog, app::kIdCreateParkPack).escape(app::kMainDialog);
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(ui.errors(), std::vector<std::string>{});
  EXPECT_TRUE(ui.messages.empty());
  // The cancelled picker, the music picker, the cancelled save dialog and Open Pack. Packaging an
  // empty list opens no file dialog.
  EXPECT_EQ(ui.fileDialogs.size(), 4u);
  EXPECT_EQ(ui.fileDialogs[3].title, "Open Pack");
  // The main dialog reappears after Escape, after the system close and after the cancelled Open
  // Pack. The Escape that exits opens nothing.
  EXPECT_EQ(ui.dialogsOpened, (std::vector<int>{app::kMainDialog, app::kPackerDialog,
                                                app::kMainDialog, app::kPackerDialog,
                                                app::kMainDialog, app::kMainDialog}));
  EXPECT_TRUE(fs::is_empty(game_ / "Packs"));
}

// The subfolder edit is prefilled with the last accepted value across packer sessions in one run.
// Cancel packs with that value rather than the text just typed.
TEST_F(PackToolFlow, CancelledSubfolderKeepsThePreviousOneAndPackingGoesOn) {
  ScriptedFrontend ui;
  openPacker(ui);
  add(ui, app::kIdAddObjects, "Objects", {"bench.kzm"});
  ui.click(app::kPackerDialog, app::kIdPackageAddOn)
      .chooseFiles(folder("Packs"), {"first.zrpack"})
      .type(app::kSubfolderDialog, app::kIdSubfolderEdit, "Mine")
      .click(app::kSubfolderDialog, app::kIdSubfolderOk);
  openPacker(ui);
  add(ui, app::kIdAddObjects, "Objects", {"lamp.kzm"});
  ui.click(app::kPackerDialog, app::kIdPackageAddOn)
      .chooseFiles(folder("Packs"), {"second.zrpack"})
      .inspect(app::kSubfolderDialog, [](const win32::Window& dialog) {
        EXPECT_EQ(dialog.control(app::kIdSubfolderEdit)->text, "Mine");
      })
      .type(app::kSubfolderDialog, app::kIdSubfolderEdit, "Other")
      .click(app::kSubfolderDialog, app::kIdSubfolderCancel);
  exitTool(ui);
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(ui.errors(), std::vector<std::string>{});
  unpackIntoOther(game_ / "Packs/second.zrpack");
  EXPECT_TRUE(fs::exists(other_ / "Objects/Mine/lamp.kzm"));
  EXPECT_FALSE(fs::exists(other_ / "Objects/Other"));
}

// Delete with no selection does nothing. Selecting row 0 removes tune.ogg and leaves no selection.
TEST_F(PackToolFlow, DeletesTheSelectedItemOnly) {
  ScriptedFrontend ui;
  openPacker(ui);
  add(ui, app::kIdAddMusic, "Music", {"tune.ogg"});
  // The same file chosen twice is listed twice and packed once.
  add(ui, app::kIdAddLogo, "Logos", {"brand.png"});
  add(ui, app::kIdAddLogo, "Logos", {"brand.png"});
  ui.click(app::kPackerDialog, app::kIdDeleteSelectedItem)  // no selection: nothing
      .select(app::kPackerDialog, app::kIdItemList, 0)
      .click(app::kPackerDialog, app::kIdDeleteSelectedItem)
      .inspect(app::kPackerDialog, [](const win32::Window& dialog) {
        EXPECT_EQ(listText(dialog), "brand.png;brand.png;");
        EXPECT_EQ(dialog.control(app::kIdItemList)->selection, -1);
      })
      .click(app::kPackerDialog, app::kIdPackageAddOn)
      .chooseFiles(folder("Packs"), {"logo.zrpack"})
      .click(app::kSubfolderDialog, app::kIdSubfolderOk);
  exitTool(ui);
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(ui.errors(), std::vector<std::string>{});
  zrpack::UnpackResult result =
      zrpack::unpackPack(other_.string() + "/", (game_ / "Packs/logo.zrpack").string());
  EXPECT_EQ(result.status, zrpack::UnpackStatus::Unpacked);
  // Both brand.png rows collapse into one pack entry, and the deleted tune is not packed.
  EXPECT_EQ(result.entryCount, 1u);
  EXPECT_TRUE(fs::exists(other_ / "Logos/brand.png"));
  EXPECT_FALSE(fs::exists(other_ / "Music/tune.ogg"));
}

// Packs the music item into Packs/name and returns the pack's path.
fs::path packMusic(const fs::path& game, const std::string& name) {
  ScriptedFrontend ui;
  ui.click(app::kMainDialog, app::kIdCreateAddOnPackage)
      .click(app::kPackerDialog, app::kIdAddMusic)
      .chooseFiles((game / "Music").string(), {"tune.ogg"})
      .click(app::kPackerDialog, app::kIdPackageAddOn)
      .chooseFiles((game / "Packs").string(), {name})
      .click(app::kSubfolderDialog, app::kIdSubfolderOk)
      .click(app::kMainDialog, app::kIdExit);
  app::runPackTool((game / "zrpack").string(), "");
  EXPECT_EQ(ui.errors(), std::vector<std::string>{});
  return game / "Packs" / name;
}

// The pack is copied to a path with a space so the quoted command line must keep it whole. The
// tool runs from other_, which makes other_ its game folder.
TEST_F(PackToolFlow, UnpacksFromTheCommandLineOnYesOnly) {
  fs::path pack = packMusic(game_, "tunes.zrpack");
  fs::copy_file(pack, root_ / "my tunes.zrpack");
  std::string commandLine = "\"" + (root_ / "my tunes.zrpack").string() + "\"";
  fs::path otherTool = other_ / "zrpack";
  {
    ScriptedFrontend ui;
    // No ends the run after the question alone, with no dialog opened and nothing written.
    ui.answer(win32::IDNO);
    EXPECT_EQ(app::runPackTool(otherTool.string(), commandLine.c_str()), 0);
    EXPECT_EQ(ui.errors(), std::vector<std::string>{});
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Are you sure you want to unpack my tunes.zrpack?");
    EXPECT_EQ(ui.messages[0].caption, "ZR Packager");
    EXPECT_EQ(ui.messages[0].type, win32::MB_YESNO);
    EXPECT_TRUE(ui.dialogsOpened.empty());
    EXPECT_FALSE(fs::exists(other_ / "Music/tune.ogg"));
  }
  {
    ScriptedFrontend ui;
    // Yes answers the question and OK dismisses the result. The question and the result use
    // different captions.
    ui.answer(win32::IDYES).answer(win32::IDOK);
    EXPECT_EQ(app::runPackTool(otherTool.string(), commandLine.c_str()), 0);
    EXPECT_EQ(ui.errors(), std::vector<std::string>{});
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].text, "The Package has been unpacked.");
    EXPECT_EQ(ui.messages[1].caption, "ZR Packer");
    EXPECT_EQ(ui.messages[1].type, win32::MB_OK);
    EXPECT_TRUE(ui.dialogsOpened.empty());
    EXPECT_EQ(readFile(other_ / "Music/tune.ogg"), "music");
    EXPECT_FALSE(fs::exists(other_ / "add.zr"));
  }
}

// Unpacking through Open Pack shows only the result message. The picker requires an existing file
// and starts in the base folder's Packs.
TEST_F(PackToolFlow, UnpacksFromOpenPackWithoutAQuestion) {
  fs::path pack = packMusic(game_, "tunes.zrpack");
  fs::copy_file(pack, other_ / "Packs/tunes.zrpack");
  ScriptedFrontend ui;
  ui.click(app::kMainDialog, app::kIdUnpackFileOrAddOn)
      .chooseFiles((other_ / "Packs").string(), {"tunes.zrpack"})
      .answer(win32::IDOK)
      .click(app::kMainDialog, app::kIdExit);
  EXPECT_EQ(app::runPackTool((other_ / "zrpack").string(), ""), 0);
  EXPECT_EQ(ui.errors(), std::vector<std::string>{});
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "The Package has been unpacked.");
  ASSERT_EQ(ui.fileDialogs.size(), 1u);
  EXPECT_EQ(ui.fileDialogs[0].title, "Open Pack");
  EXPECT_TRUE(ui.fileDialogs[0].request.mustExist);
  EXPECT_EQ(ui.fileDialogs[0].request.initialFolder, other_.string() + "/Packs\\");
  EXPECT_EQ(readFile(other_ / "Music/tune.ogg"), "music");
}

TEST_F(PackToolFlow, FailedUnpackIsReportedAsAFailure) {
  // 600 bytes of 'x' are not a valid pack. The single message carries the error icon instead of
  // the success text.
  writeFile(other_ / "Packs/broken.zrpack", std::string(600, 'x'));
  ScriptedFrontend ui;
  ui.click(app::kMainDialog, app::kIdUnpackFileOrAddOn)
      .chooseFiles((other_ / "Packs").string(), {"broken.zrpack"})
      .answer(win32::IDOK)
      .click(app::kMainDialog, app::kIdExit);
  app::runPackTool((other_ / "zrpack").string(), "");
  EXPECT_EQ(ui.errors(), std::vector<std::string>{});
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text, "The Package has been unpacked.");
  EXPECT_EQ(ui.messages[0].type, win32::MB_OK | win32::MB_ICONERROR);
}

// A pack that names the game's own files, through "Open Pack" where no question
// is asked: they are left as they are, and the message says why.
TEST_F(PackToolFlow, UnpackingLeavesTheGamesOwnFilesAndSaysWhy) {
  writeFile(other_ / "zrcore.dzr", "the core");
  writeFile(other_ / "Packs/hostile.zrpack", hostilePack());
  ScriptedFrontend ui;
  ui.click(app::kMainDialog, app::kIdUnpackFileOrAddOn)
      .chooseFiles((other_ / "Packs").string(), {"hostile.zrpack"})
      .answer(win32::IDOK)
      .click(app::kMainDialog, app::kIdExit);
  app::runPackTool((other_ / "zrpack").string(), "");
  EXPECT_EQ(ui.errors(), std::vector<std::string>{});
  ASSERT_EQ(ui.messages.size(), 1u);
  // The message counts written entries out of all entries and names each refused one with its
  // reason, while the existing core file keeps its contents.
  EXPECT_EQ(ui.messages[0].text,
            "The Package was only partly unpacked: 1 of 3 files were written. Not written: "
            "zrcore.dzr (not in an item folder); Music\\con.ogg (unsafe path).");
  EXPECT_EQ(ui.messages[0].type, win32::MB_OK | win32::MB_ICONERROR);
  EXPECT_EQ(readFile(other_ / "zrcore.dzr"), "the core");
  EXPECT_EQ(readFile(other_ / "Music/tune.ogg"), "new tune");
}

// The save dialog accepts a path in a missing folder, so packing fails only when writing. After
// the error, Exit is clicked on the main dialog, so the packer has closed.
TEST_F(PackToolFlow, FailedPackIsReportedAndTheDialogCloses) {
  ScriptedFrontend ui;
  openPacker(ui);
  add(ui, app::kIdAddMusic, "Music", {"tune.ogg"});
  ui.click(app::kPackerDialog, app::kIdPackageAddOn)
      .chooseFiles((game_ / "NoSuchFolder").string(), {"a.zrpack"})
      .click(app::kSubfolderDialog, app::kIdSubfolderOk)
      .answer(win32::IDOK);
  exitTool(ui);
  app::runPackTool(ownPath(), "");
  EXPECT_EQ(ui.errors(), std::vector<std::string>{});
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "ZR Packer");
  EXPECT_EQ(ui.messages[0].type, win32::MB_OK | win32::MB_ICONERROR);
  EXPECT_FALSE(fs::exists(game_ / "add.zr"));
}

TEST_F(PackToolFlow, RefusesSubfoldersThatAreNotOneFolderName) {
  ScriptedFrontend ui;
  openPacker(ui);
  add(ui, app::kIdAddMusic, "Music", {"tune.ogg"});
  ui.click(app::kPackerDialog, app::kIdPackageAddOn).chooseFiles(folder("Packs"), {"sub.zrpack"});
  // Each refused name shows one message answered with OK and leaves the subfolder dialog open for
  // another try.
  for (const char* bad : {"a\\b", "a/b", "..", ".", "C:x"}) {
    ui.type(app::kSubfolderDialog, app::kIdSubfolderEdit, bad)
        .click(app::kSubfolderDialog, app::kIdSubfolderOk)
        .answer(win32::IDOK);
  }
  ui.type(app::kSubfolderDialog, app::kIdSubfolderEdit, "Fine")
      .click(app::kSubfolderDialog, app::kIdSubfolderOk);
  exitTool(ui);
  app::runPackTool(ownPath(), "");
  EXPECT_EQ(ui.errors(), std::vector<std::string>{});
  ASSERT_EQ(ui.messages.size(), 5u);
  EXPECT_EQ(ui.messages[0].text, app::kBadSubfolderText);
  unpackIntoOther(game_ / "Packs/sub.zrpack");
  // "Fine" was accepted, yet music still unpacks without a subfolder.
  EXPECT_TRUE(fs::exists(other_ / "Music/tune.ogg"));
}

// An oversized selection is refused as a whole, so the list stays empty after both attempts.
TEST_F(PackToolFlow, RefusesSelectionsBeyondTheSlotsAndTheBuffer) {
  // 501 short names fit the selection buffer but not the 500 slots.
  std::vector<std::string> many;
  for (int i = 1; i <= 501; ++i) {
    many.push_back(std::to_string(i) + ".ogg");
    writeFile(game_ / "Music" / many.back(), "m");
  }
  // 300 long names do not fit the 4,800-character buffer.
  std::vector<std::string> longNames;
  // Each name is 30 to 32 characters, about 9,500 in all, nearly twice the buffer.
  for (int i = 0; i < 300; ++i) {
    longNames.push_back("a-rather-long-track-name-" + std::to_string(i) + ".ogg");
    writeFile(game_ / "Music" / longNames.back(), "m");
  }
  std::vector<std::string> exactly500(many.begin(), many.begin() + 500);
  ScriptedFrontend ui;
  openPacker(ui);
  add(ui, app::kIdAddMusic, "Music", many);
  ui.answer(win32::IDOK);
  add(ui, app::kIdAddMusic, "Music", longNames);
  ui.answer(win32::IDOK);
  ui.inspect(app::kPackerDialog, [](const win32::Window& dialog) {
    EXPECT_EQ(dialog.control(app::kIdItemList)->items.size(), 0u);
  });
  // Exactly 500 names fill every slot and are accepted.
  add(ui, app::kIdAddMusic, "Music", exactly500);
  ui.inspect(app::kPackerDialog, [](const win32::Window& dialog) {
    EXPECT_EQ(dialog.control(app::kIdItemList)->items.size(), 500u);
  });
  ui.click(app::kPackerDialog, app::kIdReturnToMainMenu);
  exitTool(ui);
  app::runPackTool(ownPath(), "");
  EXPECT_EQ(ui.errors(), std::vector<std::string>{});
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, app::kTooManyItemsText);
  EXPECT_EQ(ui.messages[1].text, app::kSelectionTooLargeText);
  // packerState keeps its values after runPackTool returns, so the last accepted selection count
  // can be read here.
  EXPECT_EQ(app::packerState().selectionCount, 500);
}

// The f-folder is 256 - len(deep) - 10 characters long. Adding deep, two slashes and the
// 8-character name gives exactly 256.
TEST_F(PackToolFlow, RefusesPackPathsLongerThanItsBuffer) {
  // A folder that makes the pack path 256 characters: one more than fits.
  std::string name = "p.zrpack";
  fs::path deep = game_ / "Packs";
  std::string folderPath = deep.string() + "/" +
                           std::string(256 - deep.string().size() - 2 - name.size(), 'f');
  // The f-component stays short enough to be created as one folder name.
  ASSERT_LT(folderPath.size() - deep.string().size(), 250u);
  fs::create_directories(folderPath);
  ASSERT_EQ(folderPath.size() + 1 + name.size(), 256u);
  ScriptedFrontend ui;
  openPacker(ui);
  add(ui, app::kIdAddMusic, "Music", {"tune.ogg"});
  // Both attempts show the same message and keep the packer open. The second folder is never
  // created; only the length matters.
  ui.click(app::kPackerDialog, app::kIdPackageAddOn)
      .chooseFiles(folderPath, {name})
      .answer(win32::IDOK)  // too long: the packer stays open
      .click(app::kPackerDialog, app::kIdPackageAddOn)
      .chooseFiles(folderPath + "/" + std::string(200, 'g'), {name})
      .answer(win32::IDOK)  // does not even fit the dialog's buffer
      .click(app::kPackerDialog, app::kIdReturnToMainMenu);
  exitTool(ui);
  app::runPackTool(ownPath(), "");
  EXPECT_EQ(ui.errors(), std::vector<std::string>{});
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, app::kPackPathTooLongText);
  EXPECT_EQ(ui.messages[1].text, app::kPackPathTooLongText);
  EXPECT_FALSE(fs::exists(fs::path(folderPath) / name));
}

// The program itself on a terminal: its console form reads the answers from
// standard input, and the end of input closes whatever is open.
TEST_F(PackToolFlow, TheProgramAsksOnTheConsoleAndEndsWithZero) {
  // The built program is copied into other_, so its game folder is other_ and it unpacks there.
  fs::path pack = packMusic(game_, "tunes.zrpack");
  fs::copy_file(ZR_PACK_PROGRAM, other_ / "zrpack");
  fs::permissions(other_ / "zrpack", fs::perms::owner_all);
  auto runProgram = [&](const std::string& arguments, const std::string& input) {
    writeFile(root_ / "input.txt", input);
    // Paths are single-quoted for the shell. Standard input comes from input.txt, and both output
    // streams go to output.txt.
    std::string command = "'" + (other_ / "zrpack").string() + "' " + arguments + " <'" +
                          (root_ / "input.txt").string() + "' >'" +
                          (root_ / "output.txt").string() + "' 2>&1";
    int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    return readFile(root_ / "output.txt");
  };
  std::string quotedPack = "'" + pack.string() + "'";
  std::string output = runProgram(quotedPack, "n\n");
  EXPECT_NE(output.find("Are you sure you want to unpack tunes.zrpack?"), std::string::npos);
  EXPECT_FALSE(fs::exists(other_ / "Music/tune.ogg"));
  // "y" answers the question, and the blank line that follows answers the result message.
  output = runProgram(quotedPack, "y\n\n");
  EXPECT_NE(output.find("The Package has been unpacked."), std::string::npos);
  EXPECT_EQ(readFile(other_ / "Music/tune.ogg"), "music");
  // Without a command line the main dialog opens; the end of input is Exit.
  output = runProgram("", "");
  EXPECT_NE(output.find("=== Zorvane Rides Packer ==="), std::string::npos);
}

TEST(PackToolEntry, RefusesAnOwnPathLongerThanItsBuffer) {
  ScriptedFrontend ui;
  ui.answer(win32::IDOK);
  // The 400-character folder overflows the base-folder buffer. The run shows one message, opens no
  // dialog and still returns 0.
  std::string ownPath = "/" + std::string(400, 'z') + "/zrpack";
  EXPECT_EQ(app::runPackTool(ownPath, ""), 0);
  EXPECT_EQ(ui.errors(), std::vector<std::string>{});
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, app::kBaseFolderTooLongText);
  EXPECT_TRUE(ui.dialogsOpened.empty());
}

TEST(PackToolEntry, ABarePackNameIsItsOwnNameInTheQuestion) {
  // The name behind the last separator is empty for a bare name; the question
  // names the pack all the same.
  ScriptedFrontend ui;
  ui.answer(win32::IDNO);
  EXPECT_EQ(app::runPackTool("/tmp/zrpack", "\"tunes.zrpack\""), 0);
  EXPECT_EQ(ui.errors(), std::vector<std::string>{});
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Are you sure you want to unpack tunes.zrpack?");
}

TEST(PackToolEntry, ACommandLineTooLongForThePackPathIsRefused) {
  ScriptedFrontend ui;
  ui.answer(win32::IDOK);
  // Inside the quotes the path is 308 characters, well over 255, so the run ends after one
  // message.
  std::string commandLine = "\"/" + std::string(300, 'q') + ".zrpack\"";
  EXPECT_EQ(app::runPackTool("/tmp/zrpack", commandLine.c_str()), 0);
  EXPECT_EQ(ui.errors(), std::vector<std::string>{});
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, app::kPackPathTooLongText);
}

}  // namespace
