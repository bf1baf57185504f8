/*
 * Checks level rules that work on tiles and hint slots directly, without loading a level file: how
 * hint slots are charged and how pick-ups still in flight count, when a Picross line is clear and
 * how the switches apply, and, for Fill grids, the palette order, the counting by numbers, the
 * marking of zero blocks and a hint's reveal. The Fill tests share a fixture that installs colours
 * 1 to 5 and clears the global colorList afterwards.
 */
#include "puzzle/atile.h"
#include "puzzle/color.h"
#include "puzzle/hint.h"
#include "puzzle/level.h"
#include "puzzle/level_grid.h"
#include "puzzle/flying_add_hint.h"
#include "puzzle/tile.h"
#include "tests/unit/puzzle_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A slot of type t holding charge load; in these tests type 0 slots are never picked or charged,
// and type 1 slots are.
std::shared_ptr<THint> slot(int t, float load) {
  auto h = std::make_shared<THint>();
  h->t = t;
  h->dMyLoad = load;
  return h;
}

// A Fill grid from rows of colour ids ('0' = empty), with the colour table 1..5.
class FillRulesTest : public ::testing::Test {
 protected:
  void SetUp() override { puzzletest::installColourTable(5); }
  // colorList is global, so clearing it keeps one test's colours from reaching the next.
  void TearDown() override { colorList.clear(); }
  void build(const std::vector<std::string>& solution) {
    puzzletest::buildFillTiles(level, solution);
  }
  TTile& at(int r, int c) { return *level.tile[r][c]; }
  TLevel level;
};

}  // namespace

TEST(HintBookkeeping, PowerGoesToTheMostChargedUsedSlot) {
  TLevel level;
  level.hints = {slot(0, 0), slot(1, 0.25f), slot(1, 0.5f), slot(1, 0.5f)};
  // Slots 2 and 3 tie at 0.5, and the earlier one is picked; each AddHintPower adds 0.25, so 0.5
  // becomes 0.75 and then 1.0, which is a full charge.
  EXPECT_EQ(level.getMinUnlodedHint(), level.hints[2]) << "first of the two most charged";
  level.AddHintPower();
  EXPECT_EQ(level.hints[2]->dMyLoad, 0.75f);
  level.AddHintPower();
  EXPECT_TRUE(level.hints[2]->loaded()) << "a full charge makes the slot available again";
  EXPECT_EQ(level.getMinUnlodedHint(), level.hints[3]);

  TLevel full;
  full.hints = {slot(0, 0), slot(0, 1)};
  // With only type 0 slots there is nothing to pick, and AddHintPower charges nothing.
  EXPECT_EQ(full.getMinUnlodedHint(), nullptr);
  full.AddHintPower();
  EXPECT_EQ(full.hints[0]->dMyLoad, 0);
}

TEST(HintBookkeeping, PickUpsInFlightCountTowardTheTarget) {
  TLevel level;
  level.hints = {slot(1, 0.75f), slot(1, 0.25f)};
  const auto send = [](const std::shared_ptr<THint>& to, int pickups) {
    // launchAddHint records the pick-up in the global flyingAddHints, which is cleared at the end
    // so later tests start with none in flight.
    for (int i = 0; i < pickups; ++i) launchAddHint(0, 0, to, nullptr);
  };
  EXPECT_EQ(level.getUnloadedHint(), level.hints[0]);
  // Charge 0.75 plus one pick-up fills slot 0, and 0.25 plus three fills slot 1, so after both
  // sends no slot is left to pick.
  send(level.hints[0], 1);  // that one will be full on arrival
  EXPECT_EQ(level.getUnloadedHint(), level.hints[1]);
  send(level.hints[1], 3);
  EXPECT_EQ(level.getUnloadedHint(), nullptr);
  flyingAddHints.clear();
}

