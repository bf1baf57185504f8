#pragma once

#include <string>

// "mm:ss" with at least two digits each: 75 -> "01:15", 6000 -> "100:00".
std::string formatTime(int seconds);
