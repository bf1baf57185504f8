// The tutorial's first lessons played by script from a fresh player: the tips come in the
// order the lesson teaches, the level is won, and tips that ended never come back, also
// after the program is started again.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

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

// Picross lesson n won as its tips ask, by the player bot with the hand, from the moment its
// tiles are in place.
std::string winPicrossLesson(int n) {
  const std::string root = NONARIA_DATA_ROOT;
  const bot::PicrossLevel level = bot::readPicrossLevel(root + "/data/levelSA/level-tutorial-" + std::to_string(n) + ".lvl");
  return bot::winPicrossTutorial(level, bot::tipsForLevel(root + "/data/tutorial.dat", 1, n)).script;
}

// The same lesson with the pick taken by the click that ends its first tip: from then on the
// buttons swap (left breaks, right uncovers).
std::string winPicrossLessonWithThePick(int n) {
  std::string script = winPicrossLesson(n);
  const std::string tipClick = "move " + std::to_string(bot::kNeutralX) + " " + std::to_string(bot::kNeutralY) + "\n";
  const std::size_t at = script.find(tipClick);
  if (at == std::string::npos) return "the lesson has no tip to click\n";  // fails the script
  script.replace(at, tipClick.size(), "move 980 290\n");
  const std::size_t rest = script.find("release left\n", at) + std::string("release left\n").size();
  std::string swapped;
  std::istringstream lines(script.substr(rest));
  for (std::string line; std::getline(lines, line);) {
    for (const char* verb : {"press ", "release "})
      if (line.rfind(verb, 0) == 0) line = verb + std::string(line.ends_with("left") ? "right" : "left");
    swapped += line + "\n";
  }
  return script.substr(0, rest) + swapped;
}

TEST(TutorialPlay, LessonThreeStartsWithTheHandAfterThePickWasTakenInLessonTwo) {
  GameFolder folder;
  const std::string toNextLesson = "waitscreen levelSummary 1500\nframes 60\nclickobj play\nframes 90\nwaitscreen mainGame 600\n";
  // Lesson 3's first tip asks for the lit tile of the empty column to be broken with the
  // right button: the hand's right button breaks.
  const GameRun run = folder.play(startNewQuest("arizona") + "frames 10\n" + winPicrossLesson(1) + toNextLesson +
                                  "frames 40\n" + winPicrossLessonWithThePick(2) + toNextLesson +
                                  "frames 120\ntile 1 0\npress right\nframes 1\nrelease right\nframes 60\n");
  ASSERT_EQ(run.status, 0) << run.err;
  // The click on the pick that ended lesson 2's first tip took the pick too: nothing went wrong.
  EXPECT_EQ(count(run.trace, "\"event\":\"win\""), 2) << run.trace;
  EXPECT_EQ(count(run.trace, "\"id\":\"wrong\""), 0) << run.trace;
  const auto ended = tipsThat(run.trace, "end");
  EXPECT_TRUE(inOrder(ended, {"P2-PICK", "P2-FINISH", "P3-ZERO"})) << joined(ended);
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
