/*
 * Shows one stage's level buttons over the quest map, with the stage's story first when the player
 * has not read it. `mainloop` prepares the screen, then runs frames until a fade completes.
 * Preparing chooses the stage, the fade state, each level's unlocked and played flags from the
 * profile, the grid and the story. "PLAY", a level click or a focused level go through `goPlay`,
 * which fades out toward the game; "MAP" goes through `goMap`, which fades the panel out over the
 * map. The profile is fetched through `links.profile` on each use.
 */
#include "quest/stage_screen.h"

#include <algorithm>
#include <cmath>

#include "core/frame.h"
#include "core/globals.h"
#include "core/screens.h"
#include "gui/gui.h"
#include "platform/input.h"
#include "quest/level_manager.h"
#include "quest/level_thumbnail.h"
#include "quest/records_box.h"
#include "quest/map_screen.h"
#include "quest/profile.h"
#include "quest/quest_context.h"
#include "resources/font.h"
#include "resources/mouse.h"

TStageScreen* stageScreen = nullptr;

namespace {

// The longest side of a solved level's picture on its button, before the grid's scale.
constexpr int kThumbnailSide = 44;

// A lasting empty pointer, needed because `buttonImg` returns a reference.
const TImgPtr kNoImg;

// Level id 7 gives "LEVEL7", the name shared by the focus spots, `focusedLevel` and `pressSpot`.
std::string focusName(const TLevelData& level) { return "LEVEL" + std::to_string(level.id); }

TImgPtr loadButton(const std::string& file) {
  TImgPtr img = loadImg(dataPrefix + "gfx/gui/stageScreen/" + file, gfx::IMAGE_DEFAULT);
  if (img) midHandleImg(*img);
  return img;
}

}  // namespace

void TStageScreen::setup() {
  backButton = "MAP";
  defaultButton = "PLAY";
  gui = std::make_shared<TGui>();
  gui->LoadMe(dataPrefix + "gfx/gui/stageScreen/" + language + "/stageScreen.gui");
  back = gfx::loadImage(dataPrefix + "gfx/gui/stageScreen/back.jpg");
  storyFont = loadFont(dataPrefix + "gfx/fonts/font.ttf", 24);
  titleFont = loadFont(dataPrefix + "gfx/fonts/font.ttf", 32);
  numberFont = loadFont(dataPrefix + "gfx/fonts/font2.ttf", 17);
  recordsFont = loadFont(dataPrefix + "gfx/fonts/font.ttf", 20);
  recordsText.load();
  levelImg = {loadButton("level.png"), loadButton("level1.png"), loadButton("level2.png")};
  levelImgOver = {loadButton("levelOver.png"), loadButton("level1Over.png")};
  levelImgAct = {loadButton("levelAct.png"), loadButton("level1Act.png")};
  gfx::setFont(storyFont);
  // Stories are laid out with the story font's measures, so that font is set just before.
  storyParts = loadStories([](const std::string& text) { return gfx::textWidth(text); }, gfx::textHeight());
}

TProfile* TStageScreen::profile() const { return links.profile ? links.profile() : nullptr; }

// ---------------------------------------------------------------- preparing

void TStageScreen::prepare(std::shared_ptr<TStage> which) {
  TProfile* p = profile();
  // Without a stage given, the profile's current stage in its current mode is used.
  if (!which && p && links.catalogue) {
    const int* actStage = p->actStageId();
    if (actStage) which = links.catalogue->getStageById(*actStage, p->tryb);
  }
  stage = which;
  actStageId = stage ? stage->id : 0;
  stageTitle = stage ? stage->title : "";
  if (p) p->SetActScreen("MAP-SCREEN");
  _prepareSelf();
  _prepareLevels();
  _prepareStory();
}

void TStageScreen::_prepareSelf() {
  // A `noPrepare` of 1 shows the panel fully at once, with no fade-in.
  if (noPrepare == 1) {
    alpha = 1;
    fade = 1;
  } else {
    alpha = 0;
    fade = 0;
  }
  dAlpha = 1;
  dFade = 0;
  // Used once: the next run from the map cross-fades in over it again.
  noPrepare = 0;
}

void TStageScreen::_prepareLevels() {
  const TProfile* p = profile();
  if (stage && p)
    for (const auto& level : stage->levels) {
      // The flags are read again from the profile on every prepare, so progress made in a game
      // shows on return.
      level->unlocked = p->QUEST_LevelUnlocked(stage->id, level->id);
      level->played = p->QUEST_LevelPlayed(stage->id, level->id);
      // Made anew each time: pictures are let go between screens.
      level->thumbnail = level->played ? makeLevelThumbnail(dataPrefix + level->url, kThumbnailSide) : nullptr;
    }
  // With no stage, the count of 0 gives the default grid.
  const TStageGrid grid = stageGridFor(stage ? static_cast<int>(stage->levels.size()) : 0);
  maxA = grid.maxA;
  stepW = grid.stepW;
  stepH = grid.stepH;
  startX = grid.startX;
  startY = grid.startY;
  drawS = grid.drawS;
}

