#pragma once
// What the quest rules reach beyond the profile: the catalogue, the tutorial's tips, the
// screens a quest step hands its results to, and the folder the profiles live in. Start-up
// fills one context and every profile shares it; tests fill their own.

#include <memory>
#include <string>
#include <vector>

class TLevel;
class TLevelManager;
class TProfileList;

// A tutorial tip as the profile knows it: the tips belong to the tutorial, the profile's
// list of pending tips only refers to them.
class TTipInfo {
 public:
  virtual ~TTipInfo() = default;
  std::string id;       // upper case
  int numerLevelu = 0;  // tutorial level the tip belongs to; 0 = none
};
using TTipPtr = std::shared_ptr<TTipInfo>;

class TTutorialTips {
 public:
  virtual ~TTutorialTips() = default;
  virtual const std::vector<TTipPtr>& levelTips() const = 0;
  virtual TTipPtr getTipById(const std::string& id) const = 0;
  virtual void clearActTip() = 0;  // a new quest starts with no tip running
};

// What a quest step tells the screens.
class TQuestEvents {
 public:
  virtual ~TQuestEvents() = default;
  // A level is ready to be played: the game screen takes it (`setLevel`).
  virtual void levelToPlay(const std::shared_ptr<TLevel>& level) = 0;
  // The quest goes on within the stage screen's stage: it shows it again without preparing it anew.
  virtual void stageContinues() = 0;
};

struct TQuestContext {
  const TLevelManager* catalogue = nullptr;
  TTutorialTips* tips = nullptr;      // none until the tutorial exists: no tips are pending
  TQuestEvents* events = nullptr;
  std::string profilesFolder;         // dataFolder + "/Profiles"
  TProfileList* profiles = nullptr;   // saved whenever one of its players starts a level
};
