#pragma once
// What the intro and the outro share: a screen that tells its part of the legend in timed
// scenes with captions, fades in from black and, once over or skipped by a left click,
// fades out to black again.

#include <string>

#include "core/ekran.h"
#include "platform/gfx.h"
#include "story/story_text.h"

// What the sequences ask of the sound manager.
class TStorySounds {
 public:
  virtual ~TStorySounds() = default;
  virtual void musicStarts(const std::string& id) = 0;
  virtual void soundStarts(const std::string& id) = 0;
};

class TStorySequence : public TEkran {
 public:
  // The scenes are drawn this much higher than nominal, leaving the bottom to the captions.
  static constexpr int Draw_Add_Up = 60;

  TStorySounds* sounds = nullptr;
  TCaptionTrack captions;
  // A quiet "click to skip" in a corner, shown a few seconds into a showing; none when empty.
  std::string skipHint;
  gfx::FontPtr skipHintFont;

  // Only the current caption's clock waits while the game is suspended.
  void pause() override;
  void unpause() override;
  void skip() { dFade = 1; }
  // Escape, Enter and Space skip, as a click does.
  void keyCommand(KeyCommand command) override {
    if (command != KeyCommand::NONE) skip();
  }
  bool finished() const { return fade == 1 && dFade == 1; }

 protected:
  // Shows frames from black until the screen is black again after skip(), which a left
  // click calls too.
  void playUntilFaded();
  void drawSkipHint() const;

 private:
  int shownSince_ = 0;  // clock at the start of the showing
};

// How strongly the skip hint shows `elapsedMs` into a showing: not at all for the first three
// seconds, then fading in over one second to a discreet 0.7.
float skipHintAlpha(int elapsedMs);

// White, unscaled, unrotated, opaque alpha blending: where every scene's drawing starts.
void resetStoryDrawing();
