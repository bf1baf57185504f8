#include "puzzle/picross_layout.h"

#include <algorithm>

namespace picross {

namespace {

// A line without runs still shows one clue, "0".
int mostClues(const std::vector<nonogram::Clue>& clues) {
  size_t most = 1;
  for (const auto& c : clues) most = std::max(most, c.size());
  return static_cast<int>(most);
}

// The extra 2 pixels after every fifth line.
float blockGaps(int lines) { return lines > 0 ? 2.0f * ((lines - 1) / 5) : 0.0f; }

}  // namespace

float boxWidth(const nonogram::Puzzle& p, int s) {
  const float pitch = static_cast<float>(kTilePitch[s]);
  return p.cols * pitch + blockGaps(p.cols) + 15 + pitch * mostClues(p.rowClues);
}

float boxHeight(const nonogram::Puzzle& p, int s) {
  const float pitch = static_cast<float>(kTilePitch[s]);
  return p.rows * pitch + blockGaps(p.rows) + 15 + pitch * mostClues(p.colClues) * 0.7f;
}

Layout layoutAt(const nonogram::Puzzle& p, int s) {
  Layout l;
  l.size = s;
  l.boxWidth = boxWidth(p, s);
  l.boxHeight = boxHeight(p, s);
  const int pitch = kTilePitch[s];
  l.positionX = static_cast<float>(p.cols * pitch);
  l.positionY = static_cast<float>(p.rows * pitch);
  // The game centres grid plus clues on their outline measured from the first tile's
  // centre; tiles are drawn around their centre, so half a tile goes back.
  l.modDown = static_cast<float>(static_cast<int>((pitch - blockGaps(p.rows)) / 2));
  l.modRight = static_cast<float>(static_cast<int>((pitch - blockGaps(p.cols)) / 2));
  return l;
}

std::optional<Layout> chooseLayout(const nonogram::Puzzle& p, std::optional<int> forcedSize, std::string& error) {
  for (int s = forcedSize.value_or(0); s < 5; ++s) {
    const Layout l = layoutAt(p, s);
    if (l.boxWidth <= kPlayWidth && l.boxHeight <= kPlayHeight) return l;
    if (forcedSize) break;
  }
  error = "grid and clues do not fit the play area (" + std::to_string(static_cast<int>(boxWidth(p, 4))) + " x " +
          std::to_string(static_cast<int>(boxHeight(p, 4))) + " at the smallest tiles)";
  return std::nullopt;
}

}  // namespace picross
