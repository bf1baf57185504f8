// Hint slots: using, charging and hovering them; Picross flying hints; the game screen's
// slot input in both puzzle kinds. Fixed-step clock, delta 1.
#include "puzzle/flying_hint.h"
#include "puzzle/hint.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/globals.h"
#include "puzzle/flying_add_hint.h"
#include "platform/system.h"
#include "puzzle/atile.h"
#include "puzzle/color.h"
#include "puzzle/level.h"
#include "puzzle/main_game.h"
#include "puzzle/level_view.h"
#include "puzzle/tile.h"
#include "puzzle/tile_data.h"
#include "resources/mouse.h"
#include "tests/unit/play_events_fake.h"
#include "tests/unit/puzzle_fixture.h"

namespace {

constexpr int kSlotW = 41, kSlotH = 31;  // odd sizes: the hover rectangle uses truncated halves

class HintTest : public ::testing::Test {
 protected:
  // A fixed-step clock and a fixed seed make timing, corner picks and sparkle colours repeat from
  // run to run. Both slot states share one 41 x 31 icon, so hovering does not depend on the state.
  void SetUp() override {
    sys::setFixedStep(true);
    sys::seedRnd(5);
    delta = 1;
    auto icon = std::make_shared<TImg>();
    icon->w = kSlotW;
    icon->h = kSlotH;
    THint::images = {icon, icon};
    // lastCorner is static and would otherwise carry over from an earlier test.
    THint::lastCorner = 0;
    level.tryb = 1;  // Picross unless a test builds a Fill grid
    level.events = &play;
    mouse.clear();
    // The mouse starts off screen so that no slot is hovered by accident.
    mouse.x = mouse.y = -100;
  }
  // The flying lists, slot images and colour list are global. They are emptied so nothing leaks
  // into the next test, and the fixed step is switched off last.
  void TearDown() override {
    flyingHints.clear();
    flyingAddHints.clear();
    THint::images = {};
    colorList.clear();
    mouse.clear();
    sys::setFixedStep(false);
  }

  // A Picross grid whose tile (r, c) sits at (100 + 40c, 100 + 40r); every tile a picture tile.
  void buildPicross(int rows, int cols) {
    puzzletest::buildPicrossTiles(level, rows, cols);
    for (auto& row : level.atiles)
      for (auto& t : row) {
        t->x = 100 + 40 * t->c;
        t->y = 100 + 40 * t->r;
        // Each tile gets its own empty tile data.
        t->td = std::make_shared<TTileData>();
      }
  }
  // Adds a slot in state t, where the tests below read 0 as available and 1 as used. Its default
  // position is the one the hover and screen tests press on.
  std::shared_ptr<THint> addSlot(int t, float x = 884, float y = 470) {
    auto h = std::make_shared<THint>();
    h->t = t;
    h->x = x;
    h->y = y;
    level.hints.push_back(h);
    return h;
  }
  // Moves the fixed clock on by one step.
  void frame() { sys::advanceFixedFrame(); }

