#include "core/key_commands.h"

#include "platform/input.h"

KeyCommand takeKeyCommand() {
  const bool back = input::keyHit(input::KEY_ESCAPE) > 0;
  const bool altDown = input::keyDown(input::KEY_LALT) || input::keyDown(input::KEY_RALT);
  const bool enter = !altDown && input::keyHit(input::KEY_ENTER) > 0;
  if (back) return KeyCommand::BACK;
  return enter ? KeyCommand::DEFAULT : KeyCommand::NONE;
}
