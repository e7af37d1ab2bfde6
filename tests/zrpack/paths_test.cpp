/*
 * Unit tests for the pack tool's path and name helpers, run directly on literal strings without
 * touching any files. They cover item-kind detection by extension (which also trims the caller's
 * string to a base name), the kind-to-folder table, separator splitting and extension stripping,
 * and the buffer limits of base folders, full paths and command-line pack paths. They also cover
 * the checks that refuse paths climbing out of the game folder, subfolder insertion, the pack
 * list's duplicate and capacity rules, and the unpack question.
 */
#include <gtest/gtest.h>

#include "tools/zrpack/pack/messages.h"
#include "tools/zrpack/pack/pack_list.h"
#include "tools/zrpack/pack/paths.h"
#include "tools/zrpack/pack/unpacker.h"

namespace zrpack {
namespace {

// itemKindOf returns the kind and cuts its argument in place at the last dot, even for unknown
// extensions ("notes.txt" gives "notes"). Extensions match regardless of case, so "a.ZRSTATION"
// and "a.Png" are still recognised.
TEST(ItemKindOf, KindByExtensionAndTheItemCutToItsBaseName) {
  struct Case {
    const char* item;
    int kind;
    const char* baseName;
  };
  const Case cases[] = {
      {"Bench.KZM", kModelItem, "Bench"},
      {"oak.tall.zrtree", kTreeItem, "oak.tall"},
      {"notes.txt", kNoItemKind, "notes"},
      {"", kNoItemKind, ""},
      {"readme", kNoItemKind, "readme"},
      {".kzm", kNoItemKind, ".kzm"},  // no dot behind the first character
      {"a.zrtheme", kThemeItem, "a"},
      {"a.ZRSTATION", kStationItem, "a"},
      {"a.zrtrain", kTrainItem, "a"},
      {"a.zrshed", kShedItem, "a"},
      {"a.zrtnl", kTunnelItem, "a"},
      {"a.ogg", kMusicItem, "a"},
      {"a.wav", kAnnouncementItem, "a"},
      {"a.Png", kLogoItem, "a"},
  };
  for (const Case& c : cases) {
    std::string item = c.item;
    EXPECT_EQ(itemKindOf(item), c.kind) << c.item;
    EXPECT_EQ(item, c.baseName) << c.item;
  }
}

// folders gives the expected folder for kind 0 upward, so it must grow with kItemKindCount.
TEST(ItemKinds, FoldersInKindOrder) {
  const char* folders[] = {"V2D",    "Objects", "Themes", "Stations", "Trains",
                           "Sheds",  "Tunnels", "Music",  "Ann",      "Logos"};
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    EXPECT_STREQ(itemKindInfo(kind).folder, folders[kind]);
  }
}

// fileNameOf moves the text after the last '\\' or '/' into name and truncates path to the text
// before that separator. With no separator, name is empty and path is unchanged.
TEST(FileNameOf, TextBehindTheLastSeparator) {
  std::string path = "C:\\Game\\Packs\\a.zrpack", name;
  fileNameOf(path, name);
  EXPECT_EQ(name, "a.zrpack");
  EXPECT_EQ(path, "C:\\Game\\Packs");

  path = "a.zrpack";
  fileNameOf(path, name);
  EXPECT_EQ(name, "");
  EXPECT_EQ(path, "a.zrpack");

  path = "\\a.zrpack";  // the first character is not searched
  fileNameOf(path, name);
  EXPECT_EQ(name, "");

  path = "/home/user/trees.zrpack";
  fileNameOf(path, name);
  EXPECT_EQ(name, "trees.zrpack");
}

// A name with no dot is emptied rather than kept, and a leading dot counts as the last dot, so
// ".kzm" also becomes empty.
TEST(StripExtension, CutsAtTheLastDotOrEmptiesTheName) {
  for (auto [in, out] : {std::pair{"rails", ""}, {"rails.kzm", "rails"}, {"a.b.c", "a.b"},
                         {".kzm", ""}}) {
    std::string name = in;
    stripExtension(name);
    EXPECT_EQ(name, out) << in;
  }
}

// The result keeps the trailing separator. 254 'd' plus '/' is a 255-character base folder and is
// accepted; one more 'd' is refused. The last case refuses an own path too long for its buffer
// even though its base folder is only "/".
TEST(FindBaseFolder, CutsBehindTheLastSeparatorWithinItsBuffers) {
  EXPECT_EQ(findBaseFolder("C:\\Games\\ZR\\zrpack.exe"), "C:\\Games\\ZR\\");
  EXPECT_EQ(findBaseFolder("/opt/zr/zrpack"), "/opt/zr/");
  EXPECT_EQ(findBaseFolder("zrpack"), "");
  EXPECT_TRUE(findBaseFolder(std::string(254, 'd') + "/x"));  // 255 characters
  EXPECT_FALSE(findBaseFolder(std::string(255, 'd') + "/x"));
  EXPECT_FALSE(findBaseFolder("/" + std::string(kOwnPathBufferSize, 'x')));
}

// Only a whole ".." component climbs out, not ".." inside a name or "...". A leading separator, a
// drive colon or any colon also climbs out.
TEST(ClimbsOut, AbsoluteDriveAndParentPathsWithEitherSeparator) {
  for (const char* bad : {"..\\outside.txt", "../outside.txt", "Objects\\..\\..\\x", "Objects/../x",
                          "\\Windows\\x", "/etc/passwd", "C:\\x", "C:x", "Objects\\a:b", "..",
                          "Objects\\.."}) {
    EXPECT_TRUE(climbsOut(bad)) << bad;
  }
  for (const char* good : {"Objects\\bench.kzm", "Objects\\Extra\\bench.kzm", "a..b\\c",
                           "Objects\\...\\x", "V2D\\.hidden"}) {
    EXPECT_FALSE(climbsOut(good)) << good;
  }
}

// The subfolder goes after the first component. A path with no separator is returned unchanged. An
// empty subfolder is valid, and at most 255 characters are accepted.
TEST(Subfolder, InsertedAsSecondComponentAndValidated) {
  EXPECT_EQ(insertSubfolder("Objects\\bench.kzm", "Extra"), "Objects\\Extra\\bench.kzm");
  EXPECT_EQ(insertSubfolder("Objects\\a\\b.png", "Extra"), "Objects\\Extra\\a\\b.png");
  EXPECT_EQ(insertSubfolder("bench.kzm", "Extra"), "bench.kzm");
  EXPECT_TRUE(isValidSubfolder(""));
  EXPECT_TRUE(isValidSubfolder("Extra"));
  EXPECT_TRUE(isValidSubfolder(std::string(255, 's')));
  EXPECT_FALSE(isValidSubfolder(std::string(256, 's')));
  EXPECT_FALSE(isValidSubfolder("..\\..\\Windows"));
  EXPECT_FALSE(isValidSubfolder("C:\\Temp"));
}

// No separator is added, so "/g/" plus 252 characters is 255 and fits, while 253 makes 256 and is
// refused.
TEST(FullPathOf, BaseFolderAndRelativePathMustFitAPathBuffer) {
  EXPECT_EQ(fullPathOf("/g/", "Objects\\a.kzm"), "/g/Objects\\a.kzm");
  EXPECT_TRUE(fullPathOf("/g/", std::string(252, 'a')));
  EXPECT_FALSE(fullPathOf("/g/", std::string(253, 'a')));
}

// Matching ignores case, and the first path keeps both its spelling and its entry kind.
TEST(PackList, FirstOfEqualPathsRegardlessOfCaseStays) {
  PackList list;
  EXPECT_EQ(list.addToPackList("objects\\bench.KZM", kModelEntry), AddResult::Added);
  EXPECT_EQ(list.addToPackList("Objects\\Bench.kzm", kTrainFileEntry), AddResult::AlreadyListed);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list.entries()[0].path, "objects\\bench.KZM");
  EXPECT_EQ(list.entries()[0].entryKind, kModelEntry);
}

