// How each script key fills a look, and the defaults that complete a standard look.

#include "gui/gui.h"
#include "platform/system.h"
#include "resources/split_text.h"
#include "resources/data_location.h"
#include "resources/font.h"
#include "resources/img.h"
#include "resources/txt_file.h"

int TGui::GetObjectAlign(const std::string& value) const {
  std::string word = sys::utf8Upper(value);
  if (word == "LEFT") return 1;
  if (word == "UP") return 2;
  if (word == "DOWN") return 3;
  if (word == "RIGHT") return 4;
  return 0;
}

TImgPtr TGui::GetObjectGFX(const std::string& value) const {
  TImgPtr img = loadImg(dataPrefix + value, gfx::IMAGE_DEFAULT);
  if (img) midHandleImg(*img);
  return img;
}

TDimPtr TGui::GetObjectDim(const std::string& value) const {
  TDimPtr dim = newDim(0, 0);
  std::vector<std::string> pieces = splitText(value, " ", "", "");
  float* fields[] = {&dim->x, &dim->y, &dim->w, &dim->h};
  for (std::size_t i = 0; i < pieces.size() && i < 4; ++i) *fields[i] = textToFloat(pieces[i]);
  return dim;
}

TRGBPtr TGui::GetObjectRGB(const std::string& value) const {
  TRGBPtr rgb = newRGB(255, 255, 255);
  std::vector<std::string> pieces = splitText(value, " ", "", "");
  float* fields[] = {&rgb->r, &rgb->g, &rgb->b};
  for (std::size_t i = 0; i < pieces.size() && i < 3; ++i) *fields[i] = static_cast<float>(textToInt(pieces[i]));
  return rgb;
}

void TGui::GetObjectShadowData(TProperties&, const std::string& value) const {
  // SHADOW is accepted in scripts but has never filled anything.
  (void)splitText(value, " ", "", "");
}

static TScalePtr scaleFrom(const std::string& value) {
  std::vector<std::string> pieces = splitText(value, " ", "", "");
  if (pieces.size() < 2) return nullptr;
  return newScale(textToFloat(pieces[0]), textToFloat(pieces[1]));
}

void TGui::GetObjectScaleData(TProperties& look, const std::string& value) const {
  if (TScalePtr scale = scaleFrom(value)) look.scale = scale;
}

void TGui::GetTextScaleData(TProperties& look, const std::string& value) const {
  if (TScalePtr scale = scaleFrom(value)) look.tScale = scale;
}

void TGui::GetObjectTextData(TProperties& look, const std::string& value) const {
  bool reference = value.size() > 5 && value.front() == '[' && value.back() == ']';
  look.txt = reference ? getTextRef(value) : value;
}

void TGui::GetObjectFontData(TProperties& look, const std::string& value) const {
  std::vector<std::string> pieces = splitText(value, "|", "", "");
  std::string path = pieces.empty() ? "" : pieces[0];
  int size = pieces.size() >= 2 ? textToInt(pieces[1]) : GUI_DEFAULT_FONT_SIZE;
  // A size a player typed by mistake must not make the font renderer build giant glyphs.
  if (size < 1 || size > GUI_MAX_FONT_SIZE) size = GUI_DEFAULT_FONT_SIZE;
  look.font = loadFont(path, size);
}

void TGui::GetTextRGBData(TProperties&, const std::string&) const {}

TPropertiesPtr TGui::ReadPropertiesOnly(const TGuiEntryList& entries) const {
  auto look = std::make_shared<TProperties>();
  for (const auto& entry : entries) {
    if (dynamic_cast<const TGuiBlock*>(entry.get())) continue;
    const std::string& key = entry->name;
    const std::string& value = entry->value;
    if (key == "PROPCLASS") {
      if (TPropertiesPtr cls = GetPropertiesClass(value)) {
        look->copyFromProperties(*cls);
        look->classLooks = cls->classLooks;
      }
    } else if (key == "GFX") {
      look->img = GetObjectGFX(value);
    } else if (key == "POSITION") {
      look->dim = GetObjectDim(value);
    } else if (key == "RGB") {
      look->rgb = GetObjectRGB(value);
    } else if (key == "SHADOW") {
      GetObjectShadowData(*look, value);
    } else if (key == "SCALE") {
      GetObjectScaleData(*look, value);
    } else if (key == "TXT") {
      GetObjectTextData(*look, value);
    } else if (key == "FONT") {
      GetObjectFontData(*look, value);
    } else if (key == "ALPHA") {
      look->alpha = newAlpha(textToFloat(value));
    } else if (key == "TEXTALPHA") {
      look->tAlpha = newAlpha(textToFloat(value));
    } else if (key == "TEXTSCALE") {
      GetTextScaleData(*look, value);
    } else if (key == "TEXTRGB") {
      look->tRgb = GetObjectRGB(value);
    } else if (key == "STEPDELTA") {
      look->stepP = textToFloat(value);
    } else if (key == "LUAONCLICK") {
      look->onClick = value;
    } else if (key == "LUAONOVER") {
      look->onOver = value;
    } else if (key == "ADDDIM") {
      look->addDim = GetObjectDim(value);
    } else if (key == "ADDTEXTDIM") {
      look->addTextDim = GetObjectDim(value);
    } else if (key == "ALIGN") {
      look->dimAlign = GetObjectAlign(value);
    } else if (key == "PINTO") {
      look->pinToString = value;
    } else if (key == "CUTHALF") {
      look->cutHalf = textToInt(value);
    }
  }
  return look;
}

void TGui::CheckStandardData(TProperties& look) const {
  if (!look.rgb) look.rgb = newRGB(255, 255, 255);
  if (!look.scale) look.scale = newScale(1, 1);
  if (!look.alpha) look.alpha = newAlpha(1);
  if (!look.addDim) look.addDim = newDim(0, 0);
  if (look.txt.empty()) return;
  if (!look.tScale) look.tScale = newScale(1, 1);
  if (!look.tAlpha) look.tAlpha = newAlpha(1);
  if (!look.tRgb) look.tRgb = newRGB(255, 255, 255);
}

std::vector<TPropertiesPtr> TGui::CheckPropertiesArray(const std::vector<TPropertiesPtr>& list) const {
  return list;
}
