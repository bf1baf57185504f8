/*
 * Writes mouse scripts that paint a Fill level the way the solver says. solvedPainting runs the
 * game's Fill solver on the shown numbers and throws unless it reaches exactly the stored picture.
 * winFill and paintFill then pick each palette colour in turn and drag along the row runs that
 * runsOf finds, skipping tiles marked done. paintFill also updates the caller's done vector, so a
 * sequence of calls over different regions never paints a tile twice.
 */
#include "fill_bot.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include "picross_bot.h"
#include "puzzle/fill_solver.h"
#include "script_writer.h"

namespace bot {

// The palette is three columns 45 px apart: entry 4 sits at x 879 + 45 = 924, y 266 + 45 = 311.
int paletteX(int k) { return 879 + 45 * (k % 3); }
int paletteY(int k) { return 266 + 45 * (k / 3); }

int fillEntranceFrames(const FillLevel& level) {
  // The slowest entrance waits 3 ms a tile before a flight of one second.
  const int ms = level.rows * level.cols * 3 + 1000;
  // For a 10 x 10 level, 300 + 1000 = 1300 ms, which is 78 frames, plus a margin of 20 gives 98.
  return ms * 60 / 1000 + 20;
}

namespace {

std::size_t indexOf(const FillLevel& level, int r, int c) { return static_cast<std::size_t>(r * level.cols + c); }

// The centre of the 3 x 3 block with the most coloured tiles.
Cell busiestBlock(const FillLevel& level) {
  Cell best{0, 0};
  int most = -1;
  for (int r = 0; r < level.rows; ++r)
    for (int c = 0; c < level.cols; ++c) {
      int coloured = 0;
      for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc)
          if (level.picture.inside(r + dr, c + dc) && level.picture.at(r + dr, c + dc) != fill::kEmpty) ++coloured;
      // A strict comparison keeps the first block seen on a tie, so equal counts favour the
      // top-left. Edge tiles are candidates too, with their blocks clipped.
      if (coloured > most) {
        most = coloured;
        best = {r, c};
      }
    }
  return best;
}

// Rows of tiles still to paint in `colour`, each row split into runs of neighbours.
std::vector<std::vector<Cell>> runsOf(const FillLevel& level, const std::vector<int>& painting,
                                      const std::vector<bool>& done, int colour) {
  std::vector<std::vector<Cell>> runs;
  for (int r = 0; r < level.rows; ++r) {
    std::vector<Cell> run;
    // The loop runs one column past the end so a run reaching the last column is still closed;
    // runs never join across rows.
    for (int c = 0; c <= level.cols; ++c) {
      const bool wanted = c < level.cols && painting[indexOf(level, r, c)] == colour && !done[indexOf(level, r, c)];
      if (wanted) {
        run.push_back({r, c});
      } else if (!run.empty()) {
        runs.push_back(run);
        run.clear();
      }
    }
  }
  return runs;
}

// An empty tile away from zero numbers whose number, if it shows one, is of `colour`: the
// game lets that paint on, wrongly.
std::optional<Cell> tileForSlip(const FillLevel& level, const std::vector<bool>& done, int colour) {
  for (int r = 0; r < level.rows; ++r)
    for (int c = 0; c < level.cols; ++c) {
      const std::size_t i = indexOf(level, r, c);
      const fill::Number& number = level.puzzle.shown[i];
      // Row-major scan: the first tile that fits is returned.
      if (level.picture.cells[i] == fill::kEmpty && (!number.present() || number.colour == colour) &&
          !level.zeroBlock[i] && !done[i])
        return Cell{r, c};
    }
  return std::nullopt;
}

// The first run of at least two empty tiles in a row.
std::vector<Cell> emptyRun(const FillLevel& level) {
  // No tile is marked done, so this looks for runs of empty tiles in the solution itself.
  const std::vector<std::vector<Cell>> runs = runsOf(level, level.picture.cells, std::vector<bool>(level.picture.cells.size()), fill::kEmpty);
  for (const auto& run : runs)
    if (run.size() >= 2) return run;
  return {};
}

}  // namespace

std::vector<int> solvedPainting(const FillLevel& level) {
  const fill::Deduction deduction = fill::deduce(level.puzzle, fill::Reasoning::Pairs);
  if (deduction.contradiction || !deduction.solved) throw std::runtime_error("the shown numbers do not lead to a painting");
  // The painting must match the stored picture exactly, or the bot would "win" a level the game
  // scores differently.
  if (deduction.painting != level.picture.cells) throw std::runtime_error("the solver's painting differs from the level's");
  return deduction.painting;
}

Played paintFill(const FillLevel& level, const std::vector<bool>& region, std::vector<bool>& done) {
  const std::vector<int> painting = solvedPainting(level);
  std::vector<bool> skip(done.size());
  // A tile is skipped when it is already done or lies outside the region.
  for (std::size_t i = 0; i < done.size(); ++i) skip[i] = done[i] || !region[i];
  ScriptWriter script;
  for (std::size_t k = 0; k < level.palette.size(); ++k) {
    const std::vector<std::vector<Cell>> runs = runsOf(level, painting, skip, level.palette[k]);
    if (runs.empty()) continue;
    // Palette index k sits at entry k + 1, because entry 0 is the cross.
    const int entry = static_cast<int>(k) + 1;
    script.clickAt(paletteX(entry), paletteY(entry), "left");
    for (const std::vector<Cell>& run : runs) script.drag(run, "left");
  }
  // The whole region counts as done, including its empty tiles, so a later call with a larger
  // region paints only what is new.
  for (std::size_t i = 0; i < done.size(); ++i) done[i] = done[i] || region[i];
  return {script.text()};
}

Played winFill(const FillLevel& level, const FillStyle& style) {
  const std::vector<int> painting = solvedPainting(level);

  ScriptWriter script;
  Played played;
  // The hint paints the 3 x 3 block around the aimed tile, so those tiles are left out of the runs
  // below.
  std::vector<bool> done(painting.size(), false);  // painted by the game itself (a hint)
  if (style.hint && level.hintSlots > 0) {
    played.hints = 1;
    const Cell aim = busiestBlock(level);
    // The script clicks the slot, waits 3 frames, clicks the aimed tile, then waits 10 frames for
    // the hint to paint.
    script.clickAt(kHintSlotX, kHintSlotY).frames(3).clickTile(aim, "left").frames(10);
    for (int r = aim.r - 1; r <= aim.r + 1; ++r)
      for (int c = aim.c - 1; c <= aim.c + 1; ++c)
        if (level.picture.inside(r, c)) done[indexOf(level, r, c)] = true;
  }
  const std::vector<Cell> toCross = style.crosses ? emptyRun(level) : std::vector<Cell>{};
  for (std::size_t k = 0; k < level.palette.size(); ++k) {
    const int entry = static_cast<int>(k) + 1;
    script.clickAt(paletteX(entry), paletteY(entry), "left");
    if (k == 0 && style.slip)
      if (const auto wrong = tileForSlip(level, done, level.palette[k])) script.clickTile(*wrong, "left").frames(20).clickTile(*wrong, "left");
    for (const std::vector<Cell>& run : runsOf(level, painting, done, level.palette[k])) script.drag(run, "left");
    // Crosses go on with the right button once, after the first colour's runs.
    if (k == 0 && !toCross.empty()) script.drag(toCross, "right");
  }
  played.script = script.text();
  return played;
}

}  // namespace bot
