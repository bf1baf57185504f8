// The states of a level on the game screen: its tiles coming in, play, the won picture settling
// into the summary, the lost tiles falling, and the clock.
#include "audio/global_snd.h"
#include "core/globals.h"
#include "effects/flying_rock.h"
#include "platform/system.h"
#include "platform/trace.h"
#include "puzzle/atile.h"
#include "puzzle/flying_tile.h"
#include "puzzle/level.h"
#include "puzzle/level_view.h"
#include "puzzle/main_game.h"
#include "puzzle/play_rules.h"
#include "puzzle/tile.h"
#include <cmath>
#include <numbers>

namespace {
float sinDeg(float degrees) { return std::sin(degrees * std::numbers::pi_v<float> / 180.0f); }
}  // namespace

void TMainGame::_updateState() {
  // Only NORMAL keeps a tile under the pointer. Every other state drops it, so nothing answers the
  // pointer while tiles fly in, settle or fall.
  if (state != NORMAL) aOverTile = nullptr;
  switch (state) {
    case BEGIN: _update_BEGIN(); break;
    case NORMAL: _update_NORMAL(); break;
    case WIN_STATE: _update_WIN(); break;
    case WIN_ARIZONA: _update_WIN_Arizona(); break;
    case LOSE_STATE: _update_LOSE(); break;
    default: break;
  }
}

void TMainGame::_update_BEGIN() {
  // Play starts once the entrance animation's tiles have landed.
  if (!flyingTiles.empty()) return;
  state = NORMAL;
  // With its target at 1, _updateFrame fades the frame in at 0.02 per unit of delta, which takes
  // 50 units.
  dFrameA = 1;
}

void TMainGame::_update_NORMAL() {
  if (picross()) {
    _updateTilesOverArizona();
    // Checking the tiles can end play by winning or losing, so the later steps run only while play
    // is still NORMAL.
    if (state == NORMAL) _updateNumbers();
    if (state == NORMAL) _updateLoseArizona();
    _updateHintsOver();
    _updateTools();
  } else {
    _updateTilesOver();
    _updateColorsOver();
    _updateHintsOver();
    _updateGameTryb();
  }
  _updateTime();
}

void TMainGame::_updateTime() {
  const int now = sys::millisecs();
  // Each time the clock passes the mark, the level gains one second and the mark moves to a second
  // from now. A long stall therefore adds one second, not several.
  if (now > secondTime) {
    if (level) level->time += 1;
    secondTime = now + 1000;
  }
}

void TMainGame::_updateFrame() {
  frameA = stepToward(frameA, dFrameA, 0.02f * delta);
  // The hard mark counts down by delta and stops at zero.
  hardMarkFrames = std::max(hardMarkFrames - delta, 0.0f);
}

void TMainGame::WIN() {
  if (!level || !level->unplayable.empty()) return;  // nobody played it: no win
  if (globalSnd) {
    globalSnd->hideMusic();
    globalSnd->playMySound("win");
  }
  trace::event("win", {{"time", static_cast<long long>(level ? level->time : 0)}});
  WINNormal();
}

void TMainGame::WINNormal() {
  state = WIN_STATE;
  view.reset();  // the whole picture goes to the summary
  // The counter fades out with the panel: rocks still in flight count their mistakes now.
  flyingRocks.each([](TFlyingRock& rock) { rock.destroy(); });
  badTiles.clear();
  dButA = butA = 0;
  TTile::dBaseAlpha = 0;
  if (picross()) {
    for (auto& row : level->atiles)
      for (auto& t : row) {
        // Picross tiles without td fade out. Glows go out at once on every tile.
        if (!t->td) t->dDrawAlpha = 0;
        t->lightUPa = t->dLightUpA = 0;
      }
  } else {
    for (auto& row : level->tile)
      for (auto& t : row)
        if (t->number || t->isZero || !t->xList.empty()) t->dAlpha = 0;
  }
  winTime = sys::millisecs() + 1000;
  const float w = level->COUNT_Standard_Width(), h = level->COUNT_Standard_Height();
  // These are the end values that _update_WIN eases toward, starting from the current scale and
  // position.
  dLS = winScale(w, h);
  dlsx = level->x;
  dlsy = level->y;
  dlx = w - level->tileW;
  dly = h - level->tileH;
  level->stCX = level->centerX;
  level->stCY = level->centerY;
  // The won picture settles in the middle of the summary's frame, above its name plate.
  level->centW = 512 - level->centerX;
  level->centH = level->centerY - kWinPictureCentreY;  // the Fill centre moves up by centH
  if (picross()) {
    level->centH = kWinPictureCentreY - level->centerY;
    level->COUNT_Dif(dLS);
  }
  dLSS = level->scale;
  dAlpha = 0;
  wP = 0;
}

