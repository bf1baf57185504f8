// Reading a ".gui" script: tokens, then declarations, then objects and property classes.

#include <algorithm>
#include <iostream>

#include "gui/gui.h"
#include "platform/files.h"
#include "platform/lua_script.h"
#include "platform/system.h"
#include "platform/trace.h"
#include "resources/split_text.h"

void guiError(const std::string& message) {
  std::string line = "ERROR: " + message;
  std::cout << line << std::endl;
  trace::event("message", {{"text", line}});
}

// A GUI object is returned even when the script is missing; it is then empty.
std::shared_ptr<TGui> loadGui(const std::string& path) {
  auto gui = std::make_shared<TGui>();
  gui->LoadMe(path);
  return gui;
}

void TGui::LoadMe(const std::string& path) {
  myPath = path;
  std::optional<std::string> text = files::readText(path);
  // A screen without its script would show no buttons and say nothing: report it like any missing file.
  if (!text) sys::messageBox("GUI SCRIPT NOT FOUND: " + path);
  // A missing script is read as empty text, which leaves the GUI with no objects.
  parseTokens(text.value_or(""));
  readObjects();
}

// Spaces outside quotes, newlines and ';' end a token; quote marks only toggle quoting and are
// dropped. '=', '{' and '}' split nothing by themselves, so "A=1" is a single token. Inside
// quotes, a newline or ';' is dropped without ending the token, because AddToken keeps the pending
// text while quoting.
void TGui::parseTokens(const std::string& text) {
  tokens.clear();
  line = 1;
  txt.clear();
  quote = 0;
  for (char c : text) {
    switch (c) {
      case ' ':
        if (quote)
          txt += c;
        else
          AddToken();
        break;
      case '\n':
        AddToken();
        ++line;
        break;
      case ';':
        AddToken();
        break;
      case '"':
        quote = !quote;
        break;
      default:
        txt += c;
    }
  }
  AddToken();
}

void TGui::AddToken() {
  std::string trimmed = trimText(txt);
  // Text that is only spaces is not a token. While inside quotes, the pending text is kept so that
  // the quoted part continues.
  if (trimmed.empty() || quote) return;
  tokens.push_back(TGuiTOken{line, trimmed});
  txt.clear();
}

void TGui::readObjects() {
  while (!tokens.empty()) {
    // Keywords match in any case; any other token is skipped one at a time.
    std::string keyword = sys::utf8Upper(tokens.front().txt);
    tokens.pop_front();
    if (keyword == "OBJECT")
      addObject();
    else if (keyword == "PROPCLASS")
      addPropClass();
    else if (keyword == "LUASCRIPT")
      addScript();
  }
  // Every object is positioned before any pinning happens, so each parent's rectangle is already
  // set when a child is placed against it.
  for (auto& object : objects) object->InitObject();
  for (auto& object : objects) {
    const std::string& pinTo = object->standardProps->pinToString;
    // The pin target is looked up by the upper-cased name; a name with no object leaves the child
    // unpinned.
    if (!pinTo.empty()) object->PinMeTo(GetObject(sys::utf8Upper(pinTo)));
  }
}

// Blocks nest as deep as a script likes, so the nesting is kept on a heap stack rather than
// in recursive calls. A nested list that fails makes every enclosing list fail too, each
// reporting the line of the "{" that opened the failed list.
std::optional<TGuiEntryList> TGui::readEntrys() {
  struct Level {
    TGuiEntryList list;
    std::string blockName;  // name of the block this level fills
    std::string name;       // entry name waiting for "=" or "{"
    int state = 0;          // 0 name, 1 "=" or "{", 2 value
    int braceLine = 0;      // line of the "{" that opened this level
  };
  std::vector<Level> levels(1);
  // Reports each unclosed nested level from the innermost outward, then fails the whole read.
  auto fail = [&]() -> std::optional<TGuiEntryList> {
    while (levels.size() > 1) {
      guiError("Not enough tokens in line " + std::to_string(levels.back().braceLine) + "!");
      levels.pop_back();
    }
    return std::nullopt;
  };
  while (!tokens.empty()) {
    TGuiTOken token = std::move(tokens.front());
    tokens.pop_front();
    Level& level = levels.back();
    // A "}" closes the current list at any state, and a name still waiting for "=" or "{" is
    // dropped.
    if (token.txt == "}") {
      // The "}" that closes the top level ends the read; its list is the result.
      if (levels.size() == 1) return std::move(level.list);
      auto block = std::make_unique<TGuiBlock>();
      block->name = std::move(level.blockName);
      block->entrys = std::move(level.list);
      levels.pop_back();
      levels.back().list.push_back(std::move(block));
      continue;
    }
    switch (level.state) {
      // For example, "A = 1 B { C = 2 } }" gives an entry A with value 1, a block B holding C with
      // value 2, and then returns.
      case 0:
        level.name = sys::utf8Upper(token.txt);
        level.state = 1;
        break;
      case 1:
        if (token.txt == "=") {
          level.state = 2;
        } else if (token.txt == "{") {
          Level nested;
          nested.blockName = std::move(level.name);
          nested.braceLine = token.line;
          level.state = 0;
          levels.push_back(std::move(nested));
        } else {
          guiError("Expected '=' or '{' but " + token.txt + " found in line " + std::to_string(token.line) + "!");
          return fail();
        }
        break;
      case 2: {
        auto entry = std::make_unique<TGuiEntry>();
        entry->name = level.name;
        entry->value = token.txt;
        level.list.push_back(std::move(entry));
        level.state = 0;
        break;
      }
    }
  }
  // The tokens ran out before the closing "}" of the top level.
  return fail();
}

