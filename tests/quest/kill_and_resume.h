#pragma once
// The quest broken by kills. A piece of the journey is played again in a copy of the player's
// data as it was before the piece, and the game is killed with SIGKILL at a random moment, or
// just as one of its saves starts. What it leaves must be whole and no older than before the
// piece, and the next start must go where the saved player says: the continue box, then the
// map, the stage or the level in progress (the intro for a quest not yet saved). That start
// ends with the window's close button or Alt+F4.

#include <map>
#include <random>
#include <string>

#include "quest_plan.h"

// What the uninterrupted run of a piece showed.
struct PieceTiming {
  double seconds = 0;  // wall-clock time of the whole run
  int events = 0;      // lines of its trace
  int saves = 0;       // files it saved
};
PieceTiming pieceTiming(double seconds, const std::string& trace);

class KillAndResume {
 public:
  KillAndResume(QuestMode mode, unsigned seed) : mode_(mode), random_(seed) {}

  // Kills `kills` runs of `piece`, each started on a copy of `dataBefore` (an XDG data folder).
  void killDuring(const std::string& dataBefore, const QuestRun& piece, const PieceTiming& timing, int kills,
                  const std::string& name);

  int killsLanded() const { return killsLanded_; }
  // Kills whose trace ends inside a save: the player written, the list of players not yet.
  int killsInsideASave() const { return killsInsideASave_; }
  // How many restarts went on at each screen ("questContinue mapScreen", "intro", ...).
  const std::map<std::string, int>& resumedOn() const { return resumedOn_; }

 private:
  void killOnce(const std::string& dataBefore, const QuestRun& piece, const PieceTiming& timing, bool atASave,
                const std::string& name);

  QuestMode mode_;
  std::mt19937 random_;
  int killsLanded_ = 0;
  int killsInsideASave_ = 0;
  int restarts_ = 0;
  std::map<std::string, int> resumedOn_;
};
