#include "quest/profile_name.h"

#include "core/frame.h"
#include "core/globals.h"
#include "core/screens.h"
#include "gui/gui.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/utf8.h"
#include "quest/profile_manager.h"
#include "resources/font.h"
#include "resources/mouse.h"
#include "resources/split_text.h"
#include "resources/txt_file.h"

TProfileName* profileName = nullptr;

namespace {

constexpr std::uint32_t kEnter = 13, kEscape = 27, kBackspace = 8;

std::string sameNameKey(const std::string& name) { return sys::utf8Upper(trimText(name)); }

}  // namespace

void TProfileName::setup() {
  // Each is pressed only while its button is active: the very first player cannot cancel.
  backButton = "CANCEL";
  spacePresses = false;  // a name may have a space in it
  defaultButton = "OK";
  auto texts = loadTxt(dataPrefix + "txt/#LANG#/profileManager.txt");
  txtEnt = getLine(*texts, 7);
  txtAlready = getLine(*texts, 9);
  panel = loadImg(dataPrefix + "gfx/gui/profileName/panel.png", gfx::IMAGE_DEFAULT);
  gui = loadGui(dataPrefix + "gfx/gui/profileName/" + language + "/profileName.gui");
  font = loadFont(dataPrefix + "gfx/fonts/font.ttf", 24);
  font2 = loadFont(dataPrefix + "gfx/fonts/font.ttf", 26);
  forbiddenChars = {"\"", "{", "}", "(", ")", "[", "]", "+", "-", "=", " ", "*", "!", "@", "#",
                    "$",  "%", "^", "&", "\\", "/", "?", "<", ">", ".", ",", ":", ";", "'"};
}

void TProfileName::prepare(TEkran* owner, const std::string& text, const std::string&, int first, int edit) {
  ekran = owner;
  entry = text;
  selected = !entry.empty();
  txtStart = sys::utf8Upper(text);
  alpha = 0;
  dAlpha = 1;
  dFade = 0.5f;
  firstProfile = first;
  editProfile = edit;
  _exit = 0;
}

std::string TProfileName::mainloop(TEkran* owner, const std::string& text, const std::string& unused, int first,
                                   int edit) {
  prepare(owner, text, unused, first, edit);
  screens::Visit visit("profileName", this);
  for (;;) {
    runFrame();
    _controlGUI();
    _controlKeyboard();
    if (alpha == 0 && dAlpha == 0) {
      _exit = 1;
      break;
    }
  }
  input::flushKeys();
  input::flushMouse();
  mouse.clear();
  return entry;
}

void TProfileName::update() {
  updateCommon();
  _updateAlpha();
  _updateFade();
  _updateGui();
  _updateEntry();
  // The manager fades out while the entry fades in, and back.
  if (manager && ekran == manager) {
    manager->alpha = 1 - alpha;
    if (manager->gui) manager->gui->setGuiAlpha(1 - alpha);
  }
}

void TProfileName::_updateEntry() {
  const int now = sys::millisecs();
  if (now > time) {
    time = now + 500;
    switch_ = 1 - switch_;
  }
  if (!gui) return;
  if (TGuiObjectPtr cancel = gui->GetObject("cancel")) cancel->setState(ifCanCancel(), ifCanCancel());
  if (TGuiObjectPtr ok = gui->GetObject("ok")) ok->setState(ifCanOk(), ifCanOk());
}

void TProfileName::_controlGUI() {
  if (alpha != 1 || !gui) return;
  if (gui->clickedItem("OK")) goOk();
  if (gui->clickedItem("CANCEL")) goCancel();
}

void TProfileName::_controlKeyboard() {
  if (alpha != 1 || dAlpha != 1) return;
  if (const std::uint32_t code = input::getChar()) _typed(code);
}

void TProfileName::_typed(std::uint32_t code) {
  // Typed Enter and Escape do what the screen's key commands do (OK and Cancel), so the entry
  // also answers them when it is driven by typed characters alone.
  if (code == kEnter) {
    if (ifCanOk()) goOk();
  } else if (code == kEscape) {
    if (ifCanCancel()) goCancel();
  } else if (code == kBackspace) {
    if (selected) {
      entry.clear();
      selected = false;
      return;
    }
    while (!entry.empty() && (static_cast<unsigned char>(entry.back()) & 0xC0) == 0x80) entry.pop_back();
    if (!entry.empty()) entry.pop_back();
  } else if (code >= 32 && code != 127 && code <= 0x10FFFF) {
    // Other control characters (Tab ...) never belong in a name.
    const std::string typed = utf8::encode(code);
    for (const std::string& forbidden : forbiddenChars)
      if (typed == forbidden) return;
    if (selected) entry.clear();
    selected = false;
    if (characterCount(entry) < kMaxNameLength) entry += sys::utf8Upper(typed);
  }
}

int TProfileName::ifCanCancel() const {
  if (manager && !manager->profiles.empty()) return 1;
  return firstProfile == 0 ? 1 : 0;
}

// Whether a profile other than the one being renamed has the entry's name; with `upTo` set,
// only the profiles before it in the list are asked.
bool TProfileName::nameTaken(const TProfile* upTo) const {
  if (!manager) return false;
  const std::string wanted = sameNameKey(entry);
  for (const TProfilePtr& other : manager->profiles) {
    if (other.get() == upTo) break;
    if (other != editedProf && sameNameKey(other->name) == wanted) return true;
  }
  return false;
}

int TProfileName::ifCanOk() const {
  if (trimText(entry).empty()) return 0;
  return nameTaken(nullptr) ? 0 : 1;
}

void TProfileName::close() {
  dAlpha = 0;
  dFade = 0;
}

void TProfileName::goOk() {
  if (!entry.empty() && !nameTaken(editedProf.get())) close();
}

void TProfileName::goCancel() {
  entry = "";
  close();
}

void TProfileName::draw() {
  _drawBack();
  _drawEntry();
  _drawGUI();
}

void TProfileName::_drawBack() {
  if (!ekran) return;
  ekran->draw();
  _drawFade();  // whatever the entry opened over is dimmed
}

void TProfileName::_drawEntry() {
  gfx::setScale(1, 1);
  gfx::setColor(255, 255, 255);
  gfx::setAlpha(alpha);
  gfx::setRotation(0);
  if (panel) panel->draw(300, 300);
  gfx::setBlend(gfx::BLEND_ALPHA);
  if (font2) {
    gfx::setFont(font2);
    gfx::drawText(txtEnt, 512 - static_cast<float>(static_cast<int>(gfx::textWidth(txtEnt)) / 2), 320);
  }
  if (!font) return;
  gfx::setFont(font);
  const float w = static_cast<float>(static_cast<int>(gfx::textWidth(entry)));
  const float left = 500 - static_cast<float>(static_cast<int>(w) / 2);
  if (selected) {
    // A selection band behind the proposal, as text fields show one.
    gfx::setColor(70, 120, 200);
    gfx::drawRect(left - 3, 378, w + 6, gfx::textHeight() + 4);
    gfx::setColor(255, 255, 255);
  }
  gfx::drawText(entry, left, 380);
  if (switch_ == 1 && !selected) gfx::drawRect(left + w, 380, gfx::textWidth("A"), gfx::textHeight());
  if (!ifCanOk() && !trimText(entry).empty()) {
    gfx::setColor(255, 150, 120);
    const float warnWidth = static_cast<float>(static_cast<int>(gfx::textWidth(txtAlready)));
    gfx::drawText(txtAlready, 500 - warnWidth / 2, 412);
    gfx::setColor(255, 255, 255);
  }
}
