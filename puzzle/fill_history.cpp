/*
 * Records strokes as lists of per-tile looks (paint and crosses) from before and after. touch
 * snapshots a tile once per stroke, and endStroke turns the snapshots into a step holding only
 * tiles that really changed. undo and redo move steps between two stacks, each first closing any
 * open stroke. After replaying a step, the level's painted-colour count is refreshed.
 */
#include "puzzle/fill_history.h"

#include <algorithm>

#include "puzzle/level.h"
#include "puzzle/tile.h"

TFillHistory::Look TFillHistory::lookOf(const TTile& tile) { return {tile.putColor, tile.xList}; }

void TFillHistory::show(TTile& tile, const Look& look) {
  tile.putColor = look.paint;
  tile.xList = look.crosses;
}

void TFillHistory::recount(const Step& step) {
  // The step's first tile gives the level to recount; an empty step, or a tile without a level,
  // refreshes nothing.
  if (!step.empty() && step.front().tile->_level) step.front().tile->_level->COUNT_UserPutColorNumber();
}

void TFillHistory::touch(TTile& tile) {
  stroking_ = true;
  // Only a tile's first touch in a stroke records `before`, so a tile dragged over twice keeps its
  // look from before the stroke.
  const bool seen = std::any_of(stroke_.begin(), stroke_.end(), [&](const Change& c) { return c.tile == &tile; });
  if (!seen) stroke_.push_back({&tile, lookOf(tile), {}});
}

void TFillHistory::endStroke() {
  if (!stroking_) return;
  stroking_ = false;
  Step step;
  for (Change& change : stroke_) {
    change.after = lookOf(*change.tile);
    if (!(change.after == change.before)) step.push_back(std::move(change));
  }
  stroke_.clear();
  if (step.empty()) return;
  done_.push_back(std::move(step));
  undone_.clear();
}

void TFillHistory::keepAsHinted(const TTile& tile) {
  auto leaveOut = [&tile](std::vector<Step>& steps) {
    for (Step& step : steps) std::erase_if(step, [&tile](const Change& c) { return c.tile == &tile; });
    // Steps left empty once the hinted tile is dropped are removed, so undo and redo never count a
    // step that changes nothing.
    std::erase_if(steps, [](const Step& step) { return step.empty(); });
  };
  leaveOut(done_);
  leaveOut(undone_);
  std::erase_if(stroke_, [&tile](const Change& c) { return c.tile == &tile; });
}

bool TFillHistory::undo() {
  endStroke();
  if (done_.empty()) return false;
  Step step = std::move(done_.back());
  done_.pop_back();
  for (auto change = step.rbegin(); change != step.rend(); ++change) show(*change->tile, change->before);
  recount(step);
  undone_.push_back(std::move(step));
  return true;
}

bool TFillHistory::redo() {
  endStroke();
  if (undone_.empty()) return false;
  Step step = std::move(undone_.back());
  undone_.pop_back();
  for (const Change& change : step) show(*change.tile, change.after);
  recount(step);
  done_.push_back(std::move(step));
  return true;
}

void TFillHistory::clear() {
  done_.clear();
  undone_.clear();
  stroke_.clear();
  stroking_ = false;
}
