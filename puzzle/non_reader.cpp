// The common text format: keyword lines ("width 10", "title \"...\""), then "rows" and
// "columns" each followed by one line of runs per line of the grid ("1,2", "0" or an empty
// line for none), and an optional "goal" of 0s and 1s row by row. Unknown lines are skipped.
#include "puzzle/puzzle_file.h"

#include <cctype>
#include <vector>

namespace nonogram {

namespace {

struct Line {
  std::string_view text;  // without the line break and surrounding blanks
  int number = 0;
};

bool isBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\f' || ch == '\v'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::vector<Line> splitLines(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<Line> lines;
  int number = 1;
  while (true) {
    const std::size_t end = text.find('\n');
    lines.push_back({trim(text.substr(0, end)), number++});
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return out;
}

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

// A keyword line starts with a letter; a clue line with a digit.
bool startsKeyword(std::string_view s) { return !s.empty() && std::isalpha(static_cast<unsigned char>(s.front())); }

// The value after the keyword, without the quotes around it.
std::string valueOf(std::string_view rest) {
  rest = trim(rest);
  if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') rest = rest.substr(1, rest.size() - 2);
  return std::string(rest);
}

// A whole number of at most `most`; nothing for anything else.
std::optional<int> numberOf(std::string_view s, int most) {
  if (s.empty() || s.size() > 9) return std::nullopt;
  int value = 0;
  for (char ch : s) {
    if (!isDigit(ch)) return std::nullopt;
    value = value * 10 + (ch - '0');
  }
  if (value > most) return std::nullopt;
  return value;
}

struct Reader {
  PuzzleDraft draft;
  std::optional<ReadError> error;
  int colourLines = 0;

  void fail(int line, std::string reason) {
    if (!error) error = ReadError{line, std::move(reason)};
  }

  // "1,2", "1 2", "0" or nothing: the runs of one line. A run with a letter after it
  // ("2a") is a run of a colour.
  std::optional<Clue> runsOf(const Line& line) {
    Clue runs;
    std::size_t at = 0;
    const std::string_view s = line.text;
    while (at < s.size()) {
      if (s[at] == ',' || isBlank(s[at])) {
        ++at;
        continue;
      }
      std::size_t end = at;
      while (end < s.size() && s[end] != ',' && !isBlank(s[end])) ++end;
      const std::string_view token = s.substr(at, end - at);
      std::size_t digits = 0;
      while (digits < token.size() && isDigit(token[digits])) ++digits;
      if (digits > 0 && digits < token.size() && std::isalpha(static_cast<unsigned char>(token[digits]))) {
        fail(line.number, kColourRefusal);
        return std::nullopt;
      }
      const auto run = numberOf(token, kMaxFileSide);
      if (!run) {
        fail(line.number, digits == token.size() ? "a run of " + std::string(token) + " cells is longer than any grid"
                                                 : "\"" + std::string(token.substr(0, 20)) + "\" is not a run length");
        return std::nullopt;
      }
      if (*run > 0) runs.push_back(*run);
      at = end;
    }
    return runs;
  }

  // The lines after "rows" or "columns" up to the next keyword line. Blank lines inside the
  // block are lines without runs; blank lines around it only where the block has too many.
  std::size_t readBlock(const std::vector<Line>& lines, std::size_t at, int expected,
                        std::optional<std::vector<ClueLine>>& block) {
    std::size_t end = at;
    while (end < lines.size() && !startsKeyword(lines[end].text)) ++end;
    std::size_t first = at, last = end;
    auto excess = [&] { return expected > 0 && static_cast<long long>(last - first) > expected; };
    while (last > first && lines[last - 1].text.empty() && (expected == 0 || excess())) --last;
    while (first < last && lines[first].text.empty() && (expected == 0 || excess())) ++first;
    block.emplace();
    for (std::size_t i = first; i < last && !error; ++i) {
      if (auto runs = runsOf(lines[i])) block->push_back({std::move(*runs), lines[i].number});
    }
    return end;
  }

