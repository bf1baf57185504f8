// The XML of the public puzzle collections (version 0.3): <puzzleset> holding one <puzzle>
// with its <color>s, its <clues type="rows"> and <clues type="columns"> of <line>s of
// <count>s, and a <solution> whose <image> draws the grid between bars, one row a line.
#include "platform/xml_tree.h"
#include "puzzle/puzzle_file.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace nonogram {

namespace {

// Strips leading and trailing whitespace by moving two indices inward; the unsigned char cast
// keeps std::isspace defined for bytes above 127. An all-whitespace string gives "", and "  7 \n"
// gives "7".
std::string trimmed(const std::string& s) {
  std::size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return s.substr(a, b - a);
}

// Collects one puzzle into draft as elements are met; each read method records its first problem
// through fail and returns, and read checks error before each further clues or solution element,
// so readPbnXml passes the draft to finishDraft only when nothing failed.
struct Reader {
  PuzzleDraft draft;
  std::optional<ReadError> error;
  std::string background = "white", ink = "black";
  // Image marks known before any <color> element: '.' is white and 'X' black; a <color> whose char
  // attribute is exactly one character adds or replaces its mark.
  std::map<char, std::string> colourOfChar{{'.', "white"}, {'X', "black"}};
  std::set<std::string> colours{"white", "black"};

  void fail(int line, std::string reason) {
    // Keeps the first failure only, so a later call cannot replace the line and reason reported.
    if (!error) error = ReadError{line, std::move(reason)};
  }

  void readColours(const xml::Element& puzzle) {
    background = puzzle.attribute("backgroundcolor", "white");
    ink = puzzle.attribute("defaultcolor", "black");
    const auto defined = puzzle.childrenNamed("color");
    for (const auto* colour : defined) {
      const std::string name = colour->attribute("name");
      const std::string mark = colour->attribute("char");
      colours.insert(name);
      if (mark.size() == 1) colourOfChar[mark[0]] = name;
    }
    // Two colours are a picture in ink on a background; a third is a colour puzzle.
    if (defined.size() > 2) fail(defined[2]->line, kColourRefusal);
    else if (ink == background) fail(puzzle.line, "the ink and the background are both \"" + ink + "\"");
  }

  void readClues(const xml::Element& clues) {
    const std::string type = clues.attribute("type");
    const bool rows = type == "rows";
    // Only "rows" and "columns" are accepted; the unknown type is cut to 20 characters in the
    // message.
    if (!rows && type != "columns") return fail(clues.line, "clues of type \"" + type.substr(0, 20) + "\"");
    auto& block = rows ? draft.rows : draft.columns;
    if (block) return fail(clues.line, "a second block of " + type + " clues");
    (rows ? draft.rowsLine : draft.columnsLine) = clues.line;
    // Emplaced before the lines are read, so an empty <clues> element still counts as a block with
    // zero lines, and a second one of its type is refused.
    block.emplace();
    for (const auto* line : clues.childrenNamed("line")) {
      ClueLine clue{{}, line->line};
      for (const auto* count : line->childrenNamed("count")) {
        // A count's colour defaults to the ink; naming any other colour makes it a colour puzzle.
        if (count->attribute("color", ink) != ink) return fail(count->line, kColourRefusal);
        const std::string text = trimmed(count->text);
        int value = 0;
        // Up to four digits and nothing else: " 12 " trims to "12" and gives 12, "12345" or "1a"
        // is not a number, and "0" is refused by the range check below.
        bool number = !text.empty() && text.size() <= 4;
        for (char ch : text) number = number && ch >= '0' && ch <= '9';
        if (number) value = std::stoi(text);
        if (!number || value < 1 || value > kMaxFileSide)
          return fail(count->line, "the count \"" + text.substr(0, 20) + "\" is not a run length from 1 to " +
                                       std::to_string(kMaxFileSide));
        clue.runs.push_back(value);
      }
      block->push_back(std::move(clue));
    }
  }

