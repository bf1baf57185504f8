// The player bot's scripts, played on a small model of the game's mouse rules: a Picross
// script uncovers every picture tile with the mistakes it means to make and no others, a
// Fill script leaves a winning painting.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bot/fill_bot.h"
#include "bot/picross_bot.h"
#include "bot/script_writer.h"
#include "puzzle/fill_puzzle.h"
#include "puzzle/play_rules.h"
#include "temp_folder.h"

namespace {

// A Picross level file from rows of '#' (picture) and '.' (empty).
std::string picrossLevelText(const std::vector<std::string>& rows, int maxMistakes, int hints) {
  // Writes dims, tryb = 1, the mistake limit and the hint count twice, then one row line per grid
  // row with a different quoted tile string for picture and empty tiles.
  std::ostringstream s;
  s << "level {\n data {\n  dims = " << rows.size() << ", " << rows[0].size() << "\n  tryb = 1\n  maxMistakes = "
    << maxMistakes << "\n  hints = " << hints << ", " << hints << "\n }\n tiles {\n";
  for (std::size_t r = 0; r < rows.size(); ++r) {
    s << "  row" << r << " = ";
    for (std::size_t c = 0; c < rows[r].size(); ++c) s << (c ? ", " : "") << (rows[r][c] == '#' ? "\"25|0|0\"" : "\"0|0|0\"");
    s << "\n";
  }
  s << " }\n}\n";
  return s.str();
}

const std::vector<std::string> kBoat = {"..#...", ".###..", "#####.", "..#..#", "######", ".####."};

// What a script does to a Picross grid under the game's rules: a press on a tile starts a
// line, the release acts on the straight line to the last tile passed, by tool and button.
struct PicrossModel {
  explicit PicrossModel(const std::vector<std::string>& picture) : picture(picture) {
    // Every tile starts as '?'; a release settles it to '#' or '.' once, and later lines pass over
    // it.
    state.assign(picture.size(), std::string(picture[0].size(), '?'));
  }
  void play(const std::string& script) {
    std::istringstream in(script);
    std::string op;
    while (in >> op) {
      // tile puts the pointer on a cell and move puts it off the grid at a screen point; press
      // uses this to tell a drag from a tool or hint click.
      if (op == "tile") {
        in >> at.r >> at.c;
        onTile = true;
      } else if (op == "move") {
        in >> x >> y;
        onTile = false;
      } else if (op == "press") {
        in >> button;
        // Off the grid, only the tool row switches tools (the pick as 1, the hand as 0) and only
        // the hint slot counts a hint; other points do nothing.
        if (onTile) start = at, holding = true;
        else if (y == bot::kToolY && (x == bot::kHandX || x == bot::kPickX)) tool = x == bot::kPickX ? 1 : 0, ++toolClicks;
        else if (x == bot::kHintSlotX && y == bot::kHintSlotY) ++hints;
      } else if (op == "release") {
        in >> button;
        if (holding) release();
        holding = false;
      } else {
        // Any other op has the rest of its line skipped, so waits and unknown lines change
        // nothing.
        std::getline(in, op);  // frames and the like
      }
    }
  }
  void release() {
    // Left is button 1 and anything else 2, matching actionForButton's table.
    const int pressed = button == "left" ? 1 : 2;
    for (const GridCell& cell : lineFromTo({start.r, start.c}, {at.r, at.c})) {
      char& tile = state[cell.r][cell.c];
      // A tile already settled takes no action, so crossing it again adds no mistake.
      if (tile != '?') continue;
      const bool uncover = actionForButton(tool, pressed) == PicrossAction::UNCOVER;
      const bool picturePart = picture[cell.r][cell.c] == '#';
      // Uncovering an empty tile or breaking a picture tile is a mistake; either way the tile then
      // shows its true state.
      if (uncover != picturePart) ++mistakes;
      tile = picturePart ? '#' : '.';
    }
  }
  bool pictureUncovered() const {
    for (std::size_t r = 0; r < picture.size(); ++r)
      for (std::size_t c = 0; c < picture[r].size(); ++c)
        if (picture[r][c] == '#' && state[r][c] != '#') return false;
    return true;
  }

