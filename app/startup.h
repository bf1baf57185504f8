#pragma once
// Start-up in its fixed order and the per-user data folder. The ways out are in core/quit.h.

#include <cstdint>
#include <optional>
#include <string>

#include "core/quit.h"

// What the command line decides for this run.
struct RunSettings {
  std::optional<bool> fullScreen;  // --windowed / --fullscreen; else the settings decide
  std::optional<std::uint32_t> seed;
  std::string levelFile;  // --level: play this level file and quit
  bool editor = false;    // --editor: the puzzle editor alone
  std::string puzzleFile;  // a puzzle file to put on the shelf, which the game opens on
};
extern RunSettings runSettings;

// Steps 1 to 11: everything before runGame. False (with a message on standard error) when
// the game cannot start.
bool startUp();
// Steps 12 to 19; returns the exit status when the flow has ended.
int runGame();

// Creates the per-user data folder and its subfolders, private to the player; false when
// there is no home folder to put it in.
bool prepareDataFolder();
// The file in the data folder that the running game holds locked.
std::string instanceLockPath();
// The per-user application-data folder: $XDG_DATA_HOME, else ~/.local/share of $HOME or of
// the home folder in the user database; "" when none can be found. `csidl` is kept for the one folder the game asks for (35).
std::string getSpecialFolder(int csidl);
// Makes the folder private to its owner again; false when it cannot be opened.
bool restrictFolderAccess(const std::string& path);
