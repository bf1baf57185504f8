/*
 * Holds the global file prefix and language folder, starting empty and "en".
 */
#include "resources/data_location.h"

std::string dataPrefix;
std::string language = "en";
