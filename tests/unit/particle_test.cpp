// Particles: life, alpha curves, the path, loading the image table and the preset emitters.
#include "effects/particle.h"
#include "effects/particle_emitters.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/globals.h"
#include "platform/system.h"
#include "resources/rcm_file.h"

namespace {

// Runs each test on the fixed-step clock with a fixed random seed and an empty global particle
// list. own is a private list for tests that must not touch the global one.
class ParticleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sys::setFixedStep(true);  // the clock reads 0 until frames are advanced
    // A fixed seed makes the random picks of the preset emitters the same on every run.
    sys::seedRnd(7);
    clearParticles();
  }
  void TearDown() override {
    // The global list is cleared and real stepping restored, so particles and the frozen clock do
    // not leak into later tests.
    clearParticles();
    sys::setFixedStep(false);
  }
  TParticleList own;
};

TParticlePtr emitPlain(float startA, float endA, int delay, int life, TParticleList* list) {
  return emitParticle(1, 10, 20, 110, 20, 60, 120, TParticleRGB{255, 0, 0}, startA, endA, 0.5f, 1.5f, 0, 360,
                      gfx::BLEND_LIGHT, delay, life, list);
}

TEST_F(ParticleTest, AlphaScaleAndRotationFollowTheLife) {
  struct Case {
    int reverse;
    float startA, endA;
    int at;  // milliseconds after birth, life 1000
    float alpha, scale, rotation;
  };
  // Without reverse, alpha falls linearly from 1 to 0, so at 250 ms it is 0.75. With reverse and
  // an end of 0.5, alpha rises to 0.5 at mid-life and falls back to 0 at the end, giving 0.25 at
  // both 250 and 750 ms. Scale at 250 ms is 0.5 + 0.25 = 0.75, and rotation is 90.
  const Case cases[] = {
      {0, 1, 0, 0, 1, 0.5f, 0},          {0, 1, 0, 250, 0.75f, 0.75f, 90}, {0, 1, 0, 500, 0.5f, 1, 180},
      {0, 1, 0, 1000, 0, 1.5f, 360},     {1, 0, 0.5f, 250, 0.25f, 0.75f, 90}, {1, 0, 0.5f, 500, 0.5f, 1, 180},
      {1, 0, 0.5f, 750, 0.25f, 1.25f, 270}, {1, 0, 0.5f, 1000, 0, 1.5f, 360},
      // Past its life a particle stays at its end state for the update that removes it.
      {0, 1, 0, 1500, 0, 1.5f, 360},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "reverse " << c.reverse << " at " << c.at);
    auto p = emitPlain(c.startA, c.endA, 0, 1000, &own);
    ASSERT_TRUE(p);
    p->reverseAlpha = c.reverse;
    // The first update sets the birth time; the second measures age from it.
    p->update(100);  // born at 100
    p->update(100 + c.at);
    EXPECT_NEAR(p->a, c.alpha, 1e-5);
    EXPECT_NEAR(p->s, c.scale, 1e-5);
    EXPECT_NEAR(p->r, c.rotation, 1e-3);
    // own is emptied so each case's particle starts alone.
    own.clear();
  }
}

TEST_F(ParticleTest, FollowsACurveBentTowardItsControlPoint) {
  auto p = emitPlain(1, 0, 0, 1000, &own);
  p->update(1);
  EXPECT_FLOAT_EQ(p->x, 10);
  EXPECT_FLOAT_EQ(p->y, 20);
  // At half life, x = 0.25*10 + 0.5*60 + 0.25*110 = 60 and y = 0.25*20 + 0.5*120 + 0.25*20 = 70,
  // matching a quadratic curve through the control point.
  p->update(501);
  EXPECT_FLOAT_EQ(p->x, 60);  // halfway along, pulled halfway to the control point's height
  EXPECT_FLOAT_EQ(p->y, 70);
  p->update(1001);
  EXPECT_FLOAT_EQ(p->x, 110);
  EXPECT_FLOAT_EQ(p->y, 20);

  // Move shifts the current position, the start, the end and the control point by the same offset:
  // x1 goes from 10 to 15, y2 from 20 to 15, mx from 60 to 65 and my from 120 to 115.
  p->Move(5, -5);
  EXPECT_FLOAT_EQ(p->x, 115);
  EXPECT_FLOAT_EQ(p->x1, 15);
  EXPECT_FLOAT_EQ(p->y2, 15);
  EXPECT_FLOAT_EQ(p->mx, 65);
  EXPECT_FLOAT_EQ(p->my, 115);
}

