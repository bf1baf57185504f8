/*
 * Holds the frame's length that animations scale by; zero until set.
 */
#include "platform/frame_delta.h"

float delta = 0;
