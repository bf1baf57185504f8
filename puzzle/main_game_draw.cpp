// What the game screen draws each frame, and where.
#include "core/globals.h"
#include "effects/curve.h"
#include "puzzle/flying_add_hint.h"
#include "effects/flying_rock.h"
#include "puzzle/flying_tile.h"
#include "effects/particle.h"
#include "gui/gui.h"
#include "puzzle/atile.h"
#include "puzzle/color.h"
#include "puzzle/flying_hint.h"
#include "puzzle/guide_lines.h"
#include "puzzle/hint.h"
#include "puzzle/level.h"
#include "puzzle/level_view.h"
#include "puzzle/main_game.h"
#include "puzzle/numbers.h"
#include "puzzle/play_rules.h"
#include "puzzle/tile.h"
#include "resources/input_words.h"
#include "resources/mouse.h"
#include "resources/wrapped_text.h"

#include <algorithm>
#include <string>

namespace {
// Truncates toward zero, so a negative value moves up: -2.5 becomes -2.
int Int(float v) { return static_cast<int>(v); }

// Puts blend, colour, scale and rotation back to plain, so settings from one drawing do not leak
// into the next. Only the alpha varies between calls.
void resetDrawing(float alpha) {
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setColor(255, 255, 255);
  gfx::setScale(1, 1);
  gfx::setRotation(0);
  gfx::setAlpha(alpha);
}

// Skips an image that is not loaded instead of dereferencing a null.
void drawAt(const TImgPtr& img, float x, float y) {
  if (img) drawImg(*img, x, y);
}
}  // namespace

void TMainGame::draw() {
  // Background, grid frame and tiles change only now and then: the drawing layer keeps them.
  gfx::beginCachedLayer();
  _drawBack();
  _drawLevel();
  if (!picross()) _drawFrame();
  gfx::endCachedLayer();
  // The marks depend on the mouse and buttons each frame, so they are drawn outside the cached
  // layer.
  if (picross() && level) _drawArizonaMarks();
  drawFlyingTiles();
  _drawBoardCursor();
  if (tutor) tutor->DrawTutorial(*this);
  _drawPanel();
  if (picross()) _drawMistakes();
  _drawHardMark();
  if (tutor) tutor->drawOverPanel(*this);
  drawFlyingHints();
  drawFlyingRocks();
  drawFlyingAddHints();
  updateAndDrawParticles();
  // Full alpha is restored so the fade is not dimmed by whatever alpha was set last.
  resetDrawing(1);
  _drawFade();
}

// The keys' cursor: a light frame with a dark rim around its tile, seen on any picture.
void TMainGame::_drawBoardCursor() {
  float x = 0, y = 0, w = 0, h = 0;
  if (!boardInput.cursorShown() || state != NORMAL ||
      !tileBox(boardInput.row(), boardInput.column(), x, y, w, h))
    return;
  resetDrawing(alpha);
  gfx::setColor(20, 20, 20);
  // The dark rectangles at grow 0 and 5 enclose the light ones at 1 to 4. The result is a 4-pixel
  // light frame with a 1-pixel dark line inside and out. For a tile 30 wide, the innermost
  // rectangle is 32 wide and the outermost 42.
  for (float grow : {0.0f, 5.0f}) gfx::drawRect(x - w / 2 - 1 - grow, y - h / 2 - 1 - grow, w + 2 + 2 * grow, h + 2 + 2 * grow, false);
  gfx::setColor(255, 230, 90);
  for (float grow : {1.0f, 2.0f, 3.0f, 4.0f})
    gfx::drawRect(x - w / 2 - 1 - grow, y - h / 2 - 1 - grow, w + 2 + 2 * grow, h + 2 + 2 * grow, false);
  resetDrawing(1);
}

// "Hard: needs trial" on a dark strip over the top of the board as the level starts.
void TMainGame::_drawHardMark() {
  if (hardMarkFrames <= 0 || !hintFont2 || txtNeedsTrial.empty()) return;
  // The mark stays at full strength until its last 60 frames, then fades linearly: at 30 frames
  // left it is 0.5 times alpha.
  const float fade = std::min(hardMarkFrames / 60.0f, 1.0f) * alpha;
  resetDrawing(0.75f * fade);
  gfx::setColor(0, 0, 0);
  // 850 is the width left of the side panel, the same limit fitsThePlayArea uses; the strip covers
  // only the board side.
  gfx::drawRect(0, 0, 850, 44);
  gfx::setFont(hintFont2);
  gfx::setColor(255, 220, 120);
  gfx::setAlpha(fade);
  // The text is centred on x 425, half of 850, and Int keeps it on a whole pixel.
  gfx::drawText(txtNeedsTrial, static_cast<float>(Int(425 - gfx::textWidth(txtNeedsTrial) / 2)), 8);
  resetDrawing(1);
}

