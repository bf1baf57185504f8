/*
 * Tests creditLines, which turns the lines of a text file into text and size pairs, first on small
 * hand-made files and then on the shipped English credits. A last test draws one TCreditData line
 * into the offscreen canvas and checks where it lands and how its colour runs from the first
 * letter to the last.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "menus/credits_screen.h"
#include "offscreen_canvas.h"
#include "platform/gfx.h"
#include "resources/font.h"
#include "resources/txt_file.h"
#include "temp_folder.h"

namespace {

// Builds the text file in memory, so these cases read nothing from disk.
std::vector<TCreditLine> linesOf(const std::vector<std::string>& lines) {
  TTxtFile file;
  file.txt = lines;
  return creditLines(file);
}

// A leading # gives size 1 and $ gives size 2; a marked line loses its markers and its final byte,
// so #Word with no line end becomes Wor, while unmarked lines keep every byte.
TEST(CreditLines, MarkersChooseTheSizeAndLoseTheEnds) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    std::vector<TCreditLine> expected;
  } cases[] = {
      {"# with a carriage return", {"#Word\r"}, {{"Word", 1}}},
      {"# as the last line, without a line end", {"#Word"}, {{"Wor", 1}}},
      {"$ with a carriage return", {"$Word\r"}, {{"Word", 2}}},
      {"no marker keeps its carriage return", {"plain\r"}, {{"plain\r", 0}}},
      {"a Windows blank line is a gap", {"\r"}, {{"\r", 0}}},
      {"a Unix blank line is skipped", {"a", "", "b"}, {{"a", 0}, {"b", 0}}},
      {"both markers", {"#$Big$#"}, {{"Big", 2}}},
      {"a marker alone", {"#", "$x"}, {{"", 1}, {"", 2}}},
      {"letters of several bytes", {"#Łódź#"}, {{"Łódź", 1}}},
  };
  // Whole vectors are compared, so the count and order of the lines matter as well as their
  // contents.
  for (const Case& c : cases) EXPECT_EQ(linesOf(c.lines), c.expected) << c.name;
}

TEST(CreditLines, ShippedCreditsNameTheGameTheTeamAndTheLicences) {
  // Makes the relative path below resolve against the data root for the length of this test.
  CurrentFolder inRoot(NONARIA_DATA_ROOT);
  const std::vector<TCreditLine> lines = creditLines(*loadTxt("txt/en/credits.txt"));
  ASSERT_FALSE(lines.empty());
  // The game's name must be the first line, at size 2.
  EXPECT_EQ(lines.front(), (TCreditLine{"Nonaria", 2}));
  // Matches a part anywhere inside any line, not only whole lines.
  auto has = [&](const std::string& text) {
    for (const TCreditLine& line : lines)
      if (line.txt.find(text) != std::string::npos) return true;
    return false;
  };
  for (const char* part : {"the Nonaria team", "SDL2", "Mesa", "OpenAL Soft", "libvorbis", "FreeType", "libpng",
                           "libjpeg", "zlib", "Lua", "cairo", "Comfortaa", "Johan Aakerlund", "Lato",
                           "Łukasz Dziedzic", "SIL Open Font License"})
    EXPECT_TRUE(has(part)) << part;
}

}  // namespace

namespace {

// A credits line drawn into a real (offscreen) window: centred on 512, pink at its first
// letter, nearly light cyan at its last.
TEST(CreditLineDrawing, LettersRunFromPinkToCyanAroundTheMiddle) {
  drawtest::openCanvas();
  TCreditData line{"HHHHHHHHHH", loadFont("gfx/fonts/font.ttf", 60)};
  ASSERT_TRUE(line.font);
  line.draw(300, 1);
  int width = 0, height = 0;
  const std::vector<std::uint32_t> picture = gfx::readLogicalPicture(width, height);
  auto at = [&](int x, int y) { return picture[static_cast<std::size_t>(y) * width + x]; };
  int left = width, right = -1;
  // Letter pixels are those with blue above 200; the leftmost and rightmost give the line's
  // horizontal extent.
  for (int y = 300; y < 380; ++y)
    for (int x = 0; x < width; ++x)
      if (gfx::blue(at(x, y)) > 200) left = std::min(left, x), right = std::max(right, x);
  ASSERT_LT(left, right) << "the line is drawn";
  // The midpoint of the drawn extent must lie within 4 pixels of 512.
  EXPECT_NEAR((left + right) / 2.0, 512, 4);
  auto brightestIn = [&](int x0, int x1) {
    std::uint32_t best = 0;
    for (int y = 300; y < 380; ++y)
      for (int x = x0; x < x1; ++x)
        if (gfx::blue(at(x, y)) > gfx::blue(best)) best = at(x, y);
    return best;
  };
  // The pixel with the most blue among the first 6 columns and among the last 6 stands for the
  // colour of the first and last letters.
  const std::uint32_t first = brightestIn(left, left + 6), last = brightestIn(right - 6, right + 1);
  // Pink: strong red, weaker green.
  EXPECT_GT(gfx::red(first), 240);
  EXPECT_LT(gfx::green(first), 200);
  // Cyan: red drops and green rises.
  EXPECT_LT(gfx::red(last), 180);
  EXPECT_GT(gfx::green(last), 225);
}

}  // namespace
