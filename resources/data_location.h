#pragma once
// Where the game's files are read: the prefix before gfx/, data/ and txt/, and the language
// folder of the localized texts and GUI scripts.

#include <string>

extern std::string dataPrefix;
extern std::string language;
