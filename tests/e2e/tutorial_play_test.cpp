// The tutorial's first lessons played by script from a fresh player: the tips come in the
// order the lesson teaches, the level is won, and tips that ended never come back, also
// after the program is started again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bot/picross_bot.h"
#include "bot/tutorial_bot.h"
#include "game_run.h"
#include "play_scripts.h"
#include "trace_reading.h"
#include "tutorial_scripts.h"

namespace {

// From the start to tutorial level 1 of a mode ("arizona" is Picross, "normal" is Fill).
std::string startNewQuest(const std::string& mode) {
  return "waitscreen mainMenu\nframes 90\nclickobj play\nwaitscreen pickTryb\nframes 20\nclickobj " + mode +
         "\nwaitscreen intro\nframes 60\nclick left 512 384\nwaitscreen mainGame\nframes 30\n";
}

std::vector<std::string> tipsThat(const std::string& trace, const std::string& state) {
  std::vector<std::string> ids;
  for (const std::string& line : linesWith(trace, "\"event\":\"tip\""))
    if (contains(line, "\"state\":\"" + state + "\"")) ids.push_back(fieldOfLinesWith(line, "tip", "id").front());
  return ids;
}

std::string resumeQuest(const std::string& mode) {
  return "waitscreen mainMenu\nframes 90\nclickobj play\nwaitscreen pickTryb\nframes 20\nclickobj " + mode +
         "\nwaitscreen questContinue\nframes 30\nclickobj resume\nwaitscreen mainGame\nframes 150\n";
}

TEST(TutorialPlay, PicrossLessonOneTeachesTipByTipAndEndedTipsNeverReturn) {
  GameFolder folder;
  const GameRun first = folder.play(startNewQuest("arizona") + playPicrossLessonOne() + finishPicrossLessonOne() +
                                    "waitscreen levelSummary 900\nframes 60\nclickobj play\n"
                                    "waitscreen mainGame 300\nframes 150\n");
  ASSERT_EQ(first.status, 0) << first.err;
  const std::vector<std::string> lessonOne = {"P1-WELCOME", "P1-CLUES", "P1-HAND", "P1-BREAK", "P1-FINISH"};
  std::vector<std::string> started = lessonOne;
  started.push_back("P2-PICK");  // the next lesson's first tip, left open when the script ends
  EXPECT_EQ(tipsThat(first.trace, "start"), started) << first.trace;
  EXPECT_EQ(tipsThat(first.trace, "end"), lessonOne) << first.trace;
  EXPECT_EQ(count(first.trace, "\"event\":\"win\""), 1) << first.trace;
  EXPECT_EQ(count(first.trace, "\"event\":\"mistake\""), 0) << first.trace;
  EXPECT_EQ(count(first.trace, "\"event\":\"message\""), 0) << first.trace;

  // The tip that was open when the program ended is shown again; the ended ones are not.
  const GameRun second = folder.play(resumeQuest("arizona"));
  ASSERT_EQ(second.status, 0) << second.err;
  const std::string secondTrace = second.trace.substr(first.trace.size());  // the trace file is appended to
  EXPECT_EQ(tipsThat(secondTrace, "start"), std::vector<std::string>{"P2-PICK"}) << secondTrace;
  EXPECT_EQ(count(secondTrace, "\"event\":\"message\""), 0) << secondTrace;
}

std::string picrossLessonPath(int n) {
  return std::string(NONARIA_DATA_ROOT) + "/data/levelSA/level-tutorial-" + std::to_string(n) + ".lvl";
}

// Picross lesson n won as its tips ask, by the player bot with the hand, from the moment its
// tiles are in place. The bot ends with the hand in hand.
std::string winPicrossLesson(int n) {
  const bot::PicrossLevel level = bot::readPicrossLevel(picrossLessonPath(n));
  return bot::winPicrossTutorial(level, bot::tipsForLevel(std::string(NONARIA_DATA_ROOT) + "/data/tutorial.dat", 1, n))
      .script;
}

// Lesson 2 played with the pick from the click that ends its first tip to the winning move,
// so the pick is what the player holds when the lesson ends. With the pick the right button
// uncovers: every picture tile is uncovered with it, (1, 1) first as the third tip asks.
std::string winPicrossLessonTwoWithThePick() {
  const bot::PicrossLevel level = bot::readPicrossLevel(picrossLessonPath(2));
  bot::ScriptWriter script;
  script.frames(bot::kTipFrames).clickAt(bot::kPickX, bot::kToolY);            // P2-PICK, taking the pick
  script.frames(bot::kTipFrames).clickAt(bot::kNeutralX, bot::kNeutralY);      // P2-ROW
  script.frames(bot::kTipFrames).clickTile({1, 1}, "right").frames(bot::kTipFrames);  // P2-SURE
  for (int r = 0; r < level.rows; ++r)
    for (int c = 0; c < level.cols; ++c)
      if (level.picture[r][c] && !(r == 1 && c == 1)) script.clickTile({r, c}, "right");
  return script.text();
}

TEST(TutorialPlay, LessonThreeStartsWithTheHandAfterThePickWasTakenInLessonTwo) {
  GameFolder folder;
  const std::string toNextLesson = "waitscreen levelSummary 1500\nframes 60\nclickobj play\nframes 90\nwaitscreen mainGame 600\n";
  // Lesson 3's first tip lights the empty tile (1, 0) and asks for it to be broken with the
  // right button: with the hand it breaks; with the pick it would uncover, which the tile's task
  // (break it) does not allow, so the click would do nothing and the tip would stay.
  const GameRun run = folder.play(startNewQuest("arizona") + "frames 10\n" + winPicrossLesson(1) + toNextLesson +
                                  winPicrossLessonTwoWithThePick() + toNextLesson +
                                  "frames 120\ntile 1 0\npress right\nframes 1\nrelease right\nframes 60\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(count(run.trace, "\"event\":\"win\""), 2) << run.trace;
  EXPECT_TRUE(inOrder(tipsThat(run.trace, "end"), {"P2-PICK", "P2-FINISH"})) << run.trace;
  // Lesson 2 was won with the right button and no mistake: the pick was in hand to its end.
  EXPECT_EQ(count(run.trace, "\"id\":\"wrong\""), 0) << run.trace;
  EXPECT_EQ(count(run.trace, "\"event\":\"mistake\""), 0) << run.trace;
  // Lesson 3's first tip ends on that right click, which broke the tile, and the next comes in.
  const std::size_t lessonThree = run.trace.find("level-tutorial-3.lvl");
  ASSERT_NE(lessonThree, std::string::npos) << run.trace;
  const std::string inLessonThree = run.trace.substr(lessonThree);
  EXPECT_EQ(tipsThat(inLessonThree, "start"), (std::vector<std::string>{"P3-ZERO", "P3-ROW"})) << inLessonThree;
  EXPECT_EQ(tipsThat(inLessonThree, "end"), std::vector<std::string>{"P3-ZERO"}) << inLessonThree;
  EXPECT_EQ(count(inLessonThree, "\"id\":\"good\""), 1) << inLessonThree;
}

