// A Picross level shown through a view: only a level too large for the play area takes one,
// and its tiles, clues and grid lines follow what the view shows.
#include "puzzle/atile.h"
#include "puzzle/level.h"
#include "puzzle/level_view.h"
#include "puzzle/numbers.h"
#include "puzzle/picross_level.h"
#include "puzzle_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A checkerboard of 2 x 2 blocks: every line has many clues.
nonogram::Grid blocks(int side) {
  nonogram::Grid g(side, side);
  for (int r = 0; r < side; ++r)
    for (int c = 0; c < side; ++c) g.at(r, c) = (r / 2 + c / 2) % 2 ? nonogram::Cell::Filled : nonogram::Cell::Empty;
  return g;
}

class LevelView : public testing::Test {
 protected:
  void SetUp() override { puzzletest::installTileResources({50, 45, 38, 30, 24}); }
};

}  // namespace

TEST_F(LevelView, OnlyAGridTooLargeForThePlayAreaNeedsAView) {
  struct Case {
    int side;
    bool fits;
  };
  for (const Case& c : {Case{10, true}, Case{20, true}, Case{30, false}, Case{40, false}, Case{50, false}}) {
    const auto level = picrossLevelFromSolution(blocks(c.side), "blocks.non");
    EXPECT_EQ(levelview::fitsThePlayArea(*level), c.fits) << c.side;
  }
}

TEST_F(LevelView, TilesTheViewDoesNotShowAreParkedAndTheShownOnesSitWhereTheViewSays) {
  const auto level = picrossLevelFromSolution(blocks(40), "blocks.non");
  boardview::BoardView view(levelview::gridOf(*level));
  ASSERT_TRUE(view.usable());
  view.zoom(+1, {0, 0});
  view.panBy(10, 20);
  levelview::layOut(*level, view);

  EXPECT_EQ(level->size, view.size());
  EXPECT_EQ(level->tileW, view.pitch());
  for (const auto& row : level->atiles)
    for (const auto& t : row) {
      const bool shown = view.shows({t->r, t->c});
      ASSERT_EQ(levelview::parked(*t), !shown) << t->r << "," << t->c;
      EXPECT_EQ(t->size, view.size());
      if (shown) {
        EXPECT_EQ(t->x, static_cast<int>(view.centreX(t->c))) << t->r << "," << t->c;
        EXPECT_EQ(t->y, static_cast<int>(view.centreY(t->r))) << t->r << "," << t->c;
      }
    }
  // The clues take the view's size, and the row clues still fit left of the first tile shown.
  for (const auto& clue : level->numberRows[10]->list) EXPECT_EQ(clue->size, view.size());
  EXPECT_EQ(level->numberRows[10]->w, static_cast<int>(view.pitch()));
  const float firstX = view.centreX(view.firstColumn());
  EXPECT_GE(firstX - level->numberRows[10]->CountWidth(view.size()) - view.pitch() / 2, 0);
  // A line at every column and row edge of the view, and four corners.
  EXPECT_EQ(level->additionalFrames.size(),
            static_cast<std::size_t>(view.shownColumns() + 1 + view.shownRows() + 1 + 4));
  EXPECT_EQ(level->additionalFrames.front()->x, static_cast<int>(firstX - view.pitch() / 2) - 2)
      << "column 20 starts a block of five: a heavy line in the gap before it";
}
