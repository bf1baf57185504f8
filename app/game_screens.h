#pragma once
// The game's screen objects: created once during start-up, each under the name that input
// scripts and the trace use, then set up once the display is open.

void createScreens();
void setupScreens();