void TGui::addObject() {
  // A name, the "{" and at least one more token must be present.
  if (tokens.size() <= 2) {
    guiError("Not enough tokens in object declaration!");
    return;
  }
  std::string name = sys::utf8Upper(tokens.front().txt);
  tokens.pop_front();
  tokens.pop_front();  // the "{", whatever is written there
  std::optional<TGuiEntryList> entries = readEntrys();
  if (!entries) {
    guiError("No data for object '" + name + "'!");
    return;
  }
  std::vector<TPropertiesPtr> looks = ReadProperties(*entries);
  // The first look is the standard one, completed with default values before the object is built.
  CheckStandardData(*looks.front());
  GiveObjectData(name, looks);
}

void TGui::GiveObjectData(const std::string& name, const std::vector<TPropertiesPtr>& looks) {
  auto object = std::make_shared<TGuiObject>();
  object->standardProps = looks.front();
  object->actProps = looks.front();
  // The fade speed comes from the standard look.
  object->stepDelta = looks.front()->stepP;
  object->id = name;
  // Only the state looks, after the first, go through CheckPropertiesArray.
  object->properties = CheckPropertiesArray({looks.begin() + 1, looks.end()});
  object->InitDim();
  objects.push_back(std::move(object));
}

void TGui::addPropClass() {
  // Unlike objects, a property class that fails to read is dropped without any message.
  if (tokens.size() <= 2) return;
  std::string name = tokens.front().txt;
  tokens.pop_front();
  tokens.pop_front();
  std::optional<TGuiEntryList> entries = readEntrys();
  if (!entries) return;
  std::vector<TPropertiesPtr> looks = ReadProperties(*entries);
  TPropertiesPtr cls = looks.front();
  // The class keeps its state looks as classLooks, and its standard look is the class itself.
  cls->classLooks.assign(looks.begin() + 1, looks.end());
  cls->id = name;
  propClasses.push_back(std::move(cls));
}

std::vector<TPropertiesPtr> TGui::ReadProperties(const TGuiEntryList& entries) {
  std::vector<TPropertiesPtr> looks;
  looks.push_back(ReadPropertiesOnly(entries));
  // The standard look always has action 0, whatever the entries say.
  looks.front()->action = 0;
  for (const auto& entry : entries) {
    if (auto* block = dynamic_cast<const TGuiBlock*>(entry.get())) {
      TPropertiesPtr look = ReadPropertiesOnly(block->entrys);
      // A block's name picks the action of the look it describes.
      look->action = actionFromName(sys::utf8Upper(block->name));
      looks.push_back(std::move(look));
    } else if (int action = actionFromName(entry->name); action != 0) {
      addPropertiesClassToList(looks, *entry, action);
    }
  }
  // State looks listed in the standard look's classLooks are added only for actions that the
  // entries did not give a look of their own.
  for (const TPropertiesPtr& classLook : looks.front()->classLooks) {
    const bool own = std::any_of(looks.begin() + 1, looks.end(),
                                 [&](const TPropertiesPtr& look) { return look->action == classLook->action; });
    if (!own) looks.push_back(copyProperties(classLook));
  }
  return looks;
}

void TGui::addPropertiesClassToList(std::vector<TPropertiesPtr>& list, const TGuiEntry& entry, int action) {
  // Property classes are looked up by the upper-cased value.
  TPropertiesPtr cls = GetPropertiesClass(sys::utf8Upper(entry.value));
  if (!cls) {
    guiError("Couldn't find properties class '" + entry.value + "'!");
    return;
  }
  TPropertiesPtr look = copyProperties(cls);
  look->action = action;
  list.push_back(std::move(look));
}

void TGui::addScript() {
  // Needs the path and two more tokens, but only the path is taken from the queue.
  if (tokens.size() <= 2) return;
  std::string path = removeQuotes(tokens.front().txt);
  tokens.pop_front();
  // The previous script is dropped first, so a load that fails leaves no script at all.
  luaObject.reset();
  std::optional<std::string> source = files::readText(path);
  if (!source) {
    guiError("Couldn't read Lua script '" + path + "'!");
    return;
  }
  std::string error;
  luaObject = lua::ScriptObject::create(*source, path, error);
  if (!luaObject) {
    guiError(error);
    return;
  }
  // The script's "start" function runs once, straight after the script is created.
  runLua("start");
}
