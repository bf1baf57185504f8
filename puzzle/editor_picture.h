#pragma once
// The picture a player draws in the puzzle editor: a grid of 5 to 50 cells a side, each
// empty or inked (Picross) or painted a colour of the Fill palette. The clues, the Fill
// picture and the file text are all read from it.

#include <cstdint>
#include <string>
#include <vector>

#include "puzzle/fill_puzzle.h"
#include "puzzle/nonogram_solver.h"

namespace editor {

enum class Mode { Picross, Fill };

inline constexpr int kMinSide = 5;
inline constexpr int kMaxSide = 50;
inline constexpr int kInk = 1;  // a filled Picross cell; Fill cells hold colour ids

class EditorPicture {
 public:
  EditorPicture(Mode mode, int width, int height);

  Mode mode() const { return mode_; }
  int width() const { return width_; }
  int height() const { return height_; }
  bool inside(int row, int column) const { return row >= 0 && column >= 0 && row < height_ && column < width_; }
  int at(int row, int column) const { return cells_[index(row, column)]; }
  const std::vector<int>& cells() const { return cells_; }
  // New with every change, and never the same for two pictures, so a verdict can tell which
  // picture it was made for.
  std::uint64_t revision() const { return revision_; }
  bool empty() const;

  // `value` is 0 (erase), kInk in Picross, a colour id in Fill; false when nothing changed.
  bool paint(int row, int column, int value);
  // A straight line from the first cell along the row or the column it leaves most by, as
  // the board's drag lines go; returns the cells changed.
  int paintLine(int fromRow, int fromColumn, int toRow, int toColumn, int value);
  // A drag: the line from where it started to the pointer's cell, drawn again from the cells
  // as they were at its start each time the pointer moves.
  void beginStroke(int row, int column, int value);
  void strokeTo(int row, int column);
  void endStroke() { strokeBase_.clear(); }
  bool stroking() const { return !strokeBase_.empty(); }

  // Another size (each side held to 5 … 50); the cells both sizes share keep their ink.
  void resize(int width, int height);
  // Picross to Fill paints every inked cell `colour`; Fill to Picross inks every painted cell.
  void setMode(Mode mode, int colour);
  void clear();

  // Picross: the grid with every cell filled or empty, and its clues.
  nonogram::Grid grid() const;
  nonogram::Puzzle clues() const;
  // Fill: the colour picture.
  fill::Picture fillPicture() const;

 private:
  std::size_t index(int row, int column) const { return static_cast<std::size_t>(row) * width_ + column; }
  void changed();

  Mode mode_;
  int width_, height_;
  std::vector<int> cells_;
  std::uint64_t revision_;
  std::vector<int> strokeBase_;
  int strokeRow_ = 0, strokeColumn_ = 0, strokeValue_ = 0;
};

// The end cell of a drag line that starts at (fromRow, fromColumn): the pointer's cell held
// to the row or the column of the start, whichever it is further along.
void lineEnd(int fromRow, int fromColumn, int& toRow, int& toColumn);

}  // namespace editor
