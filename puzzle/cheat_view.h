#pragma once
// The developer's cheat view: with cheats on, holding F2 shows every tile's solution.

bool cheatViewHeld();
