#include "core/globals.h"

TDeltaTime* deltaTime = nullptr;
float delta = 0;
int desktopWidth = 0, desktopHeight = 0;
std::string gameTitleWord;
std::string dataFolder;
std::string dataPrefix;
std::string language = "en";
int cheatsEnabled = 0;

TControl* control = nullptr;
