#pragma once
// What happens while a level is played, told to whoever shows and sounds it: the level's
// tiles, its hint slots and the game screen report here. The game screen hands its listener
// to every level it plays; a level without one plays silently.

class TATile;
class TTile;

class TPlayEvents {
 public:
  virtual ~TPlayEvents() = default;

  // Picross: a picture tile uncovered as the picture says; one the player uncovered by hand
  // (not a hint) earns a hint pick-up.
  virtual void tileUncovered(TATile& tile, bool earnsPickup) = 0;
  // Picross: an empty tile broken as the picture says.
  virtual void emptyTileBroken(TATile& tile) = 0;
  // Picross: a move against the picture. The mistake counts when its rock lands.
  virtual void mistakeMade(TATile& tile) = 0;
  // Fill: a stroke of paint or crosses passed over the tile.
  virtual void fillStroke(TTile& tile) = 0;
  // Fill: a hint painted the tile; the click that aimed it must paint nothing more.
  virtual void fillTileRevealed(TTile& tile) = 0;
  // A hint takes effect: a Picross slot is spent, a Fill hint is placed on the grid.
  virtual void hintReleased() = 0;

  // Sparkles wanted: on a tile a hint is aimed at; around a Fill tile the "show" help points
  // out, from (x1, y1) out to (x2, y2); behind a Picross hint in flight.
  virtual void aimSparkle(float x, float y) = 0;
  virtual void showSparkle(float x1, float y1, float x2, float y2, int r, int g, int b) = 0;
  virtual void hintTrailSparkle(float x, float y, int r, int g, int b) = 0;
};
