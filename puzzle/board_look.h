#pragma once
// The colours and strengths the boards print their numbers with. Kept apart, free of any
// include, so the readability figures (tools/art/readability.cpp) measure the very values
// the game draws with.

namespace boardlook {

struct Colour {
  int r, g, b;
};

// Picross clues, and the plates they stand on (the hovered line's in a deep teal).
inline constexpr Colour kClueInk{255, 236, 96};
inline constexpr Colour kHoveredClueInk{255, 255, 255};
inline constexpr Colour kCluePlate{24, 18, 32};
inline constexpr Colour kHoveredCluePlate{16, 78, 84};
inline constexpr float kCluePlateAlpha = 0.78f;
// The clues' face size in pixels, per tile size index (4, the smallest tiles, for 25 x 25).
inline constexpr int kClueFontPx[5] = {32, 28, 24, 22, 20};
// A finished clue keeps this much of its strength.
inline constexpr float kFinishedClueAlpha = 0.5f;

// Fill numbers: those of the colours not in hand are shrunk. A satisfied one keeps an opaque
// disc, its colour washed toward a pale parchment, and a faded digit.
inline constexpr float kOtherColourNumberScale = 0.72f;
inline constexpr Colour kSatisfiedWash{232, 220, 198};
inline constexpr float kSatisfiedWashShare = 0.6f;
inline constexpr float kSatisfiedDigitAlpha = 0.5f;

}  // namespace boardlook
