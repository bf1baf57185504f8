// Sizing, placement, hover and click, and the eased transition of a GUI object.

#include "gui/gui_object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/frame_delta.h"
#include "resources/img.h"
#include "resources/mouse.h"

// The logical screen that unpinned aligned objects are placed on.
static constexpr int GUI_SCREEN_WIDTH = 1024;
static constexpr int GUI_SCREEN_HEIGHT = 768;

// A missing offset record counts as no offset.
static float offsetX(const TDimPtr& d) { return d ? d->x : 0.0f; }
static float offsetY(const TDimPtr& d) { return d ? d->y : 0.0f; }

void TGuiObject::setState(int visibleFlag, int activeFlag) {
  visible = visibleFlag;
  active = activeFlag;
}

// Writes the alpha into the active look, creating its alpha record when the look has none. Before
// any look is set, it does nothing.
void TGuiObject::SetMyAlpha(float a) {
  if (!actProps) return;
  if (actProps->alpha)
    actProps->alpha->a = a;
  else
    actProps->alpha = newAlpha(a);
}

TPropertiesPtr TGuiObject::GetPropertiesByAction(int action) const {
  for (const auto& look : properties)
    if (look->action == action) return look;
  return nullptr;
}

TPropertiesPtr TGuiObject::GetPropertiesByActionString(const std::string&) const { return nullptr; }

void TGuiObject::InitDim() {
  // A nonzero width means a size is already set, so it is kept. An image decides the size before
  // text does.
  if (dim->w != 0) return;
  if (standardProps->img)
    _InitDimByImg();
  else if (!standardProps->txt.empty())
    _InitDimByTxt();
}

void TGuiObject::_InitDimByImg() {
  dim->w = imgWidth(*standardProps->img);
  dim->h = imgHeight(*standardProps->img);
}

void TGuiObject::_InitDimByTxt() {
  TProperties& std = *standardProps;
  if (std.font) gfx::setFont(std.font);
  dim->w = gfx::textWidth(std.txt);
  dim->h = gfx::textHeight();
  // The object's rectangle and the standard look's POSITION both move back by half the text size,
  // so a later InitObject, which starts again from std.dim, keeps the centring. For text 80 wide
  // at x 200, both x values become 160.
  if (std.cutHalf != 0) {
    // The POSITION then names the text's centre.
    dim->x -= dim->w / 2;
    dim->y -= dim->h / 2;
    std.dim->x -= dim->w / 2;
    std.dim->y -= dim->h / 2;
  }
}

void TGuiObject::InitObject() {
  _InitPosition();
  // The truncated centre is the anchor that drawing uses for images and text.
  dim->cx = truncToInt(dim->x + dim->w / 2);
  dim->cy = truncToInt(dim->y + dim->h / 2);
}

void TGuiObject::_InitPosition() {
  const TProperties& std = *standardProps;
  if (std.dimAlign != 0) {
    _InitPosByAlign();
    return;
  }
  // Unpinned objects sit at POSITION plus the optional offset. Pinned objects also add the
  // parent's POSITION and offset, which is the parent's script position rather than its aligned
  // rectangle.
  dim->x = std.dim->x + offsetX(std.addDim);
  dim->y = std.dim->y + offsetY(std.addDim);
  if (auto parent = pinTo.lock()) {
    const TProperties& pstd = *parent->standardProps;
    dim->x += pstd.dim->x + offsetX(pstd.addDim);
    dim->y += pstd.dim->y + offsetY(pstd.addDim);
  }
}

void TGuiObject::_InitPosByAlign() {
  const TProperties& std = *standardProps;
  float ax = offsetX(std.addDim), ay = offsetY(std.addDim);
  float w = dim->w, h = dim->h;
  float left, top, width, height;  // the rectangle the object is aligned in
  if (auto parent = pinTo.lock()) {
    // Aligned objects are placed inside the parent's current rectangle.
    left = parent->dim->x;
    top = parent->dim->y;
    width = parent->dim->w;
    height = parent->dim->h;
  } else {
    left = 0;
    top = 0;
    width = GUI_SCREEN_WIDTH;
    height = GUI_SCREEN_HEIGHT;
  }
  // For the screen the halves are integer halves; 1024 and 768 are even, so the same sums serve.
  switch (std.dimAlign) {
    case 1:  // LEFT
      dim->x = left + ax;
      dim->y = top + height / 2 - h / 2 + ay;
      break;
    case 2:  // UP
      // For UP on the screen with w 200, x = 0 + 512 - 100 + ax = 412 + ax. An alignment outside 1
      // to 4 leaves the rectangle as it was.
      dim->x = left + width / 2 - w / 2 + ax;
      dim->y = top + ay;
      break;
    case 3:  // DOWN
      dim->x = left + width / 2 - w / 2 + ax;
      dim->y = top + height - h + ay;
      break;
    case 4:  // RIGHT
      dim->x = left + width - w + ax;
      dim->y = top + height / 2 - h / 2 + ay;
      break;
  }
}

void TGuiObject::PinMeTo(const TGuiObjectPtr& parent) {
  // A null parent, such as a pin name that matched no object, leaves the object unpinned.
  if (!parent) return;
  pinTo = parent;
  parent->objects.push_back(weak_from_this());
  // The position is worked out again at once, relative to the new parent.
  InitObject();
}

void TGuiObject::update() {
  _updateOver();
  _updatePer();
}

void TGuiObject::_updateOver() {
  int wasHolded = holded;
  // The flags are rebuilt every frame, and only the held state of the previous frame survives.
  clicked = over = holded = 0;
  if (!active) {
    // An inactive object shows its action 3 look and never reports over or clicked. Returning here
    // also skips the release check below.
    docProps = GetPropertiesByAction(3);
    return;
  }
  if (mouse.inDim(*dim)) {
    over = 1;
    // Remembers the action of the previous state look. When the look changes, for example from
    // over to held, per restarts at 0 so the new look fades in from the start.
    if (docProps) lastAction = docProps->action;
    if (mouse.leftHolded || mouse.leftPressed) {
      docProps = GetPropertiesByAction(2);
      holded = 1;
    } else {
      docProps = GetPropertiesByAction(1);
    }
    if (docProps && docProps->action != lastAction) per = 0;
    dPer = 1;
  } else {
    dPer = 0;
    // Leaving the object aims the fade at 0 and points the active look back at the standard one.
    actProps = standardProps;
  }
  // The click falls on the first frame the hold ends, whether by release or by the pointer leaving
  // the object.
  if (wasHolded && !holded) clicked = 1;
}

void TGuiObject::_updatePer() {
  // per moves toward dPer by stepDelta times the frame delta and never overshoots it.
  if (per < dPer)
    per = std::min(per + stepDelta * delta, dPer);
  else if (per > dPer)
    per = std::max(per - stepDelta * delta, dPer);
  // The sine eases the fade: per 0.5 gives about 0.707.
  stepPer = std::sin(std::numbers::pi_v<float> / 2 * per);
  // Once fully faded out, the state look is dropped, and drawing shows only the standard look.
  if (dPer == 0 && per == 0) docProps = nullptr;
}
