#include "tutorial_bot.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "fill_bot.h"
#include "picross_bot.h"
#include "script_writer.h"

namespace bot {

namespace {

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Resolves `cells` (neighbours in one line, in order) the right way with the hand: picture
// tiles uncovered with the left button, empty ones broken with the right, a drag per run of
// one kind.
void resolve(const PicrossLevel& level, const std::vector<Cell>& cells, ScriptWriter& script) {
  std::size_t i = 0;
  while (i < cells.size()) {
    const bool picture = level.picture[cells[i].r][cells[i].c];
    std::vector<Cell> run;
    while (i < cells.size() && level.picture[cells[i].r][cells[i].c] == picture) run.push_back(cells[i++]);
    script.drag(run, picture ? "left" : "right");
  }
}

int numberAt(const std::vector<std::string>& w, std::size_t i) {
  if (i >= w.size()) throw std::runtime_error("a tip's condition lacks a number");
  return std::stoi(w[i]);
}

}  // namespace

Played winPicrossTutorial(const PicrossLevel& level, const std::vector<TutorialTip>& tips) {
  ScriptWriter script;
  bool finished = false;
  for (const TutorialTip& tip : tips) {
    script.frames(kTipFrames);
    std::vector<Cell> asked;
    for (const std::string& condition : tip.eraseConds) {
      const std::vector<std::string> w = words(condition);
      const std::string what = w.empty() ? "" : w[0];
      if (what == "MOUSE") {
        script.clickAt(kNeutralX, kNeutralY);
      } else if (what == "ROW-CLEAR") {
        for (int c = 0; c < level.cols; ++c) asked.push_back({numberAt(w, 1), c});
      } else if (what == "COL-CLEAR") {
        for (int r = 0; r < level.rows; ++r) asked.push_back({r, numberAt(w, 1)});
      } else if (what == "CLEARED") {
        asked.push_back({numberAt(w, 1), numberAt(w, 2)});
      } else if (what == "LEVEL-FINISHED") {
        finished = true;
      } else {
        throw std::runtime_error("tip " + tip.id + " waits for \"" + condition + "\"");
      }
    }
    // Neighbours in a row go in one drag.
    std::size_t i = 0;
    while (i < asked.size()) {
      std::vector<Cell> line{asked[i++]};
      while (i < asked.size() && asked[i].r == line.back().r && asked[i].c == line.back().c + 1) line.push_back(asked[i++]);
      while (line.size() == 1 && i < asked.size() && asked[i].c == line.back().c && asked[i].r == line.back().r + 1)
        line.push_back(asked[i++]);
      resolve(level, line, script);
    }
    if (finished) break;
  }
  Played played{script.text()};
  if (finished || tips.empty()) played += winPicross(level, {});
  return played;
}

Played winFillTutorial(const FillLevel& level, const std::vector<TutorialTip>& tips) {
  // A tip that starts lets go of the mouse: each is given time to start before the next move.
  Played played;
  std::vector<bool> done(level.picture.cells.size(), false);
  const auto corner = [&](int rows, int cols) {
    std::vector<bool> region(done.size(), false);
    for (int r = 0; r < std::min(rows, level.rows); ++r)
      for (int c = 0; c < std::min(cols, level.cols); ++c) region[static_cast<std::size_t>(r * level.cols + c)] = true;
    return region;
  };
  for (const TutorialTip& tip : tips) {
    played += Played{ScriptWriter().frames(kTipFrames).text()};
    const std::string what = tip.eraseConds.size() == 1 ? words(tip.eraseConds[0]).at(0) : "";
    if (what == "MOUSE") {
      played += Played{ScriptWriter().clickAt(kNeutralX, kNeutralY).text()};
    } else if (what == "6-DONE" || what == "9-DONE") {
      // The first two or three columns of the top three rows are done when every tile of
      // their blocks is painted: one row and one column more.
      played += paintFill(level, what == "6-DONE" ? corner(4, 3) : corner(4, 4), done);
    } else if (what == "LEVEL-FINISHED") {
      break;
    } else {
      throw std::runtime_error("tip " + tip.id + " waits for something the bot cannot do");
    }
  }
  played += paintFill(level, std::vector<bool>(done.size(), true), done);
  return played;
}

}  // namespace bot