// "T499" returns AlreadyListed on a full list, so the duplicate check runs before the capacity
// check. "V2D\\" plus 252 characters is 256, one over the limit. Refused adds leave the size
// unchanged.
TEST(PackList, RefusesThe501stPathAndPathsThatCannotBeStored) {
  PackList list;
  for (int i = 0; i < 500; ++i) {
    ASSERT_EQ(list.addToPackList("V2D\\t" + std::to_string(i), 5), AddResult::Added);
  }
  EXPECT_EQ(list.addToPackList("V2D\\t500", 5), AddResult::ListFull);
  EXPECT_EQ(list.addToPackList("V2D\\T499", 5), AddResult::AlreadyListed);
  EXPECT_EQ(list.size(), 500u);

  PackList other;
  EXPECT_EQ(other.addToPackList("V2D\\" + std::string(252, 'n'), 5), AddResult::PathTooLong);
  EXPECT_EQ(other.addToPackList("V2D\\..\\..\\secret.txt", 5), AddResult::ClimbsOut);
  EXPECT_EQ(other.size(), 0u);
}

// The 255-character limit applies after the quotes are removed, and a lone quote yields an engaged
// empty path.
TEST(CommandLine, QuotesDroppedAndTheQuestionNamesThePack) {
  EXPECT_EQ(packPathFromCommandLine("\"C:\\Game\\Packs\\trees.zrpack\""),
            "C:\\Game\\Packs\\trees.zrpack");
  EXPECT_EQ(packPathFromCommandLine("/tmp/a b.zrpack"), "/tmp/a b.zrpack");
  EXPECT_EQ(packPathFromCommandLine("\""), "");
  EXPECT_FALSE(packPathFromCommandLine(std::string(256, 'p')));
  EXPECT_TRUE(packPathFromCommandLine("\"" + std::string(255, 'p') + "\""));

  // fileNameOf shortens its first argument, so it works on a copy.
  std::string path = *packPathFromCommandLine("\"C:\\Game\\Packs\\trees.zrpack\"");
  std::string copy = path, name;
  fileNameOf(copy, name);
  EXPECT_EQ(unpackQuestion(name), "Are you sure you want to unpack trees.zrpack?");
  // A "%s" in the name comes through literally rather than being used as a format.
  EXPECT_EQ(unpackQuestion("%s.zrpack"), "Are you sure you want to unpack %s.zrpack?");
}

}  // namespace
}  // namespace zrpack
