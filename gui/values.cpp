/*
 * Creates, copies and blends the small value records and turns data text into numbers that are
 * always defined. The new functions build records from the given fields. The copy functions make
 * separate records, so a look filled from a class never shares a record with it. The blend helpers
 * interpolate linearly, and truncToInt and textToFloat map any input, even garbage, to a fixed
 * result.
 */
#include "gui/values.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>

#include "platform/gfx.h"

// Only x and y are set; w, h, cx and cy keep their zero defaults.
TDimPtr newDim(float x, float y) {
  auto d = std::make_shared<TDim>();
  d->x = x;
  d->y = y;
  return d;
}

TAlphaPtr newAlpha(float a) { return std::make_shared<TAlpha>(TAlpha{a}); }
TScalePtr newScale(float sx, float sy) { return std::make_shared<TScale>(TScale{sx, sy}); }
TRGBPtr newRGB(float r, float g, float b) { return std::make_shared<TRGB>(TRGB{r, g, b}); }

template <typename Record>
static std::shared_ptr<Record> copyRecord(const std::shared_ptr<Record>& r) {
  // A null source gives null; otherwise a new record with the same fields, so later changes to the
  // copy leave the source as it was.
  return r ? std::make_shared<Record>(*r) : nullptr;
}

TDimPtr copyDim(const TDimPtr& d) { return copyRecord(d); }
TShadowPtr copyShadow(const TShadowPtr& s) { return copyRecord(s); }
TAlphaPtr copyAlpha(const TAlphaPtr& a) { return copyRecord(a); }
TScalePtr copyScale(const TScalePtr& s) { return copyRecord(s); }
TRGBPtr copyRGB(const TRGBPtr& c) { return copyRecord(c); }

float lerp(float a, float b, float t) { return a + t * (b - a); }

// No clamping of t: t 0 gives c1, t 1 gives c2, and t 0.5 between r 0 and 200 gives 100, while t 2
// gives 400.
TRGBPtr lerpRGB(const TRGB& c1, const TRGB& c2, float t, TRGBPtr out) {
  if (!out) out = std::make_shared<TRGB>();
  out->r = c1.r + (c2.r - c1.r) * t;
  out->g = c1.g + (c2.g - c1.g) * t;
  out->b = c1.b + (c2.b - c1.b) * t;
  return out;
}

void setScaleLerp(const TScale& s1, const TScale& s2, float t) {
  gfx::setScale(s1.sx + t * (s2.sx - s1.sx), s1.sy + t * (s2.sy - s1.sy));
}

// Each channel is truncated toward zero, so 127.9 draws as 127.
void applyRGB(const TRGB& c) { gfx::setColor(truncToInt(c.r), truncToInt(c.g), truncToInt(c.b)); }

int truncToInt(float v) {
  if (std::isnan(v)) return 0;
  // The comparison is done in float, where INT_MAX rounds up to 2147483648, so every value that
  // would overflow the cast is caught here.
  if (v >= static_cast<float>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<float>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

// The sign and the start of the digits, or npos when no number begins after the blanks.
static std::size_t numberStart(const std::string& text, bool& negative) {
  std::size_t i = 0;
  while (i < text.size() && static_cast<unsigned char>(text[i]) <= 32) ++i;
  negative = false;
  // Only one sign is taken, so "--5" stops at the second minus and textToFloat returns 0.
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  return i;
}

float textToFloat(const std::string& text) {
  bool negative;
  std::size_t i = numberStart(text, negative);
  // Only decimal notation counts: "inf", "nan" and hex are not numbers in data.
  bool digitFirst = i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) ||
                                        (text[i] == '.' && i + 1 < text.size() &&
                                         std::isdigit(static_cast<unsigned char>(text[i + 1]))));
  // ".5" passes because a digit follows the dot; "." alone, "e5" and "abc" give 0.
  if (!digitFirst) return 0;
  float value = 0;
  // from_chars sees only the unsigned part, and the sign is applied afterwards; trailing text is
  // ignored, so "12px" reads 12, while an out-of-range "1e999" returns 0.
  auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), value);
  (void)end;
  if (ec != std::errc()) return 0;
  return negative ? -value : value;
}

// Exact, case-sensitive match; "over" gives 0.
int actionFromName(const std::string& name) {
  if (name == "OVER") return 1;
  if (name == "CLICK") return 2;
  if (name == "UNACTIVE") return 3;
  return 0;
}

// Drops every double quote wherever it stands, not only the outer pair.
std::string removeQuotes(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != '"') out += c;
  return out;
}
