/*
 * Turns this frame's key hits into one screen command and into focus moves. Every relevant hit is
 * read before the priority decides, so all are consumed even when another key wins.
 */
#include "core/key_commands.h"

#include "platform/input.h"

KeyCommand takeKeyCommand(bool spacePresses) {
  const bool back = input::keyHit(input::KEY_ESCAPE) > 0;
  const bool altDown = input::keyDown(input::KEY_LALT) || input::keyDown(input::KEY_RALT);
  // When the pad was used last, Space counts as a command even where spacePresses is false.
  const bool spaceIsCommand = spacePresses || input::lastDevice() == input::Device::PAD;
  const bool space = spaceIsCommand && input::keyHit(input::KEY_SPACE) > 0;
  const bool enter = (!altDown && input::keyHit(input::KEY_ENTER) > 0) || space;
  const bool start = input::keyHit(input::KEY_PAD_START) > 0;
  if (back) return KeyCommand::BACK;
  if (enter) return KeyCommand::DEFAULT;
  return start ? KeyCommand::START : KeyCommand::NONE;
}

FocusKeys takeFocusKeys() {
  auto hit = [](int key) { return input::keyHit(key) > 0 ? 1 : 0; };
  FocusKeys keys;
  keys.dx = hit(input::KEY_RIGHT) - hit(input::KEY_LEFT);
  keys.dy = hit(input::KEY_DOWN) - hit(input::KEY_UP);
  if (hit(input::KEY_TAB)) keys.tab = input::keyDown(input::KEY_SHIFT) ? -1 : 1;
  return keys;
}