void TMainGame::_drawBack() {
  resetDrawing(1);
  if (level && level->backgroundImg) drawImg(*level->backgroundImg, 0, 0);
}

void TMainGame::_drawLevel() {
  if (!level) return;
  if (picross()) {
    _drawArizonaLevel();
  } else {
    _drawNormalLevel();
    _drawBadTiles();
  }
}

void TMainGame::_drawArizonaLevel() {
  resetDrawing(1);
  gfx::setScale(level->scale, level->scale);
  TATile::updateTileAnim();
  _drawLevelFrame();
  drawGuideLines(*level, shownWindow());
  for (auto& row : level->atiles)
    for (auto& t : row) {
      // Parked tiles lie outside the view and are neither drawn nor hovered.
      if (levelview::parked(*t)) continue;
      t->draw();
      // The hovered tile is drawn a second time, in its over state, on top of itself.
      if (t == aOverTile) t->drawAsOver(0, overClick != 0);
    }
}

void TMainGame::_drawArizonaMarks() {
  _drawArizonaOvers();
  _drawArizonaOvers2();
  _drawArizonaNumbers();
}

void TMainGame::_drawArizonaOvers() {
  // Returns unless exactly one button is held: with both buttons held or neither, the two sides
  // compare equal.
  if ((mouse.leftHolded != 0) == (mouse.rightHolded != 0) || overTiles.empty()) return;
  const int button = mouse.leftHolded ? 1 : 2;
  // _color is 1 when the left button meets actionType 0, or the right button meets any other
  // actionType. With the right button and actionType 0 the sides differ, giving 0.
  _color = (button == 1) == (actionType == 0) ? 1 : 0;
  // Every box, then every number: two batches for the whole line instead of two a tile.
  for (auto& t : overTiles) t->drawOverBox(_color != 0);
  int k = 1;
  // The numbers count up along overTiles from 1, so the last one shows how many tiles the drag
  // covers.
  for (auto& t : overTiles) t->drawOverNumber(k++, _color != 0);
}

void TMainGame::_drawArizonaOvers2() {
  if (!aOverTile) return;
  for (auto& row : level->atiles)
    for (auto& t : row)
      if (t != aOverTile && (t->r == aOverTile->r || t->c == aOverTile->c) && !levelview::parked(*t)) t->drawCross(alpha);
  gfx::setBlend(gfx::BLEND_ALPHA);
}

void TMainGame::_drawArizonaNumbers() {
  if (level->atiles.empty() || level->atiles[0].empty()) return;
  // The clues of the rows and columns shown, beside the first tile shown of each.
  const GridWindow shown = shownWindow();
  // The row index is bounded both by the number of row clues and by the shown window.
  for (int r = shown.firstRow; r < static_cast<int>(level->numberRows.size()) && r < shown.firstRow + shown.rows; ++r) {
    // Clue positions come from the first shown tile of each row or column, so the clues follow the
    // view as it scrolls.
    const TATile& first = *level->atiles[r][shown.firstColumn];
    const auto& clues = *level->numberRows[r];
    if (aOverTile && aOverTile->r == r) clues.drawCross(static_cast<float>(first.x), static_cast<float>(first.y));
    else clues.draw(static_cast<float>(first.x), static_cast<float>(first.y));
  }
  for (int c = shown.firstColumn; c < static_cast<int>(level->numberCols.size()) && c < shown.firstColumn + shown.columns;
       ++c) {
    const TATile& first = *level->atiles[shown.firstRow][c];
    const auto& clues = *level->numberCols[c];
    if (aOverTile && aOverTile->c == c) clues.drawCross(static_cast<float>(first.x), static_cast<float>(first.y));
    else clues.draw(static_cast<float>(first.x), static_cast<float>(first.y));
  }
}