  void readSize(const Line& line, std::string_view rest, int& size, int& sizeLine, const char* name) {
    const auto value = numberOf(trim(rest), 1000000);
    if (!value || *value < 1) return fail(line.number, std::string(name) + " \"" + valueOf(rest).substr(0, 20) + "\" is not a size");
    if (*value > kMaxFileSide)
      return fail(line.number, std::string(name) + " " + std::to_string(*value) + " is more than " + std::to_string(kMaxFileSide));
    size = *value;
    sizeLine = line.number;
  }

  // The goal: 0s and 1s (blanks and line breaks aside), cut into rows of the grid's width.
  void readGoal(const Line& line, std::string_view rest, int width) {
    std::string cells;
    for (char ch : rest) {
      if (ch == '0' || ch == '1') cells += ch;
      else if (ch != '"' && !isBlank(ch)) return fail(line.number, std::string("the goal holds '") + ch + "', not 0 or 1");
    }
    if (width < 1) return fail(line.number, "the goal comes without the width of the grid");
    if (cells.size() % static_cast<std::size_t>(width) != 0)
      return fail(line.number, "the goal has " + std::to_string(cells.size()) + " cells, not whole rows of " + std::to_string(width));
    draft.goal.emplace();
    for (std::size_t at = 0; at < cells.size(); at += static_cast<std::size_t>(width))
      draft.goal->push_back(cells.substr(at, static_cast<std::size_t>(width)));
    draft.goalLine = line.number;
  }

  void read(std::string_view text) {
    const auto lines = splitLines(text);
    std::optional<std::pair<std::string_view, int>> goal;  // read once the width is known
    for (std::size_t i = 0; i < lines.size() && !error;) {
      const Line& line = lines[i];
      if (!startsKeyword(line.text)) {
        ++i;
        continue;
      }
      std::size_t split = 0;
      while (split < line.text.size() && !isBlank(line.text[split])) ++split;
      const std::string keyword = lower(line.text.substr(0, split));
      const std::string_view rest = line.text.substr(split);
      ++i;
      if (keyword == "width") readSize(line, rest, draft.width, draft.widthLine, "width");
      else if (keyword == "height") readSize(line, rest, draft.height, draft.heightLine, "height");
      else if (keyword == "title") draft.title = valueOf(rest);
      else if (keyword == "by") draft.author = valueOf(rest);
      else if (keyword == "copyright") draft.copyright = valueOf(rest);
      else if (keyword == "license") draft.license = valueOf(rest);
      else if (keyword == "goal") goal = {rest, line.number};
      else if (keyword == "color" || keyword == "colour") ++colourLines;
      else if (keyword == "rows" || keyword == "columns") {
        const bool rows = keyword == "rows";
        if (rows ? draft.rows.has_value() : draft.columns.has_value()) return fail(line.number, "a second \"" + keyword + "\" block");
        (rows ? draft.rowsLine : draft.columnsLine) = line.number;
        i = readBlock(lines, i, rows ? draft.height : draft.width, rows ? draft.rows : draft.columns);
      }
    }
    // Colour files name their colours: more than the background and one ink is a mosaic.
    if (!error && colourLines > 2) fail(0, kColourRefusal);
    if (!error && goal) {
      const int width = draft.width > 0 ? draft.width : draft.columns ? static_cast<int>(draft.columns->size()) : 0;
      readGoal(Line{goal->first, goal->second}, goal->first, width);
    }
  }
};

}  // namespace

PuzzleFileRead readNonText(std::string_view text) {
  if (text.size() > kMaxFileBytes) {
    PuzzleFileRead read;
    read.error = {0, "the file is larger than 1 MB"};
    return read;
  }
  Reader reader;
  reader.read(text);
  if (reader.error) {
    PuzzleFileRead read;
    read.error = *reader.error;
    return read;
  }
  return finishDraft(std::move(reader.draft));
}

}  // namespace nonogram
