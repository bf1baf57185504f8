#pragma once
// The developer's cheat view: with cheats on, holding D shows every tile's solution.

bool cheatViewHeld();
