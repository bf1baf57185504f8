/*
 * Builds and draws the clue numbers beside a level's rows and columns. buildRowClues and
 * buildColumnClues collect one line's tiles and split them into runs of tiles whose td is set,
 * making one TNumber per run that holds its tiles and the tiles bounding it. A line with no run
 * gets a single TNumber without tiles that remembers its row or column. update moves each clue's
 * alpha a toward dA. The row and column draw methods draw a plate and then each clue's count, with
 * the last run placed nearest the grid.
 */
#include "puzzle/numbers.h"

#include "core/globals.h"
#include "puzzle/atile.h"
#include "puzzle/level.h"
#include "puzzle/tile_data.h"

#include <algorithm>
#include <cmath>
#include <string>

// One font per tile size; selectClueFont checks the index against kTileSizes.
std::array<gfx::FontPtr, 5> TNumber::clueFonts;

namespace {

// An out-of-range size or a missing font leaves the current font in place.
void selectClueFont(int size) {
  if (size >= 0 && size < kTileSizes && TNumber::clueFonts[size]) gfx::setFont(TNumber::clueFonts[size]);
}

// Walks one line of the grid; clues go to the front of the list, so the last run comes first.
std::vector<std::shared_ptr<TNumber>> buildLine(TLevel& level, const std::vector<TATile*>& line, int size) {
  std::vector<std::shared_ptr<TNumber>> list;
  std::vector<TATile*> run;
  TATile* before = nullptr;
  // myLim1 is the last non-td tile before the run, or null at the start of the line; myLim2 is the
  // tile that ended the run, or null at the end. For td pattern .XX.X, the runs are {1,2} with
  // bounds tiles 0 and 3, and {4} with bounds 3 and null; list becomes [{4}, {1,2}].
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
    // Only tiles outside a run become the left bound of the next run.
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
  // A line without runs still shows one clue, with no tiles, so it prints 0; its row index lets
  // finished() ask the level.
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

// A run clue is finished once all its tiles and both bounding tiles (where present) are odkryte. A
// clue without tiles defers to the level's colClear or rowClear for its column or row; with
// neither index non-negative, it never finishes.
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
  // a steps toward dA by at most 0.05*delta and is clamped to land exactly on it. With a = 1, dA =
  // 0 and delta = 1, it takes 20 calls to reach 0 and return true.
  const float step = 0.05f * delta;
  if (a < dA) a = std::min(a + step, dA);
  else if (a > dA) a = std::max(a - step, dA);
  return a == 0;
}

namespace {

// Draws the clue's digits centred on (x, y); a number wider than its line's pitch allows has
// its digits drawn closer together, so it never runs into its neighbour's.
void drawClueText(const std::string& text, float x, float y, float room) {
  // For text "12" with full width 20 and room 16, squeeze is 4 for the single gap, so the drawn
  // width is 16 and left = floor(x - 8). Single digits are never squeezed.
  float squeeze = 0;
  const float full = gfx::textWidth(text);
  if (text.size() > 1 && full > room) squeeze = (full - room) / static_cast<float>(text.size() - 1);
  float left = std::floor(x - (full - squeeze * static_cast<float>(text.size() - 1)) / 2);
  const float top = std::floor(y - gfx::textHeight() / 2);
  for (char c : text) {
    const std::string digit(1, c);
    gfx::drawText(digit, left, top);
    left += gfx::textWidth(digit) - squeeze;
  }
}

}  // namespace

void TNumber::print(float x, float y, const boardlook::Colour& ink) const {
  // Without a level, the clue draws at full plate opacity, and room falls back to the text's own
  // width, so no squeezing happens.
  const float e = level ? level->emptyA : 1.0f;
  gfx::setScale(1, 1);
  selectClueFont(size);
  const std::string text = std::to_string(tiles.size());
  const float room = level && level->tileW > 0 ? level->tileW - 4 : gfx::textWidth(text);
  // a = 1 gives full strength and a = 0 gives kFinishedClueAlpha, both scaled by the level's
  // emptyA.
  const float strength = boardlook::kFinishedClueAlpha + a * (1 - boardlook::kFinishedClueAlpha);
  gfx::setAlpha(strength * e);
  gfx::setColor(0, 0, 0);
  // A black copy one pixel down and right sits under the ink copy as a shadow.
  drawClueText(text, x + 1, y + 1, room);
  gfx::setColor(ink.r, ink.g, ink.b);
  drawClueText(text, x, y, room);
}

void TNumber::draw(float x, float y) const { print(x, y, boardlook::kClueInk); }

// Unlike draw, this sets alpha blending before printing, in the hovered ink colour.
void TNumber::drawCross(float x, float y) const {
  gfx::setBlend(gfx::BLEND_ALPHA);
  print(x, y, boardlook::kHoveredClueInk);
}

namespace {

// The plate a line's clues stand on, dark so the clues read on any background; the hovered
// line's plate is a deep teal.
void drawPlate(const TLevel* level, float left, float top, float width, float height, bool hovered) {
  const boardlook::Colour& plate = hovered ? boardlook::kHoveredCluePlate : boardlook::kCluePlate;
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setScale(1, 1);
  gfx::setColor(plate.r, plate.g, plate.b);
  gfx::setAlpha(boardlook::kCluePlateAlpha * (level ? level->emptyA : 1.0f));
  gfx::drawRect(left, top, width, height);
  gfx::setColor(255, 255, 255);
}

// Clue k is centred at x - k*w - 15, so the farthest sits at x - n*w - 15, and half a tile more
// gives the plate's left edge. With w = 20 and 3 clues, left = x - 85 and the right edge is x -
// 22.
float rowPlateLeft(float x, std::size_t clues, int w) { return x - static_cast<float>(clues) * w - 15 - w / 2.0f; }

}  // namespace

void TNumberRow::update() {
  for (auto& n : list) n->update();
}

void TNumberRow::drawPlate(float x, float y, bool hovered) const {
  if (list.empty()) return;
  const float left = rowPlateLeft(x, list.size(), w), right = x - w / 2.0f - 12;
  ::drawPlate(list.front()->level, left, y - w / 2.0f + 1, right - left, static_cast<float>(w) - 2, hovered);
}

void TNumberRow::draw(float x, float y) const {
  drawPlate(x, y, false);
  // list[0] is the line's last run, drawn nearest the grid at x - w - 15, so the runs read left to
  // right in line order.
  for (size_t k = 1; k <= list.size(); ++k) list[k - 1]->draw(x - static_cast<float>(k) * w - 15, y);
}

void TNumberRow::drawCross(float x, float y) const {
  drawPlate(x, y, true);
  for (size_t k = 1; k <= list.size(); ++k) list[k - 1]->drawCross(x - static_cast<float>(k) * w - 15, y);
}

// Selects the size's font before measuring: a 15 px margin plus one emptyWidth per clue.
float TNumberRow::CountWidth(int size) const {
  selectClueFont(size);
  return 15 + emptyWidth(size) * static_cast<float>(list.size());
}

void TNumberCol::update() {
  for (auto& n : list) n->update();
}

void TNumberCol::drawPlate(float x, float y, bool hovered) const {
  if (list.empty()) return;
  // Columns stack clues at 0.7 of the tile height. With h = 20 and 2 clues, step is 14, top = y -
  // 50 and bottom = y - 19.
  const float step = h * 0.7f;
  const float top = y - 15 - static_cast<float>(list.size()) * step - step / 2, bottom = y - 15 - step / 2 + 3;
  ::drawPlate(list.front()->level, x - h / 2.0f + 1, top, static_cast<float>(h) - 2, bottom - top, hovered);
}

void TNumberCol::draw(float x, float y) const {
  drawPlate(x, y, false);
  // Clue k is centred 15 + k*0.7h above y, with list[0] (the last run) nearest the grid.
  for (size_t k = 1; k <= list.size(); ++k) list[k - 1]->draw(x, y - (15 + static_cast<float>(k) * h * 0.7f));
}

void TNumberCol::drawCross(float x, float y) const {
  drawPlate(x, y, true);
  for (size_t k = 1; k <= list.size(); ++k) list[k - 1]->drawCross(x, y - (15 + static_cast<float>(k) * h * 0.7f));
}

// Uses the same 0.7 pitch as draw, after selecting the size's font.
float TNumberCol::CountHeight(int size) const {
  selectClueFont(size);
  return 15 + emptyHeight(size) * static_cast<float>(list.size()) * 0.7f;
}
