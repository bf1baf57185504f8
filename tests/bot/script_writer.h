#pragma once
// Builds an input script line by line: mouse moves, buttons, waits and clicks on tiles, as the
// harness reads them.

#include <sstream>
#include <string>
#include <vector>

namespace bot {

struct Cell {
  int r = 0, c = 0;
  bool operator==(const Cell&) const = default;
};

// A script that plays (part of) a level, and what it does that the trace shows.
struct Played {
  std::string script;
  int wrongMoves = 0;  // Picross moves on the wrong kind of tile: each sounds "wrong"
  int hints = 0;       // hints used: each sounds "hint"

  Played& operator+=(const Played& more) {
    script += more.script;
    wrongMoves += more.wrongMoves;
    hints += more.hints;
    return *this;
  }
};

class ScriptWriter {
 public:
  ScriptWriter& frames(int n) {
    if (n > 0) out_ << "frames " << n << "\n";
    return *this;
  }
  ScriptWriter& line(const std::string& text) {
    out_ << text << "\n";
    return *this;
  }
  ScriptWriter& moveTo(Cell at) {
    out_ << "tile " << at.r << " " << at.c << "\n";
    return *this;
  }
  // A click where the mouse is, held for one frame.
  ScriptWriter& clickHere(const char* button) {
    out_ << "press " << button << "\nframes 1\nrelease " << button << "\nframes 2\n";
    return *this;
  }
  ScriptWriter& clickAt(int x, int y, const char* button = "left") {
    out_ << "move " << x << " " << y << "\n";
    return clickHere(button);
  }
  ScriptWriter& clickTile(Cell at, const char* button) {
    moveTo(at);
    return clickHere(button);
  }
  // Press on the first tile, pass over the others one frame each, release on the last.
  ScriptWriter& drag(const std::vector<Cell>& path, const char* button) {
    if (path.size() == 1) return clickTile(path.front(), button);
    moveTo(path.front());
    out_ << "press " << button << "\nframes 2\n";
    for (std::size_t i = 1; i < path.size(); ++i) {
      moveTo(path[i]);
      frames(1);
    }
    out_ << "release " << button << "\nframes 2\n";
    return *this;
  }
  std::string text() const { return out_.str(); }

 private:
  std::ostringstream out_;
};

}  // namespace bot