void TStageScreen::_prepareStory() {
  actStory = nullptr;
  const TProfile* p = profile();
  // For a story already read, no story is shown and the levels are visible from the start.
  if (p && p->QUEST_StoryRead(actStageId) == 1) {
    storyA = dStoryA = 0;
    return;
  }
  // Otherwise the story starts fully shown. `actStory` stays null if no story has this stage id,
  // yet the levels stay hidden until "PLAY" is pressed once.
  storyA = dStoryA = 1;
  for (const auto& story : storyParts)
    if (story->id == actStageId) {
      actStory = story;
      break;
    }
}

// ---------------------------------------------------------------- the loop

std::string TStageScreen::mainloop(std::shared_ptr<TStage> which) {
  prepare(std::move(which));
  screens::Visit visit("stageScreen", this);
  for (;;) {
    runFrame();
    if (gui && gui->clickedItem("PLAY")) goPlay();
    if (gui && gui->clickedItem("MAP")) goMap();
    // Leaves when the fade to the game completes or the panel has faded out to the map.
    if (dFade == 1 && fade == 1) break;
    if (alpha == 0 && dAlpha == 0) break;
  }
  return wynik;
}

void TStageScreen::update() {
  updateCommon();
  _updateAlpha();
  _updateGui();
  _updateFade();
  _updateStoryAlpha();
  _updateLevels();
}

// Steps 0.025·delta per frame: 40 frames at a delta of 1.
void TStageScreen::_updateStoryAlpha() { storyA = stepToward(storyA, dStoryA, 0.025f * delta); }

void TStageScreen::_updateLevels() {
  overLevel = nullptr;
  if (!stage) return;
  int p = 0;
  for (const auto& level : stage->levels)
    if (const auto box = levelBox(p++, *level); box && mouse.inRect(box->x, box->y, box->w, box->h)) overLevel = level;
  if (overLevel && mouse.leftPressed) pickLevel(overLevel);
  // While the keys or the pad are in use, the focused level is the one lit.
  if (input::lastDevice() != input::Device::MOUSE) overLevel = focusedLevel();
}

const TImgPtr& TStageScreen::buttonImg(const TLevelData& level) const {
  // Played levels give `levelImg[0]`, unlocked ones `levelImg[1]`, and locked ones nothing, so
  // locked levels cannot be hovered, focused or pressed.
  return level.played ? levelImg[0] : level.unlocked ? levelImg[1] : kNoImg;
}

std::optional<TDim> TStageScreen::levelBox(int p, const TLevelData& level) const {
  const TImgPtr& img = buttonImg(level);
  if (!img) return std::nullopt;
  TDim box;
  // The button is scaled by `drawS` and centred on its grid point. A 100×80 image at 0.7 gives a
  // 70×56 box whose left edge is at `levelX` − 35.
  box.w = imgWidth(*img) * drawS;
  box.h = imgHeight(*img) * drawS;
  box.x = static_cast<float>(levelX(p)) - box.w / 2;
  box.y = static_cast<float>(levelY(p)) - box.h / 2;
  return box;
}

FocusSpots TStageScreen::focusSpots() const {
  FocusSpots spots;
  if (!stage) return spots;
  int p = 0;
  for (const auto& level : stage->levels)
    if (const auto box = levelBox(p++, *level)) spots.push_back({focusName(*level), *box});
  return spots;
}

// The arrows move the focus among the boxes of hoverable levels.
void TStageScreen::focusArrow(int dx, int dy) { focus.moveToward(*gui, dx, dy, focusSpots()); }

std::shared_ptr<TLevelData> TStageScreen::focusedLevel() const {
  if (stage)
    for (const auto& level : stage->levels)
      if (buttonImg(*level) && focus.on(focusName(*level))) return level;
  return nullptr;
}

// Returns true only when the name belongs to a level that can be pressed, after starting it.
bool TStageScreen::pressSpot(const std::string& name) {
  if (stage)
    for (const auto& level : stage->levels)
      if (buttonImg(*level) && focusName(*level) == name) {
        pickLevel(level);
        return true;
      }
  return false;
}

// ---------------------------------------------------------------- actions

