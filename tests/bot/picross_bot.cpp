#include "picross_bot.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include "puzzle/nonogram_solver.h"
#include "script_writer.h"

namespace bot {

namespace {

using nonogram::Cell;

struct Move {
  std::vector<bot::Cell> path;
  bool uncover = true;
};

// The cells of line `k` (a row when `row`, else a column), in order.
std::vector<bot::Cell> lineCells(const nonogram::Grid& grid, bool row, int k) {
  std::vector<bot::Cell> cells;
  const int n = row ? grid.cols : grid.rows;
  for (int i = 0; i < n; ++i) cells.push_back(row ? bot::Cell{k, i} : bot::Cell{i, k});
  return cells;
}

// What one line's solving newly found: runs of picture tiles to uncover, and runs of at least
// two empty tiles to break (single empty tiles a player leaves alone).
void movesFromLine(const std::vector<bot::Cell>& cells, const std::vector<Cell>& before, const std::vector<Cell>& after,
                   std::vector<Move>& moves) {
  std::size_t i = 0;
  while (i < cells.size()) {
    const bool fresh = before[i] == Cell::Unknown && after[i] != Cell::Unknown;
    if (!fresh) {
      ++i;
      continue;
    }
    const Cell kind = after[i];
    Move move{{}, kind == Cell::Filled};
    while (i < cells.size() && before[i] == Cell::Unknown && after[i] == kind) move.path.push_back(cells[i++]);
    if (move.uncover || move.path.size() >= 2) moves.push_back(move);
  }
}

// The moves in the order a player finds them: rows then columns, again and again, each line
// solved from what is known so far.
std::vector<Move> deducedMoves(const PicrossLevel& level) {
  const nonogram::Puzzle puzzle = nonogram::puzzleFromPicture(level.picture);
  nonogram::Grid known(level.rows, level.cols);
  std::vector<Move> moves;
  for (int pass = 0; !known.complete(); ++pass) {
    if (pass > level.rows + level.cols + 2) throw std::runtime_error("line reasoning cannot finish the picture");
    bool changed = false;
    for (bool row : {true, false}) {
      const int lines = row ? level.rows : level.cols;
      for (int k = 0; k < lines; ++k) {
        const std::vector<bot::Cell> cells = lineCells(known, row, k);
        std::vector<Cell> line;
        for (const bot::Cell& at : cells) line.push_back(known.at(at.r, at.c));
        const std::vector<Cell> before = line;
        if (!nonogram::solveLine(row ? puzzle.rowClues[k] : puzzle.colClues[k], line))
          throw std::runtime_error("the clues contradict each other");
        movesFromLine(cells, before, line, moves);
        for (std::size_t i = 0; i < cells.size(); ++i) {
          if (line[i] != before[i]) changed = true;
          known.at(cells[i].r, cells[i].c) = line[i];
        }
      }
    }
    if (!changed) throw std::runtime_error("line reasoning cannot finish the picture");
  }
  for (int r = 0; r < level.rows; ++r)
    for (int c = 0; c < level.cols; ++c)
      if ((known.at(r, c) == Cell::Filled) != level.picture[r][c])
        throw std::runtime_error("the solver's picture differs from the level's");
  return moves;
}

std::vector<bot::Cell> emptyTiles(const PicrossLevel& level) {
  std::vector<bot::Cell> empty;
  for (int r = 0; r < level.rows; ++r)
    for (int c = 0; c < level.cols; ++c)
      if (!level.picture[r][c]) empty.push_back({r, c});
  return empty;
}

// An empty tile that none of the first `made` moves has broken yet.
std::optional<bot::Cell> untouchedEmptyTile(const PicrossLevel& level, const std::vector<Move>& moves, std::size_t made) {
  for (const bot::Cell& at : emptyTiles(level)) {
    bool touched = false;
    for (std::size_t i = 0; i < made && !touched; ++i)
      touched = std::find(moves[i].path.begin(), moves[i].path.end(), at) != moves[i].path.end();
    if (!touched) return at;
  }
  return std::nullopt;
}

}  // namespace

Played winPicross(const PicrossLevel& level, const PicrossStyle& style) {
  const std::vector<Move> moves = deducedMoves(level);
  ScriptWriter script;
  Played played;
  if (style.hint && level.hintSlots > 0) {
    script.clickAt(kHintSlotX, kHintSlotY).frames(10);
    played.hints = 1;
  }
  // The pick for the third quarter of the moves; the hand is back in hand for the end, so the
  // next level (which keeps the tool) starts with it.
  const std::size_t slipAt = moves.size() / 4, pickFrom = moves.size() / 2, handFrom = moves.size() * 3 / 4;
  bool pick = false;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    if (style.slip && i == slipAt)
      if (const auto wrong = untouchedEmptyTile(level, moves, i)) {
        script.clickTile(*wrong, "left");  // still the hand
        played.wrongMoves = 1;
      }
    if (i == pickFrom && i < handFrom) {
      script.clickAt(kPickX, kToolY).frames(3);
      pick = true;
    }
    if (i == handFrom && pick) {
      script.clickAt(kHandX, kToolY).frames(3);
      pick = false;
    }
    // The hand uncovers with the left button, the pick with the right.
    const bool left = moves[i].uncover != pick;
    script.drag(moves[i].path, left ? "left" : "right");
  }
  played.script = script.text();
  return played;
}

Played losePicross(const PicrossLevel& level) {
  const std::vector<bot::Cell> empty = emptyTiles(level);
  const std::size_t wrong = static_cast<std::size_t>(level.maxMistakes) + 1;
  if (empty.size() < wrong) throw std::runtime_error("too few empty tiles to lose the level");
  ScriptWriter script;
  for (std::size_t i = 0; i < wrong; ++i) script.clickTile(empty[i], "left").frames(1);
  return {script.text(), static_cast<int>(wrong), 0};
}

}  // namespace bot
