/*
 * Checks LoadLevel and SaveLevel on level files written as nested "level { data { … } tiles { … }
 * }" text. The tests cover round trips of Picross (tryb 1) and fill (tryb 0) levels, defaults and
 * rebuilt hint flags, layout positions, and tile strings with missing parts. They also cover
 * damaged and hostile files, which must still load, keep their numbers in range, and give a reason
 * in unplayable when the level cannot be played. The fixture installs the tile resources before
 * each test and gives each test a temporary folder that put writes into. Tests that need colours
 * fill the global colorList and clear it again.
 */
#include "puzzle/atile.h"
#include "puzzle/color.h"
#include "puzzle/hint.h"
#include "puzzle/level.h"
#include "puzzle/tile.h"
#include "puzzle_fixture.h"
#include "resources/rcm_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

using puzzletest::put;

namespace {

// A Picross level file; `data` lines go into the data group (each "key = value").
std::string picrossFile(const std::vector<std::string>& data, const std::vector<std::string>& rows) {
  // tryb = 1 is always written first, so every file built here is a Picross level. For example,
  // picrossFile({"dims = 1, 1"}, {"\"1|0|0\""}) writes one data line and a single tile line, row0
  // = "1|0|0".
  std::string s = "level {\n\tdata {\n\t\ttryb = 1\n";
  for (const auto& line : data) s += "\t\t" + line + "\n";
  s += "\t}\n\ttiles {\n";
  for (size_t r = 0; r < rows.size(); ++r) s += "\t\trow" + std::to_string(r) + " = " + rows[r] + "\n";
  return s + "\t}\n}\n";
}

// One entry per hint slot, 1 where loaded() is true, so a level's slots compare as a plain vector.
std::vector<int> hintFlags(const TLevel& level) {
  std::vector<int> flags;
  for (const auto& h : level.hints) flags.push_back(h->loaded() ? 1 : 0);
  return flags;
}

class LevelFileTest : public ::testing::Test {
 protected:
  void SetUp() override { puzzletest::installTileResources(); }
  TempFolder folder;
};

}  // namespace

TEST_F(LevelFileTest, PicrossLevelInProgressSurvivesARoundTrip) {
  // dims is rows, cols; position goes to myX and myY; modXY goes to modAX and modAY; hints is the
  // current and the maximum count; h1 to h3 are the slot flags.
  const std::string path = put(folder, 
      "in.lvl", picrossFile({"scale = 1", "size = 2", "position = 120, 80", "score = 40", "time = 95",
                             "mistakes = 2", "maxMistakes = 4", "background = \"gfx/backgrounds/background_3.jpg\"",
                             "actMusicN = 2", "dims = 2, 3", "h1 = 1", "h2 = 0", "h3 = 1", "hints = 2, 3",
                             "modXY = 6, -4"},
                            {"\"1|1|0\", \"0|1|1\", \"2|0|0\"", "\"0|0|0\", \"3|1|1\", \"1|0|0\""}));
  auto level = LoadLevel(path);
  ASSERT_EQ(level->tryb, 1);
  ASSERT_EQ(level->rows, 2);
  ASSERT_EQ(level->cols, 3);
  EXPECT_EQ(level->atiles[0][1]->getMyString(), "0|1|1");
  EXPECT_EQ(level->atiles[1][1]->getMyString(), "3|1|1");
  EXPECT_EQ(hintFlags(*level), (std::vector<int>{1, 0, 1}));

  const std::string copy = folder.path("copy.lvl");
  // The loaded level is saved and read back, and every field and tile string must come through
  // unchanged.
  ASSERT_TRUE(SaveLevel(*level, copy));
  auto again = LoadLevel(copy);
  EXPECT_EQ(again->scale, 1);
  EXPECT_EQ(again->size, 2);
  EXPECT_EQ(again->myX, 120);
  EXPECT_EQ(again->myY, 80);
  EXPECT_EQ(again->score, 40);
  EXPECT_EQ(again->time, 95);
  EXPECT_EQ(again->mistakes, 2);
  EXPECT_EQ(again->maxMistakes, 4);
  EXPECT_EQ(again->backgroundUrl, "gfx/backgrounds/background_3.jpg");
  EXPECT_EQ(again->actMusicN, 2);
  EXPECT_EQ(again->modAX, 6);
  EXPECT_EQ(again->modAY, -4);
  EXPECT_EQ(again->hintsCount, 2);
  EXPECT_EQ(again->maxHintsCount, 3);
  EXPECT_EQ(hintFlags(*again), (std::vector<int>{1, 0, 1}));
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(again->atiles[r][c]->getMyString(), level->atiles[r][c]->getMyString());
}