  using Sparkle = puzzletest::RecordedPlay::Sparkle;
  TLevel level;
  puzzletest::RecordedPlay play;
  const std::vector<std::string>& sounds = play.sounds;
  std::vector<Sparkle>& sparkles = play.trail;
};

// use marks the slot used with a full flash. Each loadMeUp adds a quarter to the target charge
// dMyLoad, and the slot counts as loaded only after the fourth.
TEST_F(HintTest, UsedSlotChargesInQuartersAndShowsTheChargeSlowly) {
  auto slot = addSlot(0);
  slot->use(level);
  EXPECT_EQ(slot->t, 1);
  EXPECT_EQ(slot->a, 1);
  EXPECT_EQ(sounds, std::vector<std::string>{"hint"});
  for (int quarter = 1; quarter <= 3; ++quarter) {
    slot->loadMeUp();
    EXPECT_FALSE(slot->loaded()) << quarter << " quarters";
  }
  EXPECT_FLOAT_EQ(slot->dMyLoad, 0.75f);
  // Each over call moves the shown charge myLoad up by 0.01 toward dMyLoad and fades the flash by
  // 0.02, so 0 becomes 0.01 and 1 becomes 0.98.
  slot->over();
  EXPECT_FLOAT_EQ(slot->myLoad, 0.01f);
  EXPECT_FLOAT_EQ(slot->a, 0.98f);
  // 200 more calls cover both: 74 steps bring myLoad from 0.01 to 0.75, and 49 steps take the
  // flash from 0.98 to 0.
  for (int i = 0; i < 200; ++i) slot->over();
  EXPECT_FLOAT_EQ(slot->myLoad, 0.75f) << "stops at the charge reached";
  EXPECT_EQ(slot->a, 0) << "the flash fades out, never below 0";
  slot->loadMeUp();
  EXPECT_TRUE(slot->loaded());

  // Used again: the shown charge drops at once, it never falls by itself.
  slot->use(level);
  EXPECT_EQ(slot->myLoad, 0);
  slot->over();
  EXPECT_EQ(slot->myLoad, 0);
}

// tryb 0 selects the Fill kind. Reuse returns a taken slot as loaded, with no flash.
TEST_F(HintTest, FillUseIsSilentAndReuseGivesTheSlotBack) {
  level.tryb = 0;
  auto slot = addSlot(0);
  slot->use(level);
  EXPECT_TRUE(sounds.empty()) << "a Fill hint sounds when it is placed, not when it is taken";
  slot->Reuse();
  EXPECT_TRUE(slot->loaded());
  EXPECT_EQ(slot->a, 0);
}

// Both edges are inclusive, and half a pixel past either one is outside.
TEST_F(HintTest, HoverRectangleUsesTruncatedHalvesOfTheIcon) {
  auto slot = addSlot(0, 884, 470);
  struct Case {
    float x, y;
    bool over;
  };
  // 41 x 31 icon: halves 20 and 15, so the rectangle spans x 864 .. 905, y 455 .. 486.
  for (const Case& c : {Case{864, 455, true}, Case{905, 486, true}, Case{863.5f, 470, false},
                        Case{905.5f, 470, false}, Case{884, 486.5f, false}, Case{884, 454.5f, false}}) {
    mouse.x = c.x;
    mouse.y = c.y;
    EXPECT_EQ(slot->over(), c.over) << c.x << ", " << c.y;
  }
}

// Pick-ups still in flight count toward a slot's charge. other starts at a quarter and needs three
// more, while spent needs four, so seven launches find a target and the eighth finds none.
TEST_F(HintTest, FourPickUpsInFlightRechargeAUsedSlot) {
  puzzletest::LevelCharge charge(level);
  auto spent = addSlot(0, 884, 470);
  auto other = addSlot(1, 940, 470);
  other->dMyLoad = 0.25f;
  spent->use(level);
  // The spent slot is emptier, so the other one takes pick-ups until its flights would fill it.
  std::vector<std::shared_ptr<THint>> targets;
  for (int i = 0; i < 7; ++i) {
    auto pickup = launchAddHint(300, 300, level.getUnloadedHint(), &charge);
    ASSERT_NE(pickup, nullptr) << "pick-up " << i;
    targets.push_back(pickup->myHint);
  }
  EXPECT_EQ(targets, (std::vector<std::shared_ptr<THint>>{other, other, other, spent, spent, spent, spent}));
  EXPECT_EQ(launchAddHint(300, 300, level.getUnloadedHint(), &charge), nullptr) << "every slot is full once its pick-ups arrive";
  // Lets every pick-up arrive. The 300-frame cap makes a stuck flight fail the test instead of
  // hanging it.
  for (int i = 0; i < 300 && !flyingAddHints.empty(); ++i, frame()) updateFlyingAddHints();
  EXPECT_TRUE(flyingAddHints.empty());
  EXPECT_TRUE(spent->loaded());
  EXPECT_TRUE(other->loaded());
  EXPECT_FLOAT_EQ(spent->dMyLoad, 1.0f);
}

// Each Fly sends two hints, each from one of the four screen corners toward its target tile.
// previous carries across uses, so no corner repeats back to back, even between uses, and
// lastCorner holds the one taken last.
TEST_F(HintTest, FlyTakesTwoCornersNeverTheOneUsedLast) {
  buildPicross(10, 10);
  auto slot = addSlot(1, 900, 500);
  const float corners[4][2] = {{0, 0}, {0, 768}, {1024, 0}, {1024, 768}};
  int previous = THint::lastCorner;
  std::set<int> seen;
  for (int use = 0; use < 40; ++use) {
    flyingHints.clear();
    slot->Fly(level);
    ASSERT_EQ(flyingHints.size(), 2u);
    flyingHints.each([&](TFlyingHint& h) {
      int corner = -1;
      for (int k = 0; k < 4; ++k)
        if (h.mx == corners[k][0] && h.my == corners[k][1]) corner = k;
      ASSERT_GE(corner, 0) << h.mx << ", " << h.my;
      EXPECT_NE(corner, previous) << "use " << use;
      previous = corner;
      seen.insert(corner);
      EXPECT_EQ(h.x1, 900);
      EXPECT_EQ(h.y1, 500);
      EXPECT_EQ(h.x2, static_cast<float>(h.docelowyTile->x));
      EXPECT_EQ(h.y2, static_cast<float>(h.docelowyTile->y));
    });
    EXPECT_EQ(THint::lastCorner, previous);
  }
  EXPECT_EQ(seen.size(), 4u);
}

// Tiles 0 and 2 are resolved, so only 1 and 3 can be aimed at. Once those are targeted, a second
// Fly adds nothing.
TEST_F(HintTest, FlyingHintsTargetOnlyUnresolvedUntargetedTiles) {
  buildPicross(1, 4);
  level.atiles[0][0]->odkryte = 1;
  level.atiles[0][2]->odkryte = 1;
  auto slot = addSlot(1);
  slot->Fly(level);
  std::set<const TATile*> targets;
  flyingHints.each([&](TFlyingHint& h) { targets.insert(h.docelowyTile.get()); });
  EXPECT_EQ(targets, (std::set<const TATile*>{level.atiles[0][1].get(), level.atiles[0][3].get()}));
  slot->Fly(level);
  EXPECT_EQ(flyingHints.size(), 2u) << "every tile resolved or targeted: nothing more flies";
}

// Parked tiles are out of view. The first Fly takes the two tiles still in view, and the second
// falls back to two parked ones.
TEST_F(HintTest, OnALargeGridFlyingHintsTargetTheTilesInViewFirst) {
  // Ten of twelve tiles out of view: a blind pick would rarely take the two in view.
  buildPicross(1, 12);
  for (int c = 0; c < 10; ++c) levelview::park(*level.atiles[0][c]);
  auto slot = addSlot(1);
  slot->Fly(level);
  std::set<const TATile*> targets;
  flyingHints.each([&](TFlyingHint& h) { targets.insert(h.docelowyTile.get()); });
  EXPECT_EQ(targets, (std::set<const TATile*>{level.atiles[0][10].get(), level.atiles[0][11].get()}));
  slot->Fly(level);
  int hidden = 0;
  flyingHints.each([&](TFlyingHint& h) { hidden += levelview::parked(*h.docelowyTile) ? 1 : 0; });
  EXPECT_EQ(hidden, 2) << "with every tile in view targeted, the hidden ones are next";
}

TEST_F(HintTest, FlyingHintLandsAfterItsFlightAndResolvesItsTile) {
  buildPicross(2, 2);
  TATile& target = *level.atiles[1][1];
  auto slot = addSlot(1, 884, 470);
  // Corner 3 is (1024, 768), which becomes the control point of the flight curve.
  slot->CreateFlyingHint(level, 3);
  ASSERT_EQ(flyingHints.size(), 1u);
  TFlyingHint* hint = nullptr;
  flyingHints.each([&](TFlyingHint& h) { hint = &h; });
  // Aim it at a known tile: only the landing is under test here.
  hint->docelowyTile = level.atiles[1][1];
  hint->x2 = static_cast<float>(target.x);
  hint->y2 = static_cast<float>(target.y);
  EXPECT_EQ(hint->mx, 1024);
  EXPECT_EQ(hint->my, 768);

  int updates = 0;
  for (; updates < 400 && !flyingHints.empty(); ++updates) {
    // The curve is the quadratic Bézier from the slot (884, 470) through the corner to the tile
    // (140, 140), written as (P0 − 2P1 + P2)p² + 2(P1 − P0)p + P0. per grows by 0.007 each update,
    // so after 71 updates p = 0.497.
    if (updates == 71) {
      // Half way (per 0.497) the quadratic curve is pulled toward the corner.
      const float p = 71 * 0.007f;
      EXPECT_NEAR(hint->x, (140 - 2 * 1024 + 884) * p * p + 2 * (1024 - 884) * p + 884, 0.05f);
      EXPECT_NEAR(hint->y, (140 - 2 * 768 + 470) * p * p + 2 * (768 - 470) * p + 470, 0.05f);
      EXPECT_EQ(target.state, TATile::STATE_NONE) << "nothing happens before the landing";
    }
    // 143 × 0.007 = 1.001, so per has been capped at 1 and the hint sits exactly on the tile.
    if (updates == 143) {
      EXPECT_EQ(hint->per, 1);
      EXPECT_EQ(hint->x, 140);
      EXPECT_EQ(hint->y, 140);
    }
    updateFlyingHints();
  }
  EXPECT_EQ(updates, 144) << "143 frames to per 1, one more to land";
  EXPECT_EQ(target.state, TATile::STATE_SHOW);
  EXPECT_EQ(target._dontGiveAddHint, 1) << "a hinted tile gives no pick-up";
}

// The tile is resolved while the hint is still flying. The hint then disappears without showing or
// breaking the tile.
TEST_F(HintTest, FlyingHintOnATileResolvedMeanwhileChangesNothing) {
  buildPicross(1, 1);
  auto slot = addSlot(1);
  slot->CreateFlyingHint(level, 0);
  TATile& tile = *level.atiles[0][0];
  tile.odkryte = 1;
  for (int i = 0; i < 200; ++i) updateFlyingHints();
  EXPECT_TRUE(flyingHints.empty());
  EXPECT_EQ(tile.state, TATile::STATE_NONE);
  EXPECT_EQ(tile.zepsute, 0);
}

// Ten sparkles per frame over 20 frames gives 200. Each is magenta (green 0) or white (green equal
// to red and blue) at a brightness of 200 to 255, and with this seed the white share stays within
// the bounds.
TEST_F(HintTest, FlyingHintSparklesInMagentaOrWhiteEveryFewMilliseconds) {
  buildPicross(1, 1);
  addSlot(1)->CreateFlyingHint(level, 0);
  for (int i = 0; i < 20; ++i) {
    frame();
    updateFlyingHints();
    drawFlyingHints();
  }
  ASSERT_EQ(sparkles.size(), 200u) << "ten sparkles every frame: a frame is longer than 5 ms";
  int white = 0;
  for (const Sparkle& s : sparkles) {
    EXPECT_GE(s.r, 200);
    EXPECT_LE(s.r, 255);
    EXPECT_EQ(s.b, s.r);
    EXPECT_TRUE(s.g == 0 || s.g == s.r);
    if (s.g != 0) ++white;
  }
  EXPECT_GT(white, 20);
  EXPECT_LT(white, 90);
  sparkles.clear();
  drawFlyingHints();
  EXPECT_TRUE(sparkles.empty()) << "no second burst before the clock moves on";
}

// The game screen's slot input, with the mouse placed by hand.
class HintScreenTest : public HintTest {
 protected:
  void SetUp() override {
    HintTest::SetUp();
    // The screen takes a shared_ptr, but level belongs to the fixture, so the deleter does
    // nothing.
    screen.level = std::shared_ptr<TLevel>(&level, [](TLevel*) {});
    screen.state = TMainGame::NORMAL;
  }
  // Places the mouse and sets exactly one of the two press flags.
  void pressOn(float x, float y, bool left = true) {
    mouse.x = x;
    mouse.y = y;
    mouse.leftPressed = left ? 1 : 0;
    mouse.rightPressed = left ? 0 : 1;
  }
  TMainGame screen;
};

// A press on the used slot still makes it overHint but sends nothing. Picross use is immediate, so
// picmaActionType stays 0 and the sound plays at once.
TEST_F(HintScreenTest, PicrossPressOnAnAvailableSlotSendsTwoFlyingHints) {
  buildPicross(3, 3);
  auto used = addSlot(1, 884, 470);
  auto available = addSlot(0, 940, 470);
  pressOn(884, 470);
  screen._updateHintsOver();
  EXPECT_EQ(screen.overHint, used);
  EXPECT_TRUE(flyingHints.empty()) << "a used slot cannot be used";
  pressOn(940, 470);
  screen._updateHintsOver();
  EXPECT_EQ(available->t, 1);
  EXPECT_EQ(screen.lastPickedHint, available);
  EXPECT_EQ(flyingHints.size(), 2u);
  EXPECT_EQ(screen.picmaActionType, 0);
  EXPECT_EQ(sounds, std::vector<std::string>{"hint"});
}

// A Fill grid: solution colours by row, '0' empty; tile (r, c) at (100 + 40c, 100 + 40r).
class FillHintScreenTest : public HintScreenTest {
 protected:
  // Installs a five-colour table, builds the tiles from the solution rows at origin 100 with a 40
  // px step, then runs COUNT_Colors on the level.
  void buildFill(const std::vector<std::string>& solution) {
    puzzletest::installColourTable(5);
    puzzletest::buildFillTiles(level, solution, 100, 100, 40);
    level.COUNT_Colors();
  }
  // Counts the tiles with a non-zero putColor, which here means the tiles a hint has painted.
  int painted() const {
    int n = 0;
    for (const auto& row : level.tile)
      for (const auto& t : row) n += t->putColor ? 1 : 0;
    return n;
  }
};

// In Fill, a press on a slot starts aiming (picmaActionType 1) and takes the slot without a sound.
// The block is placed only by the next left press on the grid.
TEST_F(FillHintScreenTest, AimedHintRevealsTheBlockAroundTheTile) {
  buildFill({"2222", "2332", "2222", "2222"});
  auto slot = addSlot(0);
  pressOn(884, 470);
  screen._updateHintsOver();
  screen._updateGameTryb();
  ASSERT_EQ(screen.picmaActionType, 1) << "aiming starts";
  EXPECT_EQ(slot->t, 1);
  EXPECT_TRUE(sounds.empty());

  // Aiming at tile (0, 3): the block is clipped to the grid.
  const int& sparkling = play.aimSparkles;
  mouse.clear();
  frame();
  screen.overTile = level.tile[0][3];
  screen._updateHintsOver();
  screen._updateGameTryb();
  EXPECT_EQ(painted(), 0) << "hovering alone reveals nothing";
  EXPECT_EQ(sparkling, 4) << "the block's tiles inside the grid sparkle";
  // Tile (0, 3) sits at (100 + 40 × 3, 100) = (220, 100). The press paints the four block tiles
  // with their solution colour.
  pressOn(220, 100);
  screen._updateHintsOver();
  screen._updateGameTryb();
  EXPECT_EQ(screen.picmaActionType, 0);
  EXPECT_EQ(sounds, std::vector<std::string>{"hint"});
  EXPECT_EQ(painted(), 4);
  for (auto [r, c] : {std::pair{0, 2}, {0, 3}, {1, 2}, {1, 3}})
    EXPECT_EQ(level.tile[r][c]->putColor, level.tile[r][c]->color) << r << ", " << c;
  EXPECT_EQ(mouse.leftPressed, 0) << "the placing click is used up";
}

// Each case aims with the first slot at tile (0, 0) and then cancels. The aimed slot comes back
// loaded, the other slot stays untouched, nothing is painted and all button flags are cleared.
TEST_F(FillHintScreenTest, AimingIsCancelledByTheRightButtonOrTheSlots) {
  buildFill({"22", "22"});
  auto first = addSlot(0, 884, 470);
  auto second = addSlot(0, 940, 470);
  struct Case {
    const char* name;
    float x, y;
    bool left;
  };
  for (const Case& c : {Case{"right press on the grid", 100, 100, false}, Case{"left press on the aimed slot", 884, 470, true},
                        Case{"left press on another slot", 940, 470, true}}) {
    SCOPED_TRACE(c.name);
    pressOn(884, 470);
    screen._updateHintsOver();
    ASSERT_EQ(screen.picmaActionType, 1);
    screen.overTile = level.tile[0][0];
    pressOn(c.x, c.y, c.left);
    screen._updateHintsOver();
    screen._updateGameTryb();
    EXPECT_EQ(screen.picmaActionType, 0);
    EXPECT_TRUE(first->loaded()) << "given back without charge loss";
    EXPECT_TRUE(second->loaded()) << "the cancelling press uses no other slot";
    EXPECT_EQ(painted(), 0);
    EXPECT_EQ(mouse.rightHolded + mouse.leftHolded + mouse.rightPressed + mouse.leftPressed, 0);
  }
}

// In Picross a used slot still becomes overHint, but in Fill it is not hovered at all, so nothing
// starts.
TEST_F(FillHintScreenTest, UsedSlotIsNotHoveredInFill) {
  buildFill({"2"});
  addSlot(1, 884, 470);
  pressOn(884, 470);
  screen._updateHintsOver();
  EXPECT_EQ(screen.overHint, nullptr);
  EXPECT_EQ(screen.picmaActionType, 0);
}

}  // namespace
