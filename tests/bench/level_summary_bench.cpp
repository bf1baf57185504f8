// One level-summary frame once its panel has come in, over the won 25 x 25 Picross level with
// the level's name shown (see frame_cost.h for the figures). The level is won the way the
// cheat key wins it (every tile uncovered at once); from there the screen's win is the same.
#include <benchmark/benchmark.h>

#include "bench_game_screen.h"
#include "bench_quest.h"
#include "frame_cost.h"

#include "quest/level_summary.h"
#include "quest/profile.h"
#include "quest/profile_manager.h"

namespace {

// What the game screen tells when the level is won: here only that it was.
class WinSeen : public TMainGameEvents {
 public:
  bool won = false;
  std::string levelWon() override {
    won = true;
    return "NEXT-LEVEL";
  }
  bool levelLost() override { return false; }
};

void BM_LevelSummaryFrame(benchmark::State& state) {
  TMainGame* game = benchGameScreen(state);
  if (!game) return;
  static TProfileManager players(benchQuestContext());
  players.profile = std::make_shared<TProfile>(benchQuestContext());
  players.profile->tryb = TRYB_PICROSS;
  players.profile->actStageId_Picross = 2;
  players.profile->actLevelId_Picross = 3;
  profileManager = &players;

  std::shared_ptr<TLevel> level = startBenchLevel(*game, "data/levelSA/a100-druid.lvl", state);
  if (!level) return;
  WinSeen winSeen;
  game->events = &winSeen;
  runGameFrames(*game, 120);  // the entrance
  game->WIN_CHEAT();
  for (int i = 0; i < 600 && !winSeen.won; ++i) game->runFrame();
  game->events = nullptr;
  if (!winSeen.won) {
    state.SkipWithError("the level was not won");
    return;
  }

  static TLevelSummary summary;
  static bool madeOnce = (summary.setup(), true);
  (void)madeOnce;
  summary.prepare();
  for (int i = 0; i < 60; ++i) summary.runFrame();  // the panel comes in
  benchframe::measureFrames(state, [] { summary.runFrame(); });
  state.counters["levelNumber"] = summary.numerLevelu;
  profileManager = nullptr;
}
BENCHMARK(BM_LevelSummaryFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
