#pragma once
// The frame clock: turns the time between two frames into the factor every speed is
// multiplied by (1 at 60 frames per second).

#include <vector>

class TDeltaTime {
 public:
  int OldTime = 0;
  int ElapsedTime = 0;
  float dFps = 0;
  float dDelta = 0;
  int CurrFps = 0;
  int FPSCounter = 0;
  int CurrTime = 0;
  int CheckTime = 0;

  TDeltaTime();
  ~TDeltaTime();  // Destroy
  TDeltaTime(const TDeltaTime&) = delete;
  TDeltaTime& operator=(const TDeltaTime&) = delete;

  static TDeltaTime* Create(float fps);
  static std::vector<TDeltaTime*>& instanceList();

  // Reads the clock given; Update() reads the game's millisecond clock.
  void Update(int now);
  void Update();
  int FPS() const { return CurrFps; }
  float CurrDelta() const { return dDelta != 0 ? static_cast<float>(ElapsedTime) / dDelta : 0.0f; }
  void SetFPS(float fps);
};