void TStageScreen::pickLevel(const std::shared_ptr<TLevelData>& level) {
  TProfile* p = profile();
  // Stores the level and this stage as current, so `goPlay` keeps the chosen level rather than
  // falling back to level 1.
  if (!p || !stage || !p->actLevelId()) return;
  *p->actLevelId() = level->id;
  *p->actStageId() = stage->id;
  goPlay();
}

void TStageScreen::goPlay() {
  // While the story is up, the first press only starts fading it out and marks it read; a later
  // press plays.
  if (dStoryA == 1) {
    dStoryA = 0;
    MarkStoryRead();
    return;
  }
  // Presses are ignored until the story has fully faded.
  if (storyA > 0) return;
  TProfile* p = profile();
  if (!p || !stage || !p->actLevelId()) return;
  int& levelId = *p->actLevelId();
  // On the profile's current stage, the chosen level is kept; any other stage starts at level 1.
  if (*p->actStageId() == stage->id) {
    p->QUEST_SetLevelAndStage(stage->id, levelId);
  } else {
    levelId = 1;
    p->QUEST_SetLevelAndStage(stage->id, 1);
  }
  p->QUEST_LoadActLevel();
  if (links.events) links.events->levelToPlay(*p->actLevel());
  wynik = "MAIN-GAME";
  // Fades this screen out toward the game and leaves the map faded, with `noPrepare` 0 so the map
  // prepares anew next time.
  dFade = 1;
  if (links.map) {
    links.map->fade = 1;
    links.map->dFade = 1;
    links.map->noPrepare = 0;
  }
}

void TStageScreen::goMap() {
  if (links.map) {
    // The map is to show at once without preparing, but its markers are refreshed now so new
    // unlocks appear.
    links.map->noPrepare = 1;
    links.map->fade = 0;
    links.map->dFade = 0;
    links.map->_prepareStages();
  }
  wynik = "MAP-SCREEN";
  // Fading the panel out uncovers the map, which `_drawBack` draws while alpha is below 1.
  dAlpha = 0;
}

void TStageScreen::MarkStoryRead() {
  if (TProfile* p = profile()) p->QUEST_MarkStoryRead(actStageId);
}

int TStageScreen::FindFirstUnplayedLevel() const {
  if (stage)
    for (const auto& level : stage->levels)
      if (level->played == 0) return level->id;
  // Returns 1 when every level is played or there is no stage.
  return 1;
}

void TStageScreen::CheatNext() {
  if (!links.catalogue) return;
  // Moves to the next stage id in mode 1 and chooses its story again. Flags and grid are not
  // prepared again here.
  stage = links.catalogue->getStageById(actStageId + 1, 1);
  if (!stage) return;
  actStageId = stage->id;
  _prepareStory();
}

// ---------------------------------------------------------------- drawing

void TStageScreen::draw() {
  _drawBack();
  _drawPanel();
  _drawGUI();
  _drawLevels();
  _drawLevelRecords();
  _drawStory();
  _drawFade();
}

void TStageScreen::_drawBack() {
  // The map is drawn only while the panel is not opaque.
  if (alpha < 1 && links.map) links.map->draw();
}

void TStageScreen::_drawPanel() {
  gfx::setColor(255, 255, 255);
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setRotation(0);
  gfx::setScale(1, 1);
  gfx::setAlpha(alpha);
  if (back) gfx::drawImage(*back, 0, 0);
  if (stage && stage->preview) gfx::drawImage(*stage->preview, 117, 67);
  gfx::setFont(titleFont);
  // The title is centred on x 512 and shadowed 3 pixels right and down.
  const int half = static_cast<int>(gfx::textWidth(stageTitle)) / 2;
  gfx::setColor(0, 0, 0);
  gfx::setAlpha(0.75f * alpha);
  gfx::drawText(stageTitle, static_cast<float>(515 - half), 13);
  gfx::setColor(255, 255, 255);
  gfx::setAlpha(alpha);
  gfx::drawText(stageTitle, static_cast<float>(512 - half), 10);
}

