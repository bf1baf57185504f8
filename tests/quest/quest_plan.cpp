/*
 * Builds, step by step, the input script of one game run through a quest, and what that run's
 * trace should show. readCatalogue supplies the tutorial and stage level paths. Each QuestPlanner
 * step appends script lines to run_ and records the screens, won levels, tips, losses and
 * checkpoints it expects, while the bot supplies the level moves with its counts of wrong moves
 * and hints. Steps must be called in the order the game shows its screens, because each one starts
 * where the previous one left off; takeRun hands over the finished run and starts an empty one.
 */
#include "quest_plan.h"

#include <sstream>
#include <stdexcept>

#include "bot/fill_bot.h"
#include "bot/picross_bot.h"
#include "bot/tutorial_bot.h"
#include "quest/profile.h"
#include "resources/rcm_file.h"

namespace {

std::string stageFile(QuestMode mode) { return mode == QuestMode::Picross ? "data/stagesA.dat" : "data/stagesNormal.dat"; }

}  // namespace

QuestCatalogue readCatalogue(const std::string& dataRoot, QuestMode mode) {
  const auto file = loadRCMFile(dataRoot + "/" + stageFile(mode));
  // Throws std::runtime_error when the stage file cannot be loaded or was not read, so no
  // catalogue is ever built from a missing file.
  if (!file || file->_status != RcmStatus::READ) throw std::runtime_error("cannot read " + stageFile(mode));
  QuestCatalogue catalogue;
  const int stages = static_cast<int>(file->getFloat("stages::i"));
  // Stages and levels are numbered from 1 in the file, and counts are stored as floats truncated
  // to int; stage 2's third level, for example, is read from stages::stage2::level3.
  for (int s = 1; s <= stages; ++s) {
    const std::string key = "stages::stage" + std::to_string(s) + "::";
    std::vector<std::string> levels;
    const int count = static_cast<int>(file->getFloat(key + "levels"));
    for (int l = 1; l <= count; ++l) levels.push_back(file->getString(key + "level" + std::to_string(l)));
    catalogue.stages.push_back(levels);
  }
  // Tutorial paths are not in the stage file; they are built from the per-mode count, so Picross
  // lesson 2 becomes data/levelSA/level-tutorial-2.lvl.
  const int tutorialLevels = mode == QuestMode::Picross ? kPicrossTutorialLevels : kFillTutorialLevels;
  for (int l = 1; l <= tutorialLevels; ++l)
    catalogue.tutorial.push_back(mode == QuestMode::Picross ? "data/levelSA/level-tutorial-" + std::to_string(l) + ".lvl"
                                                            : "data/levels/l-tutorial" + std::to_string(l) + ".lvl");
  return catalogue;
}

// catalogue_ is read from dataRoot_, not from the moved-from parameter, which relies on dataRoot_
// being declared before catalogue_ in the class.
QuestPlanner::QuestPlanner(std::string dataRoot, QuestMode mode)
    : dataRoot_(std::move(dataRoot)), mode_(mode), catalogue_(readCatalogue(dataRoot_, mode)) {}

// run_ is emptied so the next step starts a fresh script; lastStageDone_ is kept, so finishQuest
// can follow a takeRun and still name the last stage.
QuestRun QuestPlanner::takeRun() {
  QuestRun done = std::move(run_);
  run_ = {};
  return done;
}

// A click at the window's centre, 512, 384, cuts the opening short after 32 frames; the 90 frames
// afterwards let the menu settle before the next click.
void QuestPlanner::toMainMenu() {
  add("frames 32\nclick left 512 384\nwaitscreen mainMenu 400\nframes 90\n");
  expect("mainMenu");
}

void QuestPlanner::pickMode() {
  add("clickobj play\nwaitscreen pickTryb\nframes 20\n");
  add(mode_ == QuestMode::Picross ? "clickobj arizona\n" : "clickobj normal\n");
  expect("pickTryb");
}

// Both intro branches end on mainGame: watching waits up to 20000 frames, while skipping clicks
// after 60 frames and waits up to 600.
void QuestPlanner::startNewPlayer(bool watchIntro) {
  toMainMenu();
  pickMode();
  add("waitscreen intro\n");
  expect("intro");
  if (watchIntro) add("waitscreen mainGame 20000\n");
  else add("frames 60\nclick left 512 384\nwaitscreen mainGame 600\n");
  expect("mainGame");
}

void QuestPlanner::resumeQuest() {
  toMainMenu();
  pickMode();
  add("waitscreen questContinue\nframes 30\nclickobj resume\nwaitscreen mapScreen 600\nframes 60\n");
  expect("questContinue");
  checkpoint("mapScreen", "resumed");
}

// Picross levels get a fixed 40-frame entrance; Fill levels are read from disk so the wait matches
// the entrance the bot computes for them.
int QuestPlanner::startFrames(const std::string& path) const {
  if (mode_ == QuestMode::Picross) return 40;
  return bot::fillEntranceFrames(bot::readFillLevel(dataRoot_ + "/" + path));
}

