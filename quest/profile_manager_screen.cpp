// The profile manager as a screen: the list of players over the settings, and the buttons
// that make, rename and delete them.
#include <algorithm>

#include "core/frame.h"
#include "core/globals.h"
#include "core/screens.h"
#include "gui/gui.h"
#include "quest/profile_manager.h"
#include "quest/profile_name.h"
#include "quest/records_box.h"
#include "resources/font.h"
#include "resources/mouse.h"
#include "resources/split_text.h"
#include "resources/txt_file.h"

// Stays null until it is assigned; the profile list is reached through this pointer.
TProfileManager* profileManager = nullptr;

namespace {

// Row r's hit box starts at y = kRowTop + kRowPitch * r and spans x 200 to 600. For example, row 2
// starts at 260 + 52 = 312 and is 24 high, which leaves a 2-pixel gap so the mouse is never in two
// rows at once.
constexpr float kRowX = 200, kRowTop = 260, kRowPitch = 26, kRowWidth = 400, kRowHeight = 24;

// Text drawn centred on x, its width halved as an integer.
void drawCentred(const std::string& text, float centreX, float y) {
  // The width is halved as an integer so that x stays whole: a width of 45 gives 22, so the text
  // starts at centreX - 22.
  gfx::drawText(text, centreX - static_cast<float>(static_cast<int>(gfx::textWidth(text)) / 2), y);
}

}  // namespace

void TProfileManager::setup() {
  // OK answers both the back key and the default key, so leaving the screen always goes through
  // goOk and saves.
  backButton = defaultButton = "OK";
  auto texts = loadTxt(dataPrefix + "txt/#LANG#/profileManager.txt");
  txtAlready = getLine(*texts, 9);
  txtAreYouSure = getLine(*texts, 10);
  // Trimmed, because it is the proposal goNew offers, the name Check gives, and the base of the
  // numbered names given to players who have none.
  txtPlayer = trimText(getLine(*texts, 11));
  txtPlayers = getLine(*texts, 12);
  gui = loadGui(dataPrefix + "gfx/gui/profileManager/" + language + "/profileManager.gui");
  panel = loadImg(dataPrefix + "gfx/gui/profileManager/panel.png", gfx::IMAGE_DEFAULT);
  font = loadFont(dataPrefix + "gfx/fonts/font.ttf", 20);
  fontTitle = loadFont(dataPrefix + "gfx/fonts/font.ttf", 32);
  recordsText.load();
}

void TProfileManager::prepare() {
  alpha = 0;
  dAlpha = 1;
  fade = 0;
  dFade = 0.5f;
}

void TProfileManager::mainLoop() {
  prepare();
  screens::Visit visit("profileManager", this);
  for (;;) {
    runFrame();
    // Without a gui no button can start the fade-out, so the loop would never end.
    if (!gui) break;
    if (gui->clickedItem("NEW")) goNew(nullptr);
    if (gui->clickedItem("OK")) goOk();
    if (gui->clickedItem("DELETE")) goDelete();
    if (gui->clickedItem("RENAME")) goRename();
    // Both are zero only after goOk has set dAlpha to 0 and the fade has brought alpha down to 0.
    if (alpha == 0 && dAlpha == 0) break;
  }
}

void TProfileManager::update() {
  updateCommon();
  _updateButtons();
  _updateprofiles();
  _updateAlpha();
  _updateFade();
  _updateGui();
}

void TProfileManager::_updateButtons() {
  if (!gui) return;
  if (TGuiObjectPtr remove = gui->GetObject("delete")) {
    // Delete is offered only while more than one profile remains, so the button never takes away
    // the last one.
    const int can = profiles.size() > 1 ? 1 : 0;
    remove->setState(can, can);
  }
  if (TGuiObjectPtr add = gui->GetObject("new")) {
    // New is greyed out once the list holds kMaxProfiles players.
    const int can = profiles.size() != static_cast<std::size_t>(kMaxProfiles) ? 1 : 0;
    add->setState(can, can);
  }
}

void TProfileManager::_updateprofiles() {
  // Cleared every frame, so over is empty whenever the mouse is on no row. A left press on a row
  // makes that row's player the current one.
  over.reset();
  for (std::size_t r = 0; r < profiles.size(); ++r)
    if (mouse.inRect(kRowX, kRowTop + kRowPitch * static_cast<float>(r), kRowWidth, kRowHeight)) over = profiles[r];
  if (over && mouse.leftPressed) profile = over;
}

