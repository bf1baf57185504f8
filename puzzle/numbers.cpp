#include "puzzle/numbers.h"

#include "core/globals.h"
#include "puzzle/atile.h"
#include "puzzle/level.h"
#include "puzzle/tile_data.h"

#include <algorithm>
#include <string>

std::array<gfx::FontPtr, 5> TNumber::clueFonts;

namespace {

void selectClueFont(int size) {
  if (size >= 0 && size < kTileSizes && TNumber::clueFonts[size]) gfx::setFont(TNumber::clueFonts[size]);
}

// Walks one line of the grid; clues go to the front of the list, so the last run comes first.
std::vector<std::shared_ptr<TNumber>> buildLine(TLevel& level, const std::vector<TATile*>& line, int size) {
  std::vector<std::shared_ptr<TNumber>> list;
  std::vector<TATile*> run;
  TATile* before = nullptr;
  auto makeClue = [&](TATile* after) {
    auto clue = std::make_shared<TNumber>();
    clue->level = &level;
    clue->size = size;
    clue->tiles = run;
    clue->myLim1 = before;
    clue->myLim2 = after;
    list.insert(list.begin(), clue);
    run.clear();
  };
  for (TATile* t : line) {
    if (t->td) {
      run.push_back(t);
      continue;
    }
    if (!run.empty()) makeClue(t);
    before = t;
  }
  if (!run.empty()) makeClue(nullptr);
  return list;
}

std::shared_ptr<TNumber> zeroClue(TLevel& level, int size) {
  auto clue = std::make_shared<TNumber>();
  clue->level = &level;
  clue->size = size;
  return clue;
}

}  // namespace

std::shared_ptr<TNumberRow> buildRowClues(TLevel& level, int r, int size) {
  auto row = std::make_shared<TNumberRow>();
  row->w = static_cast<int>(level.tileW);
  std::vector<TATile*> line;
  for (int c = 0; c < level.cols; ++c) line.push_back(level.atiles[r][c].get());
  row->list = buildLine(level, line, size);
  if (row->list.empty()) {
    row->list.push_back(zeroClue(level, size));
    row->list.back()->myRow = r;
  }
  return row;
}

std::shared_ptr<TNumberCol> buildColumnClues(TLevel& level, int c, int size) {
  auto col = std::make_shared<TNumberCol>();
  col->h = static_cast<int>(level.tileH);
  std::vector<TATile*> line;
  for (int r = 0; r < level.rows; ++r) line.push_back(level.atiles[r][c].get());
  col->list = buildLine(level, line, size);
  if (col->list.empty()) {
    col->list.push_back(zeroClue(level, size));
    col->list.back()->myCol = c;
  }
  return col;
}

bool TNumber::finished() const {
  if (tiles.empty()) {
    if (!level) return false;
    if (myCol >= 0) return level->colClear(myCol);
    if (myRow >= 0) return level->rowClear(myRow);
    return false;
  }
  for (const TATile* t : tiles)
    if (!t->odkryte) return false;
  if (myLim1 && !myLim1->odkryte) return false;
  if (myLim2 && !myLim2->odkryte) return false;
  return true;
}

bool TNumber::update() {
  if (finished()) hide();
  const float step = 0.05f * delta;
  if (a < dA) a = std::min(a + step, dA);
  else if (a > dA) a = std::max(a - step, dA);
  return a == 0;
}

void TNumber::print(float x, float y, int red, int green, int blue) const {
  const float e = level ? level->emptyA : 1.0f;
  gfx::setScale(1, 1);
  selectClueFont(size);
  const std::string text = std::to_string(tiles.size());
  const float halfW = gfx::textWidth(text) / 2, halfH = gfx::textHeight() / 2;
  gfx::setColor(0, 0, 0);
  gfx::setAlpha(a * e);
  gfx::drawText(text, static_cast<float>(static_cast<int>(static_cast<int>(x + 2) - halfW)),
                static_cast<float>(static_cast<int>(static_cast<int>(y + 2) - halfH)));
  gfx::setColor(red, green, blue);
  gfx::setAlpha((0.25f + a * 0.75f) * e);
  gfx::drawText(text, static_cast<float>(static_cast<int>(x - halfW)), static_cast<float>(static_cast<int>(y - halfH)));
}

void TNumber::draw(float x, float y) const { print(x, y, 255, 255, 0); }

void TNumber::drawCross(float x, float y) const {
  gfx::setBlend(gfx::BLEND_ALPHA);
  print(x, y, 255, 0, 0);
}

void TNumberRow::update() {
  for (auto& n : list) n->update();
}

void TNumberRow::draw(float x, float y) const {
  for (size_t k = 1; k <= list.size(); ++k) list[k - 1]->draw(x - static_cast<float>(k) * w - 15, y);
}

void TNumberRow::drawCross(float x, float y) const {
  for (size_t k = 1; k <= list.size(); ++k) list[k - 1]->drawCross(x - static_cast<float>(k) * w - 15, y);
}

float TNumberRow::CountWidth(int size) const {
  selectClueFont(size);
  return 15 + emptyWidth(size) * static_cast<float>(list.size());
}

void TNumberCol::update() {
  for (auto& n : list) n->update();
}

void TNumberCol::draw(float x, float y) const {
  for (size_t k = 1; k <= list.size(); ++k) list[k - 1]->draw(x, y - (15 + static_cast<float>(k) * h * 0.7f));
}

void TNumberCol::drawCross(float x, float y) const {
  for (size_t k = 1; k <= list.size(); ++k) list[k - 1]->drawCross(x, y - (15 + static_cast<float>(k) * h * 0.7f));
}

float TNumberCol::CountHeight(int size) const {
  selectClueFont(size);
  return 15 + emptyHeight(size) * static_cast<float>(list.size()) * 0.7f;
}
