#pragma once
// The intro: the legend told in seven painted scenes that cross-fade and slowly zoom in,
// with particle streams, smoke, lightning, the druids' gathering under the four circling
// flags, and at last the flags flying into the scroll. Captions run on their own clock at
// the bottom. A left click skips to the fade-out; the loop then returns "MAIN-GAME".

#include <array>
#include <string>

#include "effects/particle.h"
#include "platform/gfx.h"
#include "story/druids.h"
#include "story/flag_ring.h"
#include "story/story_sequence.h"

class TIntro : public TStorySequence {
 public:
  static constexpr int SCENES = 7;

  std::array<gfx::ImagePtr, 5> image;  // story-1 .. story-5
  gfx::ImagePtr light, scroll, belki, gobki, druidsBack;
  std::array<gfx::ImagePtr, DRUID_PICTURES> druids;
  std::array<gfx::ImagePtr, 4> flag;
  TDruidGathering gathering;
  TFlagBuffer flags;

  int part = 0;       // current scene, 0 .. 6
  int nextPart = 0;   // clock time at which it ends
  int partTime = 0;   // clock time of the next particle emission
  // Alpha of each scene while it fades in over the one before; scene 0 is opaque.
  float firstA2 = 0, nA = 0, alphaS2 = 0, fourthA = 0, fifthA = 0, sixA = 1;
  // Zoom of each scene's picture.
  float scale = 0, scale4 = 0, scale2 = 0, scale5 = 0, scale8 = 0, fsc = 0, scale9 = 0;
  float gobPer = 0, dGobPer = 0;
  float lightA = 0, dLightA = 0;
  int lightTime = 0;
  float rot = 0;
  float scrollA = 0;
  int scrollTime = 0;  // 0 until the walking druid arrives
  std::array<float, 4> tapA{}, tapFlyP{};
  std::array<int, 4> tapTime{}, flyScroll{};
  TParticleList firstList, secondList;

  void setup() override;
  void update() override;
  void draw() override;
  std::string mainloop();

  // Starts a showing at clock time `now`: reads the captions again, lines the druids up and
  // resets the clock.
  void prepare(int now);
  // One frame's story at clock time `now`: captions, then the scene (once a caption runs).
  void _updateStory(int now);

 private:
  void loadPictures();
  void loadStory();
  void resetClock(int now);
  void endScene(int now);
  void _updateFirst(int now);
  void _updateSecond(int now);
  void _updateLightning(int now);
  void _updateSix(int now);
  void _drawBack();
  void drawScene(int scene);
  void _drawFirst();
  void _drawFirstA();
  void _drawSecond();
  void _drawSecondA();
  void _drawFourth();
  void _drawFifth();
  void _drawSix();
  void drawFlagRing(float sceneAlpha);
  void drawPicture(const gfx::ImagePtr& picture, float zoom, float sceneAlpha);
};

extern TIntro* intro;  // created at start-up
