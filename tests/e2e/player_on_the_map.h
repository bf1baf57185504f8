#pragma once
// A hand-made player for the end-to-end tests that start on the quest's map.

#include <filesystem>
#include <string>

#include "game_run.h"

// Player "ANN" past the Picross tutorial, resumed on the map with stage 1 open (a quest that
// can be continued has a level in progress).
inline void writePlayerOnTheMap(const GameFolder& folder) {
  const std::string profiles = folder.path("xdg/Nonaria/Profiles");
  std::filesystem::create_directories(profiles + "/65_78_78");
  std::filesystem::copy_file(std::string(NONARIA_DATA_ROOT) + "/data/levelSA/level-tutorial-3.lvl",
                             profiles + "/65_78_78/levelPicross.lvl");
  folder.write("xdg/Nonaria/Profiles/profiles.dat",
               "profiles {\n\ti = 1\n\tpickedProfile = 1\n\tprofile1 = \"65_78_78\"\n}\n");
  folder.write("xdg/Nonaria/Profiles/65_78_78/profile.dat",
               "profile {\n"
               "\tdata {\n"
               "\t\tname = \"ANN\"\n\t\ttryb = 1\n\t\tgameType = \"NORMAL\"\n"
               "\t\tactLevelId_Picross = 1\n\t\tactStageId_Picross = 1\n"
               "\t\tactLevelId_Fill = 0\n\t\tactStageId_Fill = 0\n"
               "\t\ttrybPicrossEnd = 0\n\t\ttrybFillEnd = 0\n"
               "\t\tscreenPicross = \"MAP-SCREEN\"\n\t\tscreenFill = \"\"\n\t\ttool = 0\n"
               "\t}\n"
               "}\n");
}

// From the studio mark to the map of that player.
inline const std::string kToTheMap = kResumePicrossQuest + "waitscreen mapScreen 600\nframes 90\n";
// From the map into stage 1, its story put away.
inline const std::string kIntoTheStage = "clickobj PLAY\nwaitscreen stageScreen 300\nframes 60\nclickobj PLAY\nframes 60\n";
