/*
 * Runs the tutorial tips over the game screen. Each frame the screen calls UpdateTutorial, which
 * acts only on stage id 0: it advances the running tip, or else starts the first pending tip of
 * the profile whose screen and mode match and whose start check passes. DrawTutorial and
 * drawOverPanel draw the running tip. A tip that ends calls tipEnded, which drops it from the
 * pending list. consumeClick and swallowConsumedClick keep the rest of a click a tip has taken
 * away from the board.
 */
#include "tutorial/tutorial.h"

#include "platform/input.h"
#include "platform/system.h"
#include "platform/trace.h"
#include "puzzle/main_game.h"
#include "quest/profile.h"
#include "resources/data_location.h"
#include "resources/font.h"
#include "resources/mouse.h"

TTutorial* tutorial = nullptr;

namespace {
// Tip files name the screen a tip belongs to by its flow name; the tutorial only ever runs
// over the game screen, whose registered name ("mainGame") is the one scripts and the trace use.
constexpr const char* kGameScreenTipId = "MAIN-GAME";
}  // namespace

void TTutorial::setup() {
  const char* arrows[2] = {"gfx/gui/tutorial/arrow.png", "gfx/gui/tutorial/arrow2.png"};
  for (int k = 0; k < 2; ++k) {
    // A picture that cannot be loaded shows a message and leaves its slot empty; TArrow::draw then
    // draws nothing for arrows that use it.
    arrowImages[k] = gfx::loadImage(dataPrefix + arrows[k]);
    if (arrowImages[k]) gfx::midHandle(*arrowImages[k]);
    else sys::messageBox(std::string("Cannot load the image ") + arrows[k]);
  }
  const int sizes[3] = {26, 32, 42};
  for (int k = 0; k < 3; ++k) font[k] = loadFont("gfx/fonts/font.ttf", sizes[k]);
}

void TTutorial::readTips() { loadTips(dataPrefix + "data/tutorial.dat"); }

TTutorialTipPtr TTutorial::findTip(const std::string& id) const {
  // The id is upper-cased before matching. Level tips are searched before free tips, and the first
  // match wins.
  const std::string wanted = sys::utf8Upper(id);
  for (const std::vector<TTipPtr>* list : {&levelTipList, &freeTips})
    for (const TTipPtr& tip : *list)
      if (tip->id == wanted) return std::static_pointer_cast<TTutorialTip>(tip);
  return nullptr;
}

int TTutorial::bylTutorial(const std::string& id) const {
  const TProfile* player = profile();
  // Returns 0 when the profile already has the tip, and 1 when it does not or when there is no
  // profile.
  return player && player->HaveTip(id) ? 0 : 1;
}

void TTutorial::startTutorial(const std::string& id) {
  if (!id.empty()) startTutorial(findTip(id));
}

void TTutorial::startTutorial(const TTutorialTipPtr& tip) {
  if (!tip) return;
  // The mouse is flushed as the tip starts, so the click that triggered it does not carry into the
  // tip.
  input::flushMouse();
  actTip = tip;
  tip->reset();
  trace::event("tip", {{"id", tip->id}, {"state", std::string("start")}});
}

void TTutorial::tipEnded(const TTutorialTip& tip) {
  trace::event("tip", {{"id", tip.id}, {"state", std::string("end")}});
  TProfile* player = profile();
  if (!player) return;
  // Entries are removed by identity, not by id, so only the very tip that ended leaves the list.
  std::erase_if(player->lekcjeTutoriala, [&](const TTipPtr& pending) { return pending.get() == &tip; });
}

void TTutorial::update(int tryb) {
  if (!ekr) return;
  if (actTip) {
    const TTutorialTipPtr running = actTip;  // it may clear actTip as it fades out
    running->update(*ekr);
    return;
  }
  TProfile* player = profile();
  if (!player) return;
  // The loop works on a copy because a start may change the profile's list.
  const std::vector<TTipPtr> pending = player->lekcjeTutoriala;  // a start may change the list
  for (const TTipPtr& entry : pending) {
    const auto tip = std::dynamic_pointer_cast<TTutorialTip>(entry);
    if (tip && tip->screen == kGameScreenTipId && tip->tryb == tryb && tip->check(*ekr)) {
      startTutorial(tip);
      return;
    }
  }
}

void TTutorial::draw() {
  if (actTip && ekr) actTip->draw(*ekr);
}

void TTutorial::consumeClick() {
  mouse.clear();
  input::flushMouse();
  swallowing_ = true;
}

void TTutorial::swallowConsumedClick() {
  if (!swallowing_) return;
  // The clearing lasts until both buttons are up; until then every frame's mouse state is wiped.
  if (!input::mouseDown(input::MOUSE_LEFT) && !input::mouseDown(input::MOUSE_RIGHT)) {
    swallowing_ = false;
    return;
  }
  mouse.clear();
}

void TTutorial::UpdateTutorial(TMainGame& game) {
  swallowConsumedClick();
  TProfile* player = profile();
  if (!player) return;
  const int* stageId = player->actStageId();
  // Tips run only while the profile's current stage id is 0; with no stage, nothing runs.
  if (!stageId || *stageId != 0) return;
  ekr = &game;
  update(player->tryb);
}

void TTutorial::drawOverPanel(TMainGame& game) {
  if (!profile() || !actTip) return;
  ekr = &game;
  actTip->drawArrows();
}

void TTutorial::DrawTutorial(TMainGame& game) {
  if (!profile()) return;
  ekr = &game;
  draw();
}

void TTutorial::report(const std::string& problem) {
  // insert reports true only the first time a problem is seen, so each problem is notified once
  // per run.
  if (reported_.insert(problem).second) sys::notify("tutorial.dat: " + problem);
}
