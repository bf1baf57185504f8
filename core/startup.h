#pragma once
// Start-up in its fixed order, the per-user data folder, and the two ways the program ends.

#include <cstdint>
#include <optional>
#include <string>

// What the command line decides for this run.
struct RunSettings {
  std::optional<bool> fullScreen;  // --windowed / --fullscreen; else the settings decide
  std::optional<std::uint32_t> seed;
  std::string levelFile;  // --level: play this level file and quit
};
extern RunSettings runSettings;

// Steps 1 to 11: everything before runGame. False (with a message on standard error) when
// the game cannot start.
bool startUp();
// Steps 12 to 19; returns the exit status when the flow has ended.
int runGame();

void prepareDataFolder();
// The per-user application-data folder: $XDG_DATA_HOME, else ~/.local/share; "" when
// neither can be found. `csidl` is kept for the one folder the game asks for (35).
std::string getSpecialFolder(int csidl);
// Makes the folder private to its owner again; false when it cannot be opened.
bool restrictFolderAccess(const std::string& path);

void setWindowIcon();

// Saves what the game keeps and ends the process at once (status 0). `reason` goes to the
// trace: "close" for the window's close button or Alt+F4, "script-end" after an input script.
[[noreturn]] void quitGame(const char* reason = "close");
// Ends the process with `status` at once, saving nothing.
[[noreturn]] void terminateNow(int status);
