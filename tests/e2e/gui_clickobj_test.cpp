#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game_run.h"

namespace {

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A data root with the game's texts, data and sounds, and a title script of our own: one
// text button "x".
class ClickObj : public testing::Test {
 protected:
  GameFolder folder;
  std::string dataRoot = folder.path("data");

  void SetUp() override {
    namespace fs = std::filesystem;
    fs::create_directories(dataRoot + "/gfx/gui/titleScreen/en");
    for (const char* part : {"txt", "data", "sounds"})
      if (fs::exists(std::string(NONARIA_DATA_ROOT) + "/" + part))
        fs::copy(std::string(NONARIA_DATA_ROOT) + "/" + part, dataRoot + "/" + part, fs::copy_options::recursive);
    // The question the menu's "x" asks answers Enter with its own buttons.
    fs::copy(std::string(NONARIA_DATA_ROOT) + "/gfx/gui/popUp", dataRoot + "/gfx/gui/popUp", fs::copy_options::recursive);
    folder.write("data/gfx/gui/titleScreen/en/title.gui",
                 "OBJECT X {\n  TXT = Leave\n  FONT = \"gfx/fonts/font.ttf|30\"\n  POSITION = \"900 700\"\n"
                 "  OVER { TEXTRGB = \"255 200 0\" }\n}\n"
                 "OBJECT broken {\n  POSITION = 1 2\n  TXT = t\n}\n");
  }
};

TEST_F(ClickObj, ClickingTheButtonLeavesTheScreen) {
  // The menu's "x" asks first; Enter answers yes.
  const GameRun run = folder.play("waitscreen mainMenu\nframes 40\nclickobj x\nwaitscreen popUp\nkey enter\nframes 60\n",
                                  {"--data-root", dataRoot});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(contains(run.trace, "\"event\":\"quit\",\"reason\":\"menu\"")) << run.trace;
  EXPECT_FALSE(contains(run.trace, "script-end")) << run.trace;
  EXPECT_TRUE(contains(run.trace, "\"event\":\"sound\",\"id\":\"click\"")) << run.trace;
  // The broken declaration is reported through the trace as well.
  EXPECT_TRUE(contains(run.trace, "ERROR: Expected '=' or '{' but TXT found in line 9!")) << run.trace;
}

TEST_F(ClickObj, UnknownObjectFailsTheScript) {
  const GameRun run = folder.play("frames 5\nclickobj nothing\nframes 5\n", {"--data-root", dataRoot});
  EXPECT_EQ(run.status, 3);
  EXPECT_TRUE(contains(run.err, "script: line 2:")) << run.err;
}

}  // namespace
