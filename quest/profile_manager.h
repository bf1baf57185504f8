#pragma once
// All player profiles, the current one, and their list file "profiles.dat"; also the screen
// on which the player picks, creates, renames and deletes profiles.

#include <memory>
#include <string>
#include <vector>

#include "core/ekran.h"
#include "platform/gfx.h"
#include "quest/profile.h"
#include "resources/img.h"

constexpr int kMaxProfiles = 8;

class TProfileName;

// A yes/no question put to the player over a screen; 1 = yes.
class TYesNoQuestion {
 public:
  virtual ~TYesNoQuestion() = default;
  virtual int ask(const std::string& question, TEkran* owner) = 0;
};

class TProfileManager : public TEkran {
 public:
  TImgPtr panel;
  gfx::FontPtr font, fontTitle;
  std::vector<TProfilePtr> profiles;
  TProfilePtr profile;  // the current profile
  TProfilePtr over;     // under the mouse this frame
  std::string txtAlready, txtAreYouSure, txtPlayer, txtPlayers;

  // Drawn behind the manager (the settings screen that opens it); none draws no backdrop.
  TEkran* background = nullptr;
  TProfileName* nameEntry = nullptr;
  TYesNoQuestion* question = nullptr;  // confirms a delete; without one nothing is deleted

  explicit TProfileManager(const TQuestContext* context = nullptr) : context_(context) {}

  void setup() override;
  void update() override;
  void draw() override;
  void _drawBack();
  void _drawPanel();
  void _drawProfiles();
  void _updateButtons();
  void _updateprofiles();
  void prepare();
  void mainLoop();

  void Check();
  void goDelete();
  void goRename();
  void goNew(TEkran* owner);
  void goOk();
  TProfilePtr CreateNewProfile(const std::string& name);
  void loadProfiles();
  void saveProfiles();

  std::string profilesFolder() const;
  const TQuestContext* context() const { return context_; }

 private:
  const TQuestContext* context_;
};

extern TProfileManager* profileManager;

// "profiles.dat" in the profiles folder.
std::string profilesListPath(const std::string& profilesFolder);
// A folder name as GetId makes them: digits joined by "_"; nothing else may name a folder.
bool isProfileFolderName(const std::string& name);
