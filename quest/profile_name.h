#pragma once
// The small screen on which a player types a profile's name.

#include <string>
#include <vector>

#include "core/ekran.h"
#include "platform/gfx.h"
#include "quest/profile.h"
#include "resources/img.h"

class TProfileManager;

class TProfileName : public TEkran {
 public:
  TEkran* ekran = nullptr;  // the owner, drawn behind the entry
  std::string entry;
  bool selected = false;    // the proposal is selected: the first typed character replaces it
  int time = 0;             // clock of the cursor's next blink
  int switch_ = 0;          // 1 while the cursor shows
  gfx::FontPtr font, font2;
  std::vector<std::string> forbiddenChars;
  TImgPtr panel;
  std::string txtStart;
  std::string txtEnt;
  std::string txtAlready;  // shown while OK waits because another player has the name
  TProfilePtr editedProf;  // the profile being renamed; none for a new name
  int firstProfile = 0;
  int editProfile = 0;

  TProfileManager* manager = nullptr;  // whose names must stay unique

  void setup() override;
  void update() override;
  void draw() override;
  void _drawBack();
  void _drawEntry();
  void _updateEntry();
  void prepare(TEkran* owner, const std::string& text, const std::string& unused, int first, int edit);
  // The typed name, or "" when cancelled.
  std::string mainloop(TEkran* owner, const std::string& text, const std::string& unused, int first, int edit);
  void _controlGUI();
  void _controlKeyboard();
  void _typed(std::uint32_t code);
  void goOk();
  void goCancel();
  int ifCanCancel() const;
  int ifCanOk() const;

 private:
  void close();
  bool nameTaken(const TProfile* upTo) const;
};

extern TProfileName* profileName;
