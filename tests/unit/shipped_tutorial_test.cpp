// The tutorial the build ships: every tip reads without a complaint, belongs to a tutorial
// level of its mode, waits for the one before it, and has lines that fit the band unwrapped.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/gfx.h"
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
    ASSERT_TRUE(tip->font);
    gfx::setFont(tip->font);
    for (const std::string& line : tip->txts) EXPECT_LE(gfx::textWidth(line), 800) << tip->id << ": " << line;
    const float bandBottom = tip->dim.y - 10 + tip->txts.size() * (gfx::textHeight() + 2) + 20;
    EXPECT_LE(bandBottom, 170) << tip->id << " covers the clues at the top of the board";
  }
}

}  // namespace
