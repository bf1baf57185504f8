#pragma once
// Connects the puzzle tiles to the effects: a right move releases a hint pick-up, a wrong
// one a rock, a hovered hint sparkles, and a tile hides while its flying copy moves.
// Called once at start-up.

void installEffectHooks();