TEST_F(LevelFileTest, FillLevelInProgressSurvivesARoundTrip) {
  // The fill tiles refer to colours by id, so ids 1 to 4 are put in the global list before
  // loading.
  colorList.clear();
  for (int id = 1; id <= 4; ++id) {
    auto colour = std::make_shared<TColor>();
    colour->id = id;
    colorList.push_back(colour);
  }
  const std::string path = put(folder, 
      "fill.lvl", "level {\n\tdata {\n\t\ttryb = 0\n\t\tscale = 1\n\t\tdims = 1, 2\n\t}\n\ttiles {\n"
                  "\t\trow0 = \"3 1 0|4|4||2 3\", \"0 0 0||2|2|\"\n\t}\n}\n");
  auto level = LoadLevel(path);
  ASSERT_EQ(level->tryb, 0);
  ASSERT_EQ(level->tile.size(), 1u);
  EXPECT_EQ(level->tile[0][0]->getMyString(), "3 1 0|4|4||2 3");
  EXPECT_EQ(level->tile[0][1]->getMyString(), "0 0 0||2|2|");
  ASSERT_TRUE(SaveLevel(*level, folder.path("copy.lvl")));
  auto again = LoadLevel(folder.path("copy.lvl"));
  ASSERT_EQ(again->tile.size(), 1u);
  EXPECT_EQ(again->tile[0][0]->getMyString(), "3 1 0|4|4||2 3");
  EXPECT_EQ(again->tile[0][1]->getMyString(), "0 0 0||2|2|");
  colorList.clear();
}

// maxMistakes is 5 whether the line is missing or set to 0.
TEST_F(LevelFileTest, MissingOrZeroMistakeLimitKeepsFive) {
  for (const std::string& line : {std::string("dims = 1, 1"), std::string("maxMistakes = 0")}) {
    auto level = LoadLevel(put(folder, "m.lvl", picrossFile({line}, {"\"1|0|0\""})));
    EXPECT_EQ(level->maxMistakes, 5) << line;
  }
}

