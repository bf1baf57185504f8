/*
 * Holds the TLevel methods outside layout, counting and files: the background's number, hint slot
 * creation and charging, row and column completion checks, resolving a block of Fill tiles, the
 * tile alpha fade, and switching Picross tiles off or on. Charge from a pick-up goes to the used
 * slot nearest to full. getUnloadedHint also counts pick-ups still on the way, so a slot that will
 * fill once they land is passed over.
 */
#include "puzzle/level.h"

#include "core/globals.h"
#include "puzzle/atile.h"
#include "puzzle/hint.h"
#include "puzzle/numbers.h"
#include "puzzle/flying_add_hint.h"
#include "puzzle/tile.h"
#include "resources/truncate.h"
#include "resources/img.h"
#include "resources/rcm_file.h"
#include "resources/split_text.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

// Builds one overlay piece with the given values; spec is stored as passed.
std::shared_ptr<TAddFrame> createAddFrame(int x, int y, int w, int h, float a, int spec) {
  auto frame = std::make_shared<TAddFrame>();
  frame->x = x;
  frame->y = y;
  frame->w = w;
  frame->h = h;
  frame->a = a;
  frame->spec = spec;
  return frame;
}

TLevel::TLevel() = default;
TLevel::~TLevel() = default;

int TLevel::GetBackGroundNr() const {
  // The number comes from the second '_'-separated part of the background file's stem. A part "A"
  // gives 10; any other part is trimmed and read as a number.
  const std::string stem = std::filesystem::path(backgroundUrl).stem().string();
  const auto parts = splitText(stem, "_", "", "");
  const std::string part = parts.size() > 1 ? parts[1] : "";
  if (part == "A") {
    std::printf("MUSIC background = %s\n", part.c_str());
    return 10;
  }
  const int n = truncToInt(rcmNumber(trimText(part)));
  std::printf("MUSIC background = %d\n", n);
  return n;
}

void TLevel::loadMyBackground() {
  if (!backgroundImg) backgroundImg = loadImg(dataPrefix + backgroundUrl, gfx::IMAGE_DEFAULT);
}

void TLevel::AddHintPower() {
  // The charge goes to the used slot closest to full (see getMinUnlodedHint), so slots refill one
  // at a time; nothing happens when no slot is used.
  if (auto h = getMinUnlodedHint()) h->loadMeUp();
}

std::shared_ptr<THint> TLevel::getMinUnlodedHint() const {
  std::shared_ptr<THint> best;
  for (const auto& h : hints)
    if (!h->loaded() && (!best || h->dMyLoad > best->dMyLoad)) best = h;
  return best;
}

std::shared_ptr<THint> TLevel::getUnloadedHint() const {
  std::shared_ptr<THint> best;
  for (const auto& h : hints) {
    if (h->loaded()) continue;
    // Each pick-up already travelling to a slot counts as 0.25. A slot at dMyLoad 0.5 with two on
    // the way projects 1.0 and is skipped. The result is null when no used slot remains under 1.0.
    const int travelling = pickupsTravellingTo(*h);
    const float projected = h->dMyLoad + 0.25f * static_cast<float>(travelling);
    if (projected < 1.0f && (!best || h->dMyLoad > best->dMyLoad)) best = h;
  }
  if (best && best->dMyLoad >= 1.0f) return nullptr;
  return best;
}

std::vector<std::shared_ptr<THint>> TLevel::initHints(const int flags[9]) const {
  std::vector<std::shared_ptr<THint>> slots;
  // Slots are laid out three to a row from (884, 470), 56 pixels apart across and 50 down; slot 5
  // is column 1, row 1, at (940, 520). A flag of 0 marks a used slot. flags must hold at least
  // maxHintsCount entries.
  for (int i = 1; i <= maxHintsCount; ++i) {
    auto h = std::make_shared<THint>();
    const int column = (i - 1) % 3, row = (i - 1) / 3;
    h->x = static_cast<float>(884 + 56 * column);
    h->y = static_cast<float>(470 + 50 * row);
    h->t = flags[i - 1] == 0 ? 1 : 0;
    slots.push_back(h);
  }
  return slots;
}

bool TLevel::rowClear(int r) const {
  // A row is clear when each of its tiles is uncovered or zepsute. An index outside the grid is
  // never clear.
  if (r < 0 || r >= static_cast<int>(atiles.size())) return false;
  for (const auto& t : atiles[r])
    if (!t->odkryte && !t->zepsute) return false;
  return true;
}

bool TLevel::colClear(int c) const {
  if (c < 0 || c >= cols) return false;
  for (const auto& row : atiles)
    if (c < static_cast<int>(row.size()) && !row[c]->odkryte && !row[c]->zepsute) return false;
  return true;
}

void TLevel::ResolvePicmaTiles(int r0, int c0, int h, int w) {
  // Cells outside the grid or beyond the built Fill rows are skipped, so the block may overhang an
  // edge.
  for (int r = r0; r < r0 + h; ++r)
    for (int c = c0; c < c0 + w; ++c)
      if (inGrid(r, c) && r < static_cast<int>(tile.size())) tile[r][c]->Resolve();
}

void TLevel::updateAlpha() {
  // The shared tile alpha and emptyA each move toward their target by 0.05 × delta per call and
  // stop on the target without overshooting.
  const float step = 0.05f * delta;
  auto toward = [step](float& value, float target) {
    if (value < target) value = std::min(value + step, target);
    else if (value > target) value = std::max(value - step, target);
  };
  toward(TTile::baseAlpha, TTile::dBaseAlpha);
  toward(emptyA, dEmptyA);
}

void TLevel::turnOffAll() {
  // Only the Picross grid is touched.
  for (auto& row : atiles)
    for (auto& t : row) t->turnOff = 1;
}

void TLevel::turnOnAll() {
  for (auto& row : atiles)
    for (auto& t : row) t->turnOff = 0;
}
