/*
 * Runs the other-games carousel: setup reads the entries, loads each cover and places them among
 * blank slots, and createTabs gives every slot a rest place, scale and opacity. A slide moves p
 * from 0 toward dP (−1 or 1) a little each frame while getAX, getS and getA bend each slot toward
 * its neighbour's rest values. When p arrives, check rotates the slot contents one place and
 * rebuilds the rest values. Only the centre cover is hit-tested, and clicking it hands its url to
 * openLink.
 */
#include "menus/more_games.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "gui/gui.h"
#include "core/frame.h"
#include "core/globals.h"
#include "core/screens.h"
#include "menus/more_games_table.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/trace.h"
#include "resources/font.h"
#include "resources/mouse.h"
#include "resources/rcm_file.h"

TMoreGames* moreGames = nullptr;

namespace {
constexpr float kPi = 3.14159265358979f;

// Sets a loaded image's handle to its middle, so draw(x, y) centres it on x, y; a failed load
// gives the null pointer, which counts as no picture.
TImgPtr centredImg(const std::string& path) {
  TImgPtr img = loadImg(dataPrefix + path, gfx::IMAGE_DEFAULT);
  if (img) midHandleImg(*img);
  return img;
}

// What the slide has done so far: 0 at rest, 1 when a neighbour has taken the place.
float slideShare(float p) { return std::sin(std::fabs(p) * kPi / 2); }
}  // namespace

TMoreGames::TMoreGames() : openLink(sys::openUrl) {}

// Blank slots and entries whose cover failed to load both count as having no picture, so the
// carousel neither slides onto them nor draws them.
bool TMoreGames::hasPicture(int slot) const {
  return slot >= 0 && slot < static_cast<int>(games.size()) && games[static_cast<std::size_t>(slot)].img != nullptr;
}

void TMoreGames::setup() {
  backButton = "EXIT";
  back = centredImg("gfx/gui/more/back.jpg");
  std::vector<TGameCom> entries;
  for (const TMoreGamesEntry& read : readMoreGamesEntries(*loadRCMFile(dataPrefix + "data/MORE_GAMES.dat"))) {
    TGameCom entry;
    entry.img = centredImg(read.gfx);
    entry.id = read.id;
    entry.url = read.url;
    entry.txt = read.txt;
    entries.push_back(std::move(entry));
  }
  placeEntries(std::move(entries));
  gui = loadGui(dataPrefix + "gfx/gui/more/" + language + "/more.gui");
  readImg[0] = centredImg("gfx/gui/more/read.png");
  readImg[1] = centredImg("gfx/gui/more/read2.png");
  font = loadFont(dataPrefix + "gfx/fonts/font.ttf", 22);
}

void TMoreGames::placeEntries(std::vector<TGameCom> entries) {
  // A damaged file may ask for any number of entries; only those read count.
  const int n = static_cast<int>(entries.size());
  // The layout is n + 2 blanks, the entries, then two blanks: with n = 3 that is ten slots, ind =
  // 5 and the entries in slots 5 to 7. A blank beside the centre is what stops a slide at the
  // first or last entry.
  ind = n + 2;
  games.assign(static_cast<std::size_t>(2 * n + 4), TGameCom{});
  float coverWidth = 0;
  for (const TGameCom& entry : entries)
    if (entry.img) coverWidth = std::max(coverWidth, imgWidth(*entry.img));
  restStep = restStepFor(n, coverWidth);
  for (int k = 0; k < n; ++k) games[static_cast<std::size_t>(ind + k)] = std::move(entries[static_cast<std::size_t>(k)]);
  p = dP = 0;
  over = -1;
  createTabs();
}

float TMoreGames::restStepFor(int entries, float coverWidth) {
  constexpr float kStep = 200, kShrink = 0.8f;
  // Below two entries nothing rests right of the centre, and the division below would be by zero
  // or a negative count.
  if (entries < 2) return kStep;
  // The rightmost cover, shrunk by 0.8 per place, must fit its half width before kRightEdge. Five
  // covers 300 wide give 300 × 0.8^4 / 2 ≈ 61.4 and (1012 − 210 − 61.4) / 4 ≈ 185.1; three such
  // covers would give 353, so the step stays 200.
  const float lastHalfWidth = coverWidth * std::pow(kShrink, static_cast<float>(entries - 1)) / 2;
  return std::min(kStep, (kRightEdge - kCentreX - lastHalfWidth) / static_cast<float>(entries - 1));
}

