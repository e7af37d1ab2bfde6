/*
 * Checks how each collector turns a named item into entries of the context's pack list, each entry
 * a path and a kind number: the item's own file first, then the files its record or model names.
 * Each test writes item files into a temporary game folder with the fixture builders itemRecord
 * and kzmModel. It then calls one or more collect functions on the shared CollectContext and
 * compares the list's paths and kinds in order. Names that leave the folder or overrun their field
 * go to context.leftOut instead of the list.
 */
#include <gtest/gtest.h>

#include <utility>

#include "tests/zrpack/fixtures/pack_fixtures.h"
#include "tools/zrpack/pack/collectors.h"

namespace zrpack {
namespace {

using fixtures::itemRecord;
using fixtures::KzmGroup;
using fixtures::kzmModel;
using Listed = std::vector<std::pair<std::string, int>>;

class Collectors : public testing::Test {
 protected:
  // Flattens the pack list into path and kind pairs in the order the entries were added, so each
  // expectation also checks order and the absence of repeats.
  Listed listed() const {
    Listed out;
    for (const PackListEntry& entry : context.packList.entries()) {
      out.emplace_back(entry.path, entry.entryKind);
    }
    return out;
  }

  fixtures::TempFolder game;
  // Tests that run more than once assign a fresh context on each pass, so earlier entries and
  // leftOut records do not carry over.
  CollectContext context{game.path(), {}, {}};
};

TEST_F(Collectors, TreeAddsItsTextureEvenWhenItIsMissing) {
  // The 268-byte tree record names its texture at offset 8. No texture file is written, yet the
  // expectation lists the name anyway, with the tree's kind 5.
  game.write("V2D\\oak.zrtree", itemRecord(268, {{8, "oakbark.png"}}));
  collectTree(context, "oak");
  EXPECT_EQ(listed(), (Listed{{"V2D\\oak.zrtree", 5}, {"V2D\\oakbark.png", 5}}));
}

TEST_F(Collectors, AnItemFileThatCannotBeOpenedStaysInTheListAlone) {
  // No station file exists, so only the station's own path with kind 3 is listed and no names are
  // read.
  collectStation(context, "nowhere");
  EXPECT_EQ(listed(), (Listed{{"Stations\\nowhere.zrstation", 3}}));
}

TEST_F(Collectors, ModelAddsTheTexturesItsGroupsName) {
  // bench's first group has an empty name, which adds nothing. lamp names glass.png twice, and the
  // expectation holds it once, at its first place. Every entry takes kind 1.
  game.write("Objects\\bench.kzm", kzmModel(32, {{"", 2, 4}, {"wood.png", 1, 3}}));
  game.write("Objects\\lamp.kzm",
             kzmModel(40, {{"glass.png", 2, 4}, {"metal.png", 1, 3}, {"glass.png", 1, 3}}));
  collectModel(context, "Objects", "bench");
  collectModel(context, "Objects", "lamp");
  EXPECT_EQ(listed(), (Listed{{"Objects\\bench.kzm", 1},
                              {"Objects\\wood.png", 1},
                              {"Objects\\lamp.kzm", 1},
                              {"Objects\\glass.png", 1},
                              {"Objects\\metal.png", 1}}));
}

TEST_F(Collectors, ModelCutShortKeepsTheGroupsReadWhole) {
  fixtures::Bytes model = kzmModel(32, {{"first.png", 1, 3}, {"second.png", 1, 3}});
  model.resize(model.size() - 10);  // ends inside the second group's vertices
  game.write("Objects\\cut.kzm", model);
  collectModel(context, "Objects", "cut");
  EXPECT_EQ(listed(), (Listed{{"Objects\\cut.kzm", 1}, {"Objects\\first.png", 1}}));
}

// The collector needs only each group's counts and texture name: a group a
// renderer would refuse (a face index past its vertices, an unsafe or overlong
// name) neither hides its own texture nor those of the groups after it, and an
// unsafe name is reported.
TEST_F(Collectors, ModelGivesEveryGroupsTextureWhateverItsFaces) {
  for (std::uint32_t version : {32u, 40u}) {
    SCOPED_TRACE(version);
    fixtures::Bytes model = kzmModel(version, {{"bad-index.png", 1, 3},
                                               {"..\\..\\escape.png", 1, 3},
                                               {std::string(259, 'x'), 1, 3},
                                               {"", 1, 3},
                                               {"last.png", 2, 4}});
    // The first group's first face index (behind the header, the group record
    // and, in a polygon file, its face record) points far past its vertices.
    std::size_t firstIndex = 636 + 620 + (version < 40 ? 0 : 12);
    // For version 32 the index starts at byte 636 + 620 = 1256; for version 40 it starts at 1268.
    model[firstIndex] = 0xFF;
    model[firstIndex + 1] = 0x7F;
    // The third group's name fills its 260-byte field without a terminator.
    std::size_t groupSize = 620 + (version < 40 ? 6 : 12 + 12) + 3 * 44;
    // The third group starts at 636 + 2 * groupSize. With its name field 360 bytes in, byte 259 is
    // the field's last byte, where the 259-character name had its terminator.
    model[636 + 2 * groupSize + 360 + 259] = 'x';
    game.write("Objects\\odd.kzm", model);
    // A fresh context per version, so the second pass sees only its own entries and leftOut
    // records.
    context = CollectContext{game.path(), {}, {}};
    collectModel(context, "Objects", "odd");
    EXPECT_EQ(listed(), (Listed{{"Objects\\odd.kzm", 1},
                                {"Objects\\bad-index.png", 1},
                                {"Objects\\last.png", 1}}));
    // The empty fourth name is neither listed nor reported; only the two refused names are.
    ASSERT_EQ(context.leftOut.size(), 2u);
    EXPECT_EQ(context.leftOut[0].path, "Objects\\..\\..\\escape.png");
    EXPECT_EQ(context.leftOut[0].reason, LeftOutReason::ClimbsOut);
    // The reported path carries all 260 characters read from the field, joined to the item folder.
    EXPECT_EQ(context.leftOut[1].path, "Objects\\" + std::string(260, 'x'));
    EXPECT_EQ(context.leftOut[1].reason, LeftOutReason::PathTooLong);
  }
}

TEST_F(Collectors, ThemeTakesItsNamesInItsOwnOrder) {
  // Name offsets, each shifted by 256 * j for j from 0 to 2, in the order the theme reads them.
  // The list is neither ascending nor descending, so the expectation checks that order rather than
  // file order.
  const std::size_t bases[] = {8764, 1032, 2568, 3336, 7996, 264,
                               6460, 7228, 1800, 4104, 9532, 4872};
  std::vector<std::pair<std::size_t, std::string>> names;
  Listed expected{{"Themes\\park.zrtheme", 2}};
  for (std::size_t j = 0; j < 3; ++j) {
    for (std::size_t base : bases) {
      // For example, base 8764 with j = 1 gives the name t9020.png, stored at offset 9020.
      std::string name = "t" + std::to_string(base + 256 * j) + ".png";
      names.emplace_back(base + 256 * j, name);
      expected.emplace_back("Themes\\" + name, 2);
    }
  }
  game.write("Themes\\park.zrtheme", itemRecord(10400, names));
  // The empty theme's record names nothing, so it adds only its own file, listed after all of
  // park's entries.
  game.write("Themes\\empty.zrtheme", itemRecord(10400, {}));
  collectTheme(context, "park");
  collectTheme(context, "empty");
  expected.emplace_back("Themes\\empty.zrtheme", 2);
  EXPECT_EQ(listed(), expected);
}

TEST_F(Collectors, StationLooksForItsModelUnderTheKzmExtension) {
  // The station names a texture at 984 and a model at 784. The model is looked up as bench.kzm
  // though the record says bench.x, and roof.png still comes first despite its higher offset.
  game.write("Stations\\main.zrstation", itemRecord(2112, {{984, "roof.png"}, {784, "bench.x"}}));
  game.write("Stations\\bench.kzm", kzmModel(32, {{"paint.png", 1, 3}}));
  collectStation(context, "main");
  // The model and its texture take the model kind 1, not the station's 3.
  EXPECT_EQ(listed(), (Listed{{"Stations\\main.zrstation", 3},
                              {"Stations\\roof.png", 3},
                              {"Stations\\bench.kzm", 1},
                              {"Stations\\paint.png", 1}}));
}

TEST_F(Collectors, TrainFollowsItsCarsOnceEachIntoTheirModels) {
  // car.zrcar fills two consecutive 256-byte slots and last.zrcar the twentieth, at 24 + 256 * 19
  // = 4888. The expectation follows car.zrcar only once.
  game.write("Trains\\loop.zrtrain", itemRecord(6000, {{5488, "loop.txt"},
                                                       {5744, "loop.png"},
                                                       {24, "car.zrcar"},
                                                       {24 + 256, "car.zrcar"},
                                                       {24 + 256 * 19, "last.zrcar"}}));
  // Block k holds five models at 0, 256, 512, 768 and 1024, taken 0, 1024, 256, 512, 768.
  std::vector<std::pair<std::size_t, std::string>> models;
  for (std::size_t k = 0; k < 3; ++k) {
    // For example, k = 1 and m = 2 place m12.kzm at 1212 + 1280 + 512 = 3004.
    for (std::size_t m = 0; m < 5; ++m) {
      models.emplace_back(1212 + 1280 * k + 256 * m,
                          "m" + std::to_string(k) + std::to_string(m) + ".kzm");
    }
  }
  game.write("Trains\\car.zrcar", itemRecord(5060, models));
  // Only m00.kzm exists, so it alone adds a texture; the other fourteen models are listed without
  // being read further.
  game.write("Trains\\m00.kzm", kzmModel(32, {{"seat.png", 1, 3}}));
  collectTrain(context, "loop");

  // The settings file and the logo take kind 0, and the logo goes under Logos rather than Trains.
  Listed expected{{"Trains\\loop.zrtrain", 4},
                  {"Trains\\loop.txt", 0},
                  {"Logos\\loop.png", 0},
                  {"Trains\\car.zrcar", 4}};
  for (int k = 0; k < 3; ++k) {
    for (int m : {0, 4, 1, 2, 3}) {
      expected.emplace_back("Trains\\m" + std::to_string(k) + std::to_string(m) + ".kzm", 1);
      if (k == 0 && m == 0) expected.emplace_back("Trains\\seat.png", 1);
    }
  }
  expected.emplace_back("Trains\\last.zrcar", 4);
  EXPECT_EQ(listed(), expected);
}

TEST_F(Collectors, TrainFileShorterThanItsRecordHasNoLogo) {
  // Ending where the logo would start, and ending inside it: neither has a logo.
  for (std::size_t length : {5744, 5800}) {
    fixtures::Bytes train = itemRecord(6000, {{5488, "short.txt"}, {5744, "short.png"}});
    // 5744 ends where the logo's field begins, and 5800 ends 56 bytes into it. In both cases the
    // settings name at 5488 is still read.
    train.resize(length);
    game.write("Trains\\short.zrtrain", train);
    context = CollectContext{game.path(), {}, {}};
    collectTrain(context, "short");
    EXPECT_EQ(listed(), (Listed{{"Trains\\short.zrtrain", 4}, {"Trains\\short.txt", 0}}))
        << length;
  }
}

TEST_F(Collectors, ShedAndTunnelTakeTheirNamesInOrder) {
  // The shed's names come out as barn.png, doors.kzm, walls.kzm, from the highest offset down,
  // while the tunnel reads 260, 772, then 516. Neither model file exists, so the models add
  // nothing more.
  game.write("Sheds\\barn.zrshed",
             itemRecord(1040, {{780, "barn.png"}, {524, "doors.kzm"}, {268, "walls.kzm"}}));
  game.write("Tunnels\\bore.zrtnl",
             itemRecord(1040, {{260, "roof.png"}, {772, "wall.png"}, {516, "floor.png"}}));
  collectShed(context, "barn");
  collectTunnel(context, "bore");
  EXPECT_EQ(listed(), (Listed{{"Sheds\\barn.zrshed", 5},
                              {"Sheds\\barn.png", 5},
                              {"Sheds\\doors.kzm", 1},
                              {"Sheds\\walls.kzm", 1},
                              {"Tunnels\\bore.zrtnl", 6},
                              {"Tunnels\\roof.png", 6},
                              {"Tunnels\\wall.png", 6},
                              {"Tunnels\\floor.png", 6}}));
}

TEST_F(Collectors, MusicAnnouncementsAndLogosAreTheirOwnFileOnly) {
  // Kinds 7, 8 and 9 each list one path under Music, Ann or Logos with that folder's extension,
  // and kind -1 adds nothing.
  collectItem(context, 7, "theme");
  collectItem(context, 8, "welcome");
  collectItem(context, 9, "brand");
  collectItem(context, -1, "notes");
  EXPECT_EQ(listed(), (Listed{{"Music\\theme.ogg", 7}, {"Ann\\welcome.wav", 8},
                              {"Logos\\brand.png", 9}}));
}

TEST_F(Collectors, ItemsRunInListOrderAndSkipUnknownKinds) {
  // collectItems returns a new context. The expected list holds b.PNG as Logos\b.png, and nothing
  // for notes.txt or for A.OGG, which differs from a.ogg only in case.
  context = collectItems(game.path(), {"notes.txt", "a.ogg", "b.PNG", "A.OGG"});
  EXPECT_EQ(listed(), (Listed{{"Music\\a.ogg", 7}, {"Logos\\b.png", 9}}));
}

TEST_F(Collectors, NamesThatClimbOutOrDoNotFitAreRefusedAndReported) {
  game.write("Tunnels\\bad.zrtnl", itemRecord(1040, {{260, "..\\..\\secret.txt"},
                                                     {772, "C:\\Windows\\win.ini"},
                                                     {516, "ok.png"}}));
  fixtures::Bytes unterminated = itemRecord(268, {});
  // Every byte from offset 8 to the record's end becomes 'n', so the texture name has no
  // terminator and is reported as too long.
  std::fill(unterminated.begin() + 8, unterminated.end(), 'n');
  game.write("V2D\\long.zrtree", unterminated);
  collectTunnel(context, "bad");
  collectTree(context, "long");
  EXPECT_EQ(listed(), (Listed{{"Tunnels\\bad.zrtnl", 6}, {"Tunnels\\ok.png", 6},
                              {"V2D\\long.zrtree", 5}}));
  // The absolute Windows path is reported as climbing out, like the relative one.
  ASSERT_EQ(context.leftOut.size(), 3u);
  EXPECT_EQ(context.leftOut[0].reason, LeftOutReason::ClimbsOut);
  EXPECT_EQ(context.leftOut[0].path, "Tunnels\\..\\..\\secret.txt");
  EXPECT_EQ(context.leftOut[1].reason, LeftOutReason::ClimbsOut);
  EXPECT_EQ(context.leftOut[2].reason, LeftOutReason::PathTooLong);
}

}  // namespace
}  // namespace zrpack
