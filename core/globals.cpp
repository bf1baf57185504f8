/*
 * Defines the program-wide values; deltaTime stays null until assigned.
 */
#include "core/globals.h"

TDeltaTime* deltaTime = nullptr;
int desktopWidth = 0, desktopHeight = 0;
std::string gameTitleWord;
std::string dataFolder;
int cheatsEnabled = 0;
