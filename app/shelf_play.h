#pragma once
// The puzzle shelf's place in the game: its folders and records, a puzzle chosen on it played
// on the game screen and back, and a file opened with the game copied onto it.

#include <string>

// Gives the shelf its folders and records once the per-user data folder is known.
void connectShelf();
// The flow step after the shelf chose a puzzle: plays it until it is won, lost and left, or
// left from the pause menu; returns "SHELF", or "MAIN-MENU" when the pause menu asked for it.
std::string playShelfPuzzle();
// True while a puzzle of the shelf is being played.
bool playingFromShelf();
// Copies a puzzle file the game was opened with into the player's puzzle folder and has the
// shelf open on it; a file that cannot be taken in is told in a message box.
void takeInPuzzleFile(const std::string& path);
