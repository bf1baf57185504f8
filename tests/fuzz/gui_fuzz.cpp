// libFuzzer target: a GUI script of any bytes parsed, updated and drawn on an offscreen
// window, with the mouse moving over it and clicking. What follows a line "----" is a Lua
// script, which the GUI part reaches as LUASCRIPT "incbin::fuzz.lua".
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/globals.h"
#include "gui/gui.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "resources/mouse.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (chdir(NONARIA_DATA_ROOT) != 0 || !gfx::init() || !gfx::openMode(1024, 768, false)) std::abort();
  delta = 1;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  static std::string lua;  // the embedded file points into it
  lua.clear();
  if (const std::size_t split = text.find("\n----\n"); split != std::string::npos) {
    lua = text.substr(split + 6);
    text.resize(split);
  }
  // "[file|line]" reads a text file, and a text file that is missing ends the game on purpose
  // (its message asks for a reinstall): not a fault to look for here.
  if (text.find('[') != std::string::npos) return -1;
  files::registerEmbedded("fuzz.lua", reinterpret_cast<const unsigned char*>(lua.data()), lua.size());
  TGui gui;
  gui.parseTokens(text);
  gui.readObjects();
  for (int frame = 0; frame < 3; ++frame) {
    mouse.x = static_cast<float>(size > 0 ? data[frame % size] * 4 : 0);
    mouse.y = static_cast<float>(size > 1 ? data[(frame + 1) % size] * 3 : 0);
    mouse.leftHolded = frame == 1;
    gui.update();
    gui.draw();
  }
  static int drawn = 0;
  if (++drawn % 16 == 0) gfx::flip();  // keeps the driver's queue of drawing short
  return 0;
}