void TMainGame::_update_WIN() {
  overTiles.clear();
  overTile = nullptr;
  aOverTile = nullptr;
  // wP climbs from 0 to 1 at 0.02 per unit of delta, and s = sin(90·wP) eases out. At wP 0.5, s is
  // about 0.707, so the picture has already covered 71% of its way.
  wP = std::min(wP + 0.02f * delta, 1.0f);
  const float s = sinDeg(90 * wP);
  level->scale = dLSS + (dLS - dLSS) * s;
  level->x = dlsx + (dlx - dlsx) * s;
  level->y = dlsy + (dly - dlsy) * s;
  level->dEmptyA = 0;
  // The target and the current value are set alike, so _updateFrame does not pull the frame back
  // while it fades out.
  dFrameA = frameA = sinDeg((1 - wP) * 90);
  level->COUNT_Dims();
  if (picross()) {
    level->COUNT_Position2(wP);
    for (auto& row : level->atiles)
      for (auto& t : row) {
        t->Finish();
        t->drawAlpha = stepToward(t->drawAlpha, t->dDrawAlpha, 0.05f * delta);
      }
  } else {
    // With an even number of columns, the centre shifts left by half a tile.
    level->centerX = level->stCX + level->centW * s - (level->cols % 2 == 0 ? level->tileW * 0.5f : 0.0f);
    level->centerY = level->stCY - level->centH * s;
    level->COUNT_Position();
    for (auto& row : level->tile)
      for (auto& t : row) t->alpha = stepToward(t->alpha, t->dAlpha, 0.05f * delta);
  }
  level->updateAlpha();
  // The screen leaves only after both the one-second wait and the end of the easing. The result
  // comes from events when there are events, else "NEXT-LEVEL".
  if (sys::millisecs() > winTime && wP == 1) {
    wynik = events ? events->levelWon() : "NEXT-LEVEL";
    state = FINISHED;
    _exit = 1;
  }
}

void TMainGame::WINArizona() {
  winTime = sys::millisecs() + 1000;
  state = WIN_ARIZONA;
}

void TMainGame::_update_WIN_Arizona() {
  if (sys::millisecs() > winTime) {
    wynik = events ? events->levelWon() : "NEXT-LEVEL";
    state = FINISHED;
    _exit = 1;
  }
}

void TMainGame::WIN_CHEAT() {
  // Marks every tile as solved, then goes through WIN, so a level with unplayable entries still
  // gives no win.
  if (picross()) {
    for (auto& row : level->atiles)
      for (auto& t : row) t->odkryte = 1;
  } else {
    for (auto& row : level->tile)
      for (auto& t : row)
        if (t->color) t->putColor = t->color;
  }
  WIN();
}

void TMainGame::LOSE() {
  state = LOSE_STATE;
  lost = true;
  winTime = sys::millisecs() + 3000;
  trace::event("lose");
  // The tiles fall off the screen one after another, shrinking and turning.
  flyingTiles.clear();
  // The first tile waits 5 ms and each later one 10 ms more, so the tenth tile starts at 95 ms.
  int delayMs = 5;
  for (auto& row : level->atiles)
    for (auto& t : row) {
      const float x = static_cast<float>(t->x), y = static_cast<float>(t->y);
      // The bend point is either at the start height or at the landing height, so the falling
      // paths differ from tile to tile.
      const float bendY = sys::rnd(0, 1) == 0 ? y : y + 768;
      const float endRot = static_cast<float>(sys::rnd(1, 720));
      flyATile(t, x, y, x, y + 768, x, bendY, 1, 0, 1, 0, 0, endRot, 1500 + sys::rnd(0, 500), delayMs);
      delayMs += 10;
    }
  level->dEmptyA = 0;
}

void TMainGame::_update_LOSE() {
  overTiles.clear();
  overTile = nullptr;
  aOverTile = nullptr;
  level->updateAlpha();
  if (sys::millisecs() > winTime) {
    // With no events, or when levelLost returns true, the level restarts. Otherwise play goes back
    // to the main menu.
    wynik = !events || events->levelLost() ? "RESTART-LEVEL" : "MAIN-MENU";
    state = FINISHED;
    _exit = 1;
  }
}
