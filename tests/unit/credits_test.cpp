#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/credits_screen.h"
#include "resources/txt_file.h"
#include "temp_folder.h"

namespace {

std::vector<TCreditLine> linesOf(const std::vector<std::string>& lines) {
  TTxtFile file;
  file.txt = lines;
  return creditLines(file);
}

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
  for (const Case& c : cases) EXPECT_EQ(linesOf(c.lines), c.expected) << c.name;
}

TEST(CreditLines, ShippedCreditsNameTheGameTheTeamAndTheLicences) {
  CurrentFolder inRoot(NONARIA_DATA_ROOT);
  const std::vector<TCreditLine> lines = creditLines(*loadTxt("txt/en/credits.txt"));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), (TCreditLine{"Nonaria", 2}));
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
