// Both quests played through by the player bot, as a new player would: the menu, the mode,
// the intro, the tutorial, every stage with its story, every level with its summary, a lost
// level played again, the outro and the credits, back to the menu and "exit". The quest is
// played in pieces of two stages, one run of the game each; the profile carries the progress.
// Under the sanitizers only the first piece runs, unless NONARIA_FULL_QUEST=1. With
// NONARIA_QUEST_TRACES=FOLDER each run's script and trace are kept there.
//
// Between pieces the journey is also broken by kills (kill_and_resume.h): in the plain build one
// kill in each of the first two pieces; NONARIA_QUEST_KILLS=N kills every piece N times.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/game_run.h"
#include "kill_and_resume.h"
#include "quest_plan.h"

namespace {

bool wholeQuest() {
  const char* asked = std::getenv("NONARIA_FULL_QUEST");
  return !NONARIA_SANITIZED || (asked && std::string(asked) == "1");
}

// Kills in the piece that starts with stage `first`.
int killsInPiece(int first) {
  if (const char* asked = std::getenv("NONARIA_QUEST_KILLS")) return std::atoi(asked);
  return !NONARIA_SANITIZED && first <= 3 ? 1 : 0;
}

std::string field(const std::string& line, const std::string& name) {
  const std::string key = "\"" + name + "\":\"";
  const std::size_t at = line.find(key);
  if (at == std::string::npos) return "";
  const std::size_t from = at + key.size();
  return line.substr(from, line.find('"', from) - from);
}

bool isEvent(const std::string& line, const std::string& event) {
  return line.find("\"event\":\"" + event + "\"") != std::string::npos;
}

// What a run's trace shows of the quest.
struct TraceFacts {
  std::vector<std::string> screens;  // start-up screens left out
  std::vector<std::string> wonLevels;
  std::vector<std::string> messages;
  std::vector<std::string> quitReasons;
  int losses = 0;
  int wrongSounds = 0;
  int hintSounds = 0;
  std::vector<std::string> tipStarts, tipEnds;
};

TraceFacts factsOf(const std::string& trace) {
  TraceFacts facts;
  std::string lastLevel;
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);) {
    if (isEvent(line, "screen")) {
      const std::string name = field(line, "name");
      if (name != "branding" && name != "loadingScreen") facts.screens.push_back(name);
    } else if (isEvent(line, "level")) {
      lastLevel = field(line, "path");
    } else if (isEvent(line, "win")) {
      facts.wonLevels.push_back(lastLevel);
    } else if (isEvent(line, "lose")) {
      ++facts.losses;
    } else if (isEvent(line, "message")) {
      facts.messages.push_back(line);
    } else if (isEvent(line, "tip")) {
      (field(line, "state") == "start" ? facts.tipStarts : facts.tipEnds).push_back(field(line, "id"));
    } else if (isEvent(line, "sound") || isEvent(line, "sound-dropped")) {
      // An effect asked for while six of it still play is dropped; the asking is what the
      // plan knows of, how many drop depends on the machine's speed.
      facts.wrongSounds += field(line, "id") == "wrong";
      facts.hintSounds += field(line, "id") == "hint";
    } else if (isEvent(line, "quit")) {
      facts.quitReasons.push_back(field(line, "reason"));
    }
  }
  return facts;
}

std::string joined(const std::vector<std::string>& items) {
  std::string s;
  for (const std::string& item : items) s += item + " ";
  return s;
}

long residentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

int countCheckpoints(const std::string& trace) {
  int n = 0;
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);)
    if (isEvent(line, "screen") && (field(line, "name") == "mapScreen" || field(line, "name") == "outro")) ++n;
  return n;
}

