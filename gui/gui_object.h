/*
 * Holds one object of a GUI script: a standard look, looks keyed by action, its rectangle and its
 * per-frame mouse state. update derives over, holded and clicked from the mouse, picks the state
 * look docProps and eases per toward dPer. draw paints the standard look with docProps blended
 * over it by stepPer. InitDim and then InitObject give the rectangle, and PinMeTo places the
 * object relative to another one.
 */
#pragma once
// One named button, label or picture of a GUI script: its looks, its rectangle, the
// hover/press state it derives from the mouse and the eased fade between looks.

#include <memory>
#include <string>
#include <vector>

#include "gui/properties.h"
#include "gui/values.h"

class TGuiObject;
using TGuiObjectPtr = std::shared_ptr<TGuiObject>;

class TGuiObject : public std::enable_shared_from_this<TGuiObject> {
 public:
  // The look with action 0, drawn under every state look.
  TPropertiesPtr standardProps;
  // The look SetMyAlpha writes to; it is reset to standardProps whenever the pointer is not over
  // the object.
  TPropertiesPtr actProps;
  // The state look being faded in or out; null when there is none.
  TPropertiesPtr docProps;
  std::vector<TPropertiesPtr> properties;
  // A width of 0 means the object has not been sized yet.
  TDimPtr dim = newDim(0, 0);
  // Fade progress from 0 to 1, moved toward dPer each frame.
  float per = 0;
  float dPer = 0;
  // per eased by a sine, used as the blend weight in drawing.
  float stepPer = 0;
  // Fade speed per unit of frame delta, taken from the standard look's stepP.
  float stepDelta = 1;
  float scaleX = 1, scaleY = 1;
  std::string id;
  int visible = 1;
  int active = 1;
  // Multiplies every alpha the object draws with.
  float alpha = 1;
  std::vector<std::weak_ptr<TGuiObject>> objects;  // pinned to this one; the GUI owns them
  std::weak_ptr<TGuiObject> pinTo;
  int over = 0;
  int clicked = 0;
  int holded = 0;
  int lastAction = 0;

  void setState(int visibleFlag, int activeFlag);
  void InitDim();
  void InitObject();
  void PinMeTo(const TGuiObjectPtr& parent);
  TPropertiesPtr GetPropertiesByAction(int action) const;
  TPropertiesPtr GetPropertiesByActionString(const std::string& name) const;
  void draw();
  void update();
  void SetMyAlpha(float a);

 private:
  void _InitPosByAlign();
  void _InitPosition();
  void _InitDimByImg();
  void _InitDimByTxt();
  void _updateOver();
  void _updatePer();

  void _drawObjectScale(const TProperties& look);
  void _drawObjectAlpha(const TProperties& look, float f);
  void _drawObjectRGB(const TProperties& look);
  void _drawLookImage(const TProperties& look, float f, bool withOffset);
  void _drawNormalImages(const TProperties& std, const TProperties& doc);
  void _drawOnlyProps(const TProperties& std);
  void _drawImageStep(const TProperties& std, const TProperties& doc);
  void _drawImage();

  void _drawMyText(const std::string& text, float x, float y);
  void _drawTextScale(const TProperties& look);
  void _drawTextAlpha(const TProperties& look, float f);
  void _drawTextRGB(const TProperties& look);
  void _drawTextFont(const TProperties& look);
  void _drawLookTextSettings(const TProperties& look, float f);
  void _drawTextAt(const std::string& text, const TProperties& pointLook);
  void _drawNormalTexts(const TProperties& std, const TProperties& doc);
  void _drawTextProps(const TProperties& std);
  void _drawTextStep(const TProperties& std, const TProperties& doc);
  void _drawText();
};