  std::vector<std::string> picture, state;
  bot::Cell at, start;
  int x = 0, y = 0, tool = 0, toolClicks = 0, hints = 0, mistakes = 0;
  bool onTile = false, holding = false;
  std::string button;
};

class PlayerBot : public testing::Test {
 protected:
  TempFolder folder;
};

TEST_F(PlayerBot, PicrossScriptsUncoverThePictureWithTheMistakesMeant) {
  folder.write("boat.lvl", picrossLevelText(kBoat, 5, 2));
  const bot::PicrossLevel level = bot::readPicrossLevel(folder.path("boat.lvl"));
  ASSERT_EQ(level.rows, 6);
  ASSERT_EQ(level.hintSlots, 2);
  struct Case {
    const char* name;
    bot::PicrossStyle style;
    int mistakes, hints;
  };
  for (const Case& c : {Case{"plain", {}, 0, 0}, Case{"slip", {.slip = true}, 1, 0}, Case{"hint", {.hint = true}, 0, 1}}) {
    PicrossModel model(kBoat);
    const bot::Played played = bot::winPicross(level, c.style);
    // The bot's own counts are checked against the model's replay, so a script has to make exactly
    // the mistakes and hints it reports.
    model.play(played.script);
    EXPECT_EQ(played.wrongMoves, c.mistakes) << c.name;
    EXPECT_EQ(played.hints, c.hints) << c.name;
    EXPECT_TRUE(model.pictureUncovered()) << c.name;
    EXPECT_EQ(model.mistakes, c.mistakes) << c.name;
    EXPECT_EQ(model.hints, c.hints) << c.name;
    EXPECT_EQ(model.toolClicks, 2) << c.name << ": the pick takes over for a while";
    EXPECT_EQ(model.tool, 0) << c.name << ": the level ends with the hand";
  }
}

TEST_F(PlayerBot, PicrossLossMakesOneMistakeMoreThanAllowed) {
  folder.write("boat.lvl", picrossLevelText(kBoat, 3, 0));
  PicrossModel model(kBoat);
  model.play(bot::losePicross(bot::readPicrossLevel(folder.path("boat.lvl"))).script);
  // With a limit of 3, the loss takes 4 mistakes.
  EXPECT_EQ(model.mistakes, 4);

  folder.write("full.lvl", picrossLevelText({"###", "#.#", "###"}, 3, 0));
  EXPECT_THROW(bot::losePicross(bot::readPicrossLevel(folder.path("full.lvl"))), std::runtime_error);
}

TEST_F(PlayerBot, PicrossPictureThatNeedsAGuessIsRefused) {
  folder.write("two-ways.lvl", picrossLevelText({"#.", ".#"}, 5, 0));
  // The two diagonal tiles give the same row and column counts as the other diagonal, so the bot
  // throws rather than guess.
  EXPECT_THROW(bot::winPicross(bot::readPicrossLevel(folder.path("two-ways.lvl")), {}), std::runtime_error);
  // The file says tryb = 1, so the Fill reader rejects it too.
  EXPECT_THROW(bot::readFillLevel(folder.path("two-ways.lvl")), std::runtime_error) << "not a Fill level";
}

// What a script does to a Fill grid: the palette puts a colour in hand, a left press paints a
// tile (or takes the same paint off a painted one) and every tile passed while held the same
// way; a numbered tile takes only its number's colour; an aimed hint paints its 3 x 3 block.
struct FillModel {
  // painting holds one colour id per cell, row-major, with 0 for unpainted.
  explicit FillModel(const bot::FillLevel& level) : level(level), painting(level.picture.cells.size(), 0) {}
  void play(const std::string& script) {
    std::istringstream in(script);
    std::string op, button;
    while (in >> op) {
      if (op == "tile") {
        in >> at.r >> at.c;
        onTile = true;
        // While held, each tile passed is painted or cleared as the press chose.
        if (holding) touch();
      } else if (op == "move") {
        in >> x >> y;
        onTile = false;
      } else if (op == "press") {
        in >> button;
        // Off the grid a press picks a colour or the hint slot; on a tile a right press counts a
        // cross, a left press fills a block if a hint is aimed, and otherwise starts a stroke that
        // paints if the first tile was blank and clears if not.
        if (!onTile) pick();
        else if (button == "right") ++crosses;
        else if (aiming) resolveBlock();
        else holding = true, paint = painting[index()] == 0, touch();
      } else if (op == "release") {
        in >> button;
        holding = false;
      } else {
        std::getline(in, op);
      }
    }
  }
  // Row-major: cell 2,3 on five columns is 2 × 5 + 3 = 13.
  std::size_t index() const { return static_cast<std::size_t>(at.r * level.cols + at.c); }
  void pick() {
    if (x == bot::kHintSlotX && y == bot::kHintSlotY) aiming = true;
    for (std::size_t k = 0; k < level.palette.size(); ++k)
      if (x == bot::paletteX(static_cast<int>(k) + 1) && y == bot::paletteY(static_cast<int>(k) + 1)) colour = level.palette[k];
  }
  void touch() {
    int& tile = painting[index()];
    const fill::Number& number = level.puzzle.shown[index()];
    // A numbered tile refuses any other colour, for painting and clearing alike.
    if (number.present() && number.colour != colour) return;
    if (paint && tile == 0) tile = colour;
    else if (!paint && tile == colour) tile = 0;
    int wrong = 0;
    // Counts painted tiles that differ from the solution; the highest count over the script is
    // kept, so a slip that is painted and then taken off still shows 1.
    for (std::size_t i = 0; i < painting.size(); ++i) wrong += painting[i] != 0 && painting[i] != level.picture.cells[i];
    mostWrong = std::max(mostWrong, wrong);
  }
  void resolveBlock() {
    // The 3 × 3 around the aimed tile takes the solution, skipping cells outside the picture.
    for (int r = at.r - 1; r <= at.r + 1; ++r)
      for (int c = at.c - 1; c <= at.c + 1; ++c)
        if (level.picture.inside(r, c)) painting[static_cast<std::size_t>(r * level.cols + c)] = level.picture.at(r, c);
    aiming = false;
    ++hints;
  }