void TProfileManager::draw() {
  _drawBack();
  _drawPanel();
  _drawProfiles();
  _drawTotals();
  _drawGUI();
}

void TProfileManager::_drawBack() {
  if (!background) return;
  background->draw();
  _drawFade();
}

void TProfileManager::_drawPanel() {
  gfx::setScale(1, 1);
  gfx::setRotation(0);
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setAlpha(alpha);
  gfx::setColor(255, 255, 255);
  if (panel) panel->draw(300, 200);
}

void TProfileManager::_drawProfiles() {
  gfx::setScale(1, 1);
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setRotation(0);
  if (fontTitle) {
    gfx::setFont(fontTitle);
    gfx::setColor(0, 0, 0);
    gfx::setAlpha(0.6f * alpha);
    // A shadow is drawn first, 2 pixels right and down at 60% alpha, and the gold title is drawn
    // over it.
    drawCentred(txtPlayers, 502, 220);
    gfx::setColor(255, 206, 34);
    gfx::setAlpha(alpha);
    drawCentred(txtPlayers, 500, 218);
  }
  if (!font) return;
  gfx::setFont(font);
  for (std::size_t r = 0; r < profiles.size(); ++r) {
    const TProfile& row = *profiles[r];
    const float y = kRowTop + kRowPitch * static_cast<float>(r);
    gfx::setBlend(gfx::BLEND_ALPHA);
    gfx::setAlpha(alpha);
    gfx::setColor(255, 255, 255);
    drawCentred(row.name, 500, y);
    // The current player's name is drawn again in orange over the white one.
    if (profiles[r] == profile) {
      gfx::setColor(250, 100, 0);
      drawCentred(row.name, 500, y);
    }
    // The row under the mouse gets a red light-blended layer at half alpha on top of its other
    // colours.
    if (profiles[r] == over) {
      gfx::setColor(250, 0, 0);
      gfx::setBlend(gfx::BLEND_LIGHT);
      gfx::setAlpha(0.5f * alpha);
      drawCentred(row.name, 500, y);
    }
  }
}

void TProfileManager::_drawTotals() {
  // The player under the mouse is shown in preference to the current one.
  const TProfilePtr& shown = over ? over : profile;
  if (!shown || !font) return;
  gfx::setFont(font);
  TRecordsBox box{{shown->name}, true, 12};
  for (const std::string& line : recordsText.totalLines(recordTotals(*shown))) box.lines.push_back(line);
  box.draw(716, 248, alpha);
}

void TProfileManager::goNew(TEkran* owner) {
  if (nameEntry) {
    nameEntry->editedProf.reset();
    // editedProf is reset so that every existing name counts as taken. first is 1 only when there
    // are no profiles, so the very first name cannot be cancelled.
    const std::string name = nameEntry->mainloop(owner ? owner : this, txtPlayer, "", profiles.empty() ? 1 : 0, 0);
    if (!trimText(name).empty()) CreateNewProfile(name);
  }
  // The list is saved even when the entry was cancelled; saveProfiles does nothing while there are
  // no profiles.
  saveProfiles();
}

void TProfileManager::goRename() {
  if (!nameEntry || !profile) return;
  nameEntry->editedProf = profile;
  // editedProf is set so that the player's own current name is not counted as taken.
  const std::string name = nameEntry->mainloop(this, profile->name, "", 0, 1);
  // The new name gives a new folder at the next save; the old one stays on disk.
  if (!trimText(name).empty()) profile->name = name;
}

void TProfileManager::goDelete() {
  // Nothing is deleted unless a question is set and the player answers yes (nonzero).
  if (!profile || !question || !question->ask(fillIn(txtAreYouSure, {profile->name}), this)) return;
  // The deleted profile's files stay on disk.
  std::erase(profiles, profile);
  // The first remaining player becomes current, so a profile is picked whenever any are left.
  profile = profiles.empty() ? nullptr : profiles.front();
}

void TProfileManager::goOk() {
  // Saves first, then starts the fade-out that ends mainLoop once alpha reaches 0.
  saveProfiles();
  dAlpha = 0;
  dFade = 0;
}
