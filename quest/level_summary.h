#pragma once
// Shown over the solved picture when a level is won: records the win, names the level, shows
// the Picross statistics on request, and goes on to the next level or replays this one.

#include <string>

#include "core/ekran.h"
#include "platform/gfx.h"
#include "quest/format_time.h"
#include "quest/level_names.h"
#include "resources/img.h"

class TLevelSummary : public TEkran {
 public:
  gfx::FontPtr font, font2;
  TImgPtr panel, panelIn;
  std::string txtWellDone, txtLevelScore, txtMistakes, txtLevelTime, txtAreYouSure, txtTutorial;
  std::string txtNewTime, txtNewMistakes, txtNewScore;
  std::string plate;  // the level's name, or its place in the tutorial
  std::string newRecords;  // the records this win bettered, "" when none
  int levelScore = 0, levelTime = 0, mistakes = 0;
  TLevelNames namesArizona, namesPicma;
  float statA = 0, dStatA = 0;
  int numerLevelu = 0;
  int tryb = 1;
  int stageId = 0;

  void setup() override;
  void draw() override;
  void update() override;
  void _updateGui() override;
  void _drawBack();
  void _drawPanel();
  void _drawLevel();
  void _drawMyText(const std::string& text, int x, int y, int white);
  void _drawStats();
  void _drawNewRecords();
  void _updateStats();
  void prepare();
  // "NEXT-LEVEL" or "RESTART-LEVEL".
  std::string mainloop();
  void SwitchStats();
  void goPlay();
  void goReplay();
};

extern TLevelSummary* levelSummary;
