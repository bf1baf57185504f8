#pragma once
// The 60 Hz pacing of a window: 16 ms a frame plus one extra millisecond on 40 frames of
// every second, so that 60 frames take exactly 1000 ms. A timer that has fallen behind the
// clock is set to the clock instead of making the next frames short.

namespace gfx {

class FlipTimer {
 public:
  // Milliseconds to sleep before showing the frame, given the clock now.
  int wait(int now) {
    if (restart_) next_ = now, restart_ = false;
    if (next_ < 0) next_ = now;
    next_ += 16 + (frameInSecond_ < 40 ? 1 : 0);
    frameInSecond_ = (frameInSecond_ + 1) % 60;
    if (next_ < now) {
      next_ = now;
      return 0;
    }
    return next_ - now;
  }
  // The next frame is paced from the clock when it asks, not from the frames before.
  void restart() { restart_ = true; }

 private:
  int next_ = -1;
  int frameInSecond_ = 0;
  bool restart_ = false;
};

}  // namespace gfx
