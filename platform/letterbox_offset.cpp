/*
 * Subtracts the letterbox offset from the mouse, giving logical picture coordinates.
 */
#include "platform/letterbox_offset.h"

#include "platform/input.h"

float offsetX = 0, offsetY = 0;

float letterboxMouseX() { return input::mouseX() - offsetX; }
float letterboxMouseY() { return input::mouseY() - offsetY; }
