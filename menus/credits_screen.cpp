/*
 * Loads the credits into lines with fonts, then scrolls them upward over a backdrop. setup turns
 * each file line into a text with one of three font sizes. mainLoop runs frames until a click,
 * Space or key command has faded the screen out. Each update lowers the scroll position y, and
 * each draw paints the screen behind, the picture, the visible lines and the fade in that order.
 */
#include "menus/credits_screen.h"

#include "core/frame.h"
#include "core/globals.h"
#include "core/screens.h"
#include "platform/files.h"
#include "platform/input.h"
#include "resources/font.h"
#include "resources/mouse.h"
#include "resources/split_text.h"
#include "resources/txt_file.h"

TCredits* credits = nullptr;

namespace {
// The text without its first and its last character ("" when it has fewer than three).
std::string withoutEnds(const std::string& text) {
  if (text.empty()) return text;
  // first is the byte length of the first UTF-8 character; the loop steps last back over
  // continuation bytes to the start of the last character, so "#Team#" gives "Team" and "#a" gives
  // "".
  const std::size_t first = utf8CharLength(text, 0);
  std::size_t last = text.size() - 1;
  while (last > 0 && (static_cast<unsigned char>(text[last]) & 0xC0) == 0x80) --last;
  return last > first ? text.substr(first, last - first) : std::string();
}

// Whole UTF-8 characters, so each letter gets its own colour without splitting a multibyte
// character.
std::vector<std::string> characters(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = utf8CharLength(text, i);
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}
}  // namespace

// Each channel moves linearly from pink to cyan and is truncated: o 0 gives (255, 176, 240), and o
// 0.5 gives (202, 206, 247).
TCreditColour creditColour(float o) {
  auto channel = [o](int from, int to) { return static_cast<int>(static_cast<float>(from) + (to - from) * o); };
  return {channel(255, 150), channel(176, 236), channel(240, 255)};
}

std::vector<TCreditLine> creditLines(const TTxtFile& file) {
  std::vector<TCreditLine> lines;
  // Empty file lines are dropped, so blank lines in the file add no gaps.
  for (int n = 1; n <= file.lines(); ++n) {
    TCreditLine line{getLine(file, n), 0};
    if (line.txt.empty()) continue;
    // The "#" cut runs before the "$" test, so "#$X$#" first becomes "$X$" and then "X" with size
    // 2.
    if (line.txt[0] == '#') {
      line.size = 1;
      line.txt = withoutEnds(line.txt);
    }
    if (!line.txt.empty() && line.txt[0] == '$') {
      line.size = 2;
      line.txt = withoutEnds(line.txt);
    }
    // A marked line that is empty after cutting, such as "#a", is still kept, with empty text.
    lines.push_back(line);
  }
  return lines;
}

void TCreditData::draw(int y, float alpha) const {
  if (!font) return;
  gfx::setFont(font);
  // Centred on x 512; the shadow is the whole line in black at 40% of the alpha, 2 pixels right
  // and down.
  const int halfWidth = static_cast<int>(gfx::textWidth(txt)) / 2;
  gfx::setAlpha(alpha * 0.4f);
  gfx::setColor(0, 0, 0);
  gfx::drawText(txt, static_cast<float>(514 - halfWidth), static_cast<float>(y + 2));
  gfx::setAlpha(alpha);
  const std::vector<std::string> letters = characters(txt);
  float x = static_cast<float>(512 - halfWidth);
  for (std::size_t i = 0; i < letters.size(); ++i) {
    // o runs from 0 up to (n-1)/n and never reaches 1: four letters get 0, 0.25, 0.5 and 0.75.
    const float o = static_cast<float>(i) / static_cast<float>(letters.size());
    const TCreditColour c = creditColour(o);
    gfx::setColor(c.r, c.g, c.b);
    gfx::drawText(letters[i], x, static_cast<float>(y));
    x += gfx::textWidth(letters[i]);
  }
}

void TCredits::setup() {
  img = gfx::loadImage(files::resolve(dataPrefix + "gfx/backgrounds/credits.jpg"), gfx::IMAGE_DEFAULT);
  const std::string fontPath = dataPrefix + "gfx/fonts/font.ttf";
  font1 = loadFont(fontPath, 26);
  font2 = loadFont(fontPath, 42);
  font3 = loadFont(fontPath, 60);
  lista.clear();
  // Size 2 gets the 60-pixel font, size 1 the 42-pixel one, and all others the 26-pixel one.
  for (const TCreditLine& line : creditLines(*loadTxt(dataPrefix + "txt/#LANG#/credits.txt")))
    lista.push_back({line.txt, line.size == 2 ? font3 : line.size == 1 ? font2 : font1});
}

void TCredits::prepare(TEkran* owner) {
  // Opened without an owner, the credits draw the main menu behind them.
  ekr = owner ? owner : mainMenu;
  alpha = 0;
  dAlpha = 1;
  // Starting at 768, the first line begins just below the limit _drawCredits uses to skip lines,
  // so the text rises in from below.
  y = 768;
}

int TCredits::mainLoop(TEkran* owner) {
  prepare(owner);
  screens::Visit visit("credits", this);
  for (;;) {
    runFrame();
    // Input only sets the fade direction; the loop leaves once alpha has reached 0 while dAlpha is
    // 0.
    if (mouse.leftPressed > 0 || input::keyHit(input::KEY_SPACE) > 0) dAlpha = 0;
    if (alpha == 0 && dAlpha == 0) break;
  }
  return 0;
}

void TCredits::keyCommand(KeyCommand command) {
  // Escape goes back, and Enter, as the one thing to do, does the same.
  if (command != KeyCommand::NONE) dAlpha = 0;
}

void TCredits::update() {
  updateCommon();
  _updateFade();
  _updateAlpha();
  _updateMove();
}

// One unit per nominal frame, scaled by delta.
void TCredits::_updateMove() { y -= 1 * delta; }

void TCredits::draw() {
  _drawBack();
  _drawCredits();
  _drawFade();
}

void TCredits::_drawBack() {
  // Once the opaque picture covers it fully, the screen behind need not be drawn.
  if (ekr && !(img && alpha >= 1)) ekr->draw();
  gfx::setColor(255, 255, 255);
  gfx::setAlpha(alpha);
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setScale(1, 1);
  gfx::setRotation(0);
  if (img) gfx::drawImage(*img, 0, 0);
}

void TCredits::_drawCredits() {
  // Each line sits its font's height plus 2 below the one before; a line without a font advances
  // only 2.
  float yy = y;
  for (const TCreditData& line : lista) {
    float height = 0;
    if (line.font) {
      gfx::setFont(line.font);
      height = gfx::textHeight();
    }
    // A line drawn letter by letter costs many draws: those off the picture are skipped.
    if (yy + height + 2 > 0 && yy < 768) line.draw(static_cast<int>(yy), alpha);
    yy += height + 2;
  }
  // Once the whole text has passed the top, it comes up again from below.
  if (yy < 0) y = 800;
}
