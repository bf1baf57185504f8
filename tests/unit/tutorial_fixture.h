#pragma once
// The tutorial on a small game screen: tips written as "data/tutorial.dat" into a scratch
// folder, a Picross or Fill level built in memory, a profile on the tutorial stage, and a
// stopped clock that the test moves on frame by frame.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/frame_delta.h"
#include "platform/system.h"
#include "platform/trace.h"
#include "puzzle/atile.h"
#include "puzzle/level.h"
#include "puzzle/main_game.h"
#include "quest/profile.h"
#include "resources/data_location.h"
#include "resources/mouse.h"
#include "tests/unit/puzzle_fixture.h"
#include "temp_folder.h"
#include "tutorial/tutorial.h"

namespace tutorialtest {

// One tip as the data file describes it.
struct TipSource {
  std::string id;
  int tryb = 1;
  int level = 1;
  std::vector<std::string> conditions;
  std::vector<std::string> actions;
  std::vector<std::string> erase;
  int txtLine = 1;
  std::string pos = "POSITION 420 40";
  std::string screen = "main-game";
};

inline std::string lineList(const std::string& countKey, const std::string& key, const std::vector<std::string>& lines) {
  std::ostringstream s;
  s << "\t\t" << countKey << " = " << lines.size() << "\n";
  for (std::size_t k = 0; k < lines.size(); ++k) s << "\t\t" << key << k + 1 << " = \"" << lines[k] << "\"\n";
  return s.str();
}

inline std::string tutorialDat(const std::vector<TipSource>& tips, const std::string& txtFile = "txt/#LANG#/tips.txt") {
  std::ostringstream s;
  s << "tutorial {\n\ttxtFile = \"" << txtFile << "\"\n\ti = " << tips.size() << "\n";
  for (std::size_t i = 0; i < tips.size(); ++i) {
    const TipSource& t = tips[i];
    s << "\ttut" << i + 1 << " {\n\t\tid = \"" << t.id << "\"\n\t\ttitle = 1\n\t\ttxt = " << t.txtLine
      << "\n\t\ttryb = " << t.tryb << "\n\t\tscreen = \"" << t.screen << "\"\n\t\tlevel = " << t.level
      << "\n\t\trememberMe = 0\n\t\timg = \"\"\n\t\tfont = \"small\"\n\t\tpos = \"" << t.pos << "\"\n";
    s << lineList("conds", "condition", t.conditions) << lineList("actions", "action", t.actions)
      << lineList("eraseConds", "eraseCondition", t.erase) << "\t}\n";
  }
  s << "}\n";
  return s.str();
}

class TutorialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    puzzletest::installTileResources();
    delta = 1;
    sys::setFixedStep(true);
    savedPrefix_ = dataPrefix;
    dataPrefix = tmp.root() + "/";
    tmp.write("txt/en/tips.txt", "Title\nFirst line#ENTER#Second line\n");
    mouse = TMouse{};
    profile = std::make_shared<TProfile>();
    profile->tryb = 1;
    profile->actLevelId_Picross = 1;
    profile->actLevelId_Fill = 1;
    screen.id = "mainGame";  // as the game registers it; tip files call it "MAIN-GAME"
    screen.fade = 0;
  }
  void TearDown() override {
    dataPrefix = savedPrefix_;
    sys::setFixedStep(false);
    trace::close();
    mouse = TMouse{};
  }

  // Reads the tips and makes every tip bound to a level pending, as a new quest does.
  void load(const std::vector<TipSource>& tips) {
    tmp.write("data/tutorial.dat", tutorialDat(tips));
    testing::internal::CaptureStdout();
    tutor.loadTips(tmp.path("data/tutorial.dat"));
    loadOutput = testing::internal::GetCapturedStdout();
    profile->lekcjeTutoriala = tutor.levelTips();
  }

  // A Picross level of `rows` x `cols` tiles (none of them a picture tile).
  void picrossLevel(int rows, int cols) {
    level = std::make_shared<TLevel>();
    puzzletest::buildPicrossTiles(*level, rows, cols);
    screen.level = level;
  }

  // A Fill level from solution rows of colour ids, every tile's number shown.
  void fillLevel(const std::vector<std::string>& solution) {
    puzzletest::installColourTable(3);
    level = std::make_shared<TLevel>();
    puzzletest::buildFillTiles(*level, solution);
    for (auto& row : level->tile)
      for (auto& t : row) {
        t->number = t->color;
        t->count = 1;
      }
    screen.level = level;
    profile->tryb = 0;
  }

  // One frame of the game screen as far as the tutorial sees it.
  void frame() {
    sys::advanceFixedFrame();
    tutor.UpdateTutorial(screen);
    mouse.leftPressed = mouse.rightPressed = 0;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  std::string running() const { return tutor.actTip ? tutor.actTip->id : ""; }
  std::vector<std::string> pendingIds() const {
    std::vector<std::string> ids;
    for (const TTipPtr& tip : profile->lekcjeTutoriala) ids.push_back(tip->id);
    return ids;
  }
  TATile& at(int r, int c) { return *level->atiles[r][c]; }

  TempFolder tmp;
  std::shared_ptr<TProfile> profile;
  TTutorial tutor{[this] { return profile.get(); }};
  TMainGame screen;
  std::shared_ptr<TLevel> level;
  std::string loadOutput;

 private:
  std::string savedPrefix_;
};

}  // namespace tutorialtest