void TMainGame::_drawLevelFrame() {
  const GridWindow shown = shownWindow();
  // An empty window draws no frame and leaves the lFrame fields as they were.
  if (shown.rows == 0 || shown.columns == 0) return;
  const TATile& first = *level->atiles[shown.firstRow][shown.firstColumn];
  const TATile& last = *level->atiles[shown.firstRow + shown.rows - 1][shown.firstColumn + shown.columns - 1];
  // The frame's left edge sits 11 pixels inside the first tile's left edge. A tile at x 100 with
  // tileW 40 gives 100 - 20 + 11 = 91.
  lFrameX = static_cast<float>(first.x - Int(level->tileW * 0.5f) + 11);
  lFrameY = static_cast<float>(first.y - Int(level->tileH * 0.5f) + 10);
  // The right edge sits 10 pixels inside the last tile's edge. A last tile at x 300 gives 310, so
  // the frame is 310 - 91 = 219 wide.
  const float right = last.x + level->tileW / 2 - 10, bottom = last.y + level->tileH / 2 - 10;
  lFrameW = right - lFrameX;
  lFrameH = bottom - lFrameY;
  gfx::setAlpha(0.5f * level->emptyA);
  _drawMyFrame(Int(lFrameX), Int(lFrameY), lFrameW, lFrameH);
  // In a view laid out by levelview::layOut these are its grid lines. Each is drawn black, at its
  // own alpha scaled by emptyA.
  for (const auto& f : level->additionalFrames) {
    gfx::setColor(0, 0, 0);
    gfx::setAlpha(level->emptyA * f->a);
    gfx::setBlend(gfx::BLEND_ALPHA);
    gfx::drawRect(static_cast<float>(f->x), static_cast<float>(f->y), static_cast<float>(f->w),
                  static_cast<float>(f->h));
  }
  gfx::setColor(255, 255, 255);
  gfx::setAlpha(1);
}

void TMainGame::_drawMyFrame(int x, int y, float w, float h) {
  // All nine pieces are needed; if any is missing, nothing is drawn.
  for (const auto& piece : aFrame)
    if (!piece) return;
  float keepX = 1, keepY = 1;
  // The caller's scale, the level's, is saved and restored at the end. Corners are drawn 1:1
  // whatever the level scale is.
  gfx::getScale(keepX, keepY);
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  gfx::setScale(1, 1);
  drawImg(*aFrame[0], fx, fy);
  drawImg(*aFrame[2], fx + w, fy);
  drawImg(*aFrame[6], fx, fy + h);
  drawImg(*aFrame[8], fx + w, fy + h);
  // Edges are stretched to span the frame: w 219 over a 10-pixel piece gives scx 21.9. scx, scy
  // and the pomsc pair stay stored as fields.
  scx = w / imgWidth(*aFrame[1]);
  gfx::setScale(scx, 1);
  drawImg(*aFrame[1], fx, fy);
  drawImg(*aFrame[7], fx, fy + h);
  scy = h / imgHeight(*aFrame[3]);
  gfx::setScale(1, scy);
  drawImg(*aFrame[3], fx, fy);
  drawImg(*aFrame[5], fx + w, fy);
  pomscX = w / imgWidth(*aFrame[4]);
  pomscY = h / imgHeight(*aFrame[4]);
  gfx::setScale(pomscX, pomscY);
  drawImg(*aFrame[4], fx, fy);
  gfx::setScale(keepX, keepY);
}

void TMainGame::_drawNormalLevel() {
  resetDrawing(1);
  gfx::setScale(level->scale, level->scale);
  // Tiles are drawn only while some colour is picked.
  if (pickedColor) {
    // With the cross in hand the grid is shown against the colour the cross works on.
    const TColor* working = pickedColor->id <= 1 ? lastColor.get() : pickedColor.get();
    for (auto& row : level->tile)
      for (auto& t : row) t->Draw(working);
  }
  // Fill tiles touch edge to edge: a guide line under them would never show.
  drawGuideLines(*level);
  gfx::setScale(1, 1);
  gfx::setAlpha(0.4f);
  gfx::setColor(255, 0, 0);
}

void TMainGame::_drawBadTiles() {
  if (badTiles.empty()) {
    batAlpha = dBatAlpha = 0;
    return;
  }
  // When batAlpha reaches its target, the target flips between 0 and 1, so the tiles pulse. At
  // 0.05 × delta per frame, each way takes 20 frames when delta is 1.
  if (batAlpha == dBatAlpha) dBatAlpha = dBatAlpha == 0 ? 1.0f : 0.0f;
  batAlpha = stepToward(batAlpha, dBatAlpha, 0.05f * delta);
  for (auto& t : badTiles) t->drawLightUp(batAlpha);
}

