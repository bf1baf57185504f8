#include "core/key_commands.h"

#include <initializer_list>

#include "platform/input.h"

KeyCommand takeKeyCommand(bool spacePresses) {
  const bool back = input::keyHit(input::KEY_ESCAPE) > 0;
  const bool altDown = input::keyDown(input::KEY_LALT) || input::keyDown(input::KEY_RALT);
  const bool space = spacePresses && input::keyHit(input::KEY_SPACE) > 0;
  const bool enter = (!altDown && input::keyHit(input::KEY_ENTER) > 0) || space;
  if (back) return KeyCommand::BACK;
  return enter ? KeyCommand::DEFAULT : KeyCommand::NONE;
}

int takeFocusStep() {
  int step = 0;
  for (int key : {input::KEY_RIGHT, input::KEY_DOWN}) step += input::keyHit(key) > 0 ? 1 : 0;
  for (int key : {input::KEY_LEFT, input::KEY_UP}) step -= input::keyHit(key) > 0 ? 1 : 0;
  if (input::keyHit(input::KEY_TAB) > 0) step += input::keyDown(input::KEY_SHIFT) ? -1 : 1;
  return step;
}