  const bot::FillLevel& level;
  std::vector<int> painting;
  bot::Cell at;
  int x = 0, y = 0, colour = 0, crosses = 0, hints = 0, mostWrong = 0;
  bool onTile = false, holding = false, paint = true, aiming = false;
};

// A Fill level file from rows of colour ids ('0' empty), every number shown.
std::string fillLevelText(const std::vector<std::string>& rows, int hints) {
  fill::Picture picture;
  picture.rows = static_cast<int>(rows.size());
  picture.cols = static_cast<int>(rows[0].size());
  for (const std::string& row : rows)
    for (char ch : row) picture.cells.push_back(ch - '0');
  // One clue per cell from the picture, so every number is shown.
  const std::vector<fill::Number> numbers = fill::allNumbers(picture);
  std::ostringstream s;
  s << "level {\n data {\n  dims = " << picture.rows << ", " << picture.cols << "\n  tryb = 0\n  hints = " << hints
    << ", " << hints << "\n }\n tiles {\n";
  for (int r = 0; r < picture.rows; ++r) {
    s << "  row" << r << " = ";
    for (int c = 0; c < picture.cols; ++c) {
      const fill::Number& n = numbers[static_cast<std::size_t>(r * picture.cols + c)];
      const int colour = picture.at(r, c);
      // An empty cell writes an empty solution field, not 0.
      const std::string solution = colour ? std::to_string(colour) : "";
      s << (c ? ", " : "") << "\"";
      // A shown number writes its count and colour before the solution; a cell without one writes
      // zeros in their place.
      if (n.present()) s << n.count << " 1 0|" << n.colour << "|" << solution << "||\"";
      else s << "0 0 0||" << solution << "||\"";
    }
    s << "\n";
  }
  s << " }\n}\n";
  return s.str();
}

TEST_F(PlayerBot, FillScriptsLeaveAWinningPainting) {
  folder.write("fill.lvl", fillLevelText({"22200", "22000", "00033", "00333", "00033"}, 1));
  const bot::FillLevel level = bot::readFillLevel(folder.path("fill.lvl"));
  // The palette holds the two colours the picture uses.
  ASSERT_EQ(level.palette, (std::vector<int>{2, 3}));
  EXPECT_GT(bot::fillEntranceFrames(level), 60);
  struct Case {
    const char* name;
    bot::FillStyle style;
    int mostWrong, hints;
    bool crosses;
  };
  for (const Case& c : {Case{"plain", {}, 0, 0, false}, Case{"slip", {.slip = true}, 1, 0, false},
                        Case{"hint", {.hint = true}, 0, 1, false}, Case{"crosses", {.crosses = true}, 0, 0, true}}) {
    FillModel model(level);
    const bot::Played played = bot::winFill(level, c.style);
    model.play(played.script);
    EXPECT_EQ(played.hints, c.hints) << c.name;
    // The final painting must match the solution cell for cell, and paintingWins must agree.
    EXPECT_EQ(model.painting, level.picture.cells) << c.name;
    EXPECT_TRUE(fill::paintingWins(level.puzzle, model.painting)) << c.name;
    EXPECT_EQ(model.mostWrong, c.mostWrong) << c.name << ": a slip paints one wrong tile, then takes it off";
    EXPECT_EQ(model.hints, c.hints) << c.name;
    EXPECT_EQ(model.crosses > 0, c.crosses) << c.name;
  }
}

TEST_F(PlayerBot, FillNumbersWithTwoPaintingsAreRefused) {
  // Every number shown, and still the lone blue tiles can swap places.
  folder.write("two-ways.lvl", fillLevelText({"22000", "22003", "00033", "00003"}, 0));
  // Even with every number shown the painting is not unique, so the bot is expected to throw.
  EXPECT_THROW(bot::winFill(bot::readFillLevel(folder.path("two-ways.lvl")), {}), std::runtime_error);
}

}  // namespace