void TMainGame::_drawFrame() {
  // All twelve pieces are required before anything is drawn.
  for (const auto& piece : levelFrame)
    if (!piece) return;
  const float s = level->scale;
  // L and T are the whole grid's top-left corner. With drawX 100, width 400, tileW 40 and scale 1,
  // L is 80 and R is 100 + 380 = 480, the right edge of the last tile.
  const float L = level->drawX - level->tileW / 2 * s, T = level->drawY - level->tileH / 2 * s;
  const float R = level->drawX + (level->width - level->tileW / 2) * s;
  const float B = level->drawY + (level->height - level->tileH / 2) * s;
  resetDrawing(frameA);
  TImg &LU = *levelFrame[0], &U = *levelFrame[1], &RU = *levelFrame[2], &Lp = *levelFrame[3];
  TImg &Rp = *levelFrame[4], &LD = *levelFrame[5], &D = *levelFrame[6], &RD = *levelFrame[7];
  drawImg(LU, L, T);
  drawImg(RU, R - 1, T);
  drawImg(LD, L, B - 1);
  drawImg(RD, R - 1, B - 1);
  // The straight edges start after the left corner's width, less its hotspot, and end at the right
  // corner's hotspot. They are stretched by fsx and fsy to fill the gap between.
  fx1 = L - LU.hx + imgWidth(LU) - 1;
  fy1 = T;
  fx2 = R - RU.hx + 1;
  fy2 = B;
  fx3 = L;
  fy3 = T - LU.hy + imgHeight(LU);
  fx4 = L + level->width * s;
  fy4 = T + level->height * s - LD.hy;
  fsx = (fx2 - fx1) / imgWidth(U);
  fsy = (fy4 - fy3) / imgHeight(Lp);
  gfx::setScale(fsx, 1);
  drawImg(U, fx1, fy1);
  drawImg(D, fx1, fy2 - 1);
  gfx::setScale(1, fsy);
  drawImg(Lp, fx3, fy3);
  drawImg(Rp, fx4 - 1, fy3);
  gfx::setScale(1, 1);
  // Pieces 8 to 11 are centred on the middle of each side, 5 pixels outward.
  drawImg(*levelFrame[8], fx1 + (fx2 - fx1) / 2, fy1 - 5);
  drawImg(*levelFrame[11], fx1 + (fx2 - fx1) / 2, fy2 + 5);
  drawImg(*levelFrame[9], fx3 - 5, fy3 + (fy4 - fy3) / 2);
  drawImg(*levelFrame[10], fx4 + 5, fy3 + (fy4 - fy3) / 2);
}

void TMainGame::_drawPanel() {
  _drawHintInfo();
  // The strips drawn here span the full 1024 width; the panel drawn after them covers their right
  // end.
  if (!picross()) _drawPomHint();
  resetDrawing(alpha);
  // The panel is aligned to the right edge of the 1024-wide screen.
  if (panel) drawImg(*panel, 1024 - imgWidth(*panel), 0);
  drawAt(hintImg, 856, 410);
  _drawGUI();
  // Drawing is reset again because the GUI may leave other settings behind.
  resetDrawing(alpha);
  if (picross()) {
    _drawTools();
  } else {
    drawAt(colorImg, 860, 200);
    _drawColors();
  }
  _drawHints();
  if (!picross()) _drawPomBut();
}

void TMainGame::_drawPomHint() {
  if (butA <= 0) return;
  resetDrawing(0.65f * butA);
  gfx::setColor(0, 0, 0);
  // The strip runs from y 668 to the foot of the screen at 768.
  gfx::drawRect(0, 668, 1024, 100);
  gfx::setColor(255, 255, 255);
  gfx::setAlpha(butA);
  drawWrappedText(txtSpecHint, 100, startPomHintY, 700, "CENTER", hintFont2, 0);
}

void TMainGame::_drawPomBut() {
  if (butA <= 0 || !pomButton[0]) return;
  resetDrawing(butA);
  drawAt(pomButton[pomButtonOver ? 1 : 0], kHelpButtonX, kHelpButtonY);
  if (!labelFonts[3]) return;
  gfx::setColor(0, 0, 0);
  gfx::setFont(labelFonts[3]);
  // The label is centred on the button's width, 17 pixels below its top.
  gfx::drawText(txtShowBadTiles, kHelpButtonX + imgWidth(*pomButton[0]) / 2 - gfx::textWidth(txtShowBadTiles) / 2,
                kHelpButtonY + 17);
}

void TMainGame::_drawTools() {
  if (!toolFrame) return;
  const float w = imgWidth(*toolFrame), h = imgHeight(*toolFrame);
  const float y = static_cast<float>(Int(toolsY + h / 2));
  drawAt(reka[overTool == 0 ? 1 : 0], static_cast<float>(Int(toolsX + w / 2)), y);
  drawAt(hak[overTool == 1 ? 1 : 0], static_cast<float>(Int(toolsX + toolsW + w / 2)), y);
  // The selection frame slides with oldTool: 0 sits over the hand, 1 over the pick, and 0.5
  // halfway, toolsW / 2 pixels along.
  drawImg(*toolFrame, toolsX + w / 2 + oldTool * toolsW, toolsY + h / 2 - 5);
}

