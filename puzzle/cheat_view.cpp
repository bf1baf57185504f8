/*
 * True only while cheats are on and that key is held.
 */
#include "puzzle/cheat_view.h"

#include "core/globals.h"
#include "platform/input.h"

bool cheatViewHeld() { return cheatsEnabled != 0 && input::keyDown(input::KEY_F1 + 1); }
