// A loaded GUI at run time: lookup, per-frame update, clicks and drawing.

#include "gui/gui.h"

#include <iostream>

#include "audio/global_snd.h"
#include "platform/lua_script.h"
#include "platform/system.h"

TGui::TGui() = default;
TGui::~TGui() = default;

void TGui::setGuiAlpha(float a) {
  for (auto& object : objects) object->alpha = a;
}

void TGui::setLuaUpdate(int flag) { mustUpdateLua = flag; }

void TGui::printObjects() const {
  for (const auto& object : objects) std::cout << "ob.id = " << object->id << std::endl;
}

void TGui::show() { visible = 1; }
void TGui::hide() { visible = 0; }

TGuiObjectPtr TGui::GetObject(const std::string& name) const {
  // Names are compared in upper case, so lookups ignore case; with duplicate ids the first in list
  // order wins.
  std::string wanted = sys::utf8Upper(name);
  for (const auto& object : objects)
    if (sys::utf8Upper(object->id) == wanted) return object;
  return nullptr;
}

TPropertiesPtr TGui::GetPropertiesClass(const std::string& name) const {
  std::string wanted = sys::utf8Upper(name);
  for (const auto& cls : propClasses)
    if (sys::utf8Upper(cls->id) == wanted) return cls;
  return nullptr;
}

void TGui::runLua(const std::string& function) {
  if (!luaObject) return;
  std::string error;
  // After a failed call the error is reported and the script dropped, so every later runLua
  // returns at once.
  if (!luaObject->call(function, error)) {
    guiError(error);
    luaObject.reset();  // the GUI goes on without its script
  }
}

void TGui::update() {
  // A hidden GUI keeps the click from its last visible update, since the reset below is skipped.
  if (!visible) return;
  if (mustUpdateLua) runLua("update");
  // Cleared every update, so click holds only an object clicked in this one. If several report
  // clicked, the last in order wins and a sound plays for each.
  over = click = holded = nullptr;
  for (auto& object : objects) {
    object->update();
    if (object->clicked) {
      click = object;
      if (globalSnd) globalSnd->click();
    }
  }
}

bool TGui::press(const std::string& name) {
  // An empty name never matches. press sets click without running the object's update, so a
  // following clickedItem sees it as clicked.
  TGuiObjectPtr object = name.empty() ? nullptr : GetObject(name);
  if (!visible || !object || !object->visible || !object->active) return false;
  click = object;
  if (globalSnd) globalSnd->click();
  return true;
}

int TGui::clickedItem(const std::string& name) const {
  // Compares against the click set by the last update or press, ignoring case.
  return click && sys::utf8Upper(click->id) == sys::utf8Upper(name) ? 1 : 0;
}

void TGui::draw() {
  if (!visible) return;
  for (auto& object : objects) object->draw();
}
