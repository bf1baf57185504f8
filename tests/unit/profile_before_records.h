#pragma once
// profile.dat as the game wrote it before it kept records: a new player "PLAYER" who has won
// the first Picross lesson (stage 0, level 1) and is on the second. Each level entry holds
// three values (id, played, unlocked). Taken from a scripted run of that build.

inline const char* const kProfileBeforeRecords = R"(profile {

	data {
		name = "PLAYER"
		tryb = 1
		gameType = "NORMAL"
		actLevelId_Picross = 2
		actStageId_Picross = 0
		actLevelId_Fill = 0
		actStageId_Fill = 0
		trybPicrossEnd = 0
		trybFillEnd = 0
		screenPicross = "MAIN-GAME"
		screenFill = ""
		tool = 0
	}

	stagesPicross {
		i = 1
		stage1 {
			id = 0
			played = 0
			unlocked = 0
			levels = 1
			unlockShow = 0
			storyRead = 0
			level1 = 1, 1, 0
		}

	}

	stagesFill {
		i = 0
	}

	tutorial {
		i = 26
		tip1 = "P2-ROW"
		tip2 = "P2-SURE"
		tip3 = "P2-FINISH"
		tip4 = "P3-ZERO"
		tip5 = "P3-ROW"
		tip6 = "P3-MIDDLE"
		tip7 = "P3-MISTAKES"
		tip8 = "P3-HINTS"
		tip9 = "P3-FINISH"
		tip10 = "F1-WELCOME"
		tip11 = "F1-NUMBERS"
		tip12 = "F1-PAINT"
		tip13 = "F1-FINISH"
		tip14 = "F2-ZERO"
		tip15 = "F2-CORNER"
		tip16 = "F2-FINISH"
		tip17 = "F3-CROSS"
		tip18 = "F3-HIDDEN"
		tip19 = "F4-COLOURS"
		tip20 = "F4-FINISH"
		tip21 = "F5-RIGHT"
		tip22 = "F5-FINISH"
		tip23 = "F6-HELP"
		tip24 = "F6-FINISH"
		tip25 = "F7-ALL"
		tip26 = "F7-FINISH"
	}

}

)";
