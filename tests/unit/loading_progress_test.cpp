// The loading bar's arithmetic over the 25 steps of the start-up.
#include <gtest/gtest.h>

#include "menus/loading_screen.h"

namespace {

TEST(LoadingProgress, TheBarFillsInTwentyThreeStepsAndStaysFullForTheLastTwo) {
  // Steps done at the end of each part, and the bar's filling then (of 23).
  const struct {
    int stepsDone;
    int filled;
  } ends[] = {{1, 1}, {8, 8}, {12, 12}, {18, 18}, {22, 22}, {23, 23}, {24, 23}, {25, 23}};
  TLoadProgress progress;
  int done = 0;
  for (const auto& end : ends) {
    while (done < end.stepsDone) {
      progress.step();
      ++done;
    }
    SCOPED_TRACE(done);
    EXPECT_EQ(progress.adp, done);
    EXPECT_EQ(progress.p, end.filled);
    EXPECT_FLOAT_EQ(progress.fraction(), end.filled / 23.0f);
  }
}

TEST(LoadingProgress, TheFilledWidthIsCutToWholePixels) {
  const struct {
    int p;
    int barWidth;
    int filled;
  } cases[] = {{0, 508, 0}, {1, 508, 22}, {12, 508, 265}, {22, 508, 485}, {23, 508, 508}, {23, 0, 0}};
  for (const auto& c : cases) {
    TLoadProgress progress;
    progress.p = c.p;
    EXPECT_EQ(progress.filledWidth(c.barWidth), c.filled) << c.p << " of " << c.barWidth;
  }
}

}  // namespace
