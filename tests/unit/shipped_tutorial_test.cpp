// The tutorial the build ships: every tip reads without a complaint, belongs to a tutorial
// level of its mode, waits for the one before it, and has lines that fit the band unwrapped.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>
#include <string>

#include "platform/gfx.h"
#include "puzzle/atile.h"
#include "puzzle/level.h"
#include "puzzle/tile_data.h"
#include "resources/rcm_file.h"
#include "tests/unit/puzzle_fixture.h"
#include "resources/data_location.h"
#include "resources/font.h"
#include "tutorial/tutorial.h"

namespace {

class ShippedTutorial : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = dataPrefix;
    dataPrefix = std::string(NONARIA_DATA_ROOT) + "/";
    tutor.font = {loadFont("gfx/fonts/font.ttf", 26), loadFont("gfx/fonts/font.ttf", 32), loadFont("gfx/fonts/font.ttf", 42)};
    testing::internal::CaptureStdout();
    tutor.loadTips(dataPrefix + "data/tutorial.dat");
    loadOutput = testing::internal::GetCapturedStdout();
  }
  void TearDown() override { dataPrefix = saved_; }
  TTutorial tutor{[] { return nullptr; }};
  std::string loadOutput;

 private:
  std::string saved_;
};

TEST_F(ShippedTutorial, EveryTipReadsAndBelongsToATutorialLevelOfItsMode) {
  EXPECT_EQ(loadOutput, "");
  EXPECT_TRUE(tutor.freeTips.empty());  // a tip bound to no level is never pending
  std::map<int, int> tipsPerMode;
  for (const TTipPtr& entry : tutor.levelTips()) {
    const auto tip = std::static_pointer_cast<TTutorialTip>(entry);
    ++tipsPerMode[tip->tryb];
    EXPECT_EQ(tip->screen, "MAIN-GAME") << tip->id;
    const int levels = tip->tryb == 1 ? 3 : 7;
    EXPECT_TRUE(tip->tryb == 0 || tip->tryb == 1) << tip->id;
    EXPECT_GE(tip->numerLevelu, 1) << tip->id;
    EXPECT_LE(tip->numerLevelu, levels) << tip->id;
    EXPECT_FALSE(tip->eraseConds.empty()) << tip->id << " would end at once";
    for (const std::string& line : tip->txts) EXPECT_EQ(line.find("BEYOND TEXT"), std::string::npos) << tip->id;
  }
  EXPECT_GE(tipsPerMode[1], 3);
  EXPECT_GE(tipsPerMode[0], 7);
}

// Each tip after the first of its level starts only when the one before it has ended, so the
// lessons come in order even when a continued game puts a level's tips back in the list.
TEST_F(ShippedTutorial, TipsOfALevelFollowOneAnother) {
  std::map<std::pair<int, int>, std::string> last;  // (mode, level) -> id of the tip before
  for (const TTipPtr& entry : tutor.levelTips()) {
    const auto tip = std::static_pointer_cast<TTutorialTip>(entry);
    const auto key = std::make_pair(tip->tryb, tip->numerLevelu);
    ASSERT_EQ(tip->conditions.size(), 1u) << tip->id;
    if (last.count(key)) EXPECT_EQ(tip->conditions[0], (TWords{"TIP-EXECUTED", last[key]})) << tip->id;
    else EXPECT_EQ(tip->conditions[0], (TWords{"FADE", "0"})) << tip->id;
    last[key] = tip->id;
  }
}

TEST_F(ShippedTutorial, EveryLineFitsTheBand) {
  for (const TTipPtr& entry : tutor.levelTips()) {
    const auto tip = std::static_pointer_cast<TTutorialTip>(entry);
    ASSERT_TRUE(tip->font());
    gfx::setFont(tip->font());
    for (const std::string& line : tip->txts) EXPECT_LE(gfx::textWidth(line), 800) << tip->id << ": " << line;
    const float bandBottom = tip->dim.y - 10 + tip->txts.size() * (gfx::textHeight() + 2) + 20;
    EXPECT_LE(bandBottom, 170) << tip->id << " covers the clues at the top of the board";
  }
}

// Starting column and length of each run of digits 1..9 in a pattern or a row.
std::vector<std::pair<int, int>> runs(const std::vector<bool>& filled) {
  std::vector<std::pair<int, int>> out;
  for (int i = 0; i < static_cast<int>(filled.size()); ++i) {
    if (!filled[i]) continue;
    if (i == 0 || !filled[i - 1]) out.push_back({i, 0});
    ++out.back().second;
  }
  return out;
}

// The row displays of the Picross lessons show true placements of their row's runs, and the
// fixed guide curves of each pattern end on the first tile of its runs, from above.
TEST_F(ShippedTutorial, RowDisplaysFitTheirLessonAndItsCurves) {
  puzzletest::installTileResources();
  readTileTable(*loadRCMFile(dataPrefix + "data/atiles.dat"), false);
  ASSERT_FALSE(tileDataList.empty());
  int displays = 0;
  for (const TTipPtr& entry : tutor.levelTips()) {
    const auto tip = std::static_pointer_cast<TTutorialTip>(entry);
    for (const TWords& action : tip->allActions) {
      if (upperWord(action, 0) != "SHOW-ROW-POSIBILITY") continue;
      ++displays;
      ASSERT_EQ(tip->tryb, 1) << tip->id;
      const auto level = LoadLevel(dataPrefix + "data/levelSA/level-tutorial-" + std::to_string(tip->numerLevelu) + ".lvl");
      ASSERT_TRUE(level) << tip->id;
      const int row = numberWord(action, 1);
      ASSERT_LT(row, level->rows) << tip->id;
      std::vector<bool> solution;
      for (const auto& t : level->atiles[row]) solution.push_back(t->td != nullptr);
      std::vector<int> clue;
      for (auto [start, length] : runs(solution)) clue.push_back(length);
      const std::string type = upperWord(action, 2);
      for (std::size_t k = 5; k < action.size(); ++k) {
        std::vector<bool> marked;
        for (char c : action[k]) marked.push_back(c >= '1' && c <= '9');
        ASSERT_EQ(marked.size(), solution.size()) << tip->id << " pattern " << action[k];
        const auto patternRuns = runs(marked);
        std::vector<int> lengths;
        for (auto [start, length] : patternRuns) lengths.push_back(length);
        EXPECT_EQ(lengths, clue) << tip->id << " pattern " << action[k] << " is no placement of the row's clue";
        const std::vector<TGuideCurve> curves = guideCurves(type, action[k], rowLayout(*level, row));
        if (curves.empty()) continue;
        ASSERT_EQ(curves.size(), patternRuns.size()) << tip->id << " pattern " << action[k];
        for (std::size_t j = 0; j < curves.size(); ++j) {
          const TATile& first = *level->atiles[row][patternRuns[j].first];
          EXPECT_LE(std::fabs(curves[j].x2 - first.x), 1) << tip->id << " pattern " << action[k] << " curve " << j;
          EXPECT_GE(curves[j].y2, first.y - level->tileH / 2) << tip->id << " pattern " << action[k] << " curve " << j;
          EXPECT_LE(curves[j].y2, first.y) << tip->id << " pattern " << action[k] << " curve " << j;
          EXPECT_LT(curves[j].x0, level->atiles[row][0]->x - 25) << "starts on the clues, left of the grid";
        }
      }
    }
  }
  EXPECT_EQ(displays, 2);
}

}  // namespace
