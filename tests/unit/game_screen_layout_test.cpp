/*
 * Checks that the game screen's help button, placed at TMainGame::kHelpButtonX and kHelpButtonY
 * and sized by its picture, lies clear of all nine hint slots that initHints lays out. It also
 * checks that the button stays on the side panel, from x 840 to 1024, with its bottom at or above
 * 668. Picture sizes are read from the data root.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx.h"
#include "puzzle/hint.h"
#include "puzzle/level.h"
#include "puzzle/main_game.h"

namespace {

struct Size {
  int w = 0, h = 0;
};

Size pictureSize(const std::string& relative) {
  Size size;
  std::vector<std::uint32_t> pixels;
  EXPECT_TRUE(gfx::decodeImageFile(std::string(NONARIA_DATA_ROOT) + "/" + relative, size.w, size.h, pixels))
      << relative;
  return size;
}

// Strict comparisons, so boxes that only share an edge do not overlap. For example, (0, 0, 10, 10)
// and (10, 0, 10, 10) give 10 < 10, which is false.
bool overlap(float ax, float ay, float aw, float ah, float bx, float by, float bw, float bh) {
  return ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah;
}

TEST(GameScreenLayout, FillHelpButtonLeavesEveryHintSlotFree) {
  const Size button = pictureSize("gfx/gui/game/button0.png");
  const Size slot = pictureSize("gfx/gui/game/hint_0.png");  // drawn centred on the slot
  const float bx = TMainGame::kHelpButtonX, by = TMainGame::kHelpButtonY;
  TLevel level;
  level.maxHintsCount = 9;  // three full rows of slots
  const int flags[9] = {};
  for (const auto& h : level.initHints(flags)) {
    SCOPED_TRACE(testing::Message() << "slot at " << h->x << ", " << h->y);
    // Slot coordinates are centres, so the slot's box starts half its size up and to the left.
    EXPECT_FALSE(overlap(bx, by, button.w, button.h, h->x - slot.w / 2.0f, h->y - slot.h / 2.0f, slot.w, slot.h));
  }
  // On the side panel, and above the strip where the help text appears.
  EXPECT_GE(bx, 840);
  EXPECT_LE(bx + button.w, 1024);
  EXPECT_LE(by + button.h, 668);
}

}  // namespace
