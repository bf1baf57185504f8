#pragma once
// What the editor tells while a picture is drawn: for Picross the judge's word and the cells
// line logic cannot settle; for Fill what the level compiler makes of it, the numbers it
// chose to show, or its refusal and the tiles left in doubt.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "puzzle/editor_picture.h"
#include "puzzle/fill_puzzle.h"

namespace editor {

// How long the judge may look at one picture before it says "undecided".
inline constexpr std::chrono::milliseconds kJudgeLimit{5000};

struct EditorVerdict {
  std::uint64_t revision = 0;  // of the picture judged
  Mode mode = Mode::Picross;
  bool playable = false;       // the game would play it as it stands
  std::string word;            // Picross: the judge's word; Fill: "ok" or "refused"
  std::string detail;          // a sentence for the player under the word
  std::vector<bool> doubt;     // per cell, row-major: what reasoning alone leaves open
  std::vector<fill::Number> shown;  // Fill: the numbers shown, kEmpty colour elsewhere
  int shownCount = 0;
  double milliseconds = 0;
};

EditorVerdict judgePicture(const EditorPicture& picture, std::chrono::milliseconds limit = kJudgeLimit);

}  // namespace editor
