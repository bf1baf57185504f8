#pragma once
// Undo and redo of a Fill level's paint and crosses. One step is one stroke: everything a
// button did from its press to its release (a click, or a whole drag). A tile is remembered as
// it was the first time a stroke touches it; a stroke that changed nothing leaves no step.
// The history has no limit; a new stroke drops what was undone. Hints are not part of it: a
// tile a hint painted is left out of every step, so no undo takes the hint back.

#include <memory>
#include <vector>

class TColor;
class TTile;

class TFillHistory {
 public:
  // Before `tile` is changed by the stroke under way (starting one if none is).
  void touch(TTile& tile);
  // The buttons are up: the stroke under way, if any, becomes one step.
  void endStroke();
  // A hint painted `tile`: no step may change it again.
  void keepAsHinted(const TTile& tile);
  bool undo();  // false when there is nothing to undo
  bool redo();
  void clear();
  bool canUndo() const { return !done_.empty(); }
  bool canRedo() const { return !undone_.empty(); }

 private:
  struct Look {
    std::shared_ptr<TColor> paint;
    std::vector<std::shared_ptr<TColor>> crosses;
    bool operator==(const Look&) const = default;
  };
  struct Change {
    TTile* tile;
    Look before, after;
  };
  using Step = std::vector<Change>;

  static Look lookOf(const TTile& tile);
  static void show(TTile& tile, const Look& look);
  static void recount(const Step& step);

  std::vector<Step> done_, undone_;
  Step stroke_;
  bool stroking_ = false;
};
