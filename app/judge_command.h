#pragma once
// nonaria --judge FILE: the verdict on a puzzle file, without a window.

#include <string>

// Prints one line, the verdict's word first and then the milliseconds taken; a puzzle
// with more than one solution is followed by two of them. Returns the exit status.
int runJudgeCommand(const std::string& path);
