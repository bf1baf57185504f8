#include "core/screens.h"

#include "core/ekran.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/trace.h"
#include "resources/mouse.h"

namespace screens {

namespace {
struct Entry {
  std::string name;
  TEkran* screen;
};
std::vector<Entry>& registry() {
  static std::vector<Entry> entries;
  return entries;
}
std::vector<Entry>& running() {
  static std::vector<Entry> stack;
  return stack;
}
const Entry* lookup(const std::string& name) {
  const std::string key = sys::utf8Upper(name);
  for (const Entry& entry : registry())
    if (sys::utf8Upper(entry.name) == key) return &entry;
  return nullptr;
}
}  // namespace

void registerScreen(const std::string& name, TEkran* screen) {
  if (screen) screen->id = name;
  for (Entry& entry : registry()) {
    if (entry.name == name) {
      entry.screen = screen;
      return;
    }
  }
  registry().push_back({name, screen});
}

void clearRegistry() {
  registry().clear();
  running().clear();
}

TEkran* find(const std::string& name) {
  const Entry* entry = lookup(name);
  return entry ? entry->screen : nullptr;
}

std::string canonicalName(const std::string& name) {
  const Entry* entry = lookup(name);
  return entry ? entry->name : std::string();
}

namespace {
// A key or click meant for one screen must not act on the next: whatever was pressed before a
// screen or dialog starts or ends is dropped, the presses still queued included.
void dropPendingInput() {
  input::flushPending();
  mouse.clear();
}
}  // namespace

Visit::Visit(const std::string& name, TEkran* screen) {
  dropPendingInput();
  running().push_back({name, screen});
  trace::event("screen", {{"name", name}});
  if (screen) screen->startFocus();
}

Visit::~Visit() {
  if (!running().empty()) running().pop_back();
  dropPendingInput();
}

std::string innermostName() { return running().empty() ? std::string() : running().back().name; }
TEkran* innermost() { return running().empty() ? nullptr : running().back().screen; }

}  // namespace screens
