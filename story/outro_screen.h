#pragma once
// The outro: the end of the legend in five painted scenes that cross-fade and slowly zoom
// in: the feast's bonfires, the light returning over the islands, the druid with the scroll
// under the four flags, and two closing pictures. Captions run as in the intro. When it has
// faded to black (by time or a left click) whatever follows it runs over it (the credits),
// and the loop returns "MAIN-MENU".

#include <array>
#include <string>

#include "effects/particle.h"
#include "platform/gfx.h"
#include "story/flag_ring.h"
#include "story/story_sequence.h"

// What runs once the outro has faded out, drawn over it.
class TOutroListener {
 public:
  virtual ~TOutroListener() = default;
  virtual void outroFaded(TEkran& outro) = 0;
};

class TOutro : public TStorySequence {
 public:
  static constexpr int RAYS = 8;

  TOutroListener* listener = nullptr;

  std::array<gfx::ImagePtr, 4> image;  // the pictures of scenes 1, 2, 4 and 5
  gfx::ImagePtr druidBack, druid, scroll, belki, stripe;
  std::array<gfx::ImagePtr, 4> flag;
  TFlagBuffer flags;
  TParticleList firstParticles, thirdParticles;

  int part = 0;      // current scene, 1 .. 5
  int nextTime = 0;  // clock time at which it ends
  int partTime = 0;  // clock time of the next spark emission
  std::array<float, 6> sceneAlpha{};  // by scene number 1 .. 5
  std::array<float, 6> sceneScale{};
  float rot = 0;
  std::array<float, 4> tapA{};
  std::array<int, 4> tapTime{};
  std::array<int, RAYS> stripeRot{};
  std::array<float, RAYS> stripeA{}, stripeDA{}, stripeSpeed{};

  void setup() override;
  void update() override;
  void draw() override;
  std::string mainloop();

  // Starts a showing at clock time `now`: reads the captions again (and the pictures the
  // first time) and resets the scenes.
  void prepare(int now);
  // One frame's scenes at clock time `now`; unlike the intro's they run without captions.
  void _updateParts(int now);

 private:
  void loadPictures();
  void loadStory(int now);
  void ResetParams(int now);
  void start_third(int now);
  void nextScene(int now);
  void _drawPart(int scene);
  void _draw_First();
  void _draw_Second();
  void _draw_Third();
  void drawRays();
  void drawPicture(int scene, const gfx::ImagePtr& picture);

  bool picturesLoaded_ = false;
};

extern TOutro* outro;  // created at start-up
