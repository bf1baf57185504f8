// The other-games carousel: where its covers rest, how it slides, where it stops, and which
// click opens which link.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "menus/more_games.h"
#include "menus/more_games_table.h"
#include "platform/frame_delta.h"
#include "resources/mouse.h"
#include "resources/rcm_file.h"
#include "temp_folder.h"

namespace {

// A carousel of `n` entries with 260 x 300 covers (pictures need not be drawn here) whose
// links are recorded instead of opened.
class Carousel : public testing::Test {
 protected:
  TMoreGames screen;
  std::vector<std::string> opened;

  void SetUp() override {
    delta = 1;
    mouse.x = mouse.y = -100;
    mouse.leftPressed = 0;
    screen.openLink = [this](const std::string& url) {
      opened.push_back(url);
      return true;
    };
  }

  void fill(int n) {
    std::vector<TGameCom> entries;
    for (int k = 1; k <= n; ++k) {
      TGameCom entry;
      entry.img = std::make_shared<TImg>();
      entry.img->w = 260;
      entry.img->h = 300;
      entry.url = "https://example.org/" + std::to_string(k);
      entries.push_back(entry);
    }
    screen.placeEntries(entries);
  }

  std::string centreUrl() const { return screen.games[static_cast<std::size_t>(screen.ind)].url; }

  // Frames until the running slide has ended (at most a second's worth).
  void settle() {
    for (int frame = 0; frame < 60 && (screen.p != 0 || screen.dP != 0); ++frame) screen._updateGames();
  }

