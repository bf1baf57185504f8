#pragma once
// Calls from the level and its tiles into parts of the game that live elsewhere: the
// sound manager, the particle and flying effects, the main game screen. Each owner
// installs its function at start-up; a call whose function is not installed does nothing.

#include <functional>
#include <string>

class TATile;
class TFlyingTile;
class THint;

struct TPuzzleHooks {
  std::function<void(const std::string& soundId)> playSound;
  // Music number for a background number; 0 leaves the level's actMusicN at 0.
  std::function<int(int backgroundNr)> musicNumberForBackground;
  // A right Picross move releases a hint pick-up from the tile's centre.
  std::function<void(TATile& tile)> launchHintPickup;
  // A mistake sends a rock from the tile's centre to the mistakes counter.
  std::function<void(TATile& tile)> launchRock;
  std::function<void(float x, float y)> spawnHintSparkle;
  // The "show" help: a sparkle from (x1, y1) out to (x2, y2) in the colour (r, g, b).
  std::function<void(float x1, float y1, float x2, float y2, int r, int g, int b)> spawnShowSparkle;
  // Whether a tile's flying copy has started moving (then the copy is drawn instead).
  std::function<bool(const TFlyingTile& flying)> flyingTileStarted;
  // Hint pick-ups already travelling to a slot.
  std::function<int(const THint& slot)> pickupsTravellingTo;
  // Developer cheat view: cheat mode on and key D held.
  std::function<bool()> cheatViewHeld;
  // Clears the mouse state and flushes pending clicks (after a hint paints a tile).
  std::function<void()> flushMouse;
  // A flying hint leaves a sparkle in the colour (r, g, b) at (x, y).
  std::function<void(float x, float y, int r, int g, int b)> spawnSparkle;
};

extern TPuzzleHooks puzzleHooks;
