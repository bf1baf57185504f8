#pragma once
// What the game screen, its tiles and its hints need of the player whose level is played:
// the Picross tool they picked, the input variant of the Fill tiles, where their
// quest resumes, and that a level has started (their progress is saved then). The quest's
// profiles are such players.

#include <functional>
#include <string>

class TPlayProfile {
 public:
  int tool = 0;  // Picross tool: 0 hand, 1 hook
  std::string gameType = "NORMAL";  // Fill tiles take paint only under "NORMAL"

  virtual ~TPlayProfile() = default;
  virtual void SetActScreen(const std::string& name) { (void)name; }
  virtual void levelStarted() {}
};

// The player being served. Until start-up serves one (and for a level played from the command
// line, which has no profile) a stand-in keeps the choices for the run.
TPlayProfile& playProfile();
// Serves `profile` from now on; none goes back to the stand-in.
void servePlayProfile(TPlayProfile* profile);
// Serves whoever `current` names at each use (the player of the moment); null means the stand-in.
void servePlayProfiles(std::function<TPlayProfile*()> current);
