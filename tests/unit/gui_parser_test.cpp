/*
 * Checks the tokenizer and parser built into TGui. tokenTexts runs only parseTokens and reads back
 * the token texts. The local parse also runs readObjects and keeps everything printed, so exact
 * error messages, their order and the resulting ids in script order can all be compared. Cases
 * cover quoting, separators, line numbers, recovery after errors, property classes, state-look
 * order, duplicate names and very deep nesting.
 */
#include <gtest/gtest.h>

#include "gui/gui.h"

namespace {

struct ParseResult {
  std::shared_ptr<TGui> gui;
  std::string output;
};

// Unlike the helper in gui_parse.h, returns the captured output so error text can be compared.
ParseResult parse(const std::string& script) {
  ParseResult r;
  r.gui = std::make_shared<TGui>();
  testing::internal::CaptureStdout();
  r.gui->parseTokens(script);
  r.gui->readObjects();
  r.output = testing::internal::GetCapturedStdout();
  return r;
}

std::vector<std::string> tokenTexts(const std::string& text) {
  // A fresh TGui per call, so the result holds only this text's tokens.
  TGui gui;
  gui.parseTokens(text);
  std::vector<std::string> out;
  for (const auto& t : gui.tokens) out.push_back(t.txt);
  return out;
}

TEST(GuiTokenizer, SplitsQuotesAndTrims) {
  // Blanks, ';' and line feeds separate tokens outside quotes. Quotes only group text and join
  // with what touches them.
  struct Case {
    const char* text;
    std::vector<std::string> tokens;
  } cases[] = {
      {"OBJECT a { }", {"OBJECT", "a", "{", "}"}},
      {"a;b\nc", {"a", "b", "c"}},
      {"POSITION = \"100 200\"", {"POSITION", "=", "100 200"}},
      {"\"a;b\nc\"", {"abc"}},                        // inside quotes ";" and line feeds vanish
      {"x\"y z\"w", {"xy zw"}},                       // quotes join, never appear
      {"\t\ta\r\n", {"a"}},                          // trimmed of control characters
      {"a\tb", {"a\tb"}},                            // only the blank separates
      {"\"\"  ;;\n\n", {}},                          // empty tokens are dropped
      {"\"unterminated text", {}},                   // a token still in quotes at the end is lost
      {"}", {"}"}},
  };
  for (const auto& c : cases) EXPECT_EQ(tokenTexts(c.text), c.tokens) << c.text;
}

TEST(GuiTokenizer, LineIsWhereTheTokenEnded) {
  TGui gui;
  gui.parseTokens("a\n\"b\nc\" d\n\ne");
  ASSERT_EQ(gui.tokens.size(), 4u);
  EXPECT_EQ(gui.tokens[0].line, 1);
  EXPECT_EQ(gui.tokens[1].line, 3);  // "bc" ends after the quoted line feed
  EXPECT_EQ(gui.tokens[2].line, 3);
  EXPECT_EQ(gui.tokens[3].line, 5);
}

struct ScriptCase {
  const char* name;
  const char* script;
  std::vector<std::string> objects;  // ids in order
  const char* output;                // stdout, exactly
};

TEST(GuiParser, ScriptsAndErrorLines) {
  const ScriptCase cases[] = {
      {"last brace without line feed", "OBJECT ok { POSITION = \"1 2\" }", {"OK"}, ""},
      {"lower-case keywords and keys", "object Ok {\n position = \"5 6\"\n over { rgb = \"1 2 3\" }\n}\n", {"OK"}, ""},
      {"missing closing brace swallows the rest", "OBJECT a {\nTXT = x\nPINTO = b\n", {}, "ERROR: No data for object 'A'!\n"},
      {"missing brace of a block", "OBJECT a {\nTXT = x\nOVER {\nRGB = \"1 1 1\"\n", {},
       "ERROR: Not enough tokens in line 3!\nERROR: No data for object 'A'!\n"},
      {"unquoted position", "OBJECT a {\nPOSITION = 100 200\nTXT = t\n}\nOBJECT b { }\n", {"B"},
       "ERROR: Expected '=' or '{' but TXT found in line 3!\nERROR: No data for object 'A'!\n"},
      {"error inside a block", "OBJECT a {\nOVER {\nRGB 1\n}\n}\nOBJECT b { }", {"B"},
       "ERROR: Expected '=' or '{' but 1 found in line 3!\nERROR: Not enough tokens in line 2!\nERROR: No data for object 'A'!\n"},
      {"object declaration too short", "OBJECT a {", {}, "ERROR: Not enough tokens in object declaration!\n"},
      {"class used before declaration", "OBJECT a { OVER = big }\nPROPCLASS big { ALPHA = 0.5 }", {"A"},
       "ERROR: Couldn't find properties class 'big'!\n"},
      {"unknown top-level tokens are skipped", "junk OBJECT a { } more junk", {"A"}, ""},
      {"short property class is skipped silently", "OBJECT a { }\nPROPCLASS x {", {"A"}, ""},
      {"luascript with too few tokens", "OBJECT a { }\nLUASCRIPT x.lua", {"A"}, ""},
      {"duplicate names are both kept", "OBJECT a { TXT = 1 }\nOBJECT A { TXT = 2 }", {"A", "A"}, ""},
  };
  for (const auto& c : cases) {
    ParseResult r = parse(c.script);
    std::vector<std::string> ids;
    for (const auto& o : r.gui->objects) ids.push_back(o->id);
    EXPECT_EQ(ids, c.objects) << c.name;
    EXPECT_EQ(r.output, c.output) << c.name;
  }
}

TEST(GuiParser, DuplicateNamesFindTheFirst) {
  ParseResult r = parse("OBJECT Ok { TXT = first }\nOBJECT OK { TXT = second }");
  ASSERT_TRUE(r.gui->GetObject("ok"));
  // GetObject returns the first object with a matching name.
  EXPECT_EQ(r.gui->GetObject("ok")->standardProps->txt, "first");
  r.gui->click = r.gui->objects[1];
  // clickedItem compares the clicked object's name, so either duplicate answers to it.
  EXPECT_EQ(r.gui->clickedItem("ok"), 1);  // the name matches, whichever object it was
  r.gui->click = r.gui->objects[0];
  EXPECT_EQ(r.gui->clickedItem("oK"), 1);
  EXPECT_EQ(r.gui->clickedItem("cancel"), 0);
}

TEST(GuiParser, StateLooksInScriptOrder) {
  ParseResult r = parse(
      "PROPCLASS Glow { RGB = \"9 9 9\" }\n"
      "OBJECT b {\n"
      "  UNACTIVE { ALPHA = 0.2 }\n"
      "  OVER = glow\n"
      "  click { SCALE = \"2 2\" }\n"
      "  other { ALPHA = 0.9 }\n"
      "}\n");
  ASSERT_EQ(r.gui->objects.size(), 1u);
  const auto& looks = r.gui->objects[0]->properties;
  // Looks stay in script order, not sorted by action. OVER = glow copies class Glow, whose name is
  // matched without regard to case.
  ASSERT_EQ(looks.size(), 4u);
  EXPECT_EQ(looks[0]->action, 3);
  EXPECT_EQ(looks[1]->action, 1);
  EXPECT_EQ(looks[1]->rgb->r, 9);
  EXPECT_EQ(looks[2]->action, 2);
  EXPECT_EQ(looks[3]->action, 0);  // an unknown block name gives a look that is never shown
  // Lookup by action number finds the CLICK look.
  EXPECT_EQ(r.gui->objects[0]->GetPropertiesByAction(2), looks[2]);
  EXPECT_EQ(r.gui->objects[0]->GetPropertiesByActionString("CLICK"), nullptr);
}

TEST(GuiParser, DeepNestingNeitherCrashesNorHangs) {
  std::string script = "OBJECT a {";
  // 200000 nested blocks with an unknown name. Both objects must load with nothing printed, so
  // this depth is neither reported nor fatal.
  for (int i = 0; i < 200000; ++i) script += " b {";
  for (int i = 0; i < 200000; ++i) script += " }";
  script += " }\nOBJECT c { }";
  ParseResult r = parse(script);
  ASSERT_EQ(r.gui->objects.size(), 2u);
  EXPECT_EQ(r.output, "");
}

}  // namespace
