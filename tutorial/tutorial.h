#pragma once
// The tutorial: all tips read from "data/tutorial.dat", and the tip running on the game
// screen while a tutorial level is played. The current profile's list of pending tips says
// which tips the player has still to see; a tip that ends leaves that list for good.

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/gfx.h"
#include "puzzle/game_tutor.h"
#include "quest/quest_context.h"
#include "tutorial/tutorial_tip.h"

class TProfile;

class TTutorial : public TTutorialTips, public TGameTutor {
 public:
  std::array<gfx::FontPtr, 3> font;  // 26, 32 and 42 points
  TMainGame* ekr = nullptr;          // the screen being tutored
  TTutorialTipPtr actTip;
  std::vector<TTipPtr> levelTipList;  // tips bound to a tutorial level, in file order
  std::vector<TTipPtr> freeTips;      // the others

  // `currentProfile` gives the player being tutored, or none.
  explicit TTutorial(std::function<TProfile*()> currentProfile) : currentProfile_(std::move(currentProfile)) {}

  // Arrow pictures and fonts.
  void setup();
  // The tips of dataPrefix + "data/tutorial.dat"; read before the profiles, whose pending
  // tips name them.
  void readTips();
  // Replaces every tip by those of the file at `path` (none when it cannot be read).
  void loadTips(const std::string& path);

  void update(int tryb);
  void draw();
  void startTutorial(const std::string& id);
  void startTutorial(const TTutorialTipPtr& tip);
  int bylTutorial(const std::string& id) const;
  TTutorialTipPtr findTip(const std::string& id) const;

  // What the quest knows of the tips.
  const std::vector<TTipPtr>& levelTips() const override { return levelTipList; }
  TTipPtr getTipById(const std::string& id) const override { return findTip(id); }
  void clearActTip() override { actTip = nullptr; }

  // What the game screen tells the tutorial.
  void UpdateTutorial(TMainGame& game) override;
  void DrawTutorial(TMainGame& game) override;
  void drawOverPanel(TMainGame& game) override;
  void gameLoopEnded() override { clearActTip(); }
  float textBottom() const override { return actTip && actTip->a > 0 ? actTip->bandBottom() : 0; }

  TProfile* profile() const { return currentProfile_ ? currentProfile_() : nullptr; }
  // A data problem, written to the trace and standard output once per run.
  void report(const std::string& problem);
  // A tip ends: it leaves the current profile's pending list.
  void tipEnded(const TTutorialTip& tip);
  // A tip has taken this frame's click: the board sees nothing of it, press nor hold.
  void consumeClick();

 private:
  // Takes the rest of a click a tip has consumed, until its button is let go.
  void swallowConsumedClick();

  std::function<TProfile*()> currentProfile_;
  std::set<std::string> reported_;
  bool swallowing_ = false;
};

extern TTutorial* tutorial;
