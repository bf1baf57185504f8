// Level files: reading and writing the grouped key/value layout, both kinds.
#include "puzzle/atile.h"
#include "puzzle/hint.h"
#include "puzzle/level.h"
#include "puzzle/puzzle_hooks.h"
#include "puzzle/tile.h"
#include "puzzle/tile_data.h"
#include "resources/truncate.h"
#include "platform/trace.h"
#include "resources/rcm_file.h"
#include "resources/split_text.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kMaxHints = 9;
// Larger grids than any level uses are read as empty: a damaged file must not make the
// game allocate without bound.
constexpr int kMaxGridSide = 100;

int Int(double v) { return truncToInt(v); }

int readInt(const TRCMFile& file, const std::string& path, int index = 0) { return Int(file.getFloat(path, index)); }

std::string rowKey(int r) { return "level::tiles::row" + std::to_string(r); }

// The parts of a tile string, padded with empty parts to `count`.
std::vector<std::string> tileParts(const TRCMFile& file, int r, int c, size_t count) {
  auto parts = splitText(file.getString(rowKey(r), c), "|", "", "");
  parts.resize(std::max(parts.size(), count));
  return parts;
}

}  // namespace

void TLevel::_LOAD_Standard(const TRCMFile& file) {
  scale = file.getFloat("level::data::scale");
  x = file.getFloat("level::data::position", 0);
  y = file.getFloat("level::data::position", 1);
  myX = Int(x);
  myY = Int(y);
  actMusicN = readInt(file, "level::data::actMusicN");
  score = readInt(file, "level::data::score");
  time = readInt(file, "level::data::time");
  backgroundUrl = file.getString("level::data::background");
  if (backgroundUrl.empty()) backgroundUrl = "gfx/backgrounds/background_1.jpg";
  rows = readInt(file, "level::data::dims", 0);
  cols = readInt(file, "level::data::dims", 1);
  if (rows < 0 || cols < 0 || rows > kMaxGridSide || cols > kMaxGridSide) rows = cols = 0;
  mistakes = readInt(file, "level::data::mistakes");
  if (const int limit = readInt(file, "level::data::maxMistakes"); limit != 0) maxMistakes = limit;
  maxHintsCount = std::min(readInt(file, "level::data::hints", 1), kMaxHints);
  hintsCount = std::min(readInt(file, "level::data::hints", 0), kMaxHints);
  size = readInt(file, "level::data::size");
  tryb = readInt(file, "level::data::tryb");
  int flags[kMaxHints];
  for (int i = 0; i < kMaxHints; ++i) flags[i] = readInt(file, "level::data::h" + std::to_string(i + 1));
  modAX = file.getFloat("level::data::modXY", 0);
  modAY = file.getFloat("level::data::modXY", 1);

  // Only h1..h3 are saved; the count says how many slots were available.
  if (static_cast<long long>(flags[0]) + flags[1] + flags[2] < hintsCount)
    for (int i = 0; i < kMaxHints; ++i) flags[i] = (hintsCount >= 1 && hintsCount <= kMaxHints && i < hintsCount) ? 1 : 0;
  centerY += modAX;
  centerX += modAY;
  hints = initHints(flags);
}

void TLevel::_LOAD_Tiles2(const TRCMFile& file) {
  tryb = 1;
  atiles.assign(rows, {});
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      auto t = std::make_shared<TATile>();
      t->r = r;
      t->c = c;
      t->_level = this;
      const auto parts = tileParts(file, r, c, 3);
      t->td = getTileData(Int(rcmNumber(parts[0])));
      t->odkryte = Int(rcmNumber(parts[1]));
      t->zepsute = Int(rcmNumber(parts[2]));
      atiles[r].push_back(t);
    }
}

void TLevel::_LOAD_Tiles(const TRCMFile& file) {
  tryb = 0;
  tile.assign(rows, {});
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      auto t = std::make_shared<TTile>();
      t->r = r;
      t->c = c;
      t->_level = this;
      const auto parts = tileParts(file, r, c, 5);
      t->putDataFromString(parts[0], parts[1], parts[2], parts[3], parts[4]);
      tile[r].push_back(t);
    }
}

