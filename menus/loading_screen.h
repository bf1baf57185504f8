#pragma once
// The loading screen: a picture with a progress bar, drawn once after each step of the
// one-time set-up of every screen and manager. The work of each of the five parts is
// handed in by start-up, which knows the screens; this screen only counts and draws.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/ekran.h"
#include "platform/gfx.h"
#include "resources/img.h"

// The bar's arithmetic: `p` steps done of `maxProgress`, `adp` calls so far.
struct TLoadProgress {
  int p = 0;
  int maxProgress = 23;
  int adp = 0;

  void step();  // one step done; `p` stops at `maxProgress`
  float fraction() const { return maxProgress > 0 ? static_cast<float>(p) / static_cast<float>(maxProgress) : 1.0f; }
  // Width in pixels of the filled part of a bar `barWidth` wide.
  int filledWidth(int barWidth) const { return static_cast<int>(static_cast<float>(barWidth) * fraction()); }
};

class TLoadingScreen : public TEkran {
 public:
  using Step = std::function<void()>;
  static constexpr int kParts = 5;

  TImgPtr back, bar, barFrame;
  gfx::FontPtr font;
  std::string txtLoading;
  TLoadProgress progressState;
  // The work of PART1 .. PART5; every step is followed by one progress().
  std::array<std::vector<Step>, kParts> steps;

  // Loads the pictures, font and text at once, so that the screen can be drawn before any
  // other screen is set up.
  TLoadingScreen();

  std::vector<gfx::ImagePtr> pictures() const;
  void draw() override;
  void drawNormal();
  void PART1();
  void PART2();
  void PART3();
  void PART4();
  void PART5();
  void fadeUp();
  void progress();

 private:
  void _drawBack();
  void _drawProgress();
  void _drawText();
  void _drawLogo();
  void runPart(int part);
};

extern TLoadingScreen* loadingScreen;  // created at start-up
