/*
 * Loads the intro and outro captions and plays them one after another over a sequence.
 * loadCaptions reads a table and a text file and builds one TStoryText per caption, with its text,
 * its time and a top y that centres it on CAPTION_CENTRE_Y for the font given. TCaptionTrack holds
 * those captions: reset queues them, then each frame update and draw are called, and pause and
 * unpause wrap any pause. Drawing uses the global sequenceFont, while layout uses the font passed
 * to loadCaptions.
 */
#include "story/story_text.h"

#include <algorithm>
#include <cmath>

#include "core/ekran.h"
#include "resources/data_location.h"
#include "resources/rcm_file.h"
#include "resources/text_layout.h"
#include "resources/truncate.h"
#include "resources/txt_file.h"
#include "resources/wrapped_text.h"

gfx::FontPtr sequenceFont;

namespace {
constexpr int CAPTION_X = 25;
constexpr float CAPTION_WIDTH = 974;
constexpr float CAPTION_LINE_GAP = 1;
constexpr float CAPTION_FADE_STEP = 0.02f;
// More than a story could ever show; a damaged table must not ask for a billion captions.
constexpr int kMostCaptions = 1000;
// An hour in milliseconds; the time is added to the clock, which a longer one could overflow.
constexpr int kLongestCaption = 3600000;

// Gives the pixel height of the text wrapped at the caption width, with each row one unit taller
// than the font's text height. The current font is left set to `font`. Without a font it gives 0,
// so startY becomes CAPTION_CENTRE_Y itself.
int captionHeight(const std::string& text, const gfx::FontPtr& font) {
  if (!font) return 0;
  gfx::setFont(font);
  const float lineHeight = gfx::textHeight() + CAPTION_LINE_GAP;
  return layoutWrappedText(text, CAPTION_X, 0, CAPTION_WIDTH, "CENTER", lineHeight,
                           [](const std::string& s) { return gfx::textWidth(s); })
      .height;
}
}  // namespace

// Alpha starts at -1 so the fade must climb a whole unit before anything shows. At 0.02 a frame
// with frameFactor 1, that is 50 invisible frames, then 50 more to full opacity. waitTime is an
// absolute clock time.
void TStoryText::prepare(int now) {
  dAlpha = 1;
  alpha = -1;
  waitTime = now + time;
}

// Scaling the step by frameFactor ties the fade's speed to elapsed time rather than to frame
// count.
void TStoryText::update(float frameFactor) { alpha = stepToward(alpha, dAlpha, CAPTION_FADE_STEP * frameFactor); }

void TStoryText::draw() const {
  if (!sequenceFont || alpha < 0) return;
  gfx::setFont(sequenceFont);
  gfx::setColor(255, 255, 255);
  gfx::setAlpha(alpha < 1 ? alpha : 1);
  gfx::setScale(1, 1);
  gfx::setRotation(0);
  gfx::setBlend(gfx::BLEND_ALPHA);
  drawWrappedText(text, CAPTION_X, startY, CAPTION_WIDTH, "CENTER", nullptr, CAPTION_LINE_GAP);
}

void TStoryText::Pause(int now) { pauseTime = now; }
// Pushes the end time back by the paused span, so the pause does not count. For example, pausing
// at 5000 and unpausing at 8000 moves a waitTime of 9000 to 12000.
void TStoryText::Unpause(int now) { waitTime += now - pauseTime; }

std::vector<TStoryTextPtr> loadCaptions(const std::string& tablePath, const std::string& textPath,
                                        const gfx::FontPtr& font) {
  std::shared_ptr<TRCMFile> table = loadRCMFile(dataPrefix + tablePath);
  std::shared_ptr<TTxtFile> lines = loadTxt(dataPrefix + textPath);
  std::vector<TStoryTextPtr> captions;
  const int count = savedCount(table->getFloat("texts::i"), kMostCaptions);
  for (int k = 1; k <= count; ++k) {
    const std::string key = "texts::text" + std::to_string(k);
    auto caption = std::make_shared<TStoryText>();
    caption->text = getLine(*lines, truncToInt(table->getFloat(key + "::txt")));
    caption->time = std::min(truncToInt(table->getFloat(key + "::time")), kLongestCaption);
    // A 60-pixel caption gives 680 - 30 = 650.
    caption->startY = static_cast<int>(CAPTION_CENTRE_Y - captionHeight(caption->text, font) / 2.0f);
    captions.push_back(caption);
  }
  return captions;
}

void TCaptionTrack::reset(const std::vector<TStoryTextPtr>& captions) {
  texts.assign(captions.begin(), captions.end());
  actText = nullptr;
  oldText = nullptr;
}

bool TCaptionTrack::update(int now, float fade, float frameFactor) {
  // Waits until the screen's fade has reached 0 before the first caption is taken.
  if (fade == 0 && !texts.empty() && !actText) {
    actText = texts.front();
    texts.pop_front();
    actText->prepare(now);
  }
  if (!actText) return false;
  // With no captions left, actText is not replaced and is also oldText. It is then updated twice a
  // frame, and this branch runs again on every later frame.
  if (now > actText->waitTime) {
    oldText = actText;
    oldText->dAlpha = 0;
    if (!texts.empty()) {
      actText = texts.front();
      texts.pop_front();
      actText->prepare(now);
    }
  }
  actText->update(frameFactor);
  if (oldText) oldText->update(frameFactor);
  return true;
}

void TCaptionTrack::draw() const {
  if (oldText) oldText->draw();
  if (actText) actText->draw();
}

// Only the current caption's clock is shifted. The one fading out has no end time to keep.
void TCaptionTrack::pause(int now) {
  if (actText) actText->Pause(now);
}

void TCaptionTrack::unpause(int now) {
  if (actText) actText->Unpause(now);
}