  // |X..X|
  // |.XX.|   one row a line; the marks are the colours' chars.
  void readImage(const xml::Element& image) {
    std::vector<std::string> rows;
    std::size_t at = 0;
    // Walks the text one line at a time, counting lines from the <image> element's own line; at <=
    // size lets a last line without a newline be read, and setting at past the end stops the loop.
    for (int lineNumber = image.line; at <= image.text.size(); ++lineNumber) {
      const std::size_t end = std::min(image.text.find('\n', at), image.text.size());
      std::string line = trimmed(image.text.substr(at, end - at));
      at = end + 1;
      // The bars are optional on either side; a line left empty afterwards is skipped without
      // becoming a row.
      if (!line.empty() && line.front() == '|') line.erase(0, 1);
      if (!line.empty() && line.back() == '|') line.pop_back();
      if (line.empty()) continue;
      // Tested before the row is added, so at most kMaxFileSide rows of at most kMaxFileSide marks
      // are kept.
      if (rows.size() >= static_cast<std::size_t>(kMaxFileSide) || line.size() > static_cast<std::size_t>(kMaxFileSide))
        return fail(lineNumber, "the image is larger than " + std::to_string(kMaxFileSide) + " x " + std::to_string(kMaxFileSide));
      std::string row;
      for (char ch : line) {
        if (ch == '[' || ch == '?') return fail(lineNumber, "the image leaves cells undecided");
        const auto known = colourOfChar.find(ch);
        if (known == colourOfChar.end())
          return fail(lineNumber, std::string("the image uses '") + ch + "', which no colour has");
        if (known->second != ink && known->second != background) return fail(lineNumber, kColourRefusal);
        // The ink becomes '1' and the background '0': with the default marks and colours, "X..X"
        // becomes "1001".
        row += known->second == ink ? '1' : '0';
      }
      rows.push_back(std::move(row));
    }
    draft.goal = std::move(rows);
    draft.goalLine = image.line;
  }

  void read(const xml::Element& root) {
    const xml::Element* puzzle = &root;
    if (root.name == "puzzleset") {
      const auto puzzles = root.childrenNamed("puzzle");
      if (puzzles.empty()) return fail(root.line, "the puzzle set holds no puzzle");
      if (puzzles.size() > 1)
        return fail(puzzles[1]->line, "the puzzle set holds " + std::to_string(puzzles.size()) + " puzzles; a file of one is read");
      puzzle = puzzles[0];
    } else if (root.name != "puzzle") {
      return fail(root.line, "<" + root.name.substr(0, 20) + "> is not a puzzle set");
    }
    const std::string type = puzzle->attribute("type", "grid");
    if (type != "grid") return fail(puzzle->line, "a puzzle of type \"" + type.substr(0, 20) + "\" is not a grid");
    readColours(*puzzle);
    for (const auto* clues : puzzle->childrenNamed("clues")) {
      if (error) return;
      readClues(*clues);
    }
    for (const auto* solution : puzzle->childrenNamed("solution")) {
      if (error) return;
      const std::string kind = solution->attribute("type", "goal");
      if (kind == "saved") continue;  // a player's progress, not the answer
      const xml::Element* image = solution->firstChild("image");
      if (!image) return fail(solution->line, "a solution without an image");
      // Only the first goal image is kept; a later goal solution is still refused when it lacks an
      // image.
      if (!draft.goal) readImage(*image);
    }
    auto text = [&](const char* name) {
      const xml::Element* e = puzzle->firstChild(name);
      return e ? trimmed(e->text) : std::string();
    };
    draft.title = text("title");
    draft.author = text("author");
    draft.copyright = text("copyright");
  }
};

}  // namespace

PuzzleFileRead readPbnXml(std::string_view bytes) {
  PuzzleFileRead read;
  if (bytes.size() > kMaxFileBytes) {
    read.error = {0, "the file is larger than 1 MB"};
    return read;
  }
  const xml::Document document = xml::parse(bytes);
  if (!document.ok) {
    read.error = {document.errorLine, "not readable as XML: " + document.error};
    return read;
  }
  Reader reader;
  reader.read(document.root);
  if (reader.error) {
    read.error = *reader.error;
    return read;
  }
  return finishDraft(std::move(reader.draft));
}

}  // namespace nonogram