  void clickAt(float x, float y) {
    mouse.x = x;
    mouse.y = y;
    mouse.leftPressed = 1;
    screen._updateGames();
    mouse.leftPressed = 0;
  }
};

TEST_F(Carousel, ThreeEntriesRestRightOfTheCentreSmallerAndSmaller) {
  fill(3);
  ASSERT_EQ(screen.games.size(), 10u);
  EXPECT_EQ(screen.ind, 5);
  const struct {
    int slot;
    bool picture;
    float x, s, a;
  } rest[] = {{3, false, 210 - 1200, 1.44f, 0}, {4, false, 210 - 600, 1.2f, 0}, {5, true, 210, 1, 1},
              {6, true, 410, 0.8f, 1},          {7, true, 610, 0.64f, 1},     {8, false, 810, 0.512f, 1}};
  for (const auto& r : rest) {
    SCOPED_TRACE(r.slot);
    const TGameCom& slot = screen.games[static_cast<std::size_t>(r.slot)];
    EXPECT_EQ(screen.hasPicture(r.slot), r.picture);
    EXPECT_FLOAT_EQ(slot.x, r.x);
    EXPECT_NEAR(slot.s, r.s, 1e-5);
    EXPECT_FLOAT_EQ(slot.a, r.a);
  }
  EXPECT_EQ(centreUrl(), "https://example.org/1");
}

// However many entries there are, the last one's cover ends inside the screen; few entries
// keep the usual step of 200.
TEST_F(Carousel, TheLastCoverRestsInsideTheScreen) {
  for (int n : {1, 2, 3, 5, 8}) {
    fill(n);
    const TGameCom& last = screen.games[static_cast<std::size_t>(screen.ind + n - 1)];
    EXPECT_LE(last.x + 260 * last.s / 2, TMoreGames::kRightEdge + 0.01f) << n << " entries";
    if (n <= 3) {
      EXPECT_FLOAT_EQ(screen.restStep, 200) << n << " entries";
    }
    if (n > 1) {
      const TGameCom& second = screen.games[static_cast<std::size_t>(screen.ind + 1)];
      EXPECT_FLOAT_EQ(second.x - TMoreGames::kCentreX, screen.restStep) << n << " entries";
    }
  }
}

TEST_F(Carousel, HalfWayThroughASlideEachCoverHasMovedPartOfTheWayToItsNeighbour) {
  fill(3);
  const float b = std::sin(0.5f * 3.14159265f / 2);  // the share of the way done at |p| = 0.5
  const struct {
    float p;
    int slot;
    float dx, ds, da;
  } cases[] = {
      {-0.5f, 5, -600 * b, 0.2f * b, -1 * b},  // the centre leaves to the left, grows and fades
      {-0.5f, 6, -200 * b, 0.2f * b, 0},       // the next one comes to the centre
      {0.5f, 4, 600 * b, -0.2f * b, 1 * b},    // the one left of the centre comes back
      {0.5f, 5, 200 * b, -0.2f * b, 0},
      {0, 5, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "p " << c.p << " slot " << c.slot);
    screen.p = c.p;
    EXPECT_NEAR(screen.getAX(c.slot), c.dx, 1e-3);
    EXPECT_NEAR(screen.getS(c.slot), c.ds, 1e-5);
    EXPECT_NEAR(screen.getA(c.slot), c.da, 1e-5);
  }
}

TEST_F(Carousel, BrowsingStopsAtTheFirstAndTheLastEntry) {
  fill(3);
  // Each move: which way, then the centre's entry once the slide is over.
  const struct {
    bool toNext;
    int centre;
  } moves[] = {{false, 1}, {true, 2}, {true, 3}, {true, 3}, {false, 2}, {false, 1}, {false, 1}};
  for (const auto& move : moves) {
    move.toNext ? screen._prev() : screen._next();
    settle();
    EXPECT_EQ(centreUrl(), "https://example.org/" + std::to_string(move.centre));
    EXPECT_EQ(screen.ind, 5);  // the slots move, the centre stays
  }
}

TEST_F(Carousel, ASlideTakesTwentyFramesAndASecondOneWaitsForIt) {
  fill(3);
  screen._prev();
  for (int frame = 0; frame < 10; ++frame) screen._updateGames();
  screen._prev();  // ignored: a slide is running
  EXPECT_FLOAT_EQ(screen.dP, -1);
  for (int frame = 0; frame < 9; ++frame) screen._updateGames();
  EXPECT_EQ(centreUrl(), "https://example.org/1");
  screen._updateGames();
  EXPECT_EQ(centreUrl(), "https://example.org/2");
  EXPECT_FLOAT_EQ(screen.p, 0);
  EXPECT_FLOAT_EQ(screen.dP, 0);
}

TEST_F(Carousel, OnlyTheCentreCoverOpensItsLinkEvenDuringASlide) {
  fill(3);
  clickAt(410, 340);  // the second cover, beside the centre
  EXPECT_TRUE(opened.empty());
  clickAt(210, 340);
  screen._prev();
  screen._updateGames();
  clickAt(200, 250);  // the centre's hit box stays where the cover rests
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/1", "https://example.org/1"}));
}

TEST_F(Carousel, WithoutEntriesThereIsNothingToBrowseOrClick) {
  fill(0);
  EXPECT_EQ(screen.games.size(), 4u);
  screen._prev();
  screen._next();
  EXPECT_FLOAT_EQ(screen.dP, 0);
  clickAt(210, 340);
  EXPECT_TRUE(opened.empty());
}

// The table as read, covers not loaded: a count or an id out of the int range, or a count
// no list of games comes near, is a damaged file.
TEST(MoreGamesTable, ReadsTheEntriesAndAThousandAtMost) {
  const struct {
    std::string count, id;
    std::size_t entries;
    int firstId;
  } cases[] = {
      {"2", "7", 2, 7},   {"2", "7.9", 2, 7},     {"-2", "7", 0, 0},           {"5000", "7", 1000, 7},
      {"1e10", "7", 1000, 7}, {"1", "1e10", 1, INT_MAX}, {"1", "-1e10", 1, INT_MIN},
  };
  TempFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE("count " + c.count + ", id " + c.id);
    folder.write("MORE_GAMES.dat", "games {\n\ti = " + c.count + "\n\tgame1 {\n\t\tid = " + c.id +
                                       "\n\t\tgfx = \"gfx/more/a.png\"\n\t\turl = \"https://example.org/a\"\n"
                                       "\t\ttxt = \"A game\"\n\t}\n}\n");
    const std::vector<TMoreGamesEntry> entries = readMoreGamesEntries(*loadRCMFile(folder.path("MORE_GAMES.dat")));
    ASSERT_EQ(entries.size(), c.entries);
    if (entries.empty()) continue;
    EXPECT_EQ(entries[0].id, c.firstId);
    EXPECT_EQ(entries[0].gfx, "gfx/more/a.png");
    EXPECT_EQ(entries[0].url, "https://example.org/a");
    EXPECT_EQ(entries[0].txt, "A game");
    if (entries.size() > 1) {
      EXPECT_EQ(entries[1].url, "") << "an entry the file lacks reads as blank";
    }
  }
}

}  // namespace
