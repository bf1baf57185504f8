#pragma once
// A screen's GUI, loaded from a ".gui" script: property classes, named objects in drawing
// order, and an optional Lua script. Screens ask it which object was clicked.

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/gui_entries.h"
#include "gui/gui_object.h"
#include "gui/properties.h"

namespace lua {
class ScriptObject;
}

class TGui {
 public:
  TGui();
  ~TGui();
  TGui(const TGui&) = delete;
  TGui& operator=(const TGui&) = delete;

  std::vector<TGuiObjectPtr> objects;
  std::vector<TPropertiesPtr> propClasses;
  TGuiObjectPtr over;
  TGuiObjectPtr click;
  TGuiObjectPtr holded;
  int visible = 1;
  std::string id;
  std::deque<TGuiTOken> tokens;
  std::string txt;
  int line = 0;
  int quote = 0;
  std::string myPath;
  int mustUpdateLua = 0;
  std::unique_ptr<lua::ScriptObject> luaObject;
  std::string remPath;

  void setGuiAlpha(float a);
  void setLuaUpdate(int flag);
  void printObjects() const;
  void show();
  void hide();

  // Parsing.
  void parseTokens(const std::string& text);
  std::optional<TGuiEntryList> readEntrys();
  void AddToken();
  void readObjects();
  void addObject();
  void addPropClass();
  void addScript();
  std::vector<TPropertiesPtr> ReadProperties(const TGuiEntryList& entries);
  void addPropertiesClassToList(std::vector<TPropertiesPtr>& list, const TGuiEntry& entry, int action);
  void GiveObjectData(const std::string& name, const std::vector<TPropertiesPtr>& looks);
  void LoadMe(const std::string& path);

  // Lookup.
  TGuiObjectPtr GetObject(const std::string& name) const;
  TPropertiesPtr GetPropertiesClass(const std::string& name) const;

  // Value readers: one per kind of script key.
  int GetObjectAlign(const std::string& value) const;
  TImgPtr GetObjectGFX(const std::string& value) const;
  TDimPtr GetObjectDim(const std::string& value) const;
  TRGBPtr GetObjectRGB(const std::string& value) const;
  void GetObjectShadowData(TProperties& look, const std::string& value) const;
  void GetObjectScaleData(TProperties& look, const std::string& value) const;
  void GetObjectTextData(TProperties& look, const std::string& value) const;
  void GetObjectFontData(TProperties& look, const std::string& value) const;
  void GetTextScaleData(TProperties& look, const std::string& value) const;
  void GetTextRGBData(TProperties& look, const std::string& value) const;
  TPropertiesPtr ReadPropertiesOnly(const TGuiEntryList& entries) const;
  void CheckStandardData(TProperties& look) const;
  std::vector<TPropertiesPtr> CheckPropertiesArray(const std::vector<TPropertiesPtr>& list) const;

  // Per frame.
  void update();
  int clickedItem(const std::string& name) const;
  // Takes the named object as clicked this frame, as a click on it would, when it is shown
  // and active; false when it is not.
  bool press(const std::string& name);
  void draw();

 private:
  void runLua(const std::string& function);
};

std::shared_ptr<TGui> loadGui(const std::string& path);

// Writes "ERROR: " + message as one line to standard output and to the trace.
void guiError(const std::string& message);

// Size a FONT value without "|" gets.
constexpr int GUI_DEFAULT_FONT_SIZE = 20;
// Sizes outside 1..GUI_MAX_FONT_SIZE are read as the default size.
constexpr int GUI_MAX_FONT_SIZE = 256;
