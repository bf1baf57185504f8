/*
 * Checks the druid and flag pieces of the story screens. It covers where flagRingPoint puts four
 * flags on an ellipse for a given turn, how TFlagBuffer orders them, and how depth and sortFunc
 * treat a flag's y. It also covers the path FlyVX and FlyVY give a flying flag, and how
 * TDruidGathering lines up ten druids, sends them off one by one and walks the last one to the
 * scroll. The gathering tests step the clock by hand, one update(time, step) or update2(step) call
 * per frame. The last test draws a mirrored druid on the offscreen canvas and reads pixels back to
 * see which side each half landed on.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "offscreen_canvas.h"
#include "platform/gfx.h"
#include "story/druids.h"
#include "story/flag_ring.h"

namespace {

// A picture of its own for each druid, told apart by identity.
class FakePicture : public gfx::Image {
 public:
  // The sizes are fixed and never read by these tests, which tell pictures apart only by pointer.
  int width() const override { return 256; }
  int height() const override { return 384; }
  int frames() const override { return 1; }
};

// Each slot gets its own object, so a druid's picture slot can be found by pointer comparison.
std::array<gfx::ImagePtr, DRUID_PICTURES> fakePictures() {
  std::array<gfx::ImagePtr, DRUID_PICTURES> pictures;
  for (auto& p : pictures) p = std::make_shared<FakePicture>();
  return pictures;
}

// The cases fit a centre of (512, 250) with half-axes 330 across and 50 deep, flag i sitting rot +
// 90 * i degrees round; at 45 the first flag is at 512 + 330 * cos 45 = 745.3, 250 + 50 * sin 45 =
// 285.4.
TEST(FlagRing, FlagsCircleTheEllipseAndAreDrawnBackToFront) {
  const struct {
    float rot;
    std::array<TRingPoint, 4> at;  // nominal position of flags 0..3
    std::array<int, 4> order;      // flags in drawing order, the furthest up first
  } cases[] = {
      {0, {{{842, 250}, {512, 300}, {182, 250}, {512, 200}}}, {3, 0, 2, 1}},
      {90, {{{512, 300}, {182, 250}, {512, 200}, {842, 250}}}, {2, 1, 3, 0}},
      {180, {{{182, 250}, {512, 200}, {842, 250}, {512, 300}}}, {1, 0, 2, 3}},
      {45, {{{745.3f, 285.4f}, {278.7f, 285.4f}, {278.7f, 214.6f}, {745.3f, 214.6f}}}, {2, 3, 0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "ring turned by " << c.rot);
    TFlagBuffer flags;
    std::array<gfx::ImagePtr, 4> pictures;
    for (int i = 0; i < 4; ++i) {
      const TRingPoint at = flagRingPoint(flagRingShape, c.rot, i);
      EXPECT_NEAR(at.x, c.at[i].x, 0.1) << "flag " << i;
      EXPECT_NEAR(at.y, c.at[i].y, 0.1) << "flag " << i;
      pictures[i] = std::make_shared<FakePicture>();
      // Flags are added 60 above their ring point, as the story draws them, so the sort sees the
      // raised y.
      flags.AddObject(pictures[i], at.x, at.y - 60, 1, 1);
    }
    // The sort orders by drawing y, smallest first; at rot 0 flags 0 and 2 both sit at 250 and
    // keep their insertion order, giving 3, 0, 2, 1.
    flags.sort();
    for (int k = 0; k < 4; ++k) EXPECT_EQ(flags.buffer[k]->img, pictures[c.order[k]]) << "place " << k;
  }
}

TEST(FlagRing, NearerFlagsAreLargerAndEqualDepthsKeepTheirOrder) {
  // The cases fit depth = 0.4 + 0.0015 * y, so 140 gives 0.61 and 240 gives 0.76: lower flags,
  // with larger y, come out larger.
  const struct {
    float y;  // drawing position, already 60 higher
    float depth;
  } cases[] = {{140, 0.61f}, {190, 0.685f}, {240, 0.76f}, {200, 0.7f}};
  for (const auto& c : cases) {
    TBO flag;
    flag.y = c.y;
    EXPECT_NEAR(flag.depth(), c.depth, 1e-5) << c.y;
  }
  TBO a, b;
  a.y = 140.9f;
  b.y = 140.2f;
  // 140.9 and 140.2 both truncate to 140, so sortFunc calls them equal and their order is kept;
  // 141.95 truncates to 141 and sorts after a.
  EXPECT_EQ(sortFunc(a, b), 0) << "compared truncated";
  b.y = 141.95f;
  EXPECT_LT(sortFunc(a, b), 0);
}

TEST(FlagRing, AFlyingFlagEndsAtTheScrollsSeal) {
  for (float rot : {0.0f, 77.0f, 200.0f}) {
    // The flight is measured from the truncated start bx, by, which is what FlyVX and FlyVY take.
    const TRingPoint at = flagRingPoint(flagRingShape, rot, 1);
    const int bx = static_cast<int>(at.x), by = static_cast<int>(at.y);
    // At t = 0 the offset is zero, so the flag leaves from its own ring point.
    EXPECT_FLOAT_EQ(at.x + FlyVX(bx, 0), at.x);
    // At the end only the fraction cut off by the truncation is left over.
    EXPECT_NEAR(at.x + FlyVX(bx, 1), 618, 1);
    // The end point is 618, 361 in drawing space, hence the 60 taken off y, as with the raised
    // flags.
    EXPECT_NEAR(at.y + FlyVY(by, 1) - 60, 361, 1);
    // Halfway through the flight, x is halfway between the start and 618, so x moves linearly in
    // t.
    EXPECT_NEAR(at.x + FlyVX(bx, 0.5f), (at.x + 618) / 2, 1);
  }
}

TEST(DruidGathering, TenDruidsStandInPairsEveryOtherOneMirrored) {
  const auto pictures = fakePictures();
  TDruidGathering gathering;
  // Facing alternates -1 and 1, scale rises 0.05 each pair from 0.8 to 1.0, and picture slots run
  // 0 to 6, then 0, 1, 2.
  gathering.lineUp(pictures);
  const struct {
    int x, y, dir;
    float sc;
    int picture;
  } expected[] = {{388, 645, -1, 0.8f, 0}, {256, 654, 1, 0.8f, 1},  {759, 672, -1, 0.85f, 2}, {88, 680, 1, 0.85f, 3},
                  {904, 708, -1, 0.9f, 4}, {529, 718, 1, 0.9f, 5},  {817, 735, -1, 0.95f, 6}, {630, 737, 1, 0.95f, 0},
                  {351, 739, -1, 1.0f, 1}, {149, 720, 1, 1.0f, 2}};
  ASSERT_EQ(gathering.listaDruidow.size(), 10u);
  for (std::size_t i = 0; i < 10; ++i) {
    SCOPED_TRACE(testing::Message() << "druid " << i);
    const TDruid& d = *gathering.listaDruidow[i];
    EXPECT_EQ(d.x, expected[i].x);
    EXPECT_EQ(d.y, expected[i].y);
    EXPECT_EQ(d.dir, expected[i].dir);
    EXPECT_FLOAT_EQ(d.sc, expected[i].sc);
    EXPECT_EQ(d.image, pictures[expected[i].picture]);
    // Each of the ten starts fully opaque.
    EXPECT_EQ(d.a, 1);
  }
  // A second lineUp must rebuild the list to ten, not append to it.
  gathering.lineUp(pictures);
  EXPECT_EQ(gathering.listaDruidow.size(), 10u) << "a new showing starts with the whole gathering again";
}

TEST(DruidGathering, DruidsLeaveOneByOneWhileTheLastWalksToTheScroll) {
  TDruidGathering gathering;
  gathering.lineUp(fakePictures());
  // ResetDruids(1000) sets druid n of the first nine to leave at 1000 + 1700 * n, and the walker,
  // the tenth, to start at 1000 + 13300 = 14300.
  gathering.ResetDruids(1000);
  for (std::size_t n = 0; n + 1 < 10; ++n) EXPECT_EQ(gathering.listaDruidow[n]->time, 1000 + 1700 * static_cast<int>(n));
  EXPECT_EQ(gathering.walker()->time, 1000 + 13300);

  // The first leaves at once and is gone after some 84 frames; the second has not started.
  gathering.update(1001, 1);
  // One frame at step 1 takes 0.012 off the alpha; 1 / 0.012 is about 83.3, so the druid hits zero
  // on the 84th frame and is removed.
  EXPECT_NEAR(gathering.listaDruidow[0]->a, 0.988f, 1e-5);
  for (int frame = 0; frame < 83; ++frame) gathering.update(1001, 1);
  EXPECT_EQ(gathering.listaDruidow.size(), 9u);
  // Removal shifts the list down, so index 0 is now the druid lined up at 256.
  EXPECT_EQ(gathering.listaDruidow[0]->x, 256) << "druid 1 is now first";
  EXPECT_EQ(gathering.listaDruidow[0]->a, 1);

  // Before its time the walker stands still.
  gathering.update(14300, 1);
  const TDruid& walker = *gathering.walker();
  EXPECT_EQ(walker.startX, 0);
  EXPECT_EQ(walker.x, 149);

  // Long after, all have left but the walker, which walks 380 units right in some 200 frames.
  int frames = 1;
  while (!gathering.update(17000, 1)) ASSERT_LT(++frames, 400);
  EXPECT_NEAR(frames, 200, 1);
  ASSERT_EQ(gathering.listaDruidow.size(), 1u);
  // startX records where the walk began and p its progress, 1 at the end.
  EXPECT_EQ(walker.startX, 149);
  EXPECT_EQ(walker.p, 1);
  EXPECT_GE(walker.x, 149 + 379);
  // The frame that finishes the walk can leave x a unit short; the next update puts it at exactly
  // 149 + 380 = 529.
  gathering.update(17000, 1);
  EXPECT_EQ(walker.x, 529);
  EXPECT_EQ(walker.a, 1) << "the walker never fades";
}

TEST(DruidGathering, StandingDruidsOnlyFadeWhenTold) {
  TDruidGathering gathering;
  gathering.lineUp(fakePictures());
  // Without any change to da, 300 frames of update2 remove no druid.
  for (int frame = 0; frame < 300; ++frame) gathering.update2(1);
  EXPECT_EQ(gathering.listaDruidow.size(), 10u);
  // Setting da to 0 starts druid 3 fading; the counts below put its removal between 95 and 102
  // frames, about 0.01 alpha a frame.
  gathering.listaDruidow[3]->da = 0;
  for (int frame = 0; frame < 95; ++frame) gathering.update2(1);
  EXPECT_EQ(gathering.listaDruidow.size(), 10u) << "still fading";
  for (int frame = 0; frame < 7; ++frame) gathering.update2(1);
  EXPECT_EQ(gathering.listaDruidow.size(), 9u) << "gone at 0 after some 100 frames";
}

// A mirrored druid is drawn flipped about its feet: a picture red on its left half shows red
// on the right of the feet.
TEST(DruidGathering, AMirroredDruidIsDrawnFlippedAboutItsFeet) {
  drawtest::openCanvas();
  std::vector<std::uint32_t> pixels(64 * 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) pixels[y * 64 + x] = x < 32 ? gfx::rgba(255, 0, 0) : gfx::rgba(0, 0, 255);
  // A 64 by 64 picture, red on its left half and blue on its right.
  gfx::ImagePtr picture = gfx::createImage(64, 64, pixels);
  ASSERT_TRUE(picture);
  // The handle at bottom centre (32, 64) makes the druid's x, y its feet.
  gfx::setHandle(*picture, 32, 64);
  for (int dir : {1, -1}) {
    gfx::cls();
    TDruid druid;
    druid.image = picture;
    druid.sc = 1;
    druid.dir = dir;
    druid.x = 300;
    druid.y = 460;
    // Drawn 60 higher, the feet land at 300, 400, so the picture spans x 268 to 332 and y 336 to
    // 400.
    druid.draw(1, 60);
    int width = 0, height = 0;
    const std::vector<std::uint32_t> shown = gfx::readLogicalPicture(width, height);
    // Row 370 is inside the picture; x 284 is 16 left of the feet and x 316 is 16 right, one in
    // each half.
    const std::uint32_t left = shown[370 * width + 284], right = shown[370 * width + 316];
    EXPECT_EQ(gfx::red(left) > 200, dir == 1) << "dir " << dir;
    EXPECT_EQ(gfx::red(right) > 200, dir == -1) << "dir " << dir;
    // Row 420 is 20 below the raised feet, so it must be empty or not red.
    EXPECT_EQ(gfx::alphaOf(shown[420 * width + 300]) == 0 || gfx::red(shown[420 * width + 300]) < 10, true)
        << "nothing below the feet (drawn 60 higher)";
  }
}

}  // namespace