void TMoreGames::createTabs() {
  const int last = static_cast<int>(games.size()) - 1;
  if (ind < 0 || ind > last) return;
  TGameCom& centre = games[static_cast<std::size_t>(ind)];
  centre.s = 1;
  centre.x = kCentreX;
  centre.a = 1;
  for (int i = ind + 1; i <= last; ++i) {
    TGameCom& slot = games[static_cast<std::size_t>(i)];
    slot.s = games[static_cast<std::size_t>(i - 1)].s * 0.8f;
    slot.x = kCentreX + restStep * static_cast<float>(i - ind);
    slot.a = 1;
  }
  // Left slots are 1.2 times larger, transparent and 600 further left per place, so the cover
  // leaving the centre grows and fades as it slides away.
  for (int i = ind - 1; i >= 0; --i) {
    TGameCom& slot = games[static_cast<std::size_t>(i)];
    slot.s = games[static_cast<std::size_t>(i + 1)].s * 1.2f;
    slot.a = 0;
    slot.x = kCentreX - 1.5f * static_cast<float>((ind - i) * 400);
  }
}

// While sliding, each slot moves toward the rest values of the neighbour whose place it takes.
float TMoreGames::getAX(int i) const {
  // With p at −0.5, slideShare gives about 0.707, so a slot has covered 71% of the way to its left
  // neighbour's rest place; p > 0 leads toward i + 1, and the end slot on the leading side stays
  // put.
  const float b = slideShare(p);
  const int last = static_cast<int>(games.size()) - 1;
  if (p < 0 && i > 0) return -std::fabs(games[i - 1].x - games[i].x) * b;
  if (p > 0 && i < last) return std::fabs(games[i].x - games[i + 1].x) * b;
  return 0;
}

float TMoreGames::getS(int i) const {
  const float b = slideShare(p);
  const int last = static_cast<int>(games.size()) - 1;
  if (p < 0 && i > 0) return std::fabs(games[i - 1].s - games[i].s) * b;
  if (p > 0 && i < last) return -std::fabs(games[i].s - games[i + 1].s) * b;
  return 0;
}

float TMoreGames::getA(int i) const {
  const float b = slideShare(p);
  const int last = static_cast<int>(games.size()) - 1;
  // The centre fades out as it slides onto a transparent slot, and its left neighbour fades in
  // when sliding right; right-hand slots are all opaque and keep their alpha.
  if (p < 0 && i > 0) return -std::fabs(games[i].a - games[i - 1].a) * b;
  if (p > 0 && i < last) return std::fabs(games[i].a - games[i + 1].a) * b;
  return 0;
}

void TMoreGames::moveAllLeft() {
  if (games.empty()) return;
  // Slot i takes the content of i + 1, which the slide has just drawn at i's place, and the first
  // slot wraps to the end; createTabs then resets every rest value.
  std::vector<TGameCom> moved(games.size());
  moved.back() = games.front();
  for (std::size_t i = 0; i + 1 < games.size(); ++i) {
    moved[i].img = games[i + 1].img;
    moved[i].url = games[i + 1].url;
    moved[i].txt = games[i + 1].txt;
  }
  games = std::move(moved);
  createTabs();
}

void TMoreGames::moveAllRight() {
  if (games.empty()) return;
  std::vector<TGameCom> moved(games.size());
  moved.front() = games.back();
  for (std::size_t i = 1; i < games.size(); ++i) {
    moved[i].img = games[i - 1].img;
    moved[i].url = games[i - 1].url;
    moved[i].txt = games[i - 1].txt;
  }
  games = std::move(moved);
  createTabs();
}

void TMoreGames::check() {
  // _updateGames sets p exactly to ±1 before calling this, so the equality tests hold; zeroing p
  // and dP ends the slide.
  if (p == -1) moveAllLeft();
  if (p == 1) moveAllRight();
  if (p != 0 && ind >= 0 && ind < static_cast<int>(games.size()))
    trace::event("carousel", {{"centre", games[static_cast<std::size_t>(ind)].url}});
  dP = 0;
  p = 0;
}

void TMoreGames::_prev() {
  // Slides left, bringing the entry right of the centre in; this is refused during a slide or when
  // that slot is blank.
  if (hasPicture(ind + 1) && p == 0) dP = -1;
}

void TMoreGames::_next() {
  // At start ind − 1 is blank, so this does nothing until the carousel has moved left.
  if (hasPicture(ind - 1) && p == 0) dP = 1;
}

