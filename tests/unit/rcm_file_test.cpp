/*
 * Tests for the text helpers and the RCM reader and writer. RCMFileTest writes text into a scratch
 * folder and loads it back, so each case goes through the real file path. The RCM tests check that
 * loadRCMFile parses brace-nested groups of entries into one root group, that lookups by "::"
 * paths ignore case and give empty or zero for anything missing, and that save writes tabs, blank
 * lines and numbers byte for byte. They also check the status and printed message that tell apart
 * missing, unreadable, broken and read files, and compare the recovering reader on damaged saves
 * with the trace output.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.h"
#include "platform/trace.h"
#include "resources/rcm_file.h"
#include "resources/split_text.h"
#include "tests/unit/file_size_limit.h"
#include "tests/unit/temp_folder.h"

namespace {

using Strings = std::vector<std::string>;

// Every test gets a fresh TempFolder, and load always overwrites the same "file.dat", so in a loop
// each case replaces the text of the one before it.
class RCMFileTest : public ::testing::Test {
 protected:
  TempFolder tmp;

  // The text goes to disk and back, so the reader sees exactly the bytes given, including CR LF
  // pairs and single 8-bit bytes.
  std::shared_ptr<TRCMFile> load(const std::string& text) {
    tmp.write("file.dat", text);
    return loadRCMFile(tmp.path("file.dat"));
  }
  // Loads `text` and returns what the reader printed.
  std::string loadMessages(const std::string& text) {
    // Capturing starts before loading because the reader prints its problems to stdout while it
    // reads; anything printed after GetCapturedStdout is not included.
    testing::internal::CaptureStdout();
    load(text);
    return testing::internal::GetCapturedStdout();
  }
};

// Each entry is written as a tab, the name, " = " and the value, and each closing brace is
// followed by a blank line. 0.7f shows as 0.699999988 because floats are kept to nine significant
// digits, while whole values such as 2 lose their fraction.
const char* const SETTINGS_LAYOUT =
    "settings {\n"
    "\tfullScreen = 0\n"
    "\twideScreen = 1\n"
    "\tcustomCursor = 1\n"
    "\tmusicVolume = 0.699999988\n"
    "\tsoundVolume = 1\n"
    "\tlastLoadedMusic1 = 2\n"
    "}\n"
    "\n";

// A trailing separator adds no final empty piece, but a leading or doubled one does. "::" does not
// split "a:b". Marks protect the separators between them and are dropped from the piece, so "[a
// b]" gives "a b".
TEST(SplitText, SplitsAtSeparatorsAndHonoursMarks) {
  struct Case {
    std::string text, separator, open, close;
    Strings expected;
  } cases[] = {
      {"profile::data::name", "::", "", "", {"profile", "data", "name"}},
      {"", "::", "", "", {}},
      {"a,,b", ",", "", "", {"a", "", "b"}},
      {"a,b,", ",", "", "", {"a", "b"}},
      {",a", ",", "", "", {"", "a"}},
      {"a:b", "::", "", "", {"a:b"}},
      {"x [a b] y", " ", "[", "]", {"x", "a b", "y"}},
      {"[a|b]|c", "|", "[", "]", {"a|b", "c"}},
      {"a|b", "|", "[", "", {"a", "b"}},  // one empty mark: the separator always splits
      {"\xC5\x82" "a\xC5\x82", "a", "", "", {"\xC5\x82", "\xC5\x82"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(splitText(c.text, c.separator, c.open, c.close), c.expected) << c.text;
  }
}

// Unlike splitText with marks, splitValues keeps the quotes and the blank after each comma. The
// reader strips the quotes of string values afterwards, while number values keep the blank, as
// ReadsStringAndNumberEntries shows.
TEST(SplitText, SplitValuesKeepsQuotedSeparators) {
  struct Case {
    std::string text;
    Strings expected;
  } cases[] = {
      {R"( "a, b", "c")", {R"( "a, b")", R"( "c")"}},
      {" 1, 2.5, -3", {" 1", " 2.5", " -3"}},
      {R"("x,y")", {R"("x,y")"}},
      {R"(a,"b,c,d)", {"a", R"("b,c,d)"}},  // an unclosed quote protects the rest
      {"", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(splitValues(c.text, ",", "", ""), c.expected) << c.text;
  }
}

// Blanks and control characters such as tab, CR, LF and \x01 are removed from both ends only, so a
// blank between words stays.
TEST(SplitText, TrimsBlanksAndControlCharacters) {
  EXPECT_EQ(trimText(" \t\r\n name \x01\r"), "name");
  EXPECT_EQ(trimText("  "), "");
  EXPECT_EQ(trimText("a b"), "a b");
}

// Each "%s" is replaced by the next value, from left to right. Extra values are ignored, so text
// without a mark comes back unchanged.
TEST(SplitText, FillsInMarksInOrder) {
  struct Case {
    const char* text;
    std::vector<std::string> values;
    const char* expected;
  } cases[] = {
      {"Delete %s?", {"ANNA"}, "Delete ANNA?"},
      {"Tutorial %s of %s", {"2", "3"}, "Tutorial 2 of 3"},
      {"%s%s", {"a", "b"}, "ab"},
      {"No mark", {"x"}, "No mark"},
      {"Missing %s and %s", {"one"}, "Missing one and %s"},  // too few values: the mark stays
      {"%s", {"100%s"}, "100%s"},                          // a value is never searched again
      {"", {}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(fillIn(c.text, c.values), c.expected) << c.text;
}

// setFloat creates the groups and entries named by the path as needed. Entries are written in the
// order they were set, which is what lets the output match SETTINGS_LAYOUT exactly.
TEST_F(RCMFileTest, WritesTheSettingsLayoutByteForByte) {
  auto file = newRCMFile();
  file->setFloat("settings::fullScreen", 0, 0);
  file->setFloat("settings::wideScreen", 1, 0);
  file->setFloat("settings::customCursor", 1, 0);
  file->setFloat("settings::musicVolume", 0.7f, 0);
  file->setFloat("settings::soundVolume", 1, 0);
  file->setFloat("settings::lastLoadedMusic1", 2, 0);
  ASSERT_TRUE(file->save(tmp.path("settings.dat")));
  EXPECT_EQ(tmp.read("settings.dat"), SETTINGS_LAYOUT);
}

// A group with no entries of its own gets a blank line right after "{", as color2 and empty do.
// rgb was set only at index 2, so the two empty slots before it are written as 0, 0. The empty
// string at index 1 of name is written as "", "". The root entry "top" is left out of the file.
TEST_F(RCMFileTest, WritesNestedGroupsWithTheirIndentation) {
  auto file = newRCMFile();
  file->setFloat("colors::i", 2, 0);
  file->setString("colors::color1::id", "red", 0);
  file->setFloat("colors::color1::rgb", 255, 2);
  file->setString("colors::color2::nested::name", "", 1);
  file->setString("top", "root entries are not written", 0);
  file->setString("empty::inner::x", "y", 0);
  ASSERT_TRUE(file->save(tmp.path("colors.dat")));
  EXPECT_EQ(tmp.read("colors.dat"),
            "colors {\n"
            "\ti = 2\n"
            "\tcolor1 {\n"
            "\t\tid = \"red\"\n"
            "\t\trgb = 0, 0, 255\n"
            "\t}\n"
            "\n"
            "\tcolor2 {\n"
            "\n"
            "\t\tnested {\n"
            "\t\t\tname = \"\", \"\"\n"
            "\t\t}\n"
            "\n"
            "\t}\n"
            "\n"
            "}\n"
            "\n"
            "empty {\n"
            "\n"
            "\tinner {\n"
            "\t\tx = \"y\"\n"
            "\t}\n"
            "\n"
            "}\n"
            "\n");
}

// The stored text always has nine significant digits with trailing zeros kept, so 1234567 becomes
// "1234567.00". When written, a whole value drops its fraction, while 0.5 and 0.699999988 are
// written exactly as stored.
TEST_F(RCMFileTest, StoresFloatsWithNineSignificantDigits) {
  struct Case {
    float value;
    std::string stored, written;
  } cases[] = {
      {0.5f, "0.500000000", "0.500000000"},
      {1.0f, "1.00000000", "1"},
      {0.7f, "0.699999988", "0.699999988"},
      {-3.0f, "-3.00000000", "-3"},
      {1234567.0f, "1234567.00", "1234567"},
  };
  for (const Case& c : cases) {
    auto file = newRCMFile();
    file->setFloat("g::v", c.value, 0);
    EXPECT_EQ(file->getString("g::v", 0), c.stored);
    // The last part of the list passed to getGroup names the entry, so the group holding "v" is
    // returned. The odd-lines test relies on this when it asks for {"g", "x"} and gets group g
    // even though no entry x exists.
    EXPECT_EQ(file->getGroup({"g", "v"})->getEntry("v")->toTxt(), "v = " + c.written);
  }
}

// A number value whose leading digits form a whole number, with an all-zero fraction or trailing
// junk after it, is written as that integer without blanks: "12abc" gives 12. A value with no
// digits gives 0. Fractions, exponent form and the 20-digit value are written exactly as stored,
// blank included.
TEST(RCMEntry, WritesNumbersByTheIntegerRule) {
  struct Case {
    std::string stored, written;
  } cases[] = {
      {"2.000000000", "2"}, {" 5", "5"},        {"", "0"},         {"-3", "-3"},
      {" 2.5", " 2.5"},     {"1e3", "1e3"},     {"-0.5", "-0.5"},  {"abc", "0"},
      {"12abc", "12"},      {"99999999999999999999", "99999999999999999999"},
  };
  for (const Case& c : cases) {
    TRCMEntry entry;
    entry._id = "n";
    entry._type = RCM_TYPE_NUMBER;
    entry._value = {c.stored};
    EXPECT_EQ(entry.toTxt(), "n = " + c.written) << c.stored;
  }
}

// Setting index 3 of a one-value entry pads slots 1 and 2 with empty strings. A string entry
// writes them as "", and a number entry writes them as 0 under the integer rule. Setting an index
// inside the array replaces only that slot.
TEST(RCMEntry, SetValueGrowsTheArrayWithEmptyValues) {
  TRCMEntry entry;
  entry._id = "k";
  entry.setValue("a", 0);
  entry.setValue("d", 3);
  EXPECT_EQ(entry._value, (Strings{"a", "", "", "d"}));
  EXPECT_EQ(entry.toTxt(), R"(k = "a", "", "", "d")");
  entry._type = RCM_TYPE_NUMBER;
  entry._value = {"7"};
  entry.setValue("9", 3);
  EXPECT_EQ(entry.toTxt(), "k = 7, 0, 0, 9");
  entry.setValue("8", 1);
  EXPECT_EQ(entry._value, (Strings{"7", "8", "", "9"}));
}

// The quotes around string values are removed but the comma inside "a, b" stays. Number values
// keep the blank after "=" or ",", so getString returns " 2.5" while getFloat parses past the
// blank.
TEST_F(RCMFileTest, ReadsStringAndNumberEntries) {
  auto file = load("g {\n key = \"a, b\", \"c\"\n num = 1, 2.5, -3\n}\n");
  auto entry = file->getGroup({"g", "key"})->getEntry("key");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->_type, RCM_TYPE_STRING);
  EXPECT_EQ(entry->_value, (Strings{"a, b", "c"}));
  auto num = file->getGroup({"g", "num"})->getEntry("num");
  ASSERT_TRUE(num);
  EXPECT_EQ(num->_type, RCM_TYPE_NUMBER);
  EXPECT_EQ(num->_value, (Strings{" 1", " 2.5", " -3"}));
  EXPECT_FLOAT_EQ(file->getFloat("g::num", 0, 0), 1);
  EXPECT_FLOAT_EQ(file->getFloat("g::num", 1, 0), 2.5f);
  EXPECT_FLOAT_EQ(file->getFloat("g::num", 2, 0), -3);
  EXPECT_EQ(file->getString("g::num", 1), " 2.5");
}

// Each line is wrapped alone in group "g", and the group must end up with exactly one entry, whose
// name, type and values are compared.
TEST_F(RCMFileTest, ReadsOddEntryLines) {
  struct Case {
    std::string line;
    std::string id;
    int type;
    Strings values;
  } cases[] = {
      {"key =", "key", RCM_TYPE_STRING, {}},  // nothing after "=": no values
      {"key =   \t", "key", RCM_TYPE_STRING, {}},
      {"key = \"\"", "key", RCM_TYPE_STRING, {""}},
      {"key = x", "key", RCM_TYPE_STRING, {""}},
      {"key=\"ab\"", "key", RCM_TYPE_STRING, {"b"}},  // without the blank the first letter goes too
      {"key = \"a\" = \"b\"", "key", RCM_TYPE_STRING, {"a\""}},  // only the text up to a second "="
      {"= 4", "", RCM_TYPE_NUMBER, {" 4"}},
      {"key = -", "key", RCM_TYPE_NUMBER, {" -"}},
      {"key = \"\xF3" "d\xF3\"", "key", RCM_TYPE_STRING, {"\xC3\xB3" "d\xC3\xB3"}},  // 8-bit file: Latin-1
      {"key = \xF3\xF3xyz\xF3", "key", RCM_TYPE_STRING, {"\xC3\xB3xyz"}},  // characters are dropped whole
  };
  for (const Case& c : cases) {
    auto file = load("g {\n" + c.line + "\n}\n");
    auto group = file->getGroup({"g", "x"});
    ASSERT_TRUE(group) << c.line;
    ASSERT_EQ(group->_listaWpisow.size(), 1u) << c.line;
    const TRCMEntry& entry = *group->_listaWpisow[0];
    EXPECT_EQ(entry._id, c.id) << c.line;
    EXPECT_EQ(entry._type, c.type) << c.line;
    EXPECT_EQ(entry._value, c.values) << c.line;
  }
}

// The four spellings are no final line break, a final line break, CR LF line ends, and no blank or
// line break around "{". Each must give a root with one group named settings whose fullScreen
// reads 1.
TEST_F(RCMFileTest, ReadsTheSameWithOrWithoutAFinalLineBreakAndWithCrLf) {
  for (const std::string text : {"settings {\n\tfullScreen = 1\n}", "settings {\n\tfullScreen = 1\n}\n",
                                 "settings {\r\n\tfullScreen = 1\r\n}\r\n", "settings{fullScreen = 1\n}"}) {
    auto file = load(text);
    EXPECT_FLOAT_EQ(file->getFloat("settings::fullScreen", 0, 0), 1) << text;
    ASSERT_EQ(file->_grupa->_listaGrup.size(), 1u) << text;
    EXPECT_EQ(file->_grupa->_listaGrup[0]->_id, "settings") << text;
  }
}

// The root group is always named "MAINGROUP". Group and entry names are compared without regard to
// case, so "SETTINGS::FULLSCREEN" finds fullScreen.
TEST_F(RCMFileTest, LooksUpPathsIgnoringCase) {
  auto file = load(SETTINGS_LAYOUT);
  EXPECT_EQ(file->_grupa->_id, "MAINGROUP");
  EXPECT_FLOAT_EQ(file->getFloat("SETTINGS::FULLSCREEN", 0, 0), 0);
  EXPECT_FLOAT_EQ(file->getFloat("SETTINGS::CUSTOMCURSOR", 0, 0), 1);
  EXPECT_FLOAT_EQ(file->getFloat("Settings::MusicVolume", 0, 0), 0.699999988f);
  EXPECT_FLOAT_EQ(file->getFloat("settings::LASTLOADEDMUSIC1", 0, 0), 2);
}

// These paths cover a missing entry, a missing middle group, a missing top group, a root name that
// is absent, an empty path and a path that ends at a group. Each reads as "" and 0. An index past
// either end of the values also gives "", and a string value read as a float gives 0.
TEST_F(RCMFileTest, MissingThingsReadAsDefaults) {
  auto file = load("a {\n b {\n  v = 3, \"x\"\n }\n}\n");
  for (const char* path : {"a::b::w", "a::c::v", "c::b::v", "v", "", "a::b"}) {
    EXPECT_EQ(file->getString(path, 0), "") << path;
    EXPECT_EQ(file->getFloat(path, 0, 0), 0) << path;
  }
  EXPECT_EQ(file->getString("a::b::v", 2), "");
  EXPECT_EQ(file->getString("a::b::v", -1), "");
  EXPECT_FLOAT_EQ(file->getFloat("a::b::v", 0, 0), 3);
  EXPECT_EQ(file->getFloat("a::b::v", 1, 0), 0);  // not a number
}

// A missing file still comes back as an empty file object with _path set, so reads on it give
// defaults instead of failing.
TEST_F(RCMFileTest, ReportsMissingFilesAndReadsThemAsEmpty) {
  std::string path = tmp.path("absent.dat");
  testing::internal::CaptureStdout();
  auto file = loadRCMFile(path);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Napotkano problem : Nie znaleziono pliku : " + path + "\n");
  EXPECT_TRUE(file->_grupa->_listaGrup.empty());
  EXPECT_EQ(file->_path, path);
  EXPECT_EQ(file->getFloat("settings::fullScreen", 0, 0), 0);
}

// huge.dat is made one byte longer than RCM_MAX_BYTES, so only its size decides that it is
// UNREADABLE. A folder counts as missing, not as unreadable.
TEST_F(RCMFileTest, TellsUnreadableAndOversizedFilesFromMissingOnes) {
  tmp.write("huge.dat", "");
  std::filesystem::resize_file(tmp.path("huge.dat"), RCM_MAX_BYTES + 1);
  struct Case {
    std::string path, message;
    RcmStatus status;
  } cases[] = {
      {tmp.path("absent.dat"), "Nie znaleziono pliku : ", RcmStatus::MISSING},
      {tmp.path("huge.dat"), "Nie mozna odczytac pliku : ", RcmStatus::UNREADABLE},
      {tmp.root(), "Nie znaleziono pliku : ", RcmStatus::MISSING},  // a folder is no file
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStdout();
    auto file = loadRCMFile(c.path);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Napotkano problem : " + c.message + c.path + "\n");
    EXPECT_EQ(file->_status, c.status) << c.path;
    EXPECT_TRUE(file->_grupa->_listaGrup.empty());
  }
  // One closing brace too many makes the file BROKEN, while a file with no text at all counts as
  // READ.
  EXPECT_EQ(load("a {\n}\n}\n")->_status, RcmStatus::BROKEN);
  EXPECT_EQ(load("")->_status, RcmStatus::READ);
}

// 100,000 entries in one group: every lookup must not scan the group (which made such a
// file take half a minute to load), while the first of equal names still wins.
TEST_F(RCMFileTest, LookupsInLargeGroupsFindTheFirstOfEqualNames) {
  // The values 0 to 99999 add up to 100000 × 99999 / 2 = 4,999,950,000, which does not fit in a
  // 32-bit int, so the sum uses long long. Each lookup mixes case ("LEVEL::Junk"). The final count
  // is the 100,000 junk entries, JUNK7 and added: setting junk7 changes the first match rather
  // than adding an entry.
  constexpr int kEntries = 100000;
  std::string text = "level {\n";
  for (int i = 0; i < kEntries; ++i) text += "\tjunk" + std::to_string(i) + " = " + std::to_string(i) + "\n";
  text += "\tJUNK7 = 99\n}\n";
  auto file = load(text);
  long long sum = 0;
  for (int i = 0; i < kEntries; ++i) sum += static_cast<long long>(file->getFloat("LEVEL::Junk" + std::to_string(i)));
  EXPECT_EQ(sum, static_cast<long long>(kEntries) * (kEntries - 1) / 2);
  EXPECT_EQ(file->getFloat("level::junk7"), 7);  // the first of the two
  file->setFloat("level::added", 5);             // entries added after lookups are found too
  EXPECT_EQ(file->getFloat("LEVEL::ADDED"), 5);
  file->setFloat("level::junk7", 8);
  EXPECT_EQ(file->getFloat("level::junk7"), 8);
  EXPECT_EQ(file->_grupa->getGroup("level")->_listaWpisow.size(), static_cast<std::size_t>(kEntries) + 2);
}

// The file on disk is spelled differently from the path asked for. _realPath records the spelling
// that was actually opened.
TEST_F(RCMFileTest, FindsFilesWhosePathDiffersInCase) {
  tmp.write("Data/Settings.DAT", SETTINGS_LAYOUT);
  auto file = loadRCMFile(tmp.path("data/settings.dat"));
  EXPECT_FLOAT_EQ(file->getFloat("settings::soundVolume", 0, 0), 1);
  EXPECT_EQ(file->_realPath, tmp.path("Data/Settings.DAT"));
}

// The message gives the counts of opening and closing braces, 3 and 2 in the first case. When the
// braces do not balance, the plain reader keeps no groups at all, so a::v, read before the break,
// still gives 0.
TEST_F(RCMFileTest, RejectsUnbalancedBracesWithTheExactMessage) {
  struct Case {
    std::string text, message;
  } cases[] = {
      {"a {\n b {\n c {\n }\n }\n", "Napotkano problem : Blad nawiasow klamrowych! \"{\" - 3 \"}\" - 2\n"},
      {"a {\n}\n}\n", "Napotkano problem : Blad nawiasow klamrowych! \"{\" - 1 \"}\" - 2\n"},
      {"a {\n k = \"{\"\n}\n", ""},  // braces inside quotes are not counted
  };
  for (const Case& c : cases) {
    EXPECT_EQ(loadMessages(c.text), c.message) << c.text;
  }
  auto file = load("a {\n v = 1\n b {\n");
  EXPECT_TRUE(file->_grupa->_listaGrup.empty());
  EXPECT_EQ(file->getFloat("a::v", 0, 0), 0);
}

// _pos counts the characters from just after the "{" up to and including its "}": "\n v = 1\n}" is
// 9 characters.
TEST_F(RCMFileTest, RecordsHowMuchOfItsTextEachGroupConsumed) {
  auto file = load("g {\n v = 1\n}\n");
  auto group = file->_grupa->getGroup("g");
  ASSERT_TRUE(group);
  EXPECT_EQ(group->_pos, static_cast<int>(std::string("\n v = 1\n}").size()));
}

// Reading stops at the stray "}" in the root, so group a is kept while group b and the unclosed
// "{" after it are never read.
TEST_F(RCMFileTest, StopsAtAStrayClosingBraceInTheRoot) {
  auto file = load("a {\n v = 1\n}\n}\nb {\n v = 2\n}\n{\n");
  EXPECT_EQ(file->getFloat("a::v", 0, 0), 1);
  EXPECT_EQ(file->getGroup({"b", "v"}), nullptr);
}

// The 100,000 nested braces must give a printed problem and leave no groups. Exactly RCM_MAX_DEPTH
// nested groups still load, and the path repeats "g::" once per level before "v".
TEST_F(RCMFileTest, RejectsGroupsNestedTooDeeply) {
  std::string deep = std::string(100000, '{') + std::string(100000, '}');
  EXPECT_NE(loadMessages(deep).find("Napotkano problem : "), std::string::npos);
  EXPECT_TRUE(load(deep)->_grupa->_listaGrup.empty());
  std::string allowed;
  for (int i = 0; i < RCM_MAX_DEPTH; ++i) allowed += "g {\n";
  allowed += "v = 5\n" + std::string(RCM_MAX_DEPTH, '}');
  std::string path;
  for (int i = 0; i < RCM_MAX_DEPTH; ++i) path += "g::";
  EXPECT_EQ(load(allowed)->getFloat(path + "v", 0, 0), 5);
}

// Save files are read with recovery: a damaged one keeps what came before the damage, where
// the plain reader keeps nothing, and says it is damaged either way.
TEST_F(RCMFileTest, RecoveringKeepsWhatCameBeforeTheDamage) {
  // save has the layout that save() writes. tooDeep puts RCM_MAX_DEPTH + 1 groups inside p, one
  // level past the limit, after p's complete name entry.
  const std::string save = "p {\n\tname = \"ANN\"\n\tstage1 {\n\t\tlevel1 = 1, 1, 1\n\t\tlevel2 = 2, 1, 1\n\t}\n\n}\n\n";
  std::string tooDeep = "p {\n\tname = \"ANN\"\n";
  for (int i = 0; i <= RCM_MAX_DEPTH; ++i) tooDeep += "g {\n";
  struct Case {
    const char* what;
    std::string text;
    const char *name, *level2;  // what the recovered file holds
    bool firstLevel;
  } cases[] = {
      {"three bytes cut off the end", save.substr(0, save.size() - 3), "ANN", " 2", true},
      {"cut inside a value: the unfinished line is left out", save.substr(0, save.find("2, 1, 1") + 4), "ANN", "", true},
      {"cut before the first entry ended", save.substr(0, 10), "", "", false},
      {"a stray quote hides the braces after it", "p {\n\tname = \"AN\"N\"\n\tstage1 {\n\t\tlevel1 = 1, 1, 1\n\t}\n}\n",
       "AN\"N", "", true},
      {"a stray closing brace ends the reading", "p {\n\tname = \"ANN\"\n}\n}\n\tstage1 {\n\t\tlevel1 = 1\n}\n", "ANN", "", false},
      {"groups nested too deep", tooDeep, "ANN", "", false},
      {"junk after the groups", save + "\x01\xff{{ junk", "ANN", " 2", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tmp.write("save.dat", c.text);
    testing::internal::CaptureStdout();
    // Both readers run on the same damaged text. Stdout is captured only to keep their messages
    // out of the test output.
    auto recovered = loadRCMFileRecovering(tmp.path("save.dat"));
    auto plain = loadRCMFile(tmp.path("save.dat"));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(recovered->_status, RcmStatus::BROKEN);
    EXPECT_EQ(plain->_status, RcmStatus::BROKEN);
    EXPECT_TRUE(plain->_grupa->_listaGrup.empty());
    EXPECT_EQ(recovered->getString("p::name"), c.name);
    EXPECT_EQ(recovered->getString("p::stage1::level2"), c.level2);
    // Index 2 of level1 is its third value, so comparing it with 1 tells whether stage1::level1
    // survived the damage. In the 10-byte case the text ends at "p {\n\tname ", so even the name
    // is lost.
    EXPECT_EQ(recovered->getFloat("p::stage1::level1", 2) == 1, c.firstLevel);
  }
  // A whole file reads the same either way.
  tmp.write("save.dat", save);
  auto whole = loadRCMFileRecovering(tmp.path("save.dat"));
  EXPECT_EQ(whole->_status, RcmStatus::READ);
  // For a complete file, text() gives back exactly the bytes that were saved.
  EXPECT_EQ(whole->text(), save);
}

// Entries placed directly in the root can be read, but save writes only groups, so "version"
// disappears from out.dat.
TEST_F(RCMFileTest, ReadsRootEntriesButDoesNotWriteThem) {
  auto file = load("version = 3\ng {\n v = 1\n}\n");
  EXPECT_FLOAT_EQ(file->getFloat("version", 0, 0), 3);
  ASSERT_TRUE(file->save(tmp.path("out.dat")));
  EXPECT_EQ(tmp.read("out.dat"), "g {\n\tv = 1\n}\n\n");
}

// "g" and "G" match the same lookup, so the first group wins both for reading and for setFloat,
// and the second group's " 2" is left untouched.
TEST_F(RCMFileTest, FindsTheFirstOfTwoGroupsWithOneName) {
  auto file = load("g {\n v = 1\n}\nG {\n v = 2\n}\n");
  EXPECT_FLOAT_EQ(file->getFloat("g::v", 0, 0), 1);
  file->setFloat("G::v", 9, 0);
  EXPECT_EQ(file->_grupa->_listaGrup[1]->getEntry("v")->_value[0], " 2");
}

// setString on an existing number entry keeps its number type, so it is written without quotes. A
// new entry made by setString is a string.
TEST_F(RCMFileTest, SetStringOnANumberEntryKeepsItsType) {
  auto file = load("g {\n n = 4\n}\n");
  file->setString("g::n", "12", 0);
  file->setString("g::new", "12", 0);
  auto group = file->_grupa->getGroup("g");
  EXPECT_EQ(group->getEntry("n")->toTxt(), "n = 12");
  EXPECT_EQ(group->getEntry("new")->toTxt(), "new = \"12\"");
}

// tryb reads back as " 1" because a number value keeps its blank after "=". Index 1 of row was
// never set, so it was padded, written as 0 and reads back as 0.
TEST_F(RCMFileTest, WrittenValuesReadBack) {
  auto file = newRCMFile();
  file->setString("profile::data::name", "Zo\xC3\xAB, \"the\" best", 0);
  file->setString("profile::data::name", "second", 1);
  file->setFloat("profile::data::tryb", 1, 0);
  file->setFloat("profile::data::volume", 0.25f, 0);
  file->setFloat("profile::level::row", 3, 0);
  file->setFloat("profile::level::row", -1, 2);
  ASSERT_TRUE(file->save(tmp.path("profile.dat")));
  EXPECT_NE(tmp.read("profile.dat").find("\t\ttryb = 1\n"), std::string::npos);
  auto back = loadRCMFile(tmp.path("profile.dat"));
  // The format has no escape for a double quote: it is left out when written.
  EXPECT_EQ(back->getString("profile::data::name", 0), "Zo\xC3\xAB, the best");
  EXPECT_EQ(back->getString("profile::data::name", 1), "second");
  EXPECT_EQ(back->getString("profile::data::tryb", 0), " 1");
  EXPECT_FLOAT_EQ(back->getFloat("profile::data::volume", 0, 0), 0.25f);
  EXPECT_EQ(back->getFloat("profile::level::row", 1, 0), 0);
  EXPECT_EQ(back->getFloat("profile::level::row", 2, 0), -1);
}

// Quotes, braces, CR and LF are all dropped from strings when written, as each readBack shows.
// Reading g::after::n back proves the group after the odd value still parses.
TEST_F(RCMFileTest, StringsWithQuotesBracesOrLineBreaksStillGiveAFileThatReads) {
  struct Case {
    const char* value;
    const char* readBack;
  };
  for (const Case& c : {Case{"A\"", "A"}, Case{"\"", ""}, Case{"{\"x", "x"}, Case{"a\"b\"c\"", "abc"},
                          Case{"}", ""}, Case{"two\nlines\r", "twolines"}}) {
    auto file = newRCMFile();
    file->setString("g::name", c.value, 0);
    file->setFloat("g::after::n", 7, 0);
    ASSERT_TRUE(file->save(tmp.path("q.dat")));
    auto back = loadRCMFile(tmp.path("q.dat"));
    EXPECT_EQ(back->getString("g::name", 0), c.readBack) << c.value;
    EXPECT_EQ(back->getFloat("g::after::n", 0, 0), 7) << c.value;
  }
}

// When every character fits in one byte, the file is written with one byte per character, so the
// two UTF-8 bytes in the name become a single byte. Otherwise it is written as UTF-16 with the
// little-endian byte-order mark FF FE, and reading it back returns UTF-8 again.
TEST_F(RCMFileTest, WritesEightBitWhenPossibleElseUtf16) {
  auto file = newRCMFile();
  file->setString("p::name", "Zo\xC3\xAB", 0);
  ASSERT_TRUE(file->save(tmp.path("latin.dat")));
  EXPECT_EQ(tmp.read("latin.dat"), "p {\n\tname = \"Zo\xEB\"\n}\n\n");
  file->setString("p::name", "\xC5\x81ucja", 0);
  ASSERT_TRUE(file->save(tmp.path("wide.dat")));
  std::string wide = tmp.read("wide.dat");
  ASSERT_GE(wide.size(), 4u);
  EXPECT_EQ(wide.substr(0, 4), std::string("\xFF\xFEp\0", 4));
  EXPECT_EQ(loadRCMFile(tmp.path("wide.dat"))->getString("P::NAME", 0), "\xC5\x81ucja");
}

// Two hundred values of about thirty characters each go far past the 500-byte limit, so the save
// fails partway through. The old file must still read "old", and the folder must hold only
// profile.dat, with no partial file left beside it.
TEST_F(RCMFileTest, FailedSaveKeepsTheOldFileAndSaysSo) {
  auto file = newRCMFile();
  file->setString("profile::name", "old", 0);
  std::string path = tmp.path("profile.dat");
  ASSERT_TRUE(file->save(path));
  auto bigger = newRCMFile();
  for (int i = 0; i < 200; ++i) bigger->setString("profile::name", "a long value to fill the file", i);
  testing::internal::CaptureStdout();
  // saved is declared outside the block so that the limit ends with the block, before the old file
  // is read back.
  bool saved;
  {
    FileSizeLimit limit(500);
    // The assertion stops the test if the size limit could not be set, since without it the save
    // would succeed and nothing would be tested.
    ASSERT_TRUE(limit.active());
    saved = bigger->save(path);
  }
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Napotkano problem : Nie udalo sie zapisac pliku : " + path + "\n");
  EXPECT_FALSE(saved);
  EXPECT_EQ(loadRCMFile(path)->getString("profile::name", 0), "old");
  EXPECT_EQ(tmp.names(""), Strings{"profile.dat"});
}

// A successful save adds a "saved" event with the file's path, and a printed problem adds a
// "message" event with its full text. The trace is closed before its file is read back.
TEST_F(RCMFileTest, SavesAndDataProblemsAppearInTheTrace) {
  ASSERT_TRUE(trace::open(tmp.path("trace.jsonl")));
  auto file = newRCMFile();
  file->setFloat("settings::fullScreen", 1, 0);
  ASSERT_TRUE(file->save(tmp.path("settings.dat")));
  testing::internal::CaptureStdout();
  loadRCMFile(tmp.path("absent.dat"));
  testing::internal::GetCapturedStdout();
  trace::close();
  std::string lines = tmp.read("trace.jsonl");
  EXPECT_NE(lines.find(R"("event":"saved")"), std::string::npos) << lines;
  EXPECT_NE(lines.find(tmp.path("settings.dat")), std::string::npos) << lines;
  EXPECT_NE(lines.find(R"("event":"message")"), std::string::npos) << lines;
  EXPECT_NE(lines.find("Napotkano problem : Nie znaleziono pliku : " + tmp.path("absent.dat")), std::string::npos)
      << lines;
}

}  // namespace
