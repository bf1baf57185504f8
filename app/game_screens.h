#pragma once
// The game's screen objects: created once during start-up, each under the name that input
// scripts and the trace use; the loading screen sets them up once the display is open.

void createScreens();
