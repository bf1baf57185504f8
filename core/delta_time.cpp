/*
 * Each instance joins a shared list when it is built and leaves it when destroyed; Update turns
 * the milliseconds since its last call into ElapsedTime and counts the frames of each second.
 */
#include "core/delta_time.h"

#include <algorithm>

#include "platform/system.h"

std::vector<TDeltaTime*>& TDeltaTime::instanceList() {
  static std::vector<TDeltaTime*> list;
  return list;
}

TDeltaTime::TDeltaTime() { instanceList().push_back(this); }

TDeltaTime::~TDeltaTime() {
  auto& list = instanceList();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

TDeltaTime* TDeltaTime::Create(float fps) {
  auto* clock = new TDeltaTime();
  clock->SetFPS(fps);
  return clock;
}

void TDeltaTime::SetFPS(float fps) {
  dFps = fps;
  // At 60 frames a second dDelta is about 16.67 ms; a rate of zero leaves 0, for which CurrDelta
  // gives 0.
  dDelta = fps != 0 ? 1000.0f / fps : 0.0f;
}

void TDeltaTime::Update(int now) {
  CurrTime = now;
  ElapsedTime = CurrTime - OldTime;
  OldTime = CurrTime;
  // Once CurrTime passes CheckTime, the frames counted since become CurrFps and a new one-second
  // window begins.
  if (CurrTime > CheckTime) {
    CheckTime = CurrTime + 1000;
    CurrFps = FPSCounter;
    FPSCounter = 0;
  } else {
    FPSCounter += 1;
  }
}

void TDeltaTime::Update() { Update(sys::millisecs()); }