void TStageScreen::_drawLevels() {
  if (!stage) return;
  gfx::setBlend(gfx::BLEND_ALPHA);
  // The levels are hidden while the story is up: a `storyA` of 1 gives alpha 0.
  gfx::setAlpha(alpha * (1 - storyA));
  gfx::setRotation(0);
  gfx::setScale(drawS, drawS);
  gfx::setColor(255, 255, 255);
  const TProfile* p = profile();
  // With no current level or stage the value is 0, which matches no button.
  const int actLevel = p && p->actLevelId() ? *p->actLevelId() : 0;
  const int actStage = p && p->actStageId() ? *p->actStageId() : 0;
  auto put = [](const TImgPtr& img, float x, float y) {
    if (img) drawImg(*img, x, y);
  };
  int i = 0;
  for (const auto& level : stage->levels) {
    const float x = static_cast<float>(levelX(i)), y = static_cast<float>(levelY(i));
    ++i;
    // `i` is already incremented, so the 1-based position, not `level->id`, is compared with the
    // current level.
    const bool current = i == actLevel && stage->id == actStage;
    const bool over = level == overLevel;
    if (level->played) {
      if (current) put(levelImgAct[0], x, y);
      put(over ? levelImgOver[0] : levelImg[0], x, y);
      if (level->thumbnail) gfx::drawImage(*level->thumbnail, x, y);
    } else if (level->unlocked) {
      if (current) put(levelImgAct[1], x + 4, y + 5);
      put(over ? levelImgOver[1] : levelImg[1], x, y);
    } else {
      put(levelImg[2], x, y);
    }
    // The number shown is the 1-based position.
    _drawLevelNumber(i, x, y);
  }
  gfx::setScale(1, 1);
  gfx::setAlpha(1);
}

// The level's number on a small ink tab at its button's upper left.
void TStageScreen::_drawLevelNumber(int number, float x, float y) {
  // Every tab is placed by the locked image's size, so it sits in the same spot whatever the
  // button's state.
  if (!numberFont || !levelImg[2]) return;
  // Scale and alpha are saved and restored so the caller's `drawS` scale goes on; the number
  // itself is drawn unscaled.
  float keepX = 1, keepY = 1;
  gfx::getScale(keepX, keepY);
  const float keepAlpha = gfx::getAlpha();
  gfx::setScale(1, 1);
  gfx::setFont(numberFont);
  const std::string text = std::to_string(number);
  const float w = gfx::textWidth(text) + 10, h = gfx::textHeight() + 2;
  // Floored to whole pixels so the small text stays sharp.
  const float left = std::floor(x - imgWidth(*levelImg[2]) * drawS / 2 - 4), top = std::floor(y - imgHeight(*levelImg[2]) * drawS / 2 - 6);
  gfx::setColor(59, 35, 48);
  gfx::setAlpha(keepAlpha * 0.9f);
  gfx::drawRect(left, top, w, h);
  gfx::setColor(255, 246, 224);
  gfx::setAlpha(keepAlpha);
  gfx::drawText(text, left + 5, top + 1);
  gfx::setColor(255, 255, 255);
  gfx::setScale(keepX, keepY);
}

void TStageScreen::_drawLevelRecords() {
  const TProfile* p = profile();
  // Records are shown only for a hovered, played level once the story has gone.
  if (!overLevel || !overLevel->played || !stage || !p || storyA > 0) return;
  const TLevelRecords* records = p->QUEST_LevelRecords(stage->id, overLevel->id);
  if (!records) return;
  gfx::setFont(recordsFont);
  const TRecordsBox box{recordsText.levelLines(*records)};
  const float w = box.width(), h = box.height();
  // Beside the level, on the side with room, kept on the screen.
  int place = 0;
  // Finds the hovered level's position, which gives its grid point.
  for (const auto& level : stage->levels) {
    if (level == overLevel) break;
    ++place;
  }
  // Falls back to a half-width of 40 without the played image.
  const float half = levelImg[0] ? imgWidth(*levelImg[0]) * drawS / 2 : 40;
  float x = levelX(place) + half + 8, y = levelY(place) - h / 2;
  // A box that would pass x 1014 goes to the level's left instead, and its top is kept between 10
  // and 758 − h.
  if (x + w > 1014) x = levelX(place) - half - 8 - w;
  y = std::clamp(y, 10.0f, 758 - h);
  gfx::setScale(1, 1);
  gfx::setRotation(0);
  box.draw(x, y, alpha);
  gfx::setAlpha(1);
}

void TStageScreen::_drawStory() {
  // Nothing is drawn without a story or once it has faded.
  if (!actStory || storyA == 0) return;
  gfx::setFont(storyFont);
  gfx::setColor(0, 0, 0);
  gfx::setAlpha(storyA * alpha);
  gfx::setScale(1, 1);
  float y = actStory->startY;
  for (const std::string& line : actStory->txt) {
    const int half = static_cast<int>(gfx::textWidth(line)) / 2;
    gfx::drawText(line, static_cast<float>(512 - half), y);
    // Lines are stacked from the story's `startY` one text height apart, each centred on x 512.
    y += gfx::textHeight();
  }
  gfx::setColor(255, 255, 255);
  gfx::setAlpha(1);
}
