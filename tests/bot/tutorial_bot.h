#pragma once
// Tutorial levels played as their tips ask: each tip is given time to appear (a tip that starts
// lets go of the mouse, which would cut a drag short), a tip that waits for a click gets one
// away from the board, a tip that asks for a row or for certain tiles gets those (with the
// hand), and "finish the level" gets the rest of the level.

#include <string>
#include <vector>

#include "bot_levels.h"
#include "script_writer.h"
#include "tutorial_tips.h"

namespace bot {

// Where a click only dismisses a tip: below the board, away from every button.
inline constexpr int kNeutralX = 420, kNeutralY = 745;
// Frames from what ended a tip until the next one is up and can be acted on.
inline constexpr int kTipFrames = 120;

// Both throw std::runtime_error for a tip whose end the bot does not know how to bring about.
Played winPicrossTutorial(const PicrossLevel& level, const std::vector<TutorialTip>& tips);
// Fill tips switch nothing off; a tip that asks for the top left corner gets it painted first.
Played winFillTutorial(const FillLevel& level, const std::vector<TutorialTip>& tips);

}  // namespace bot