// Plays one piece in `folder` and checks its trace against the plan. Prints the memory in use
// when each checkpoint screen appears, the run's peak and its wall-clock time.
void playPiece(const GameFolder& folder, const QuestRun& piece, const std::string& name, PieceTiming& timing) {
  std::filesystem::remove(folder.path("trace.jsonl"));
  std::vector<long> rssAtCheckpoint;
  const auto watch = [&](pid_t game) {
    const int seen = countCheckpoints(folder.read("trace.jsonl"));
    while (static_cast<int>(rssAtCheckpoint.size()) < seen) rssAtCheckpoint.push_back(residentKb(game));
  };
  const auto started = std::chrono::steady_clock::now();
  const GameRun run = folder.play(piece.script, {"--window-size", "256x192", "--seed", "11"}, watch);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  timing = pieceTiming(seconds, run.trace);
  std::cout << name << ": " << static_cast<int>(seconds) << " s, peak RSS " << run.peakRssKb / 1024 << " MB" << std::endl;
  for (std::size_t i = 0; i < rssAtCheckpoint.size() && i < piece.checkpoints.size(); ++i)
    std::cout << "  RSS after " << piece.checkpoints[i] << ": " << rssAtCheckpoint[i] / 1024 << " MB" << std::endl;

  if (const char* keep = std::getenv("NONARIA_QUEST_TRACES")) {
    std::filesystem::create_directories(keep);
    std::ofstream(std::string(keep) + "/" + name + ".script") << piece.script;
    std::ofstream(std::string(keep) + "/" + name + ".jsonl") << run.trace;
  }
  ASSERT_EQ(run.status, 0) << name << "\n" << run.err;
  const TraceFacts facts = factsOf(run.trace);
  EXPECT_TRUE(facts.messages.empty()) << name << ": " << joined(facts.messages);
  EXPECT_EQ(facts.screens, piece.screens) << name << "\nseen:     " << joined(facts.screens)
                                          << "\nexpected: " << joined(piece.screens);
  EXPECT_EQ(facts.wonLevels, piece.wonLevels) << name;
  EXPECT_EQ(facts.losses, piece.losses) << name;
  EXPECT_EQ(facts.wrongSounds, piece.wrongMoves) << name;
  EXPECT_EQ(facts.hintSounds, piece.hints) << name;
  // Each tip starts once, in the tutorial's order, and is brought to its end before the next.
  EXPECT_EQ(facts.tipStarts, piece.tips) << name;
  EXPECT_EQ(facts.tipEnds, piece.tips) << name;
  EXPECT_EQ(facts.quitReasons, std::vector<std::string>{"menu"}) << name;
}

// Pieces of two stages: the first from a new player through the tutorial, the last to the
// credits.
void playQuest(QuestMode mode, bool watchIntro, const std::string& name) {
  GameFolder folder;
  KillAndResume kills(mode, 20261213);
  QuestPlanner plan(NONARIA_DATA_ROOT, mode);
  const int stages = static_cast<int>(plan.catalogue().stages.size());
  ASSERT_EQ(stages, 10);
  plan.startNewPlayer(watchIntro);
  plan.playTutorial();
  for (int first = 1; first <= stages; first += 2) {
    if (first > 1) plan.resumeQuest();
    plan.playStage(first);
    plan.playStage(first + 1);
    const bool last = first + 1 == stages;
    if (last) {
      plan.finishQuest(!watchIntro);
      plan.exitFromMenu();
    } else {
      plan.leaveMapAndExit();
    }
    const std::string pieceName = name + " stages " + std::to_string(first) + "-" + std::to_string(first + 1);
    const QuestRun piece = plan.takeRun();
    GameFolder before;
    if (std::filesystem::exists(folder.path("xdg")))
      std::filesystem::copy(folder.path("xdg"), before.path("xdg"), std::filesystem::copy_options::recursive);
    PieceTiming timing;
    playPiece(folder, piece, pieceName, timing);
    if (testing::Test::HasFatalFailure()) return;
    kills.killDuring(before.path("xdg"), piece, timing, killsInPiece(first), pieceName);
    if (testing::Test::HasFatalFailure() || !wholeQuest()) break;
  }
  if (kills.killsLanded() == 0) return;
  std::cout << name << ": " << kills.killsLanded() << " kills (" << kills.killsInsideASave()
            << " in the middle of a save), each followed by a restart that went on at:" << std::endl;
  for (const auto& [screens, count] : kills.resumedOn()) std::cout << "  " << screens << "x " << count << std::endl;
}

TEST(FullQuest, Picross) { playQuest(QuestMode::Picross, false, "Picross"); }

TEST(FullQuest, Fill) { playQuest(QuestMode::Fill, true, "Fill"); }

}  // namespace
