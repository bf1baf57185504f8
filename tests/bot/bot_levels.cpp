/*
 * Turns a level file into what the bot plays from. Every reader first opens the file with
 * openLevel, which throws unless it reads fully, then checks the level kind and grid size with
 * readSize before any tile is touched. Each tile is one "|"-separated string, fetched by row key
 * and column index through tileParts. Picross tiles give a boolean picture. Fill tiles give the
 * solution colour, the number and whether it is shown, and fillLevelOf turns these into the
 * puzzle, the palette and the mask of tiles where paint is not allowed.
 */
#include "bot_levels.h"

#include <stdexcept>

#include "resources/rcm_file.h"
#include "resources/split_text.h"

namespace bot {

namespace {

std::shared_ptr<TRCMFile> openLevel(const std::string& path) {
  auto file = loadRCMFile(path);
  if (!file || file->_status != RcmStatus::READ) throw std::runtime_error("cannot read level " + path);
  return file;
}

// An empty field reads as 0, so the empty strings tileParts pads with count as 0; a field with no
// leading digits makes std::stoi throw.
int number(const std::string& text) { return text.empty() ? 0 : std::stoi(text); }

// The parts of tile (r, c): "a|b|c|...", padded to `count`.
std::vector<std::string> tileParts(const TRCMFile& file, int r, int c, std::size_t count) {
  // Row r's key holds one string per column, so c selects the tile. For example, "1" asked for 3
  // parts comes back as {"1", "", ""}, so indexing up to count - 1 is always in range.
  auto parts = splitText(file.getString("level::tiles::row" + std::to_string(r), c), "|", "", "");
  if (parts.size() < count) parts.resize(count);
  return parts;
}

void readSize(const TRCMFile& file, const std::string& path, int tryb, int& rows, int& cols) {
  // tryb 1 is Picross and anything else is reported as Fill; dims holds rows at index 0 and
  // columns at index 1.
  if (static_cast<int>(file.getFloat("level::data::tryb")) != tryb)
    throw std::runtime_error(path + " is not a " + (tryb == 1 ? "Picross" : "Fill") + " level");
  rows = static_cast<int>(file.getFloat("level::data::dims", 0));
  cols = static_cast<int>(file.getFloat("level::data::dims", 1));
  if (rows < 1 || cols < 1) throw std::runtime_error(path + " has no grid");
}

}  // namespace

bool isPicrossLevel(const std::string& path) { return static_cast<int>(openLevel(path)->getFloat("level::data::tryb")) == 1; }

PicrossLevel readPicrossLevel(const std::string& path) {
  const auto file = openLevel(path);
  PicrossLevel level;
  readSize(*file, path, 1, level.rows, level.cols);
  // A stored limit of 0 keeps the struct's default of 5.
  if (const int limit = static_cast<int>(file->getFloat("level::data::maxMistakes")); limit != 0) level.maxMistakes = limit;
  level.hintSlots = static_cast<int>(file->getFloat("level::data::hints", 0));
  level.picture.assign(level.rows, std::vector<bool>(level.cols, false));
  for (int r = 0; r < level.rows; ++r)
    for (int c = 0; c < level.cols; ++c) level.picture[r][c] = number(tileParts(*file, r, c, 1)[0]) != 0;
  return level;
}

FillLevel readFillLevel(const std::string& path) {
  const auto file = openLevel(path);
  int rows = 0, cols = 0;
  readSize(*file, path, 0, rows, cols);
  fill::Picture picture{rows, cols, {}};
  std::vector<fill::Number> numbers;
  std::vector<bool> shown;
  // "count shown resolved|number colour|solution colour|paint|crosses"
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      // Three parts are enough here: the counts, the number's colour and the solution colour; the
      // paint and cross fields are not read.
      const auto parts = tileParts(*file, r, c, 3);
      const auto counts = splitText(parts[0], " ", "", "");
      picture.cells.push_back(number(parts[2]));
      const fill::Number n{number(parts[1]), counts.empty() ? 0 : number(counts[0])};
      numbers.push_back(n);
      // A tile counts as shown only when its number is present and the second count is nonzero; "3
      // 1 0" is shown, "3 0 0" or "3" is not.
      shown.push_back(n.present() && counts.size() > 1 && number(counts[1]) != 0);
    }
  return fillLevelOf(picture, numbers, shown, static_cast<int>(file->getFloat("level::data::hints", 0)));
}

FillLevel fillLevelOf(const fill::Picture& picture, const std::vector<fill::Number>& numbers,
                      const std::vector<bool>& shown, int hintSlots) {
  FillLevel level;
  level.rows = picture.rows;
  level.cols = picture.cols;
  level.hintSlots = hintSlots;
  level.picture = picture;
  level.puzzle = fill::makePuzzle(level.picture, numbers, shown);
  level.palette = fill::paletteOf(level.picture);
  level.zeroBlock.assign(level.picture.cells.size(), false);
  for (int r = 0; r < level.rows; ++r)
    for (int c = 0; c < level.cols; ++c) {
      // Row-major, the same order readFillLevel pushes numbers in, so numbers must hold rows *
      // cols entries.
      const std::size_t at = static_cast<std::size_t>(r * level.cols + c);
      if (numbers[at].colour != fill::kCrossColour) continue;
      // Marks the 3 x 3 block clipped by inside(): a number at corner (0,0) marks 4 tiles, one in
      // the middle marks 9.
      for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc)
          if (level.picture.inside(r + dr, c + dc)) level.zeroBlock[static_cast<std::size_t>((r + dr) * level.cols + c + dc)] = true;
    }
  return level;
}

}  // namespace bot
