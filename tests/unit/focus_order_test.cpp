// The keys' focus on every screen's buttons: where it starts and the order Tab takes it in.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gui/gui.h"
#include "gui/gui_focus.h"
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

}  // namespace
