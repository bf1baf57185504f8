/*
 * Builds each stage's story from two files: the data file gives, per story number, the stage id
 * and the line numbers of its title and text in the localized story text, and CutTexts wraps that
 * text into lines with the caller's width function. Both the wrapping and the block's position are
 * fixed when the stories are loaded.
 */
#include "quest/stage_story.h"

#include <sstream>

#include "core/globals.h"
#include "resources/rcm_file.h"
#include "resources/truncate.h"
#include "resources/txt_file.h"

void TStoryPart::CutTexts(const std::function<float(const std::string&)>& width, float lineHeight) {
  txt.clear();
  std::istringstream words(standardTxt);
  std::string word, line;
  while (words >> word) {
    // A word joins the line unless the joined text would pass 680 pixels. A word wider than that
    // on its own still gets a line to itself.
    if (width(line + " " + word) > 680) {
      txt.push_back(line);
      line = word;
    } else {
      line += " " + word;
    }
  }
  // The last line is always pushed, so an empty story still has one line and the height of one
  // line.
  txt.push_back(line);
  hh = lineHeight * static_cast<float>(txt.size());
  // Example: 4 lines of 30 pixels give hh 120 and startY 580, so the block spans y 580 to 700
  // around 640.
  startY = 640 - hh / 2;
}

std::vector<TStoryPartPtr> loadStories(const std::function<float(const std::string&)>& width, float lineHeight) {
  std::vector<TStoryPartPtr> stories;
  const auto file = loadRCMFile(dataPrefix + "data/stagesStory.dat");
  const auto text = loadTxt(dataPrefix + "txt/#LANG#/story.txt");
  if (!file || !text) return stories;
  // One story per stage; a count beyond any quest's size is a broken file, not a story list.
  const int count = savedCount(file->getFloat("story::i"), 1000);
  for (int k = 1; k <= count; ++k) {
    const std::string key = "story::story" + std::to_string(k) + "::";
    auto story = std::make_shared<TStoryPart>();
    // Each key's number is truncated. The title and text numbers pick lines of the localized story
    // text.
    story->id = truncToInt(file->getFloat(key + "id"));
    story->title = getLine(*text, truncToInt(file->getFloat(key + "title")));
    story->standardTxt = getLine(*text, truncToInt(file->getFloat(key + "txt")));
    story->CutTexts(width, lineHeight);
    stories.push_back(story);
  }
  return stories;
}
