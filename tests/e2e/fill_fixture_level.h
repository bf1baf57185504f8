#pragma once
// A small Fill level the end-to-end tests write into their scratch folder.

#include <string>

// 4 x 4, red (2) and blue (3):
//   R R . .      the red 3 on (0, 0) counts its block,
//   R . . B      the blue 4 on (2, 3) counts its block.
//   . . B B
//   . . . B
inline std::string fillFixtureLevel(int hintSlots) {
  const std::string hints = std::to_string(hintSlots);
  return R"(level {
	data {
		scale = 1
		size = 0
		position = 200, 200
		background = "gfx/backgrounds/background_2.jpg"
		dims = 4, 4
		hints = )" + hints + ", " + hints + R"(
		tryb = 0
	}
	tiles {
		row0 = "3 1 0|2|2||", "0 0 0||2||", "0 0 0||||", "0 0 0||||"
		row1 = "0 0 0||2||", "0 0 0||||", "0 0 0||||", "0 0 0||3||"
		row2 = "0 0 0||||", "0 0 0||||", "0 0 0||3||", "4 1 0|3|3||"
		row3 = "0 0 0||||", "0 0 0||||", "0 0 0||||", "0 0 0||3||"
	}
}
)";
}
