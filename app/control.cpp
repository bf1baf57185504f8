#include "app/control.h"

#include "platform/gfx.h"
#include "platform/system.h"
#include "platform/trace.h"

TControl* control = nullptr;

bool runFlow(const std::vector<FlowEntry>& table, const std::string& start, std::string& where) {
  where = start;
  for (;;) {
    trace::event("flow", {{"where", where}});
    if (where == "END") return true;
    const FlowEntry* match = nullptr;
    for (const FlowEntry& entry : table) {
      if (entry.name == where) {
        match = &entry;
        break;
      }
    }
    if (!match) {
      // No screen produces such a name; testing it again would loop for ever.
      sys::messageBox("Unknown screen or action \"" + where + "\": the game has to stop.");
      return false;
    }
    where = match->action();
    // The next screen decodes again the pictures it draws.
    gfx::releaseDecodedPictures();
    sys::giveBackFreedMemory();
  }
}

bool TControl::mainLoop() { return runFlow(flowTable(), first, where); }
