#pragma once
// What the puzzle editor is given before a visit: the player's Puzzles folder, the name its
// author field starts with, and where its Back leads.

#include <string>

// $XDG_DATA_HOME/Nonaria/Puzzles (under the per-user data folder).
std::string puzzlesFolder();
void prepareEditor(const std::string& backTo);
// The editor opened from the shelf's new-puzzle button; back on the shelf, the puzzle saved
// last has the focus.
std::string runEditorFromShelf();
