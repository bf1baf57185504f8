#pragma once
// The captions of the intro and the outro: each fades in at the bottom of the screen, stays
// for its time and fades out as the next one comes. Their table ("data/...Texts.dat") names
// a line of the caption text file and a time in milliseconds per caption.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx.h"

// The caption font, set by the intro's setup and used by both sequences.
extern gfx::FontPtr sequenceFont;

class TStoryText {
 public:
  std::string text;
  float alpha = 0;   // below 0: an invisible lead-in
  float dAlpha = 0;  // target opacity
  int time = 0;      // display time in milliseconds
  int startY = 0;    // y of the first row
  int waitTime = 0;  // clock time at which the next caption replaces this one
  int pauseTime = 0;

  void prepare(int now);
  void update(float frameFactor);
  void draw() const;
  void Pause(int now);
  void Unpause(int now);
};
using TStoryTextPtr = std::shared_ptr<TStoryText>;

// Captions are centred on this y; they wrap inside x 25 .. 999.
constexpr int CAPTION_CENTRE_Y = 680;

// Reads the caption table and its text file (both under dataPrefix; "#LANG#" is replaced)
// and lays each caption out in `font`. A missing table or "texts::i" = 0 gives no captions.
std::vector<TStoryTextPtr> loadCaptions(const std::string& tablePath, const std::string& textPath,
                                        const gfx::FontPtr& font);

// The captions of one showing: the next one is taken when the current one's time is over;
// the one replaced fades out beneath it. The last caption stays current once its time is
// over and fades out as the previous one too, so twice as fast.
class TCaptionTrack {
 public:
  std::deque<TStoryTextPtr> texts;  // not yet shown
  TStoryTextPtr actText;
  TStoryTextPtr oldText;

  void reset(const std::vector<TStoryTextPtr>& captions);
  // One frame: the first caption is taken only once the screen has faded in (`fade` is 0).
  // False while no caption has started.
  bool update(int now, float fade, float frameFactor);
  void draw() const;
  void pause(int now);
  void unpause(int now);
};
