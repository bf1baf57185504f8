#pragma once
// What the flying effects deliver to the game: the main game screen fills these while a
// level runs. A rock or pick-up that arrives while a call is not installed delivers nothing.

#include <functional>
#include <memory>

class THint;

struct TEffectTarget {
  // A flying rock reached the mistakes counter.
  std::function<void()> addMistake;
  // A hint pick-up reached its slot.
  std::function<void()> addHintPower;
  // The slot a new pick-up should fly to (the level's getUnloadedHint); none when no slot
  // can take one.
  std::function<std::shared_ptr<THint>()> unloadedHint;
};

extern TEffectTarget effectTarget;