void TMainGame::_drawMistakes() {
  if (!mistakesFont) return;
  resetDrawing(alpha);
  gfx::setFont(mistakesFont);
  drawAt(mistakesImg, 856, 324);
  gfx::setColor(0, 0, 0);
  // This draws, in black, the text built on the previous frame, one pixel right of and below the
  // white text drawn at 360, as a shadow. On the first frame that text is empty.
  gfx::drawText(mistTxt, static_cast<float>(Int(941 - gfx::textWidth(mistTxt) / 2)), 361);
  const std::string count = std::to_string(shownMistakes(level->mistakes, level->maxMistakes));
  const std::string limit = " / " + std::to_string(level->maxMistakes);
  mistTxt = count + limit;
  const float left = static_cast<float>(Int(940 - gfx::textWidth(mistTxt) / 2));
  // Over the limit, the count is red and the " / limit" part follows it in white, offset by the
  // count's width.
  if (level->mistakes > level->maxMistakes) {
    gfx::setColor(255, 0, 0);
    gfx::drawText(count, left, 360);
    gfx::setColor(255, 255, 255);
    gfx::drawText(limit, left + gfx::textWidth(count), 360);
  } else {
    gfx::setColor(255, 255, 255);
    gfx::drawText(mistTxt, left, 360);
  }
}

void TMainGame::_drawSpecArrow(float x1, float y1, float x2, float y2, float mx, float my, int r, int g, int b) {
  gfx::setColor(r, g, b);
  float px = x1, py = y1;
  // The curve is drawn as 20 straight segments at steps of 0.05 in t, ending at the far end of the
  // curve.
  for (int i = 1; i <= 20; ++i) {
    const float t = i * 0.05f;
    const float nx = quadraticBezier(t, x1, mx, x2);
    const float ny = quadraticBezier(t, y1, my, y2);
    gfx::drawLine(px, py, nx, ny);
    px = nx;
    py = ny;
  }
}

void TMainGame::_drawColors() {
  if (!level) return;
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setScale(1, 1);
  gfx::setRotation(0);
  gfx::setColor(255, 255, 255);
  const int set = pickedColorType;
  for (int k = 0; k < static_cast<int>(level->availableColors.size()); ++k) {
    const auto& colour = level->availableColors[k];
    float x = 0, y = 0;
    paletteCentre(k, x, y);
    gfx::setAlpha(alpha);
    // The cross entry is drawn over xColor's image, which serves as its background.
    if (colour->isCross() && xColor) drawAt(xColor->img[set][1], x, y);
    drawAt(colour->img[set][1], x + 2, y);
    drawAt(frameImg, x, y);
    // A hovered entry gets its frame drawn once more with light blending at half alpha.
    if (colour == overColor) {
      gfx::setBlend(gfx::BLEND_LIGHT);
      gfx::setAlpha(alpha * 0.5f);
      drawAt(frameImg, x, y);
      gfx::setBlend(gfx::BLEND_ALPHA);
      gfx::setAlpha(alpha);
    }
    if (colour == pickedColor) drawAt(checkedImg, x, y);
    // Ticks appear only on ids above 1.
    if (colour->id > 1 && colour->IsDone(*level)) drawAt(tick, x, y);
  }
}

void TMainGame::_drawHints() {
  if (!level) return;
  for (const auto& slot : level->hints) {
    // State is reset before every slot, since a slot's Draw may change it.
    gfx::setBlend(gfx::BLEND_ALPHA);
    gfx::setColor(255, 255, 255);
    gfx::setScale(1, 1);
    gfx::setRotation(0);
    gfx::setAlpha(alpha);
    slot->Draw(slot == overHint);
  }
}

void TMainGame::_drawHintInfo() {
  if (picmaActionType != 1) return;
  // Below a tutorial tip's text, never over it.
  const float top = std::max(20.0f, tutor ? tutor->textBottom() + 4 : 0.0f);
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setScale(1, 1);
  gfx::setRotation(0);
  gfx::setColor(0, 0, 0);
  gfx::setAlpha(0.5f);
  gfx::drawRect(0, top, 1024, 60);
  if (!hintFont) return;
  gfx::setColor(255, 255, 255);
  gfx::setAlpha(1);
  gfx::setFont(hintFont);
  // The text sits at top + 30, the middle of the 60-pixel strip.
  gfx::drawText(saidForDevice(txtHintInfo), 419, top + 30, true, true);
}
