// Where the grid goes: tile pitch, grid size with the clue area, tile positions,
// the Picross overlay lines and the win animation's layout.
#include "puzzle/atile.h"
#include "puzzle/level.h"
#include "puzzle/numbers.h"
#include "puzzle/tile.h"
#include "puzzle/tile_data.h"
#include "resources/truncate.h"

#include <algorithm>

namespace {

int Int(float v) { return truncToInt(v); }

}  // namespace

void TLevel::COUNT_CenterPoint() {
  // The scaled grid's centre, less half a scaled tile.
  cx = drawX + width * scale / 2 - tileW * scale / 2;
  cy = drawY + height * scale / 2 - tileH * scale / 2;
}

void TLevel::COUNT_Dims() {
  // The pitch comes from the size index. In Picross, width and height then also include the clue
  // area.
  tileW = fillBaseWidth(size);
  tileH = fillBaseHeight(size);
  width = tileW * cols;
  height = tileH * rows;
  if (tryb == 1) COUNT_Dims_Arizona();
}

void TLevel::COUNT_Dims_Arizona() {
  // Both clue sizes are added truncated to whole pixels.
  height += static_cast<float>(Int(COUNT_NumbersHeight()));
  width += static_cast<float>(Int(COUNT_NumbersWidth()));
}

float TLevel::COUNT_Standard_Width() const { return fillBaseWidth(size) * cols; }
float TLevel::COUNT_Standard_Height() const { return fillBaseHeight(size) * rows; }

float TLevel::COUNT_NumbersWidth() {
  int widest = 0;
  // numWidth is the widest row clue, truncated to whole pixels.
  for (const auto& row : numberRows) widest = std::max(widest, Int(row->CountWidth(size)));
  numWidth = static_cast<float>(widest);
  return numWidth;
}

float TLevel::COUNT_NumbersHeight() {
  float tallest = 0.0f;
  // numHeight keeps the tallest column clue unrounded, while the returned value is truncated.
  for (const auto& col : numberCols) tallest = std::max(tallest, col->CountHeight(size));
  numHeight = tallest;
  return static_cast<float>(Int(tallest));
}

void TLevel::COUNT_Numbers() {
  // Clues are rebuilt from scratch, one per row and one per column, at the current size.
  numberRows.clear();
  numberCols.clear();
  for (int r = 0; r < rows; ++r) numberRows.push_back(buildRowClues(*this, r, size));
  for (int c = 0; c < cols; ++c) numberCols.push_back(buildColumnClues(*this, c, size));
}

void TLevel::COUNT_Position() {
  // With an even column count the grid moves half a tile right. Each tile then sits at drawX + c ×
  // tileW × scale, with no block gaps.
  drawX = centerX - x * scale / 2 + (cols % 2 == 0 ? tileW * 0.5f : 0.0f);
  drawY = centerY - y * scale / 2;
  for (int r = 0; r < static_cast<int>(tile.size()); ++r)
    for (int c = 0; c < static_cast<int>(tile[r].size()); ++c) {
      TTile& t = *tile[r][c];
      t.x = drawX + c * tileW * scale;
      t.y = drawY + r * tileH * scale;
      t.size = size;
    }
}

void TLevel::COUNT_Position_Arizona() {
  // The grid is centred on (centerX, centerY) in whole pixels, then moved right and down past the
  // clue area, so drawX, drawY is the first tile's position.
  drawX = static_cast<float>(Int(centerX - Int(width * scale * 0.5f)));
  drawY = static_cast<float>(Int(centerY - Int(height * scale * 0.5f)));
  drawX += COUNT_NumbersWidth();
  drawY += COUNT_NumbersHeight();
  for (int r = 0; r < static_cast<int>(atiles.size()); ++r)
    for (int c = 0; c < static_cast<int>(atiles[r].size()); ++c) {
      TATile& t = *atiles[r][c];
      // Every fifth column adds kBlockGap. With tileW 30 and scale 1, column 7 is at drawX + 210 +
      // 2.
      t.x = Int(drawX) + Int(c * tileW * scale) + Int((c / 5) * kBlockGap);
      t.y = Int(drawY) + Int(r * tileH * scale) + Int((r / 5) * kBlockGap);
      t.size = size;
    }
  COUNT_AdditionalFrame();
}