TEST_F(ParticleTest, ADelayedParticleSleepsThenLivesItsWholeLifeFromItsFirstUpdate) {
  auto p = emitPlain(1, 0, 300, 500, &own);
  // The delay is stored as startTime.
  ASSERT_EQ(p->startTime, 300);
  p->update(299);
  EXPECT_EQ(p->bornTime, 0);
  EXPECT_FLOAT_EQ(p->x, 0);  // not even placed at its start yet
  // Birth is the first update after the delay, 320 rather than 300. Life counts from there, so
  // lifePer reaches 1 at 820, and the particle goes only once its age exceeds 500.
  p->update(320);
  EXPECT_EQ(p->bornTime, 320);
  EXPECT_FLOAT_EQ(p->lifePer, 0);
  p->update(820);
  EXPECT_FLOAT_EQ(p->lifePer, 1);
  EXPECT_EQ(own.size(), 1u);  // an age equal to the life is still alive
  p->update(821);
  EXPECT_TRUE(own.empty());
}

TEST_F(ParticleTest, ExpiredParticlesLeaveTheirListDuringUpdateAndDraw) {
  // One frame is advanced so the emissions below get a birth time other than 0.
  sys::advanceFixedFrame();  // a clock of 0 reads as "not born yet"
  for (int life : {100, 400, 100, 800}) emitPlain(1, 0, 0, life, &own);
  updateAndDrawParticles(&own);  // all born at 16 ms
  EXPECT_EQ(own.size(), 4u);
  for (int frame = 0; frame < 15; ++frame) sys::advanceFixedFrame();  // 250 ms
  updateAndDrawParticles(&own);
  // Both 100 ms particles have expired, leaving the 400 and 800 ms ones.
  EXPECT_EQ(own.size(), 2u);
  float sx, sy;
  // After drawing, blend, alpha, rotation and scale are back at their defaults, whatever the
  // particles set.
  gfx::getScale(sx, sy);
  EXPECT_EQ(gfx::getBlend(), gfx::BLEND_ALPHA);
  EXPECT_FLOAT_EQ(gfx::getAlpha(), 1);
  EXPECT_FLOAT_EQ(gfx::getRotation(), 0);
  EXPECT_FLOAT_EQ(sx, 1);
  EXPECT_FLOAT_EQ(sy, 1);
  // Passing own keeps the global list empty.
  EXPECT_TRUE(particles.empty());
}

TEST_F(ParticleTest, EmitsIntoTheDefaultListUnlessGivenOneAndNeverFromTheOrigin) {
  // A null list sends the particle to the global particles list.
  EXPECT_NE(emitPlain(1, 0, 0, 100, nullptr), nullptr);
  // A particle with n of 0 starting at the origin is refused; the global count of one afterwards
  // shows nothing was added.
  EXPECT_EQ(emitParticle(0, 0, 0, 5, 5, 5, 5, TParticleRGB{}, 1, 0, 1, 1, 0, 0, 4, 0, 100, nullptr), nullptr);
  emitPlain(1, 0, 0, 100, &own);
  EXPECT_EQ(particles.size(), 1u);
  EXPECT_EQ(own.size(), 1u);
  // With no argument, only the global list is cleared; own keeps its particle.
  clearParticles();
  EXPECT_TRUE(particles.empty());
  EXPECT_EQ(own.size(), 1u);
  clearParticles(&own);
  EXPECT_TRUE(own.empty());
}