// Fill lesson n won as its tips ask, by the player bot, from the moment its tiles are in place.
std::string winFillLesson(int n) {
  const std::string root = NONARIA_DATA_ROOT;
  const bot::FillLevel level = bot::readFillLevel(root + "/data/levels/l-tutorial" + std::to_string(n) + ".lvl");
  return bot::winFillTutorial(level, bot::tipsForLevel(root + "/data/tutorial.dat", 0, n)).script;
}

// Lesson 3's first tip points at the cross and asks the player to take it: the click on the
// cross that ends the tip takes it too, so the next click on a tile crosses it out instead of
// painting it green (the tile's saved string: "counts|number|colour|painted|crossed out").
TEST(TutorialPlay, FillLessonThreesCrossTipIsAnsweredByTheClickThatTakesTheCross) {
  GameFolder folder;
  const std::string toNextLesson = "waitscreen levelSummary 1500\nframes 60\nclickobj play\nframes 90\nwaitscreen mainGame 600\n";
  const GameRun run = folder.play(startNewQuest("normal") + "frames 10\n" + winFillLesson(1) + toNextLesson +
                                  winFillLesson(2) + toNextLesson + "frames 120\n" + pickEntry(0) + "frames 120\n" +
                                  clickTile(0, 0) + "frames 60\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(inOrder(tipsThat(run.trace, "end"), {"F2-FINISH", "F3-CROSS"})) << run.trace;
  std::string saved;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path("xdg/Nonaria/Profiles")))
    if (entry.path().filename() == "levelFill.lvl") saved = entry.path().string();
  ASSERT_FALSE(saved.empty()) << run.trace;
  const auto level = loadRCMFile(saved);
  ASSERT_TRUE(level);
  std::vector<std::string> corner = splitText(level->getString("level::tiles::row0", 0), "|", "", "");
  ASSERT_GE(corner.size(), 3u) << level->getString("level::tiles::row0", 0);
  corner.resize(5);  // empty fields at the end are not split off
  EXPECT_EQ(corner[3], "") << "painted";
  EXPECT_NE(corner[4], "") << "not crossed out";
}

TEST(TutorialPlay, FillLessonOneTeachesTipByTip) {
  GameFolder folder;
  const std::string level = std::string(NONARIA_DATA_ROOT) + "/data/levels/l-tutorial1.lvl";
  const GameRun run = folder.play(startNewQuest("normal") + "frames 60\n" + kClickTip + kClickTip +
                                  paintSolutionOf(level) + "waitscreen levelSummary 900\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> started = tipsThat(run.trace, "start");
  ASSERT_GE(started.size(), 3u) << run.trace;
  EXPECT_EQ(std::vector<std::string>(started.begin(), started.begin() + 3),
            (std::vector<std::string>{"F1-WELCOME", "F1-NUMBERS", "F1-PAINT"}))
      << run.trace;
  // Six painted tiles are what the painting tip waits for.
  EXPECT_TRUE(inOrder(tipsThat(run.trace, "end"), {"F1-WELCOME", "F1-NUMBERS", "F1-PAINT"})) << run.trace;
  EXPECT_EQ(count(run.trace, "\"event\":\"win\""), 1) << run.trace;
  EXPECT_EQ(count(run.trace, "\"event\":\"message\""), 0) << run.trace;
}

}  // namespace
