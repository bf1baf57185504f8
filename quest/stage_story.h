#pragma once
// The stories told when a stage is entered for the first time: read from "data/stagesStory.dat"
// (which line of the localized story text belongs to which stage) and wrapped to the story width.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TStoryPart {
 public:
  int id = 0;                // the stage the story belongs to
  std::vector<std::string> txt;  // wrapped lines
  std::string title;         // kept, not shown
  float hh = 0;              // total height of the lines
  float startY = 0;          // y of the first line
  std::string standardTxt;   // the story as read

  // Wraps standardTxt at 680 pixels as `width` measures text; every line is `lineHeight` high.
  // The block is centred vertically on y 640.
  void CutTexts(const std::function<float(const std::string&)>& width, float lineHeight);
};
using TStoryPartPtr = std::shared_ptr<TStoryPart>;

// Reads every story; `width` and `lineHeight` measure with the story font.
std::vector<TStoryPartPtr> loadStories(const std::function<float(const std::string&)>& width, float lineHeight);
