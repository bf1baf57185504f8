/*
 * Turns an input script's text into commands. Each line is split into blank-separated words, and
 * blank lines and lines starting with # are skipped. The first word, in any case, picks the
 * command, which checks its argument count and values and fills the count, column, x, y or text
 * fields. The first bad line stops the parse with its number and the reason. The lookups by name
 * for keys, mouse buttons, pad buttons and pad axes are public as well.
 */
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "core/input_script.h"
#include "platform/input.h"

namespace script {

namespace {
struct NamedOp {
  const char* name;
  Op op;
};
// Each command word is looked up here by exact lowercase name.
constexpr NamedOp kOps[] = {
    {"frames", Op::FRAMES},         {"move", Op::MOVE},        {"press", Op::PRESS},
    {"release", Op::RELEASE},       {"click", Op::CLICK},      {"clickobj", Op::CLICKOBJ},
    {"tile", Op::TILE},             {"key", Op::KEY},          {"keydown", Op::KEYDOWN},
    {"keyup", Op::KEYUP},           {"type", Op::TYPE},        {"screenshot", Op::SCREENSHOT},
    {"screenshot-window", Op::SCREENSHOT_WINDOW},              {"suspend", Op::SUSPEND},
    {"resume", Op::RESUME},         {"close", Op::CLOSE},      {"waitscreen", Op::WAITSCREEN},
    {"pad", Op::PAD},               {"padaxis", Op::PADAXIS},  {"wheel", Op::WHEEL},
};

std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

bool toInt(const std::string& word, int& value) {
  if (word.empty()) return false;
  char* end = nullptr;
  // Cleared first, as strtol only sets errno on overflow.
  errno = 0;
  long parsed = std::strtol(word.c_str(), &end, 10);
  // Trailing characters and anything beyond one thousand million either way are refused, so "12x"
  // and "3000000000" both fail.
  if (*end != '\0' || errno != 0 || parsed < -1000000000L || parsed > 1000000000L) return false;
  value = static_cast<int>(parsed);
  return true;
}

bool toFloat(const std::string& word, float& value) {
  if (word.empty()) return false;
  char* end = nullptr;
  float parsed = std::strtof(word.c_str(), &end);
  // Refuses trailing text as well as "inf", "nan" or an overflow to infinity.
  if (*end != '\0' || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

// Everything after the command word and the blanks that follow it.
std::string restOfLine(const std::string& line, const std::string& word) {
  // Keeps inner and trailing blanks, so typed text is taken as written.
  std::size_t start = line.find(word) + word.size();
  while (start < line.size() && (line[start] == ' ' || line[start] == '\t')) ++start;
  return line.substr(start);
}

std::string trimRight(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
  return s;
}
}  // namespace

int keyCodeByName(const std::string& name) {
  const std::string key = lower(name);
  static const struct {
    const char* name;
    int code;
  } kKeys[] = {
      {"escape", input::KEY_ESCAPE}, {"enter", input::KEY_ENTER},   {"backspace", input::KEY_BACKSPACE},
      {"space", input::KEY_SPACE},   {"tab", input::KEY_TAB},       {"delete", input::KEY_DELETE},
      {"left", input::KEY_LEFT},     {"right", input::KEY_RIGHT},   {"up", input::KEY_UP},
      {"down", input::KEY_DOWN},     {"lalt", input::KEY_LALT},     {"ralt", input::KEY_RALT},
      {"lshift", input::KEY_LSHIFT}, {"rshift", input::KEY_RSHIFT}, {"lctrl", input::KEY_LCONTROL},
      {"rctrl", input::KEY_RCONTROL}, {"plus", input::KEY_PLUS},     {"minus", input::KEY_MINUS},
  };
  for (const auto& entry : kKeys)
    if (key == entry.name) return entry.code;
  // Single letters and digits map by offset from KEY_A and KEY_0, so "c" gives KEY_A + 2.
  if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z') return input::KEY_A + (key[0] - 'a');
  if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') return input::KEY_0 + (key[0] - '0');
  int number = 0;
  // Only f1 to f12; "f13" and "f0" fall through to 0.
  if (key.size() >= 2 && key[0] == 'f' && toInt(key.substr(1), number) && number >= 1 && number <= 12)
    return input::KEY_F1 + number - 1;
  return 0;
}

int buttonByName(const std::string& name) {
  const std::string button = lower(name);
  if (button == "left") return input::MOUSE_LEFT;
  if (button == "right") return input::MOUSE_RIGHT;
  if (button == "middle") return input::MOUSE_MIDDLE;
  return 0;
}

int padButtonByName(const std::string& name) {
  // The index in this table is the value returned, so "start" gives 5.
  static const char* const kNames[input::PAD_BUTTON_COUNT] = {
      "a",      "b",      "x",      "y",       "back",        "start",       "leftshoulder",
      "rightshoulder", "dpup", "dpdown", "dpleft", "dpright", "lefttrigger", "righttrigger"};
  const std::string button = lower(name);
  for (int k = 0; k < input::PAD_BUTTON_COUNT; ++k)
    if (button == kNames[k]) return k;
  return -1;
}

int padAxisByName(const std::string& name) {
  const std::string axis = lower(name);
  if (axis == "leftx") return input::PAD_LEFTX;
  if (axis == "lefty") return input::PAD_LEFTY;
  return -1;
}

std::variant<std::vector<Command>, ParseError> parse(const std::string& text) {
  std::vector<Command> commands;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    // Drops a carriage return, so lines ending in CR LF parse the same.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::vector<std::string> args;
    for (std::string word; words >> word;) args.push_back(word);
    // A # counts as a comment only when it starts the first word; args[0] is never empty, as >>
    // yields no empty word.
    if (args.empty() || args[0][0] == '#') continue;

    Command command;
    command.line = number;
    const std::string name = lower(args[0]);
    const NamedOp* found = nullptr;
    for (const NamedOp& entry : kOps)
      if (name == entry.name) found = &entry;
    if (!found) return ParseError{number, "unknown command \"" + args[0] + "\""};
    command.op = found->op;
    // The arguments after the command word: "click left 10 20" gives 3.
    const std::size_t given = args.size() - 1;
    auto wrongArguments = [&](const char* usage) { return ParseError{number, std::string("usage: ") + usage}; };
    auto button = [&](const std::string& word, int& out) {
      out = buttonByName(word);
      return out != 0;
    };

    switch (command.op) {
      case Op::FRAMES:
        // frames 0 is accepted; a negative count is not.
        if (given != 1 || !toInt(args[1], command.count) || command.count < 0) return wrongArguments("frames N");
        break;
      case Op::MOVE:
        if (given != 2 || !toFloat(args[1], command.x) || !toFloat(args[2], command.y)) return wrongArguments("move X Y");
        break;
      case Op::PRESS:
      case Op::RELEASE:
        if (given != 1 || !button(args[1], command.count)) return wrongArguments("press|release left|right|middle");
        break;
      case Op::CLICK:
        if (given != 3 || !button(args[1], command.count) || !toFloat(args[2], command.x) || !toFloat(args[3], command.y))
          return wrongArguments("click left|right|middle X Y");
        break;
      case Op::CLICKOBJ:
        // Left stays unless a second word names another button.
        command.count = input::MOUSE_LEFT;
        if (given < 1 || given > 2 || (given == 2 && !button(args[2], command.count)))
          return wrongArguments("clickobj NAME [left|right|middle]");
        command.text = args[1];
        break;
      case Op::TILE:
        if (given != 2 || !toInt(args[1], command.count) || !toInt(args[2], command.column)) return wrongArguments("tile R C");
        break;
      case Op::KEY:
      case Op::KEYDOWN:
      case Op::KEYUP:
        if (given != 1) return wrongArguments("key|keydown|keyup K");
        command.count = keyCodeByName(args[1]);
        // An unknown key name is reported by name rather than as a usage error.
        if (command.count == 0) return ParseError{number, "unknown key \"" + args[1] + "\""};
        break;
      case Op::PAD:
        if (given != 1)
          return wrongArguments(
              "pad a|b|x|y|back|start|leftshoulder|rightshoulder|dpup|dpdown|dpleft|dpright|lefttrigger|righttrigger");
        command.count = padButtonByName(args[1]);
        if (command.count < 0) return ParseError{number, "unknown pad button \"" + args[1] + "\""};
        break;
      case Op::PADAXIS:
        // The assignment inside the test stores the axis before it is checked; the value must fit
        // a signed 16-bit axis.
        if (given != 2 || (command.count = padAxisByName(args[1])) < 0 || !toInt(args[2], command.column) ||
            command.column < -32768 || command.column > 32767)
          return wrongArguments("padaxis leftx|lefty -32768..32767");
        break;
      case Op::WHEEL:
        // wheel 0 is refused; negative steps are allowed.
        if (given != 1 || !toInt(args[1], command.count) || command.count == 0) return wrongArguments("wheel STEPS");
        break;
      case Op::TYPE:
        // Taken from the raw line, so the inner blanks survive though the words were split.
        command.text = restOfLine(line, args[0]);
        if (command.text.empty()) return wrongArguments("type TEXT");
        break;
      case Op::SCREENSHOT:
      case Op::SCREENSHOT_WINDOW:
        // Trailing blanks are cut from file names, though not from typed text.
        command.text = trimRight(restOfLine(line, args[0]));
        if (command.text.empty()) return wrongArguments("screenshot FILE");
        break;
      case Op::SUSPEND:
      case Op::RESUME:
      case Op::CLOSE:
        if (given != 0) return ParseError{number, args[0] + " takes no arguments"};
        break;
      case Op::WAITSCREEN:
        // MAX defaults to 1200 frames when only a name is given; 0 is allowed.
        command.count = 1200;
        if (given < 1 || given > 2 || (given == 2 && (!toInt(args[2], command.count) || command.count < 0)))
          return wrongArguments("waitscreen NAME [MAX]");
        command.text = args[1];
        break;
    }
    commands.push_back(command);
  }
  // An empty script, or one of comments only, gives an empty list rather than an error.
  return commands;
}

}  // namespace script