void TMoreGames::_updateGames() {
  // Twenty steps of 0.05 make a slide; the sum of floats may fall a hair short of the end.
  constexpr float kNear = 1e-4f;
  const float step = kSlideStep * delta;
  if (p < dP) {
    p += step;
    // Reaching or overshooting the target clamps p to dP and ends the slide; check zeroes dP, so
    // the second block does not pull p back.
    if (p >= dP - kNear) {
      p = dP;
      check();
    }
  }
  if (p > dP) {
    p -= step;
    if (p <= dP + kNear) {
      p = dP;
      check();
    }
  }
  over = -1;
  gfx::setScale(1, 1);
  if (!hasPicture(ind)) return;
  const TGameCom& centre = games[static_cast<std::size_t>(ind)];
  const float scale = centre.s + getS(ind);
  const float w = imgWidth(*centre.img) * scale, h = imgHeight(*centre.img) * scale;
  if (mouse.inRect(std::trunc(centre.x - w / 2), std::trunc(static_cast<float>(_yy) - h / 2), std::trunc(w),
                   std::trunc(h)))
    over = ind;
  // The press is flushed and cleared after the link opens, so later checks do not take it again.
  if (over == ind && mouse.leftPressed) {
    if (openLink) openLink(centre.url);
    input::flushMouse();
    mouse.clear();
  }
}

void TMoreGames::update() {
  updateCommon();
  _updateGames();
  if (gui) gui->update();
  _updateFade();
}

void TMoreGames::_drawBack() {
  gfx::setColor(255, 255, 255);
  gfx::setAlpha(1);
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setRotation(0);
  gfx::setScale(1, 1);
  if (back) back->draw(512, 384);
}

void TMoreGames::_drawGames() {
  // Drawn from the last slot to the first, so each cover lies over the smaller ones to its right.
  for (int i = static_cast<int>(games.size()) - 1; i >= 0; --i) {
    if (!hasPicture(i)) continue;
    TGameCom& slot = games[static_cast<std::size_t>(i)];
    const float alpha = slot.a + getA(i), scale = slot.s + getS(i), x = slot.x + getAX(i);
    const float y = static_cast<float>(_yy);
    gfx::setColor(0, 0, 0);
    gfx::setAlpha(alpha * 0.3f);
    gfx::setScale(scale, scale);
    slot.img->draw(x + 10 * scale, y + 10 * scale);
    gfx::setColor(255, 255, 255);
    gfx::setAlpha(alpha);
    slot.img->draw(x, y);
    // Only the centre cover opens its homepage, so only it wears the button.
    if (i == ind && readImg[0]) {
      // The read button fades as the slide goes on: at p = ±0.5 it is at about 29% of the cover's
      // opacity.
      gfx::setAlpha(alpha * (1 - slideShare(p)));
      readImg[0]->draw(x, y + 160 * scale);
      gfx::setAlpha(alpha);
    }
    if (i == over) {
      gfx::setAlpha(alpha * 0.1f);
      gfx::setBlend(gfx::BLEND_LIGHT);
      slot.img->draw(x, y);
      gfx::setBlend(gfx::BLEND_ALPHA);
      gfx::setAlpha(alpha);
      if (readImg[1]) readImg[1]->draw(x, y + 160 * scale);
    }
  }
  gfx::setScale(1, 1);
  gfx::setAlpha(1);
}

// The centre entry's line, under its badge, while the carousel rests.
void TMoreGames::_drawLine() {
  if (!font || p != 0 || !hasPicture(ind)) return;
  const std::string& line = games[static_cast<std::size_t>(ind)].txt;
  gfx::setFont(font);
  gfx::setColor(255, 246, 224);
  gfx::drawText(line, 512, 640, true, true);
}

void TMoreGames::_drawFade() {
  gfx::setColor(0, 0, 0);
  gfx::setScale(1, 1);
  gfx::setRotation(0);
  gfx::setAlpha(fade);
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::drawRect(0, 0, 1024, 768);
  gfx::setColor(255, 255, 255);
  gfx::setAlpha(1);
}

void TMoreGames::draw() {
  _drawBack();
  _drawGames();
  _drawLine();
  _drawGUI();
  _drawFade();
}

void TMoreGames::prepare() {
  setup();
  fade = 1;
  dFade = 0;
  for (int i = 0; i < 100; ++i) updateDelta();
}

std::string TMoreGames::mainLoop() {
  prepare();
  screens::Visit visit(id, this);
  for (;;) {
    runFrame();
    // EXIT starts the fade to black; the loop ends only once the screen is fully black, and
    // leaving() reports the screen as leaving from that click on.
    if (gui && gui->clickedItem("EXIT")) dFade = 1;
    // Each arrow key does what the arrow button on its side of the screen does.
    if (input::keyDown(input::KEY_RIGHT) || (gui && gui->clickedItem("NEXT"))) _prev();
    if (input::keyDown(input::KEY_LEFT) || (gui && gui->clickedItem("PREV"))) _next();
    if (dFade == 1 && fade == 1) break;
  }
  return "MAIN-MENU";
}
