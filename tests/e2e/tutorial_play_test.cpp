// The tutorial's first lessons played by script from a fresh player: the tips come in the
// order the lesson teaches, the level is won, and tips that ended never come back, also
// after the program is started again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
