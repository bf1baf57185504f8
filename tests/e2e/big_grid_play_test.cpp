// A puzzle file larger than the play area: played through a view that the wheel, the keys,
// the pad and a middle-button drag zoom and pan, with every move landing on the tile aimed at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "big_grid_fixture.h"
#include "game_run.h"
#include "trace_reading.h"

namespace {

// The number after "field": in a trace line.
int numberField(const std::string& line, const std::string& field) {
  const std::size_t at = line.find("\"" + field + "\":");
  return at == std::string::npos ? -1 : std::stoi(line.substr(at + field.size() + 3));
}

std::string clickTile(int row, int column, const char* button) {
  return "tile " + std::to_string(row) + " " + std::to_string(column) + "\npress " + button + "\nframes 1\nrelease " +
         button + "\nframes 5\n";
}

}  // namespace

TEST(BigGridPlay, AFortyByFortyPuzzleIsZoomedPannedAndPlayedOnTheTilesAimedAt) {
  GameFolder folder;
  folder.write("sun.non", sunOverTheHillFile());
  ASSERT_EQ(folder.run({"--judge", "sun.non"}).out.rfind("line-solvable ", 0), 0u) << "the fixture needs no search";

  std::string script = "frames 40\nwheel 2\nframes 5\n";
  // Drag the grid up and left by five tiles of 38 pixels and a bit.
  script += "move 500 500\nframes 1\npress middle\nframes 2\nmove 300 300\nframes 3\nrelease middle\nframes 3\n";
  // `tile` fails the script on a tile the view does not show.
  script += clickTile(12, 16, "left") + clickTile(20, 20, "left") + clickTile(23, 15, "right");
  script += "pad lefttrigger\nframes 3\n";
  // The keys' cursor shows inside the view, then takes the view along to the top left corner
  // and down the first column.
  script += "key down\nframes 3\n";
  for (int i = 0; i < 40; ++i) script += "key left\n";
  for (int i = 0; i < 40; ++i) script += "key up\n";
  script += "key space\nframes 5\n";
  for (int i = 0; i < 30; ++i) script += "key down\n";
  script += "key space\nframes 5\nkey plus\nframes 30\n";

  const GameRun run = folder.play(script, {"--level", "sun.non", "--window-size", "256x192"});
  ASSERT_EQ(run.status, 0) << run.err << run.trace;

  const auto views = linesWith(run.trace, "\"event\":\"view\"");
  ASSERT_GE(views.size(), 5u) << run.trace;
  // It starts at the smallest tiles, top left, showing part of the grid.
  EXPECT_EQ(numberField(views[0], "size"), 4) << views[0];
  EXPECT_EQ(numberField(views[0], "row"), 0) << views[0];
  EXPECT_LT(numberField(views[0], "rows"), 40) << views[0];
  // Two steps of the wheel zoom in two sizes; the drag moves the view five tiles down and right.
  EXPECT_EQ(numberField(views[1], "size"), 2) << views[1];
  EXPECT_EQ(numberField(views[2], "size"), 2) << views[2];
  EXPECT_EQ(numberField(views[2], "row"), numberField(views[1], "row") + 5) << views[2];
  EXPECT_EQ(numberField(views[2], "column"), numberField(views[1], "column") + 5) << views[2];
  // The left trigger zooms out one size.
  EXPECT_EQ(numberField(views[3], "size"), 3) << views[3];
  // The cursor's first key shows it where the view is: going left pans the columns only.
  EXPECT_EQ(numberField(views[4], "row"), numberField(views[3], "row")) << views[4];
  EXPECT_LT(numberField(views[4], "column"), numberField(views[3], "column")) << views[4];
  // Plus zooms in around the cursor on row 30.
  const std::string& last = views.back();
  EXPECT_EQ(numberField(last, "size"), 2) << last;
  EXPECT_LE(numberField(last, "row"), 30) << last;
  EXPECT_GT(numberField(last, "row") + numberField(last, "rows"), 30) << last;

  std::vector<std::string> moves;
  for (const auto& line : linesWith(run.trace, "\"event\":\"tile\""))
    moves.push_back(line.substr(line.find("\"row\"")));
  const std::vector<std::string> expected = {
      "\"row\":12,\"column\":16,\"move\":\"uncover\"}", "\"row\":20,\"column\":20,\"move\":\"uncover\"}",
      "\"row\":23,\"column\":15,\"move\":\"break\"}",   "\"row\":0,\"column\":0,\"move\":\"uncover\"}",
      "\"row\":30,\"column\":0,\"move\":\"uncover\"}",
  };
  EXPECT_EQ(moves, expected) << run.trace;
  EXPECT_EQ(count(run.trace, "\"event\":\"mistake\""), 0) << run.trace;
}