TEST(PicrossLines, ClearWhenEveryTileIsResolvedAndSwitchesApply) {
  TLevel level;
  buildPicrossGrid(level, 2, 2);
  level.atiles[0][0]->odkryte = 1;
  level.atiles[0][1]->zepsute = 1;
  // Row 0 has one tile odkryte and one zepsute, and both count as resolved; a row outside the
  // grid, such as 5, is never clear.
  EXPECT_TRUE(level.rowClear(0));
  EXPECT_FALSE(level.rowClear(1));
  EXPECT_FALSE(level.colClear(0));
  EXPECT_FALSE(level.rowClear(5));
  level.turnOffAll();
  EXPECT_EQ(level.atiles[1][1]->turnOff, 1);
  level.turnOnAll();
  EXPECT_EQ(level.atiles[1][1]->turnOff, 0);
}

TEST_F(FillRulesTest, PaletteListsTheCrossThenColoursInOrderOfAppearance) {
  build({"0320", "4230", "5000"});
  level.COUNT_Colors();
  std::vector<int> ids;
  for (const auto& c : level.availableColors) ids.push_back(c->id);
  // The cross (id 1) comes first, then colours in reading order: row 0 gives 3 and 2, row 1 adds
  // 4, and row 2 adds 5.
  EXPECT_EQ(ids, (std::vector<int>{1, 3, 2, 4, 5}));
}

TEST_F(FillRulesTest, NumbersCountThePaintInTheirBlock) {
  build({"222", "200", "000"});
  // The number at (1, 1) counts only colour-2 paint in its block, so the colour 3 at (2, 2) is
  // ignored; the block is done once userCount reaches count (3).
  at(1, 1).number = getColor(2);
  at(1, 1).count = 3;
  at(0, 0).putColor = getColor(2);
  at(0, 1).putColor = getColor(2);
  at(2, 2).putColor = getColor(3);
  level.COUNT_UserPutColorNumber();
  EXPECT_EQ(at(1, 1).userCount, 2);
  EXPECT_FALSE(at(1, 1).isDone());
  at(1, 0).putColor = getColor(2);
  level.COUNT_UserPutColorNumber();
  EXPECT_EQ(at(1, 1).userCount, 3);
  EXPECT_TRUE(at(1, 1).isDone());
  // Row 0 column 2 holds colour 2 in the solution; column 3 lies outside the 3 x 3 grid; and a
  // null colour never matches.
  EXPECT_TRUE(level.COUNT_Single_Tile(getColor(2).get(), 0, 2));
  EXPECT_FALSE(level.COUNT_Single_Tile(getColor(2).get(), 0, 3));
  EXPECT_FALSE(level.COUNT_Single_Tile(nullptr, 1, 1));
}

TEST_F(FillRulesTest, ZeroNumberMarksItsBlockInsideTheGrid) {
  build({"000", "000", "002"});
  at(0, 0).number = getColor(1);
  // The block around (0, 0) runs past the top and left edges, so only the four cells inside the
  // grid are marked.
  level.COUNT_0Tiles();
  const std::vector<std::string> expected = {"110", "110", "000"};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(at(r, c).isZero, expected[r][c] - '0') << r << "," << c;
}

TEST_F(FillRulesTest, HintRevealsTheBlockInsideTheGrid) {
  build({"20", "03"});
  level.COUNT_Colors();
  // The area starts outside the grid and covers all of the 2 x 2 grid; painted tiles take their
  // solution colour, and the empty tile gets a cross for each palette colour other than the cross
  // itself, here 2 and 3.
  level.ResolvePicmaTiles(-1, -1, 3, 3);
  EXPECT_EQ(at(0, 0).putColor, getColor(2));
  EXPECT_EQ(at(1, 1).putColor, getColor(3));
  EXPECT_EQ(at(0, 1).putColor, nullptr);
  std::vector<int> crosses;
  for (const auto& c : at(0, 1).xList) crosses.push_back(c->id);
  EXPECT_EQ(crosses, (std::vector<int>{2, 3}));
}
