#pragma once
// The art direction in numbers (content/STYLE.md explains it in words).
// Light comes from the top left; everything is drawn for a 1024 x 768 logical screen.

#include "colour.h"

namespace art::style {

// Tile size indexes 0..4; their pitches come from content/art/tile-pitches.txt.
constexpr int kTileCount = 5;

inline double tileRadius(int pitch) { return pitch * 0.16; }
// The ink frame of a Fill paint (the readability figures measure it against the cover).
inline double paintFrameWidth(int pitch) { return pitch < 32 ? 2.0 : 3.0; }

// Shared palette.
inline const Rgb kInk = rgb8(59, 35, 48);          // outlines, text outlines, shadows
inline const Rgb kCream = rgb8(255, 246, 224);     // light surfaces, text fill
inline const Rgb kParchment = rgb8(240, 218, 176); // tile covers
inline const Rgb kSand = rgb8(214, 182, 132);      // tile cover edges
inline const Rgb kHoney = rgb8(242, 178, 62);      // frames, rims, highlights
inline const Rgb kHoneyLight = rgb8(255, 228, 150);
inline const Rgb kHoneyDark = rgb8(176, 110, 30);
inline const Rgb kWood = rgb8(150, 88, 52);        // side panel
inline const Rgb kWoodLight = rgb8(196, 128, 78);
inline const Rgb kWoodDark = rgb8(92, 50, 32);
inline const Rgb kWell = rgb8(70, 38, 40);         // recessed wells on the panel
inline const Rgb kTeal = rgb8(44, 168, 160);       // positive accents (tick, hint)
inline const Rgb kRose = rgb8(226, 84, 104);       // negative accents (rocks' glow)

// Outline widths in pixels at 1:1.
constexpr double kUiOutline = 2.0;
constexpr double kSmallOutline = 1.0;

// Corner radii.
constexpr double kPanelRadius = 16.0;
constexpr double kButtonRadius = 12.0;

// Drop shadow: offset toward the bottom right, away from the light.
constexpr double kShadowDx = 1.5;
constexpr double kShadowDy = 2.5;
constexpr double kShadowAlpha = 0.35;

}  // namespace art::style
