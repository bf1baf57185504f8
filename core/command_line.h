#pragma once
// The game's command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
  std::string dataRoot;
  std::optional<bool> fullScreen;
  std::string script;
  bool fixedStep = false;
  std::string trace;
  std::optional<std::uint32_t> seed;
  int windowWidth = 0, windowHeight = 0;
  std::string levelFile;  // --level FILE
  std::string judgeFile;  // --judge FILE: print the puzzle's verdict instead of playing
  bool editor = false;    // --editor: the puzzle editor alone
  std::string puzzleFile;  // FILE alone: put it on the puzzle shelf and open the shelf on it
  int benchImages = 0;  // --bench N: the drawing benchmark instead of the game
  bool benchStartup = false;  // --bench-startup: time the start-up to the menu
  int benchIdleFrames = 0;  // --bench-idle N: count the frames drawn of N untouched ones
  bool plainDrawing = false;  // --plain-drawing: every frame drawn in full
  bool help = false, version = false;
};

extern const char* const kUsageLine;
extern const char* const kHelpText;

// Fills `out`; on a bad command line returns false with the reason in `error`.
bool parseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error);
