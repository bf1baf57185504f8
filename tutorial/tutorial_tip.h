#pragma once
// One tip of the tutorial: its text, the start conditions that must hold for it to begin,
// the script it runs (text, arrows, lit and locked tiles, row possibilities, waits) and the
// erase conditions that end it.

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "gui/values.h"
#include "platform/gfx.h"
#include "quest/quest_context.h"
#include "tutorial/arrow.h"
#include "tutorial/posibility.h"
#include "tutorial/script_words.h"

class TATile;
class TMainGame;
class TTutorial;

constexpr int TRYB_TIP_PICROSS = 1;
constexpr int TRYB_TIP_FILL = 0;

class TTutorialTip : public TTipInfo {
 public:
  std::vector<TWords> allActions;  // the script in file order
  std::vector<std::string> txts;   // the lines shown
  TDim dim;                        // the band's text starts at dim.y
  std::vector<TWords> conditions;
  std::list<TWords> actions;  // what is left of the script while the tip runs
  std::vector<TWords> eraseConds;
  std::vector<TArrow> arrows;
  std::string screen;  // id of the screen the tip belongs to, upper case
  std::shared_ptr<TPosibility> actPosibility;
  std::string title;
  std::string txt;
  gfx::ImagePtr img;  // kept, not shown
  int rememberMe = 0;
  int tryb = TRYB_TIP_PICROSS;
  int fontSize = 0;  // which of the tutorial's three fonts: small, medium, big
  float a = 0, dA = 0;  // visibility and its target
  long long time = 0;   // end of the current wait
  int erase = 0;
  TWords actAction;  // empty when no action is current

  // `owner` answers for the profile, the running tip and problems in the data.
  explicit TTutorialTip(TTutorial& owner) : owner_(owner) {}

  void reset();
  // The tip's font; the tutorial loads its fonts after the tips are read.
  gfx::FontPtr font() const;
  int check(TMainGame& screen) const;
  int checkCondition(const TWords& words, TMainGame& screen) const;
  void update(TMainGame& screen);
  // The text and the row display; the arrows come later, over the side panel.
  void draw(TMainGame& screen);
  void drawArrows() const;
  void eraseMe();

  void getNextAction();
  void resetAction();
  bool checkEraseCond(const TWords& words, TMainGame& screen);
  void _updateErase(TMainGame& screen);
  void _updateActions(TMainGame& screen);
  void _updateAlpha();
  void _updateArrows();
  void _updatePosibility(TMainGame& screen);
  void compileRowPosibility(const TWords& words);
  void _drawTxt() const;
  // The bottom of the band the tip's text is shown on.
  float bandBottom() const;

 private:
  // Executes actAction; false when the frame's processing stops with it still current.
  bool execute(const TWords& words, TMainGame& screen);
  // The Picross tile [row, column] of the screen's level; none (reported, tip ended) outside it.
  TATile* tileFor(TMainGame& screen, int row, int column, const TWords& line);
  // A line that cannot act on this level: reported once and the tip ends.
  void endOnProblem(const std::string& problem, const TWords& line);

  TTutorial& owner_;
};
using TTutorialTipPtr = std::shared_ptr<TTutorialTip>;
