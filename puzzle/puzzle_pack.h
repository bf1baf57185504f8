#pragma once
// The puzzles that come with the game, as puzzle files a player could have brought: the
// build writes them to data/pack/ with index.txt naming them in order, Picross first.

#include <string>
#include <vector>

constexpr const char* kPackFolder = "data/pack";

// The paths of the files the index in `folder` names ("FOLDER/NAME"), in its order. Lines
// that do not name a puzzle file inside the folder are skipped; empty when there is no index.
std::vector<std::string> packPuzzlePaths(const std::string& folder = kPackFolder);
