// One game-screen frame on the biggest levels that ship (25 x 25), with the play effects
// running (see frame_cost.h for the figures). The argument 0 draws every frame in full,
// without the drawing layer's shortcuts.
#include <benchmark/benchmark.h>

#include "bench_game_screen.h"
#include "frame_cost.h"

#include "effects/particle.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "puzzle/atile.h"
#include "puzzle/hint.h"
#include "puzzle/level.h"
#include "puzzle/main_game.h"
#include "puzzle/tile.h"

namespace {

void moveTo(const TATile& tile) { moveMouseTo(static_cast<float>(tile.x), static_cast<float>(tile.y)); }

// The longest run of picture tiles in a row: (row, first column, length).
struct Run {
  int row = 0, column = 0, length = 0;
};
Run longestPictureRun(const TLevel& level) {
  Run best;
  for (int r = 0; r < level.rows; ++r)
    for (int c = 0, length = 0; c < level.cols; ++c) {
      length = level.atiles[r][c]->td ? length + 1 : 0;
      if (length > best.length) best = {r, c - length + 1, length};
    }
  return best;
}

void measure(TMainGame& screen, benchmark::State& state) {
  gfx::setDrawingShortcuts(state.range(0) != 0);
  runGameFrames(screen, 2);
  std::size_t particlesSeen = 0;
  benchframe::measureFrames(state, [&] {
    screen.runFrame();
    particlesSeen += particles.size();
  });
  state.counters["particles"] = static_cast<double>(particlesSeen) / static_cast<double>(state.iterations());
  gfx::setDrawingShortcuts(true);
}

void click() {
  input::injectMouseButton(input::MOUSE_LEFT, true);
  runGameFrames(*mainGame, 1);
  input::injectMouseButton(input::MOUSE_LEFT, false);
}

// A Picross level: a hint was used (its two flying hints trail sparks), then the longest
// line of the picture was uncovered (its pick-ups fly to the emptied slot in sparks), and a
// new drag line is held ten tiles long over another row.
void BM_Picross25FrameDuringDrag(benchmark::State& state) {
  TMainGame* screen = benchGameScreen(state);
  if (!screen) return;
  std::shared_ptr<TLevel> level = startBenchLevel(*screen, "data/levelSA/a100-druid.lvl", state);
  if (!level || level->hints.empty()) return;
  runGameFrames(*screen, 120);  // the entrance
  moveMouseTo(level->hints.front()->x, level->hints.front()->y);
  click();
  runGameFrames(*screen, 20);
  const Run run = longestPictureRun(*level);
  moveTo(*level->atiles[run.row][run.column]);
  input::injectMouseButton(input::MOUSE_LEFT, true);
  runGameFrames(*screen, 2);
  moveTo(*level->atiles[run.row][run.column + run.length - 1]);
  runGameFrames(*screen, 2);
  input::injectMouseButton(input::MOUSE_LEFT, false);
  runGameFrames(*screen, 20);  // the line is uncovered tile by tile
  const int dragRow = (run.row + level->rows / 2) % level->rows;
  moveTo(*level->atiles[dragRow][2]);
  input::injectMouseButton(input::MOUSE_LEFT, true);
  runGameFrames(*screen, 3);
  moveTo(*level->atiles[dragRow][11]);
  runGameFrames(*screen, 3);
  measure(*screen, state);
  state.counters["dragLine"] = static_cast<double>(screen->overTiles.size());
  input::injectMouseButton(input::MOUSE_LEFT, false);
}
BENCHMARK(BM_Picross25FrameDuringDrag)->Unit(benchmark::kMillisecond)->Iterations(120)->ArgName("shortcuts")->Arg(1)->Arg(0);

// A Fill level with a colour in hand and the mouse over the grid.
void BM_Fill25FrameWithColourInHand(benchmark::State& state) {
  TMainGame* screen = benchGameScreen(state);
  if (!screen) return;
  std::shared_ptr<TLevel> level = startBenchLevel(*screen, "data/levels/f100-unicorn.lvl", state);
  if (!level) return;
  runGameFrames(*screen, 120);  // the tiles fly in
  float x = 0, y = 0;
  screen->paletteCentre(0, x, y);
  moveMouseTo(x, y);
  click();
  runGameFrames(*screen, 2);
  const TTile& over = *level->tile[12][12];
  moveMouseTo(over.x, over.y);
  runGameFrames(*screen, 3);
  measure(*screen, state);
  state.counters["colourInHand"] = screen->pickedColor ? 1 : 0;
}
BENCHMARK(BM_Fill25FrameWithColourInHand)->Unit(benchmark::kMillisecond)->Iterations(300)->ArgName("shortcuts")->Arg(1)->Arg(0);

}  // namespace