void TLevel::_Load(const std::string& path) {
  auto file = loadRCMFile(path);
  _LOAD_Standard(*file);
  if (tryb == 0) {
    _LOAD_Tiles(*file);
    COUNT_0Tiles();
    COUNT_Colors();
    COUNT_Dims();
    if (cols % 2 == 1) centerX += tileW / 2;
    COUNT_Position();
  } else if (tryb == 1) {
    _LOAD_Tiles2(*file);
    COUNT_Numbers();
    COUNT_Dims();
    COUNT_Position_Arizona();
    // Built again on the final tile pitch; the positions just computed stay.
    COUNT_Numbers();
  }
  if (actMusicN == 0 && puzzleHooks.musicNumberForBackground)
    actMusicN = puzzleHooks.musicNumberForBackground(GetBackGroundNr());
  x = width;
  y = height;
}

void TLevel::_SAVE_Standard(TRCMFile& file) {
  file.setFloat("level::data::scale", scale);
  file.setFloat("level::data::size", static_cast<float>(size));
  const bool ownPosition = myX != 0 || myY != 0;
  file.setFloat("level::data::position", ownPosition ? static_cast<float>(myX) : x, 0);
  file.setFloat("level::data::position", ownPosition ? static_cast<float>(myY) : y, 1);
  file.setFloat("level::data::score", static_cast<float>(score));
  file.setFloat("level::data::time", static_cast<float>(time));
  file.setFloat("level::data::mistakes", static_cast<float>(mistakes));
  file.setFloat("level::data::maxMistakes", static_cast<float>(maxMistakes));
  file.setString("level::data::background", backgroundUrl);
  file.setFloat("level::data::actMusicN", static_cast<float>(actMusicN));
  file.setFloat("level::data::dims", static_cast<float>(rows), 0);
  file.setFloat("level::data::dims", static_cast<float>(cols), 1);
  for (int i = 0; i < 3; ++i) {
    const bool available = i < static_cast<int>(hints.size()) && hints[i]->t == 0;
    file.setFloat("level::data::h" + std::to_string(i + 1), available ? 1.0f : 0.0f);
  }
  hintsCount = static_cast<int>(std::count_if(hints.begin(), hints.end(), [](const auto& h) { return h->t == 0; }));
  file.setFloat("level::data::hints", static_cast<float>(hintsCount), 0);
  file.setFloat("level::data::hints", static_cast<float>(maxHintsCount), 1);
  file.setFloat("level::data::tryb", static_cast<float>(tryb));
  file.setFloat("level::data::modXY", modAX, 0);
  file.setFloat("level::data::modXY", modAY, 1);
}

void TLevel::_SAVE_Tiles(TRCMFile& file) const {
  if (tryb == 1) {
    for (size_t r = 0; r < atiles.size(); ++r)
      for (size_t c = 0; c < atiles[r].size(); ++c)
        file.setString(rowKey(static_cast<int>(r)), atiles[r][c]->getMyString(), static_cast<int>(c));
  } else {
    for (size_t r = 0; r < tile.size(); ++r)
      for (size_t c = 0; c < tile[r].size(); ++c)
        file.setString(rowKey(static_cast<int>(r)), tile[r][c]->getMyString(), static_cast<int>(c));
  }
}

bool TLevel::_Save(const std::string& path) {
  auto file = newRCMFile();
  _SAVE_Standard(*file);
  _SAVE_Tiles(*file);
  return file->save(path);
}

std::shared_ptr<TLevel> LoadLevel(const std::string& path) {
  std::printf("Loading level: %s\n", path.c_str());
  auto level = std::make_shared<TLevel>();
  level->_Load(path);
  trace::event("level", {{"path", path},
                         {"tryb", static_cast<long long>(level->tryb)},
                         {"rows", static_cast<long long>(level->rows)},
                         {"cols", static_cast<long long>(level->cols)}});
  return level;
}

bool SaveLevel(TLevel& level, const std::string& path) { return level._Save(path); }
