#pragma once
// The partner pictures shown at start: each numbered picture "gfx/branding/partnerscreen-N.jpg"
// (N from 1 to 10, missing numbers skipped) fades in from black, stays two seconds and fades
// out again; a click after its first half second cuts it short.

#include <list>

#include "core/ekran.h"
#include "platform/gfx.h"

class TBranding : public TEkran {
 public:
  static constexpr int kMaxPictures = 10;
  static constexpr int kShowMs = 2000;
  static constexpr int kClickIgnoredMs = 500;

  std::list<gfx::ImagePtr> imgList;  // pictures still to show
  gfx::ImagePtr aktImg;             // the picture on screen; none when the sequence is over
  int time = 0;                     // clock value at which the current picture starts to fade out

  void setup() override;
  void update() override;
  void draw() override;
  void _updateTime();
  void getNextImg();
  // 1 when there is no picture at all, else 0.
  int prepare();
  // A left click: cuts the current picture short once it has been up long enough.
  void clicked();
  bool finished() const { return fade == 1 && dFade == 1 && !aktImg; }
  int mainLoop();
};

extern TBranding* branding;  // created at start-up
