#pragma once
// One look of a GUI object: its standard look, the look of a state (hover, pressed,
// inactive), or a named property class that looks copy from.

#include <memory>
#include <vector>
#include <string>

#include "gui/values.h"
#include "platform/gfx.h"
#include "resources/img.h"


struct TProperties {
  std::string id;  // class name; "" for the looks of objects
  int action = 0;  // 0 standard, 1 over, 2 click, 3 unactive
  // A property class's looks for the other actions (its OVER, CLICK ... blocks), which an
  // object of the class takes where it has none of its own.
  std::vector<std::shared_ptr<TProperties>> classLooks;
  int visible = 0;
  int active = 0;
  TDimPtr dim = std::make_shared<TDim>();
  int dimAlign = 0;  // 0 none, 1 left, 2 up, 3 down, 4 right
  TDimPtr addDim;
  TDimPtr addTextDim;
  TAlphaPtr alpha;
  TShadowPtr shadow;
  TScalePtr scale;
  TImgPtr img;  // shared with the image cache, never copied
  TRGBPtr rgb;
  std::string txt;
  TAlphaPtr tAlpha;
  TShadowPtr tShadow;
  TScalePtr tScale;
  TRGBPtr tRgb;
  gfx::FontPtr font;  // shared with the font cache, never copied
  std::string onClick;
  std::string onOver;
  std::string pinToString;
  std::string url;
  std::string fontUrl;
  float stepP = 1.0f;
  int cutHalf = 0;

  // Fills what this look lacks from `source`; see the .cpp for which fields are taken always.
  void copyFromProperties(const TProperties& source);
};

using TPropertiesPtr = std::shared_ptr<TProperties>;

TPropertiesPtr copyProperties(const TPropertiesPtr& source);