// Tutorial level `lesson` (from 1) as its tips ask.
void QuestPlanner::playLesson(int lesson) {
  // lesson counts from 1, and at() throws for a lesson past the tutorial list.
  const std::string& path = catalogue_.tutorial.at(static_cast<std::size_t>(lesson - 1));
  const std::string file = dataRoot_ + "/" + path;
  const bool picross = mode_ == QuestMode::Picross;
  // The tutorial file is queried with 1 for Picross and 0 for Fill; the tip ids are recorded in
  // the order the lesson should start them.
  const auto tips = bot::tipsForLevel(dataRoot_ + "/data/tutorial.dat", picross ? 1 : 0, lesson);
  for (const bot::TutorialTip& tip : tips) run_.tips.push_back(tip.id);
  add("frames " + std::to_string(startFrames(path)) + "\n");
  add(picross ? bot::winPicrossTutorial(bot::readPicrossLevel(file), tips)
              : bot::winFillTutorial(bot::readFillLevel(file), tips));
  add("waitscreen levelSummary 1500\nframes 60\n");
  expect("levelSummary");
  run_.wonLevels.push_back(path);
}

// Level `number` of its stage: now and then a hint, a slip, crosses.
void QuestPlanner::playLevel(const std::string& path, int number) {
  const std::string file = dataRoot_ + "/" + path;
  add("frames " + std::to_string(startFrames(path)) + "\n");
  if (mode_ == QuestMode::Picross) {
    // number sets the bot's options: level 1 takes a hint, level 3 makes a slip, and in Fill even
    // numbers use crosses; the Fill replay passes 0, so it gets no hint and no slip and, 0 being
    // even, crosses.
    add(bot::winPicross(bot::readPicrossLevel(file), {.slip = number == 3, .hint = number == 1}));
  } else {
    add(bot::winFill(bot::readFillLevel(file), {.slip = number == 3, .hint = number == 1, .crosses = number % 2 == 0}));
  }
  add("waitscreen levelSummary 1500\nframes 60\n");
  expect("levelSummary");
  run_.wonLevels.push_back(path);
}

// Always uses the Picross bot; playStage calls it only in Picross mode. After restart the same
// level is back on mainGame, where playLevel then wins it.
void QuestPlanner::loseLevel(const std::string& path) {
  add("frames " + std::to_string(startFrames(path)) + "\n");
  add(bot::losePicross(bot::readPicrossLevel(dataRoot_ + "/" + path)));
  add("waitscreen loseScreen 1500\nframes 40\nclickobj restart\n");
  expect("loseScreen");
  ++run_.losses;
  afterSummaryToGame();
}

// The game screen that ran the summary (or the lost-level box) ends before the next starts.
void QuestPlanner::afterSummaryToGame() {
  add("frames 90\nwaitscreen mainGame 600\n");
  expect("mainGame");
}

void QuestPlanner::playTutorial() {
  // Every lesson but the last goes back to mainGame after its summary's play; the last one's play
  // leads to the map instead. With three lessons, afterSummaryToGame runs twice.
  for (std::size_t i = 0; i < catalogue_.tutorial.size(); ++i) {
    playLesson(static_cast<int>(i) + 1);
    add("clickobj play\n");
    if (i + 1 < catalogue_.tutorial.size()) afterSummaryToGame();
  }
  add("waitscreen mapScreen 600\nframes 60\n");
  checkpoint("mapScreen", "tutorial");
}

void QuestPlanner::playStage(int n) {
  // n counts from 1, and at() throws for a stage past the catalogue.
  const std::vector<std::string>& levels = catalogue_.stages.at(static_cast<std::size_t>(n - 1));
  // The map's "play" opens the first stage not yet finished; its story is up on the first
  // visit, and the first "play" puts it away.
  add("clickobj play\nwaitscreen stageScreen 600\nframes 40\nclickobj play\nframes 60\nclickobj play\n"
      "waitscreen mainGame 600\n");
  expect("stageScreen");
  expect("mainGame");
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    // In Picross the second level is lost first and then won, so each stage adds one loss.
    if (mode_ == QuestMode::Picross && number == 2) loseLevel(levels[i]);
    playLevel(levels[i], number);
    if (mode_ == QuestMode::Fill && number == 2) {
      // Played again from its summary, after the "are you sure" box.
      add("clickobj replay\nwaitscreen popUp 300\nframes 20\nclickobj yes\n");
      expect("popUp");
      afterSummaryToGame();
      playLevel(levels[i], 0);
    }
    add("clickobj play\n");
    // After a stage's last level no stage screen is awaited: the summary's play leads to the map,
    // or to the outro after the final stage.
    if (i + 1 < levels.size()) {
      add("waitscreen stageScreen 600\nframes 30\nclickobj play\nwaitscreen mainGame 600\n");
      expect("stageScreen");
      expect("mainGame");
    }
  }
  const std::string done = "stage " + std::to_string(n);
  // Only the final stage skips the map checkpoint. Its name is stored so that finishQuest tags the
  // outro checkpoint with it, which needs this call to come before finishQuest.
  if (n < static_cast<int>(catalogue_.stages.size())) {
    add("waitscreen mapScreen 600\nframes 90\n");
    checkpoint("mapScreen", done);
  } else {
    lastStageDone_ = done;
  }
}

void QuestPlanner::finishQuest(bool watchOutro) {
  add("waitscreen outro 600\n");
  checkpoint("outro", lastStageDone_);
  if (watchOutro) add("waitscreen credits 20000\n");
  else add("frames 200\nclick left 512 384\nwaitscreen credits 600\n");
  add("frames 120\nclick left 512 384\nwaitscreen mainMenu 600\nframes 60\n");
  expect("credits");
  expect("mainMenu");
}

void QuestPlanner::exitFromMenu() {
  add("clickobj x\nwaitscreen popUp 300\nframes 10\nclickobj yes\nframes 120\n");
  expect("popUp");
}

void QuestPlanner::leaveMapAndExit() {
  add("clickobj menu\nwaitscreen mainMenu 600\nframes 60\n");
  expect("mainMenu");
  exitFromMenu();
}
