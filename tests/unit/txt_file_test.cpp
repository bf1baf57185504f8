#include <gtest/gtest.h>

#include "core/globals.h"
#include "resources/split_text.h"
#include "resources/txt_file.h"
#include "tests/unit/temp_folder.h"

namespace {

using Strings = std::vector<std::string>;

TEST(TxtFile, SplitsLinesAtLineFeedsOnly) {
  struct Case {
    const char* name;
    std::string bytes;
    Strings lines;
  } cases[] = {
      {"final line feed", "one\ntwo\nthree\n", {"one", "two", "three"}},
      {"no final line feed", "one\ntwo\nthree", {"one", "two", "three"}},
      {"empty line between", "one\n\ntwo", {"one", "", "two"}},
      {"windows line ends", "one\r\ntwo\r\nthree", {"one\r", "two\r", "three"}},
      {"only a line feed", "\n", {""}},
      {"empty file", "", {}},
      {"latin-1", "caf\xE9", {"caf\xC3\xA9"}},
      {"utf-16 with bom", std::string("\xFF\xFE" "a\0\n\0b\0", 8), {"a", "b"}},
  };
  TempFolder tmp;
  for (const Case& c : cases) {
    tmp.write("t.txt", c.bytes);
    EXPECT_EQ(loadTxt(tmp.path("t.txt"))->txt, c.lines) << c.name;
  }
}

TEST(TxtFile, LinesOutsideTheFileReadAsTheMarker) {
  TTxtFile file;
  file.txt = {"first", "second", "third"};
  EXPECT_EQ(file.lines(), 3);
  EXPECT_EQ(getLine(file, 1), "first");
  EXPECT_EQ(getLine(file, 3), "third");
  for (int n : {0, -1, 4}) EXPECT_EQ(getLine(file, n), "(BEYOND TEXT ARRAY LENGTH!)") << n;
}

TEST(TxtFile, ReplacesTheLanguageAndResolvesReferences) {
  TempFolder tmp;
  tmp.write("Txt/EN/mainMenu.txt", "Play\nOptions\nQuit\n");
  CurrentFolder here(tmp.root());
  ASSERT_EQ(language, "en");
  ASSERT_EQ(dataPrefix, "");
  EXPECT_EQ(loadTxt("txt/#LANG#/mainMenu.txt")->lines(), 3);
  struct Case {
    std::string ref, text;
  } cases[] = {
      {"[txt/#LANG#/mainMenu.txt|2]", "Options"},
      {"[TXT/#LANG#/MAINMENU.TXT| 3]", "Quit"},
      {"[txt/#LANG#/mainMenu.txt|9]", "(BEYOND TEXT ARRAY LENGTH!)"},
      {"[txt/#LANG#/mainMenu.txt|x]", "(BEYOND TEXT ARRAY LENGTH!)"},
      {"[txt/#LANG#/mainMenu.txt]", "(BEYOND TEXT ARRAY LENGTH!)"},  // no "|": no number
      {"[]", "(BEYOND TEXT ARRAY LENGTH!)"},
  };
  for (const Case& c : cases) EXPECT_EQ(getTextRef(c.ref), c.text) << c.ref;
}

TEST(TxtFileDeathTest, AMissingTextFileEndsTheProgramNamingIt) {
  EXPECT_EXIT(loadTxt("txt/#LANG#/noSuchScreen.txt"), testing::ExitedWithCode(1), "txt/en/noSuchScreen.txt");
}

TEST(SplitText, SplitsWordsAndLines) {
  EXPECT_EQ(splitWords("  one two\t  three "), (Strings{"one", "two", "three"}));
  EXPECT_EQ(splitWords(""), Strings{});
  EXPECT_EQ(splitLines("a\n\nb\r\n"), (Strings{"a", "", "b\r"}));
  struct Case {
    std::string text;
    int value;
  } cases[] = {{"42", 42}, {"  -7px", -7}, {"+3", 3}, {"x1", 0}, {"", 0}, {"99999999999999999999", INT32_MAX},
               {"-99999999999", INT32_MIN}};
  for (const Case& c : cases) EXPECT_EQ(textToInt(c.text), c.value) << c.text;
}

}  // namespace
