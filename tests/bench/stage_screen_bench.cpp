// One stage-screen frame once it has faded in: a stage of the Picross quest half played, the
// mouse over the first open level; with its story over the grid (a first visit) or without
// (see frame_cost.h for the figures).
#include <benchmark/benchmark.h>

#include "bench_quest.h"
#include "bench_window.h"
#include "frame_cost.h"

#include "core/globals.h"
#include "platform/input.h"
#include "quest/profile.h"
#include "quest/stage_screen.h"

namespace {

constexpr int kStage = 2;

void BM_StageScreenFrame(benchmark::State& state) {
  if (!openBenchWindow(state)) return;
  TLevelManager& catalogue = benchCatalogue();
  std::shared_ptr<TStage> stage = catalogue.getStageById(kStage, TRYB_PICROSS);
  if (!stage || stage->levels.size() < 2) {
    state.SkipWithError("the stage is missing");
    return;
  }
  static TProfile profile(benchQuestContext());
  profile.tryb = TRYB_PICROSS;
  const int played = static_cast<int>(stage->levels.size()) / 2;
  for (int id = 1; id <= played + 1; ++id) {
    profile.QUEST_GetLevelData(kStage, id)->unlocked = 1;
    profile.QUEST_GetLevelData(kStage, id)->played = id <= played ? 1 : 0;
  }
  profile.actStageId_Picross = kStage;
  profile.actLevelId_Picross = played + 1;
  profile.QUEST_GetStageData(kStage)->storyRead = state.range(0) != 0 ? 0 : 1;

  static TStageScreen screen;
  static bool madeOnce = (screen.setup(), true);
  (void)madeOnce;
  screen.links.profile = [] { return &profile; };
  screen.links.catalogue = &catalogue;
  screen.prepare(stage);
  input::injectMouseMove(static_cast<float>(screen.levelX(played)) + offsetX,
                         static_cast<float>(screen.levelY(played)) + offsetY);
  for (int i = 0; i < 60; ++i) screen.runFrame();  // the fade-in
  benchframe::measureFrames(state, [] { screen.runFrame(); });
  state.counters["levels"] = static_cast<double>(stage->levels.size());
  state.counters["storyShown"] = screen.actStory && screen.storyA > 0 ? 1 : 0;
}
BENCHMARK(BM_StageScreenFrame)->Unit(benchmark::kMillisecond)->Iterations(300)->ArgName("story")->Arg(0)->Arg(1);

}  // namespace
