/*
 * Checks script::parse, which turns a text of one command per line into Command records or a
 * ParseError that names the line, and script::keyCodeByName. The first test feeds one line of each
 * command and compares line, op, text and count against a table, then checks the coordinates
 * separately. The second feeds bad scripts and checks the reported line and that the reason
 * contains an expected phrase. The third maps key names to codes, with 0 for any name that is not
 * a key.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "core/input_script.h"
#include "platform/input.h"

namespace {

using script::Op;

TEST(InputScript, ParsesEveryCommand) {
  // The text mixes a CRLF ending, a blank line and two comments, one of them indented, so its 26
  // lines give 23 commands and the expected line numbers skip 1, 2 and 22. Trailing and inner
  // spaces after type and screenshot are kept in the command text.
  const std::string text =
      "# a comment\n"
      "\n"
      "frames 10\r\n"
      "move 512 384.5\n"
      "press left\n"
      "release right\n"
      "click middle 10 20\n"
      "clickobj PLAY\n"
      "clickobj quit right\n"
      "tile 2 3\n"
      "key escape\n"
      "keydown lalt\n"
      "keyup f4\n"
      "type Ann Smith \n"
      "screenshot out/shot one.png\n"
      "screenshot-window w.png\n"
      "suspend\n"
      "resume\n"
      "close\n"
      "waitscreen mainMenu\n"
      "waitscreen options 30\n"
      "   # indented comment\n"
      "pad RightShoulder\n"
      "padaxis lefty -32768\n"
      "wheel -2\n"
      "pad lefttrigger\n";
  auto parsed = script::parse(text);
  // gtest evaluates the streamed message only when the assertion fails, so the std::get on
  // ParseError runs only when parse returned one.
  ASSERT_TRUE(std::holds_alternative<std::vector<script::Command>>(parsed)) << std::get<script::ParseError>(parsed).why;
  const auto& commands = std::get<std::vector<script::Command>>(parsed);
  ASSERT_EQ(commands.size(), 23u);

  // count holds the one number each command carries: frames, a button, key or pad code, the tile
  // row, wheel steps, or the waitscreen limit. That limit is 1200 when none is given, and clickobj
  // without a button gets MOUSE_LEFT.
  const struct {
    int line;
    Op op;
    std::string text;
    int count;
  } expected[] = {
      {3, Op::FRAMES, "", 10},
      {4, Op::MOVE, "", 0},
      {5, Op::PRESS, "", input::MOUSE_LEFT},
      {6, Op::RELEASE, "", input::MOUSE_RIGHT},
      {7, Op::CLICK, "", input::MOUSE_MIDDLE},
      {8, Op::CLICKOBJ, "PLAY", input::MOUSE_LEFT},
      {9, Op::CLICKOBJ, "quit", input::MOUSE_RIGHT},
      {10, Op::TILE, "", 2},
      {11, Op::KEY, "", input::KEY_ESCAPE},
      {12, Op::KEYDOWN, "", input::KEY_LALT},
      {13, Op::KEYUP, "", input::KEY_F4},
      {14, Op::TYPE, "Ann Smith ", 0},
      {15, Op::SCREENSHOT, "out/shot one.png", 0},
      {16, Op::SCREENSHOT_WINDOW, "w.png", 0},
      {17, Op::SUSPEND, "", 0},
      {18, Op::RESUME, "", 0},
      {19, Op::CLOSE, "", 0},
      {20, Op::WAITSCREEN, "mainMenu", 1200},
      {21, Op::WAITSCREEN, "options", 30},
      {23, Op::PAD, "", input::PAD_RIGHTSHOULDER},
      {24, Op::PADAXIS, "", input::PAD_LEFTY},
      {25, Op::WHEEL, "", -2},
      {26, Op::PAD, "", input::PAD_LEFTTRIGGER},
  };
  // The table has the same 23 entries in the same order, so expected[i] pairs with commands[i].
  for (std::size_t i = 0; i < commands.size(); ++i) {
    SCOPED_TRACE(expected[i].line);
    EXPECT_EQ(commands[i].line, expected[i].line);
    EXPECT_EQ(commands[i].op, expected[i].op);
    EXPECT_EQ(commands[i].text, expected[i].text);
    EXPECT_EQ(commands[i].count, expected[i].count);
  }
  // These numbers sit outside the table: move keeps 384.5 as a float, and click keeps its position
  // in x. Index 7 is tile 2 3, whose column 3 goes in column. Index 20 is padaxis, whose value
  // -32768 also goes in column.
  EXPECT_FLOAT_EQ(commands[1].x, 512);
  EXPECT_FLOAT_EQ(commands[1].y, 384.5f);
  EXPECT_FLOAT_EQ(commands[4].x, 10);
  EXPECT_EQ(commands[7].column, 3);
  EXPECT_EQ(commands[20].column, -32768);
}

// Each case gives a script, the line the error must name and a phrase the reason must contain. The
// "close now" case shows that comment and blank lines still count toward the line number.
TEST(InputScript, ReportsTheLineOfABadCommand) {
  const struct {
    std::string text;
    int line;
    std::string why;
  } cases[] = {
      {"frames 1\njump 3\n", 2, "unknown command"},
      {"frames\n", 1, "usage: frames N"},
      {"frames -2\n", 1, "usage: frames N"},
      {"frames 1 2\n", 1, "usage: frames N"},
      {"move 1\n", 1, "usage: move X Y"},
      {"move a b\n", 1, "usage: move X Y"},
      {"press up\n", 1, "usage: press"},
      {"click left 1\n", 1, "usage: click"},
      {"key windows\n", 1, "unknown key"},
      {"key f13\n", 1, "unknown key"},
      {"# c\n\nclose now\n", 3, "takes no arguments"},
      {"type\n", 1, "usage: type TEXT"},
      {"screenshot\n", 1, "usage: screenshot FILE"},
      {"waitscreen\n", 1, "usage: waitscreen"},
      {"waitscreen x y\n", 1, "usage: waitscreen"},
      {"tile 1\n", 1, "usage: tile R C"},
      {"pad z\n", 1, "unknown pad button"},
      {"pad\n", 1, "usage: pad"},
      {"padaxis rightx 0\n", 1, "usage: padaxis"},
      {"padaxis leftx 32768\n", 1, "usage: padaxis"},
      {"wheel\n", 1, "usage: wheel STEPS"},
      {"wheel 0\n", 1, "usage: wheel STEPS"},
      {"wheel up\n", 1, "usage: wheel STEPS"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto parsed = script::parse(c.text);
    ASSERT_TRUE(std::holds_alternative<script::ParseError>(parsed));
    const auto& error = std::get<script::ParseError>(parsed);
    EXPECT_EQ(error.line, c.line);
    // why is matched as a substring, so a case needs only the start of a usage message, such as
    // "usage: press".
    EXPECT_NE(error.why.find(c.why), std::string::npos) << error.why;
  }
}

// Names match in any case ("ENTER"). Letters and digits map to their upper-case ASCII codes, 'a'
// to 65 and '0' to 48. "f0", "aa" and the empty name give 0.
TEST(InputScript, KeyNames) {
  const struct {
    const char* name;
    int code;
  } cases[] = {{"escape", 27}, {"ENTER", 13}, {"backspace", 8}, {"space", 32}, {"tab", 9}, {"delete", 46},
               {"left", 37}, {"up", 38}, {"right", 39}, {"down", 40}, {"f1", 112}, {"f4", 115}, {"f12", 123},
               {"lalt", 164}, {"ralt", 165}, {"lshift", 160}, {"rshift", 161}, {"lctrl", 162}, {"rctrl", 163},
               {"plus", 187}, {"minus", 189}, {"a", 65}, {"z", 90}, {"0", 48}, {"9", 57}, {"f0", 0}, {"aa", 0}, {"", 0}};
  for (const auto& c : cases) EXPECT_EQ(script::keyCodeByName(c.name), c.code) << c.name;
}

}  // namespace
