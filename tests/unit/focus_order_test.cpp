// The keys' focus on every screen's buttons: where it starts and the order Tab takes it in.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gui/gui.h"
#include "gui/gui_focus.h"
#include "gui_parse.h"
#include "platform/system.h"
#include "resources/data_location.h"

namespace {

class FocusOrder : public testing::Test {
 protected:
  void SetUp() override {
    keptFolder_ = std::filesystem::current_path();
    keptPrefix_ = dataPrefix;
    std::filesystem::current_path(NONARIA_DATA_ROOT);
    dataPrefix = std::string(NONARIA_DATA_ROOT) + "/";
  }
  void TearDown() override {
    std::filesystem::current_path(keptFolder_);
    dataPrefix = keptPrefix_;
  }
  std::filesystem::path keptFolder_;
  std::string keptPrefix_;
};

std::vector<std::string> names(const std::vector<TGuiObjectPtr>& buttons) {
  std::vector<std::string> out;
  for (const auto& button : buttons) out.push_back(button->id);
  return out;
}

TEST_F(FocusOrder, EveryScreenStartsOnItsMainActionAndTabsInReadingOrder) {
  // Every button of each GUI shown, as a screen shows them at times (the summary shows
  // either "play" or "ending", either "stats" or "view", in the same places).
  const struct {
    const char* gui;            // under gfx/gui/
    const char* defaultButton;  // the screen's default button: the focus starts there
    std::vector<std::string> order;
  } screens[] = {
      {"titleScreen/en/title.gui", "play", {"PLAY", "SHELF", "SETTINGS", "X", "MORE"}},
      {"pickTryb/en/pickTryb.gui", "arizona", {"ARIZONA", "NORMAL", "BACK"}},
      {"levelSummary/en/summary.gui", "play", {"REPLAY", "PLAY", "ENDING", "STATS", "VIEW"}},
      {"stageScreen/en/stageScreen.gui", "PLAY", {"MAP", "PLAY"}},
      {"popUp/en/popUp.gui", "yes", {"YES", "NO"}},
      {"map/en/mapScreen.gui", "PLAY", {"MENU", "PLAY"}},
      {"continueQuest/en/continueQuest.gui", "resume", {"RESUME", "NEW", "EXIT"}},
      {"loseScreen/en/loseScreen.gui", "restart", {"RESTART", "MAINMENU"}},
      {"profileName/en/profileName.gui", "OK", {"OK", "CANCEL"}},
      {"profileManager/en/profileManager.gui", "OK", {"NEW", "RENAME", "DELETE", "OK"}},
      {"more/en/more.gui", "", {"PREV", "EXIT", "NEXT"}},  // no default: the first button
      {"shelf/en/shelf.gui", "row0", {"ROW0", "ROW1", "ROW2", "ROW3", "ROW4", "ROW5", "ROW6", "PREV", "BACK", "NEW", "NEXT"}},
      {"shelf/en/shelf.gui", "row0", {"ROW0", "ROW1", "ROW2", "ROW3", "ROW4", "ROW5", "ROW6", "PREV", "BACK", "NEW", "NEXT"}},
      // Its buttons take their looks for the mouse from their property classes.
      {"options/en/options.gui", "ok", {"MINUS1", "PLUS1", "MINUS2", "PLUS2", "ONC", "OFFC", "ON", "OFF", "ONW",
                                          "OFFW", "RESTART", "CREDITS", "MAINMENU", "PROFILE", "BACKTOMAP", "OK"}},
  };
  for (const auto& screen : screens) {
    SCOPED_TRACE(screen.gui);
    testing::internal::CaptureStdout();
    auto gui = loadGui(dataPrefix + "gfx/gui/" + screen.gui);
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(gui);
    EXPECT_EQ(names(focusOrder(*gui)), screen.order);
    TGuiFocus focus;
    focus.start(*gui, screen.defaultButton, "screen");
    const std::string first = *screen.defaultButton ? screen.defaultButton : screen.order.front();
    EXPECT_EQ(sys::utf8Upper(focus.name()), sys::utf8Upper(first));
    // Tab goes round in that order; Shift+Tab back.
    std::vector<std::string> tabbed;
    for (std::size_t k = 0; k < screen.order.size(); ++k) {
      focus.move(*gui, 1);
      tabbed.push_back(focus.name());
    }
    EXPECT_EQ(sys::utf8Upper(tabbed.back()), sys::utf8Upper(first)) << "a full round comes back";
    focus.move(*gui, -1);
    EXPECT_EQ(focus.name(), tabbed[tabbed.size() - 2]);
  }
}

TEST_F(FocusOrder, HiddenButtonsAreSkipped) {
  testing::internal::CaptureStdout();
  auto gui = loadGui(dataPrefix + "gfx/gui/levelSummary/en/summary.gui");
  testing::internal::GetCapturedStdout();
  ASSERT_TRUE(gui);
  gui->GetObject("ending")->setState(0, 0);
  gui->GetObject("view")->setState(0, 0);
  EXPECT_EQ(names(focusOrder(*gui)), (std::vector<std::string>{"REPLAY", "PLAY", "STATS"}));
  TGuiFocus focus;
  focus.start(*gui, "ending", "summary");
  EXPECT_EQ(focus.name(), "REPLAY") << "a default button not shown: the first one";
}

FocusSpot spot(const char* name, float cx, float cy) {
  TDim box;
  box.x = cx - 20;
  box.y = cy - 20;
  box.w = box.h = 40;
  return {name, box};
}

// The stage screen's shape: a grid of levels, the fifth locked (no spot), over its two buttons.
TEST(FocusMoves, ArrowsGoToTheNearestPlaceOnTheirSide) {
  auto gui = parse("OBJECT map { POSITION = \"100 600\" OVER { } }\nOBJECT play { POSITION = \"800 600\" OVER { } }\n");
  const FocusSpots levels = {spot("LEVEL1", 200, 100), spot("LEVEL2", 400, 100), spot("LEVEL3", 600, 100),
                             spot("LEVEL4", 200, 300), spot("LEVEL6", 600, 300)};
  EXPECT_EQ(focusSpots(*gui, levels).front().name, "LEVEL1") << "reading order: the grid above the buttons";
  const struct {
    const char* from;
    int dx, dy;
    const char* to;
  } cases[] = {
      {"LEVEL1", 1, 0, "LEVEL2"},
      {"LEVEL2", -1, 0, "LEVEL1"},
      {"LEVEL4", 1, 0, "LEVEL6"},  // over the locked level
      {"LEVEL1", 0, 1, "LEVEL4"},
      {"LEVEL3", 0, 1, "LEVEL6"},
      {"LEVEL4", 0, 1, "MAP"},
      {"LEVEL6", 0, 1, "PLAY"},
      {"PLAY", 0, -1, "LEVEL6"},
      {"PLAY", -1, 0, "MAP"},
      {"LEVEL3", 1, 0, "LEVEL3"},  // nothing on that side: it stays
      {"LEVEL1", 0, -1, "LEVEL1"},
  };
  for (const auto& c : cases) {
    TGuiFocus focus;
    focus.start(*gui, c.from, "stageScreen", levels);
    ASSERT_EQ(focus.name(), c.from);
    focus.moveToward(*gui, c.dx, c.dy, levels);
    EXPECT_EQ(sys::utf8Upper(focus.name()), c.to) << c.from << " by " << c.dx << ", " << c.dy;
  }
}

// The settings' shape: two slider rows of minus and plus, a switch to the right, a row of
// buttons under them.
TEST(FocusMoves, UpAndDownGoToTheNextRowsNearestPlace) {
  auto gui = parse(
      "OBJECT minus1 { POSITION = \"300 170\" OVER { } }\nOBJECT plus1 { POSITION = \"700 170\" OVER { } }\n"
      "OBJECT minus2 { POSITION = \"300 240\" OVER { } }\nOBJECT plus2 { POSITION = \"700 240\" OVER { } }\n"
      "OBJECT switch { POSITION = \"620 290\" OVER { } }\n"
      "OBJECT restart { POSITION = \"300 420\" OVER { } }\nOBJECT menu { POSITION = \"450 420\" OVER { } }\n");
  const struct {
    const char* from;
    int dy;
    const char* to;
  } cases[] = {
      {"MINUS1", 1, "MINUS2"}, {"PLUS1", 1, "PLUS2"},     {"PLUS2", 1, "SWITCH"},  {"MINUS2", 1, "SWITCH"},
      {"SWITCH", 1, "MENU"},   {"SWITCH", -1, "PLUS2"},   {"RESTART", -1, "SWITCH"},
      {"MENU", 1, "MENU"},     {"PLUS1", -1, "PLUS1"},  // the last and the first row: it stays
  };
  for (const auto& c : cases) {
    TGuiFocus focus;
    focus.start(*gui, c.from, "options");
    ASSERT_EQ(focus.name(), c.from);
    focus.moveToRow(*gui, c.dy);
    EXPECT_EQ(focus.name(), c.to) << c.from << " by " << c.dy;
  }
}

// A switch is two buttons in one place, one shown at a time: turning it over hides the one
// with the focus.
TEST(FocusMoves, AHiddenButtonHandsTheFocusToTheOneShownInItsPlace) {
  auto gui = parse("OBJECT on { POSITION = \"600 300\" OVER { } }\nOBJECT off { POSITION = \"600 300\" OVER { } }\n"
                   "OBJECT ok { POSITION = \"600 400\" OVER { } }\n");
  gui->GetObject("off")->setState(0, 0);
  TGuiFocus focus;
  focus.start(*gui, "on", "options");
  gui->GetObject("on")->setState(0, 0);
  gui->GetObject("off")->setState(1, 1);
  focus.followReplacement(*gui);
  EXPECT_EQ(focus.name(), "OFF");
  // Nothing shown in its place: the focus keeps its name, and the next step starts over.
  gui->GetObject("off")->setState(0, 0);
  focus.followReplacement(*gui);
  EXPECT_EQ(focus.name(), "OFF");
  focus.move(*gui, 1);
  EXPECT_EQ(focus.name(), "OK");
}

}  // namespace