TEST_F(LevelFileTest, HintFlagsAreRebuiltFromTheCount) {
  struct Case {
    std::vector<std::string> data;
    std::vector<int> flags;
  };
  const std::vector<Case> cases = {
      // h1 + h2 + h3 = 2 < 4: the first four slots are available.
      {{"hints = 4, 5", "h1 = 1", "h2 = 0", "h3 = 1"}, {1, 1, 1, 1, 0}},
      // A saved level with every slot used.
      {{"hints = 0, 3", "h1 = 0", "h2 = 0", "h3 = 0"}, {0, 0, 0}},
      // The flags are kept when they already account for the count.
      {{"hints = 1, 3", "h1 = 0", "h2 = 1", "h3 = 0"}, {0, 1, 0}},
      // Counts above nine become nine.
      {{"hints = 12, 15"}, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
      // Damaged flags as large as an int can hold are added without overflowing.
      {{"hints = 2, 3", "h1 = 3000000000", "h2 = 3000000000", "h3 = 0"}, {1, 1, 0}},
  };
  // Every case gets a 1x1 grid so the level loads; the failure message shows the case's first data
  // line.
  for (const auto& c : cases) {
    auto data = c.data;
    data.push_back("dims = 1, 1");
    auto level = LoadLevel(put(folder, "h.lvl", picrossFile(data, {"\"1|0|0\""})));
    EXPECT_EQ(hintFlags(*level), c.flags) << c.data[0];
  }
}

// Slot 2, the third column, sits 112 to the right of slot 0. Slot 3 starts a second row 50 lower,
// back at x 884.
TEST_F(LevelFileTest, HintSlotsSitInThreeColumns) {
  auto level = LoadLevel(put(folder, "h.lvl", picrossFile({"hints = 5, 5", "dims = 1, 1"}, {"\"1|0|0\""})));
  ASSERT_EQ(level->hints.size(), 5u);
  EXPECT_EQ(level->hints[0]->x, 884);
  EXPECT_EQ(level->hints[0]->y, 470);
  EXPECT_EQ(level->hints[2]->x, 884 + 112);
  EXPECT_EQ(level->hints[3]->x, 884);
  EXPECT_EQ(level->hints[3]->y, 520);
}

TEST_F(LevelFileTest, ModXYMovesDownThenRight) {
  auto plain = LoadLevel(put(folder, "a.lvl", picrossFile({"scale = 1", "dims = 1, 1"}, {"\"1|0|0\""})));
  auto moved = LoadLevel(put(folder, "b.lvl", picrossFile({"scale = 1", "dims = 1, 1", "modXY = 10, 0"}, {"\"1|0|0\""})));
  // The first modXY value, stored as modAX, moves the centre and the tiles down, and x stays where
  // it was.
  EXPECT_EQ(moved->centerY, plain->centerY + 10);
  EXPECT_EQ(moved->centerX, plain->centerX);
  EXPECT_EQ(moved->atiles[0][0]->y, plain->atiles[0][0]->y + 10);
  EXPECT_EQ(moved->atiles[0][0]->x, plain->atiles[0][0]->x);
}

TEST_F(LevelFileTest, BackgroundNumberComesFromTheFileName) {
  struct Case {
    std::string url;
    int number;
  };
  // The part after "background_" gives the number: "3" gives 3 and "10" gives 10, and "A" also
  // gives 10. A name without that part gives 0.
  for (const auto& c : std::vector<Case>{{"gfx/backgrounds/background_3.jpg", 3},
                                         {"gfx/backgrounds/background_A.jpg", 10},
                                         {"gfx/backgrounds/background_10.jpg", 10},
                                         {"gfx/backgrounds/plain.jpg", 0}}) {
    TLevel level;
    level.backgroundUrl = c.url;
    EXPECT_EQ(level.GetBackGroundNr(), c.number) << c.url;
  }
  auto level = LoadLevel(put(folder, "bg.lvl", picrossFile({"dims = 1, 1"}, {"\"1|0|0\""})));
  // A file with no background line gets background_1.jpg.
  EXPECT_EQ(level->backgroundUrl, "gfx/backgrounds/background_1.jpg");
}

TEST_F(LevelFileTest, PicrossTileStringsWithMissingOrUnknownParts) {
  // The four strings are a full picture tile, one with only an id, one with an id absent from the
  // table, and an empty one.
  auto level = LoadLevel(put(folder, 
      "t.lvl", picrossFile({"dims = 1, 4"}, {"\"0|1|1\", \"2\", \"77|1\", \"\""})));
  ASSERT_EQ(level->cols, 4);
  const TATile& wrong = *level->atiles[0][0];
  EXPECT_EQ(wrong.td, nullptr);
  EXPECT_EQ(wrong.odkryte, 1);
  EXPECT_EQ(wrong.zepsute, 1);
  ASSERT_NE(level->atiles[0][1]->td, nullptr);
  EXPECT_EQ(level->atiles[0][1]->td->id, 2);
  EXPECT_EQ(level->atiles[0][1]->odkryte, 0);
  EXPECT_EQ(level->atiles[0][2]->td, nullptr);  // id not in the table
  // Missing parts read as 0, and the unknown id 77 is written back as 0.
  EXPECT_EQ(level->atiles[0][2]->getMyString(), "0|1|0");
  EXPECT_EQ(level->atiles[0][3]->getMyString(), "0|0|0");
}

TEST_F(LevelFileTest, FillTileStringWithTwoParts) {
  colorList.clear();
  auto blue = std::make_shared<TColor>();
  blue->id = 2;
  colorList.push_back(blue);
  // "3 1 0|2" gives count, showCount and isResolved from the first part and the number colour by
  // id from the second. The missing parts leave color and putColor null and xList empty.
  auto level = LoadLevel(put(folder, "f.lvl", "level {\n\tdata {\n\t\ttryb = 0\n\t\tdims = 1, 1\n\t}\n"
                                               "\ttiles {\n\t\trow0 = \"3 1 0|2\"\n\t}\n}\n"));
  ASSERT_EQ(level->tile.size(), 1u);
  const TTile& t = *level->tile[0][0];
  EXPECT_EQ(t.count, 3);
  EXPECT_EQ(t.showCount, 1);
  EXPECT_EQ(t.isResolved, 0);
  EXPECT_EQ(t.number, blue);
  EXPECT_EQ(t.color, nullptr);
  EXPECT_EQ(t.putColor, nullptr);
  EXPECT_TRUE(t.xList.empty());
  colorList.clear();
}

TEST_F(LevelFileTest, DamagedFilesLoadWithoutCrashing) {
  // Covers an empty text, unbalanced braces, negative, huge and non-integer dims, a bad size and
  // unreadable tile strings. Each must still give a level with at most 100 rows and 9 hint slots.
  const std::vector<std::string> texts = {
      "",
      "level { data { dims = 3, 3",  // unbalanced
      picrossFile({"dims = -4, 2"}, {}),
      picrossFile({"dims = 100000000, 100000000"}, {}),
      picrossFile({"dims = 1e30, 5", "size = 99", "hints = -3, 1e30"}, {"\"1|0|0\""}),
      picrossFile({"dims = 2, 2", "size = -7"}, {"\"x|y|z\""}),
      "level {\n\tdata {\n\t\ttryb = 0\n\t\tdims = 2, 2\n\t\tsize = 12\n\t}\n}\n",
  };
  for (const auto& text : texts) {
    auto level = LoadLevel(put(folder, "bad.lvl", text));
    ASSERT_NE(level, nullptr);
    EXPECT_LE(level->rows, 100);
    EXPECT_LE(level->hints.size(), 9u);
  }
  // A missing file still gives a level object, with no rows and no tiles.
  auto missing = LoadLevel(folder.path("does-not-exist.lvl"));
  EXPECT_EQ(missing->rows, 0);
  EXPECT_TRUE(missing->atiles.empty());
}

// Numbers a hostile file can hold are clamped before any layout arithmetic, so the grid
// and its overlay always land at drawable positions.
TEST_F(LevelFileTest, HostileNumbersAreClampedBeforeTheLayout) {
  struct Case {
    std::vector<std::string> data;
    float scale;
  };
  // scale is kept between 0 and 8: 4294967296, 1e39 and 1e400 become 8, -3 becomes 0, and 0.5
  // stays.
  const Case cases[] = {
      {{"scale = 4294967296"}, 8},
      {{"scale = 1e39", "position = 1e39, -1e39"}, 8},
      {{"scale = 1e400", "modXY = 1e30, -1e30"}, 8},
      {{"scale = -3", "size = 99", "mistakes = -5", "maxMistakes = -1e20"}, 0},
      {{"scale = 0.5", "size = -7", "hints = -3, 1e30", "time = 1e12", "score = -1e12", "actMusicN = 1e20"}, 0.5f},
  };
  for (const Case& c : cases) {
    std::vector<std::string> data = c.data;
    data.push_back("dims = 12, 12");
    const std::string row = "\"1|0|0\", \"0|0|0\", \"2|0|0\", \"1|0|0\", \"0|0|0\", \"2|0|0\", \"1|0|0\", \"0|0|0\", "
                            "\"2|0|0\", \"1|0|0\", \"0|0|0\", \"2|0|0\"";
    auto level = LoadLevel(put(folder, "hostile.lvl", picrossFile(data, std::vector<std::string>(12, row))));
    const std::string what = c.data[0];
    // The 12x12 grid has pictures, so clamping alone must leave the level playable.
    EXPECT_EQ(level->unplayable, "") << what;
    EXPECT_FLOAT_EQ(level->scale, c.scale) << what;
    EXPECT_TRUE(level->size >= 0 && level->size < kTileSizes) << what;
    EXPECT_TRUE(level->mistakes >= 0 && level->maxMistakes >= 0 && level->time >= 0 && level->score >= 0) << what;
    EXPECT_TRUE(level->hintsCount >= 0 && level->hintsCount <= 9 && level->maxHintsCount <= 9) << what;
    EXPECT_LE(std::abs(level->centerX) + std::abs(level->centerY), 10000) << what;
    for (const auto& row : level->atiles)
      for (const auto& t : row) EXPECT_LE(std::abs(t->x) + std::abs(t->y), 100000) << what;
    for (const auto& frame : level->additionalFrames)
      EXPECT_LE(std::abs(frame->x) + std::abs(frame->y) + std::abs(frame->w) + std::abs(frame->h), 100000) << what;
  }
}

// A level nobody can play must say why instead of being counted as won.
TEST_F(LevelFileTest, UnplayableLevelsSayWhy) {
  // Each reason is matched by its start, and a good file must give an empty reason, so the checks
  // below test both the text and whether it is empty.
  const std::string picture = "\"1|0|0\", \"0|0|0\"";
  folder.write("huge.lvl", "");
  // One byte over RCM_MAX_BYTES, so the reader refuses the file before parsing it.
  std::filesystem::resize_file(folder.path("huge.lvl"), RCM_MAX_BYTES + 1);
  struct Case {
    std::string path;
    std::string reason;
  };
  const Case cases[] = {
      {folder.path("absent.lvl"), "the file was not found"},
      {folder.path("huge.lvl"), "the file cannot be read"},
      {put(folder, "braces.lvl", "level { data { dims = 3, 3\n"), "the file is damaged"},
      {put(folder, "deep.lvl", std::string(RCM_MAX_DEPTH + 2, '{') + std::string(RCM_MAX_DEPTH + 2, '}')),
       "the file is damaged"},
      {put(folder, "empty.lvl", ""), "grid size 0 x 0 is not between 1 and 64"},
      {put(folder, "negative.lvl", picrossFile({"dims = -4, 2"}, {picture})), "grid size -4 x 2"},
      {put(folder, "wide.lvl", picrossFile({"dims = 1, 65"}, {picture})), "grid size 1 x 65"},
      {put(folder, "nan.lvl", picrossFile({"dims = nan, 2"}, {picture})), "grid size 0 x "},
      {put(folder, "kind.lvl", "level {\n\tdata {\n\t\ttryb = 2\n\t\tdims = 1, 2\n\t}\n}\n"), "unknown kind of level 2"},
      {put(folder, "blank.lvl", picrossFile({"dims = 1, 2"}, {"\"0|0|0\", \"9|1|0\""})), "no tile has a picture"},
      {put(folder, "fill.lvl", "level {\n\tdata {\n\t\ttryb = 0\n\t\tdims = 1, 2\n\t}\n}\n"), "no tile has a colour"},
      {put(folder, "good.lvl", picrossFile({"dims = 1, 2"}, {picture})), ""},
  };
  for (const Case& c : cases) {
    auto level = LoadLevel(c.path);
    EXPECT_EQ(level->unplayable.substr(0, c.reason.size()), c.reason) << c.path;
    EXPECT_EQ(level->unplayable.empty(), c.reason.empty()) << c.path;
  }
  // With the picture table empty, the good file's reason names the file the table comes from.
  tileDataList.clear();  // the picture-tile table could not be read
  EXPECT_EQ(LoadLevel(folder.path("good.lvl"))->unplayable, "no tile has a picture (is data/atiles.dat readable?)");
}