void TLevel::COUNT_AdditionalFrame() {
  additionalFrames.clear();
  // W spans from the first tile's left edge to the last tile's right edge, block gaps included.
  // cols 10, tileW 30, scale 1 gives 30 + 2 + 270 = 302.
  const float W = tileW * scale + ((cols - 1) / 5) * kBlockGap + (cols - 1) * tileW * scale;
  const float H = tileH * scale + ((rows - 1) / 5) * kBlockGap + (rows - 1) * tileH * scale;
  // At tileW 45, every line moves one pixel up or left.
  const int adj = tileW == 45 ? -1 : 0;
  const int halfTileW = Int(tileW * 0.5f * scale), halfTileH = Int(tileH * 0.5f * scale);
  // There are cols + 1 vertical lines, one on each tile boundary. Every fifth is heavy: alpha 0.5
  // and shifted 2 pixels instead of 1. Its gap uses float division before truncating, so i = 7
  // gives Int(2.8) = 2.
  for (int i = 0; i <= cols; ++i) {
    const bool heavy = i % 5 == 0;
    const int k = heavy ? 2 : 1;
    const int lx = Int(drawX) + Int(i * tileW * scale) + Int(i / 5.0f * kBlockGap) - halfTileW - k + adj;
    additionalFrames.push_back(createAddFrame(lx, Int(drawY) - halfTileH, 2, Int(H), heavy ? 0.5f : 0.2f, heavy));
  }
  for (int j = 0; j <= rows; ++j) {
    const bool heavy = j % 5 == 0;
    const int k = heavy ? 2 : 1;
    const int ly = Int(drawY) + Int(j * tileH * scale) + Int(j / 5.0f * kBlockGap) - halfTileH - k + adj;
    additionalFrames.push_back(createAddFrame(Int(drawX) - halfTileW, ly, Int(W), 2, heavy ? 0.5f : 0.2f, heavy));
  }
  // Four 2 x 2 dots mark the outer corners, starting one pixel outside the first tile's edge.
  const int left = Int(drawX - 1 - tileW / 2 * scale), top = Int(drawY - 1 - tileH / 2 * scale);
  additionalFrames.push_back(createAddFrame(left, top, 2, 2, 0.5f, 0));
  additionalFrames.push_back(createAddFrame(Int(left + W), Int(top + H), 2, 2, 0.5f, 0));
  additionalFrames.push_back(createAddFrame(left, Int(top + H), 2, 2, 0.5f, 0));
  additionalFrames.push_back(createAddFrame(Int(left + W), top, 2, 2, 0.5f, 0));
}

void TLevel::COUNT_Dif(float) {
  // The centre offset uses the unscaled pitch. dWidth and dHeight keep its distance from the
  // screen centre for COUNT_Position2.
  const float w = fillBaseWidth(size), h = fillBaseHeight(size);
  cx = drawX - h / 2 + cols * w / 2;
  cy = drawY - w / 2 + rows * h / 2;
  dWidth = cx - centerX;
  dHeight = cy - centerY;
}

void TLevel::COUNT_Position2(float p) {
  // As p goes from 0 to 1, each tile's dWidth/dHeight offset and block gap shrink to nothing,
  // while drawX and drawY move by centW and centH times p. At p = 1 the tiles sit on a plain
  // scaled pitch.
  tileW = fillBaseWidth(size);
  tileH = fillBaseHeight(size);
  width = cols * tileW;
  height = rows * tileH;
  drawX = centW * p + centerX - width * scale / 2 + 1 + tileW * scale / 2;
  drawY = centH * p + centerY - height * scale / 2 + 1 + tileH * scale / 2;
  for (int r = 0; r < static_cast<int>(atiles.size()); ++r)
    for (int c = 0; c < static_cast<int>(atiles[r].size()); ++c) {
      TATile& t = *atiles[r][c];
      t.x = Int((1 - p) * dWidth + (1 - p) * (c / 5) * kBlockGap + c * tileW * scale + drawX);
      t.y = Int((1 - p) * dHeight + (1 - p) * (r / 5) * kBlockGap + r * tileH * scale + drawY);
      t.size = size;
    }
}
