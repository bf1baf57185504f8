/*
 * Defines the one hook table that the level code calls through.
 */
#include "puzzle/puzzle_hooks.h"

TPuzzleHooks puzzleHooks;
