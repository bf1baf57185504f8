#pragma once
// Script lines that take the shipped tutorial's first lessons as their tips ask.

#include <string>

#include "play_scripts.h"

// A click on the tip band, which ends a tip that waits for a click, then time for the next
// tip to come in.
inline const std::string kClickTip = "click left 420 60\nframes 60\n";

// Picross lesson 1, a 5 x 5 diamond, from the moment its tiles are in place: two tips read,
// the full middle row uncovered, the top row's empty tiles broken, and then the rest of it.
inline std::string playPicrossLessonOne() {
  return "frames 60\n" + kClickTip + kClickTip + clickTiles({{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}}) +
         "frames 60\n" + clickTiles({{0, 0}, {0, 1}, {0, 3}, {0, 4}}, "right") + "frames 60\n";
}

// What is left of the diamond after the lesson's tips.
inline std::string finishPicrossLessonOne() {
  return clickTiles({{0, 2}, {1, 1}, {1, 2}, {1, 3}, {3, 1}, {3, 2}, {3, 3}, {4, 2}});
}
