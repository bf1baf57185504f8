#pragma once
// The screen on which the player picks, creates, renames and deletes profiles; it holds the
// profile list, so every screen reaches the current player as profileManager->profile.

#include <memory>
#include <string>
#include <vector>

#include "core/ekran.h"
#include "platform/gfx.h"
#include "quest/profile_list.h"
#include "quest/records_text.h"
#include "resources/img.h"

class TProfileName;

// A yes/no question put to the player over a screen; 1 = yes.
class TYesNoQuestion {
 public:
  virtual ~TYesNoQuestion() = default;
  virtual int ask(const std::string& question, TEkran* owner) = 0;
};

class TProfileManager : public TEkran, public TProfileList {
 public:
  TImgPtr panel;
  gfx::FontPtr font, fontTitle;
  TProfilePtr over;  // under the mouse this frame
  std::string txtAlready, txtAreYouSure, txtPlayers;
  TRecordsText recordsText;

  // Drawn behind the manager (the settings screen that opens it); none draws no backdrop.
  TEkran* background = nullptr;
  TProfileName* nameEntry = nullptr;
  TYesNoQuestion* question = nullptr;  // confirms a delete; without one nothing is deleted

  explicit TProfileManager(const TQuestContext* context = nullptr) : TProfileList(context) {}

  void setup() override;
  void update() override;
  void draw() override;
  void _drawBack();
  void _drawPanel();
  void _drawProfiles();
  // Beside the list: the totals of the player under the mouse, else of the one picked.
  void _drawTotals();
  void _updateButtons();
  void _updateprofiles();
  void prepare();
  void mainLoop();

  void goDelete();
  void goRename();
  void goNew(TEkran* owner);
  void goOk();
};

extern TProfileManager* profileManager;