TEST_F(ParticleTest, PresetEmittersGiveTheirEffectsLook) {
  struct Case {
    std::string name;
    std::function<void()> emit;
    int nLow, nHigh;
    int blend;
    float startA, endA, startS, endS;
    int lifeLow, lifeHigh;
    int delayHigh;
  };
  particleImages.clear();  // clouds start one image width off screen; none loaded here
  // Each row gives the image range, blend, start and end alpha, start and end scale, life range
  // and largest delay. The cloud's scale is checked separately, because it starts at a random
  // value in [2, 2.5) and ends where it started.
  const std::vector<Case> cases = {
      {"unlock spark", [] { emitUnlockSpark(300, 300, 45, 1.5f); }, 0, 0, 4, 1, 0, 0.5f, 1, 1500, 1500, 0},
      {"sparkle", [] { emitSparkle(300, 300, TParticleRGB{9, 8, 7}); }, 0, 1, 4, 1, 0, 0.5f, 1, 500, 500, 0},
      {"tile spark", [] { emitTileSpark(300, 300); }, 0, 2, 4, 1, 0, 0.1f, 1, 500, 500, 0},
      {"volcano smoke 1", [] { emitVolcanoSmoke1(548, 465); }, 8, 9, 3, 0.5f, 0, 0.15f, 1, 4000, 4000, 250},
      {"volcano smoke 2", [] { emitVolcanoSmoke2(656, 508); }, 8, 9, 3, 0.5f, 0, 0.15f, 1, 4000, 4000, 250},
      {"cloud", [] { emitCloud(); }, 5, 7, 3, 1, 1, 2, 2.5f, 41000, 50000, 0},
      {"fog puff", [] { emitFogPuff(400, 400); }, 8, 9, 3, 0, 0.5f, 1, 1, 8000, 10000, 0},
      {"lava spark", [] { emitLavaSpark(250, 250); }, 4, 4, 4, 1, 0, 0.2f, 0.2f, 500, 500, 0},
      {"water glint", [] { emitWaterGlint(900, 500); }, 0, 0, 4, 1, 0, 0.5f, 0, 1000, 1000, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < 30; ++i) c.emit();
    // Every preset call adds exactly one particle to the global list.
    ASSERT_EQ(particles.size(), 30u);
    particles.each([&](TParticle& p) {
      EXPECT_GE(p.n, c.nLow);
      EXPECT_LE(p.n, c.nHigh);
      EXPECT_EQ(p.blend, c.blend);
      EXPECT_FLOAT_EQ(p.startA, c.startA);
      EXPECT_FLOAT_EQ(p.da, c.endA);
      if (c.name == "cloud") {
        EXPECT_GE(p.startS, 2);
        EXPECT_LT(p.startS, 2.5f);
        EXPECT_FLOAT_EQ(p.ds, p.startS);
      } else {
        EXPECT_FLOAT_EQ(p.startS, c.startS);
        EXPECT_FLOAT_EQ(p.ds, c.endS);
      }
      EXPECT_GE(p.lifeTime, c.lifeLow);
      EXPECT_LE(p.lifeTime, c.lifeHigh);
      EXPECT_GE(p.startTime, 0);
      EXPECT_LE(p.startTime, c.delayHigh);
      // Only the fog puff uses the rising-then-falling alpha.
      EXPECT_EQ(p.reverseAlpha, c.name == "fog puff" ? 1 : 0);
    });
    clearParticles();
  }
}

TEST_F(ParticleTest, SparklesTakeTheirColourAndTileSparksAreCyan) {
  // Particles are visited in emission order, so the sparkle comes first and the tile spark second.
  emitSparkle(50, 50, TParticleRGB{12, 34, 56});
  emitTileSpark(50, 50);
  std::vector<TParticleRGB> colours;
  particles.each([&](TParticle& p) { colours.push_back(p.rgb); });
  ASSERT_EQ(colours.size(), 2u);
  EXPECT_EQ(colours[0].g, 34);
  EXPECT_EQ(colours[1].r, 0);
  EXPECT_EQ(colours[1].g, 255);
  EXPECT_EQ(colours[1].b, 255);
}

TEST_F(ParticleTest, LoadsEveryImageOfTheShippedTableMidHandled) {
  const std::string saved = dataPrefix;
  dataPrefix = std::string(NONARIA_DATA_ROOT) + "/";
  loadParticles();
  // The prefix is restored right after loading, before any ASSERT can end the test and leave it
  // changed.
  dataPrefix = saved;
  ASSERT_EQ(particleImages.size(), 10u);
  for (const auto& image : particleImages) {
    ASSERT_TRUE(image);
    // Each image's handle sits at its centre.
    EXPECT_FLOAT_EQ(image->handleX, image->width() * 0.5f);
    EXPECT_FLOAT_EQ(image->handleY, image->height() * 0.5f);
  }
}

TEST_F(ParticleTest, ShippedTableIsWrittenInTheKeyValueWritersOwnLayout) {
  const std::string path = std::string(NONARIA_DATA_ROOT) + "/data/particles.dat";
  std::ifstream in(path, std::ios::binary);
  std::stringstream shipped;
  shipped << in.rdbuf();
  auto file = loadRCMFile(path);
  // Keys in the form "group::name" read entries inside the particles group.
  EXPECT_EQ(file->getFloat("particles::i"), 9);
  EXPECT_EQ(file->getString("particles::p7"), "gfx/particles/p7.png");
  auto group = file->_grupa->getGroup("particles");
  ASSERT_TRUE(group);
  // Saving the group with an empty prefix must reproduce the shipped file byte for byte.
  EXPECT_EQ(group->save(""), shipped.str());
}

}  // namespace
