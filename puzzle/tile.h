#pragma once
// A Fill tile: its solution colour, the number printed on it, and the player's paint
// and crosses. The level reads and writes it through its tile string. The paint rules and
// the drawing read what the game screen has in hand (its pickedColor and lastColor).

#include <memory>
#include <string>
#include <vector>

class TLevel;
class TColor;
class TFlyingTile;
class TPlayEvents;

class TTile {
 public:
  std::shared_ptr<TFlyingTile> _flyingTile;
  TLevel* _level = nullptr;
  std::shared_ptr<TColor> color;     // solution colour; none = empty
  std::shared_ptr<TColor> putColor;  // painted by the player
  std::shared_ptr<TColor> number;    // colour of the number on the tile; none = no number
  float alpha = 1;
  float dAlpha = 1;
  std::vector<std::shared_ptr<TColor>> xList;  // colours crossed out
  int size = 0;
  float x = 0, y = 0;
  int r = 0, c = 0;
  int isZero = 0;
  int count = 0;
  int showCount = 0;
  int isResolved = 0;
  int userCount = 0;
  int holded = 0;
  float showMeAlpha = 0, dShowMeAlpha = 0;
  int showTimePart = 0;
  int timePartRot = 0;
  int hinttime = 0;

  // The base alpha of every Fill tile and its target (1 at the start of a level).
  static float baseAlpha;
  static float dBaseAlpha;

  // Paint rules (tile.cpp). The colour is the one in hand; `action` 1 puts, 0 removes.
  void putColorByUser(const std::shared_ptr<TColor>& colour);
  void putColorByUser2(const std::shared_ptr<TColor>& colour, int action);
  void putColorByUser_NORMAL(const std::shared_ptr<TColor>& colour);
  void putColorByUser_NORMAL2(const std::shared_ptr<TColor>& colour, int action);
  void putXByUser_RIGHTHOLDED(int action);
  void Resolve();
  bool isDone() const { return !number || count == userCount; }
  // Runs the "show" highlight; whether the mouse is over the tile.
  bool update();
  void _updateAlpha();
  void _updateShowMeAlpha();
  void _updateHintParticles();
  bool specXDraw() const;
  int GetMySizeWH() const;
  bool crossedOut(const TColor* colour) const;

  // Tile strings (tile_string.cpp).
  // Colours for an array of id strings; ids 0 or not in the colour table are skipped.
  std::vector<std::shared_ptr<TColor>> createXList(const std::vector<std::string>& ids) const;
  std::string getMyXListString() const;
  void putDataFromString(const std::string& s1, const std::string& s2, const std::string& s3, const std::string& s4,
                         const std::string& s5);
  std::string getMyString() const;

  // Drawing (tile_draw.cpp). `current` is the working colour given by the screen.
  void Draw(const TColor* current);
  void DrawShow(const TColor* current);
  void drawLightUp(float strength);
  void drawAsFlying(float atX, float atY);

 private:
  TPlayEvents* events() const;
  void recount();
  void toggleCross(const std::shared_ptr<TColor>& colour);
  void removeCross(const TColor* colour);
  void drawMyNumber(const TColor* current, float numberAlpha);
};
