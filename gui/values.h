#pragma once
// Small value records shared by GUI looks and the rest of the game: rectangles, shadows,
// transparency, scale and colour, with the helpers that create, copy and blend them.

#include <memory>
#include <string>

struct TDim {
  float x = 0, y = 0, w = 0, h = 0;
  int cx = 0, cy = 0;  // centre, computed by the GUI object that owns the rectangle
};

struct TShadow {
  float x = 0, y = 0, a = 0;
};

struct TAlpha {
  float a = 0;
};

struct TScale {
  float sx = 0, sy = 0;
};

struct TRGB {
  float r = 0, g = 0, b = 0;
};

using TDimPtr = std::shared_ptr<TDim>;
using TShadowPtr = std::shared_ptr<TShadow>;
using TAlphaPtr = std::shared_ptr<TAlpha>;
using TScalePtr = std::shared_ptr<TScale>;
using TRGBPtr = std::shared_ptr<TRGB>;

TDimPtr newDim(float x, float y);
TAlphaPtr newAlpha(float a);
TScalePtr newScale(float sx, float sy);
TRGBPtr newRGB(float r, float g, float b);

TDimPtr copyDim(const TDimPtr& d);
TShadowPtr copyShadow(const TShadowPtr& s);
TAlphaPtr copyAlpha(const TAlphaPtr& a);
TScalePtr copyScale(const TScalePtr& s);
TRGBPtr copyRGB(const TRGBPtr& c);

float lerp(float a, float b, float t);
// Writes the blend into `out` (a new record when `out` is null) and returns it.
TRGBPtr lerpRGB(const TRGB& c1, const TRGB& c2, float t, TRGBPtr out = nullptr);

// These two set the drawing layer's global state.
void setScaleLerp(const TScale& s1, const TScale& s2, float t);
void applyRGB(const TRGB& c);

// Float to int toward zero. Data can hold any number, so NaN gives 0 and values beyond the
// int range stop at its ends instead of being undefined.
int truncToInt(float v);

// Text to float as the data files expect: leading blanks skipped, an optional sign, then the
// longest decimal number that follows; anything that is not a number gives 0. (Integers are
// read with textToInt of resources/split_text.h.)
float textToFloat(const std::string& text);

// "OVER" 1, "CLICK" 2, "UNACTIVE" 3, anything else 0 (callers pass upper-cased names).
int actionFromName(const std::string& name);
std::string removeQuotes(const std::string& text);
