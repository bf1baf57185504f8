#pragma once
// Writes the scripts that play a whole quest as a player would, piece by piece (one piece per
// run of the game; the profile carries the progress), and what each run's trace should show.
// The levels themselves are played by the player bot.

#include <string>
#include <vector>

#include "bot/script_writer.h"

enum class QuestMode { Picross, Fill };

// The quest's levels as the stage file lists them, paths relative to the data root.
struct QuestCatalogue {
  std::vector<std::string> tutorial;
  std::vector<std::vector<std::string>> stages;
};
QuestCatalogue readCatalogue(const std::string& dataRoot, QuestMode mode);

// One run of the game.
struct QuestRun {
  std::string script;
  std::vector<std::string> screens;    // the `screen` events expected (start-up screens aside)
  std::vector<std::string> wonLevels;  // the level played just before each `win`
  int losses = 0;
  int wrongMoves = 0;                  // Picross moves on the wrong kind of tile
  int hints = 0;
  std::vector<std::string> tips;       // tutorial tips in the order they should start
  // What came before each map or outro screen ("tutorial", "stage 3", "resumed"), in order:
  // the moments the memory in use is worth a look.
  std::vector<std::string> checkpoints;
};

class QuestPlanner {
 public:
  QuestPlanner(std::string dataRoot, QuestMode mode);

  const QuestCatalogue& catalogue() const { return catalogue_; }

  // From the studio mark to the first tutorial level: a new player, the mode, the intro
  // (watched to its end, or cut short by a click).
  void startNewPlayer(bool watchIntro);
  // From the studio mark to the map: the mode again, and "resume" on the continue box.
  void resumeQuest();
  // Every tutorial level, then on to the map.
  void playTutorial();
  // Stage n (from 1), entered from the map: its story the first time, every level with its
  // summary, one level lost and played again (Picross) or replayed from its summary (Fill,
  // which has no losing). Ends on the map, or in the outro after the last stage.
  void playStage(int n);
  // The outro (watched or cut short), the credits over it, the main menu.
  void finishQuest(bool watchOutro);
  // From the map to the main menu, then "exit" and "yes".
  void leaveMapAndExit();
  // From the main menu: "exit" and "yes".
  void exitFromMenu();

  // The run written so far; the next call starts a new one.
  QuestRun takeRun();

 private:
  void toMainMenu();
  void pickMode();
  void playLesson(int lesson);
  void playLevel(const std::string& path, int number);
  void loseLevel(const std::string& path);
  void afterSummaryToGame();
  void expect(const std::string& screen) { run_.screens.push_back(screen); }
  void checkpoint(const std::string& screen, const std::string& after) {
    expect(screen);
    run_.checkpoints.push_back(after);
  }
  void add(const std::string& lines) { run_.script += lines; }
  void add(const bot::Played& played) {
    run_.script += played.script;
    run_.wrongMoves += played.wrongMoves;
    run_.hints += played.hints;
  }
  int startFrames(const std::string& path) const;

  std::string dataRoot_;
  QuestMode mode_;
  QuestCatalogue catalogue_;
  QuestRun run_;
  std::string lastStageDone_;
};
