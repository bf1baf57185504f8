/*
 * These tests check story-scene captions by their timing, their fading and how they are read from
 * files. TCaptionTrack takes a millisecond clock and the screen's fade. It hands out its first
 * TStoryText only once the fade reaches 0, and then replaces each caption when the clock passes
 * that caption's waitTime. Each caption's alpha is stepped per frame by its own update.
 * loadCaptions pairs a numbered key/value table of text-line indices and times with a text file of
 * lines, wraps each caption with the given font and places it around y 680. The CaptionFiles
 * fixture writes both files into a temporary folder and works in it. The last test checks the
 * shipped intro and outro captions.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "offscreen_canvas.h"
#include "platform/embedded_fonts.h"
#include "resources/font.h"
#include "resources/txt_file.h"
#include "story/story_text.h"
#include "temp_folder.h"

namespace {

constexpr float kFrame = 1;  // one frame of 1/60 s

// Builds captions named "caption 1", "caption 2" and so on, each with its time in ms.
std::vector<TStoryTextPtr> captionsOf(const std::vector<int>& times) {
  std::vector<TStoryTextPtr> captions;
  for (std::size_t i = 0; i < times.size(); ++i) {
    auto caption = std::make_shared<TStoryText>();
    caption->text = "caption " + std::to_string(i + 1);
    caption->time = times[i];
    captions.push_back(caption);
  }
  return captions;
}

TEST(StoryCaptions, TheFirstCaptionWaitsForTheFadeIn) {
  TCaptionTrack track;
  track.reset(captionsOf({1000}));
  // While the fade is still above 0, update hands out nothing. The caption taken at clock 200 gets
  // waitTime 200 + 1000 = 1200.
  EXPECT_FALSE(track.update(0, 0.5f, kFrame)) << "the screen is still fading in";
  EXPECT_FALSE(track.update(100, 0.01f, kFrame));
  EXPECT_TRUE(track.update(200, 0, kFrame));
  ASSERT_TRUE(track.actText);
  EXPECT_EQ(track.actText->text, "caption 1");
  EXPECT_EQ(track.actText->waitTime, 1200);
  EXPECT_TRUE(track.update(300, 0.2f, kFrame)) << "once taken, the fade no longer matters";
}

TEST(StoryCaptions, ACaptionShowsAfterFiftyFramesAndIsFullFiftyLater) {
  TStoryText caption;
  caption.time = 5000;
  caption.prepare(0);
  const struct {
    int frames;
    float alpha;
  } cases[] = {{0, -1}, {49, -0.02f}, {50, 0}, {75, 0.5f}, {100, 1}, {160, 1}};
  int done = 0;
  for (const auto& c : cases) {
    for (; done < c.frames; ++done) caption.update(kFrame);
    EXPECT_NEAR(caption.alpha, c.alpha, 1e-4) << c.frames << " frames";
  }
}

// Caption 1 is taken at 0 with waitTime 1000. Clock 1000 keeps it, because only a clock past the
// time replaces it. At 1001 caption 2 takes over with waitTime 1001 + 500 = 1501.
TEST(StoryCaptions, CaptionsFollowTheirTimesAndTheLastFadesTwiceAsFast) {
  TCaptionTrack track;
  track.reset(captionsOf({1000, 500}));
  track.update(0, 0, kFrame);
  track.update(1000, 0, kFrame);
  EXPECT_EQ(track.actText->text, "caption 1") << "replaced only when the clock passes its time";
  track.update(1001, 0, kFrame);
  EXPECT_EQ(track.actText->text, "caption 2");
  ASSERT_TRUE(track.oldText);
  EXPECT_EQ(track.oldText->text, "caption 1");
  EXPECT_EQ(track.oldText->dAlpha, 0);
  EXPECT_EQ(track.actText->waitTime, 1501);

  // The last caption, once over, is both current and previous: it fades at 0.04 a frame.
  for (int i = 0; i < 110; ++i) track.update(1100, 0, kFrame);
  ASSERT_EQ(track.actText->alpha, 1);
  // At 1502, past 1501, the last caption fades at 0.04 a frame: 1 becomes 0.96, and 24 more frames
  // bring it to 0.
  track.update(1502, 0, kFrame);
  EXPECT_EQ(track.actText, track.oldText);
  EXPECT_NEAR(track.actText->alpha, 0.96f, 1e-5);
  for (int i = 0; i < 24; ++i) track.update(1600, 0, kFrame);
  EXPECT_NEAR(track.actText->alpha, 0, 1e-5) << "gone after 25 frames instead of 50";
}

TEST(StoryCaptions, APauseDelaysOnlyTheCurrentCaption) {
  TCaptionTrack track;
  track.reset(captionsOf({1000, 1000}));
  track.update(0, 0, kFrame);
  track.pause(400);
  // The pause lasted 10400 - 400 = 10000 ms, so the current caption's waitTime moves from 1000 to
  // 11000.
  track.unpause(10400);
  EXPECT_EQ(track.actText->waitTime, 11000);
  track.update(10900, 0, kFrame);
  EXPECT_EQ(track.actText->text, "caption 1");
  track.update(11001, 0, kFrame);
  EXPECT_EQ(track.actText->text, "caption 2");
}

TEST(StoryCaptions, NoCaptionsMeansNothingEverRuns) {
  TCaptionTrack track;
  track.reset({});
  EXPECT_FALSE(track.update(0, 0, kFrame));
  EXPECT_FALSE(track.update(100000, 0, kFrame));
  track.pause(1);  // nothing to pause
  track.unpause(2);
  EXPECT_FALSE(track.actText);
}

class CaptionFiles : public testing::Test {
 protected:
  TempFolder folder;
  CurrentFolder inFolder{folder.root()};
  gfx::FontPtr font;

  // The canvas must be open and the embedded fonts registered before loadFont can give a font.
  void SetUp() override {
    drawtest::openCanvas();
    files::registerEmbeddedFonts();
    font = loadFont("gfx/fonts/font.ttf", 42);
    ASSERT_TRUE(font);
    folder.write("txt/en/cap.txt", "A short one\nA caption long enough to need a second row when it is wrapped "
                                   "to the width of the band\n");
  }
};

TEST_F(CaptionFiles, CaptionsComeFromTheirLinesAndAreCentredOnTheBand) {
  folder.write("data/cap.dat", "texts {\n\ti = 3\n\ttext1 {\n\t\ttxt = 2\n\t\ttime = 4000\n\t}\n"
                               "\ttext2 {\n\t\ttxt = 1\n\t\ttime = 2500.9\n\t}\n"
                               "\ttext3 {\n\t\ttxt = 9\n\t\ttime = 100\n\t}\n}\n");
  const std::vector<TStoryTextPtr> captions = loadCaptions("data/cap.dat", "txt/#LANG#/cap.txt", font);
  ASSERT_EQ(captions.size(), 3u);
  EXPECT_EQ(captions[1]->text, "A short one");
  EXPECT_EQ(captions[1]->time, 2500) << "times are truncated";
  EXPECT_EQ(captions[2]->text, BEYOND_TEXT_MARKER);
  gfx::setFont(font);
  // A row is the font height plus 1. A caption of n rows starts n half rows above 680.
  const float row = gfx::textHeight() + 1;
  // One row sits half a row above 680; a caption of n rows n half rows above it.
  EXPECT_EQ(captions[1]->startY, static_cast<int>(680 - row / 2));
  const float halfRows = (680 - captions[0]->startY) / (row / 2);
  EXPECT_GE(halfRows, 1.9f) << "the long caption wraps";
  EXPECT_NEAR(halfRows, std::round(halfRows), 0.1f) << "whole rows, centred on 680";
}

TEST_F(CaptionFiles, AMissingOrEmptyTableGivesNoCaptions) {
  // A zero count, text with no groups, an empty file and, below, a missing file all give no
  // captions.
  for (const char* table : {"texts {\n\ti = 0\n}\n", "no groups here", ""}) {
    folder.write("data/cap.dat", table);
    EXPECT_TRUE(loadCaptions("data/cap.dat", "txt/#LANG#/cap.txt", font).empty()) << table;
  }
  EXPECT_TRUE(loadCaptions("data/none.dat", "txt/#LANG#/cap.txt", font).empty());
}

TEST_F(CaptionFiles, ADamagedCountAsksForNoMoreCaptionsThanAStoryCouldShow) {
  // A count of a billion is cut to 1000. text1 exists, so the first caption still reads its line.
  folder.write("data/cap.dat", "texts {\n\ti = 1000000000\n\ttext1 {\n\t\ttxt = 1\n\t\ttime = 2000\n\t}\n}\n");
  const std::vector<TStoryTextPtr> captions = loadCaptions("data/cap.dat", "txt/#LANG#/cap.txt", font);
  ASSERT_EQ(captions.size(), 1000u);
  EXPECT_EQ(captions[0]->text, "A short one");
}

TEST_F(CaptionFiles, NumbersBeyondTheIntRangeReadAsTheNearestIntAndAnHourAtMost) {
  const struct {
    std::string txt, time;
    std::string text;
    int ms;
  } cases[] = {
      {"1e10", "1e10", BEYOND_TEXT_MARKER, 3600000},
      {"1", "-1e10", "A short one", INT_MIN},
      {"-1e10", "1e999", BEYOND_TEXT_MARKER, 3600000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("txt " + c.txt + ", time " + c.time);
    folder.write("data/cap.dat", "texts {\n\ti = 1\n\ttext1 {\n\t\ttxt = " + c.txt + "\n\t\ttime = " + c.time + "\n\t}\n}\n");
    const std::vector<TStoryTextPtr> captions = loadCaptions("data/cap.dat", "txt/#LANG#/cap.txt", font);
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0]->text, c.text);
    EXPECT_EQ(captions[0]->time, c.ms);
  }
}

// The shipped captions: every one fits the band below the picture (at most three rows) and
// stays readable long enough: 60 ms a character after the 50 frames it starts invisible.
TEST(StoryCaptions, ShippedCaptionsFitTheBandAndStayLongEnough) {
  drawtest::openCanvas();
  // The working folder moves to the data root, so the relative data and txt paths below resolve
  // there.
  CurrentFolder inRoot(NONARIA_DATA_ROOT);
  files::registerEmbeddedFonts();
  const gfx::FontPtr font = loadFont("gfx/fonts/font.ttf", 42);
  ASSERT_TRUE(font);
  gfx::setFont(font);
  const float row = gfx::textHeight() + 1;
  for (const char* name : {"intro", "outro"}) {
    const std::vector<TStoryTextPtr> captions = loadCaptions(std::string("data/") + name + "Texts.dat",
                                                             std::string("txt/#LANG#/") + name + ".txt", font);
    ASSERT_GE(captions.size(), 5u) << name;
    int total = 0;
    for (const TStoryTextPtr& c : captions) {
      SCOPED_TRACE(c->text);
      EXPECT_NE(c->text, BEYOND_TEXT_MARKER);
      // A caption's startY may sit at most 1.5 rows above 680, which allows at most three rows.
      EXPECT_GE(c->startY, static_cast<int>(680 - 1.5f * row)) << "at most three rows";
      // The 50 invisible frames take 50 * 1000 / 60 = 833 ms in integer arithmetic. The rest of
      // the time must give 60 ms a character, so a 40-character caption needs at least 833 + 2400
      // = 3233 ms.
      EXPECT_GE(c->time - 50 * 1000 / 60, 60 * static_cast<int>(c->text.size()));
      // The captions' times added together must equal the scene length of their file.
      total += c->time;
    }
    // The captions end with the scenes: 95 s for the intro, 88 s for the outro.
    EXPECT_EQ(total, std::string(name) == "intro" ? 95000 : 88000) << name;
  }
}

}  // namespace
