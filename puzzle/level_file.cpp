// Level files: reading and writing the grouped key/value layout, both kinds.
#include "audio/global_snd.h"
#include "puzzle/atile.h"
#include "puzzle/hint.h"
#include "puzzle/level.h"
#include "puzzle/level_grid.h"
#include "puzzle/tile.h"
#include "puzzle/tile_data.h"
#include "resources/truncate.h"
#include "platform/trace.h"
#include "resources/rcm_file.h"
#include "resources/split_text.h"

#include <algorithm>
#include <cstdio>

namespace {

// The most slots a level can have; the flags and both hint counts are held to this.
constexpr int kMaxHints = 9;
// Numbers from the file are kept within what the game can draw and count before any
// arithmetic sees them; a damaged or hostile file must not overflow the layout.
constexpr float kMaxScale = 8;
constexpr float kMaxOffset = 4096;  // "position" and "modXY", in screen pixels
constexpr int kMaxCount = 999999;   // mistakes, score, seconds, music number

// File numbers are read as floats and truncated through truncToInt.
int Int(double v) { return truncToInt(v); }

int readInt(const TRCMFile& file, const std::string& path, int index = 0) { return Int(file.getFloat(path, index)); }

// Negative values read as 0 and larger ones as most, so a count never goes below zero.
int readCount(const TRCMFile& file, const std::string& path, int index = 0, int most = kMaxCount) {
  return std::clamp(readInt(file, path, index), 0, most);
}

// Not-a-number reads as `fallback`.
float readClamped(const TRCMFile& file, const std::string& path, int index, float lowest, float highest,
                  float fallback = 0) {
  const float v = file.getFloat(path, index);
  // v != v holds only for NaN, and std::clamp would return a NaN unchanged, so it is caught first.
  return v != v ? fallback : std::clamp(v, lowest, highest);
}

// Each grid row is one key holding one string per column; row 2 is "level::tiles::row2".
std::string rowKey(int r) { return "level::tiles::row" + std::to_string(r); }

// The parts of a tile string, padded with empty parts to `count`.
std::vector<std::string> tileParts(const TRCMFile& file, int r, int c, size_t count) {
  // Tile fields are '|'-separated. Padding to count lets the callers index parts[0 .. count-1]
  // even when the string is short or missing; extra parts are kept.
  auto parts = splitText(file.getString(rowKey(r), c), "|", "", "");
  parts.resize(std::max(parts.size(), count));
  return parts;
}

// A level is playable when something on its grid is left to do: a picture tile to uncover
// (Picross) or a colour to paint (Fill). Anything else would be won on its first frame.
std::string whyUnplayable(const TLevel& level, const TRCMFile& file, int rowsAsked, int colsAsked) {
  // The file's status is checked first, so a missing or damaged file is reported as such rather
  // than as an empty grid.
  switch (file._status) {
    case RcmStatus::MISSING: return "the file was not found";
    case RcmStatus::UNREADABLE: return "the file cannot be read";
    case RcmStatus::BROKEN: return "the file is damaged";
    case RcmStatus::READ: break;
  }
  if (level.tryb != 0 && level.tryb != 1) return "unknown kind of level " + std::to_string(level.tryb);
  // The size asked for in the file is checked, because _LOAD_Standard sets rows and cols to 0 when
  // it does not fit.
  if (!gridSizeFits(rowsAsked, colsAsked))
    return "grid size " + std::to_string(rowsAsked) + " x " + std::to_string(colsAsked) + " is not between 1 and " +
           std::to_string(kMaxGridSide);
  // Picross needs at least one tile with tile data; Fill needs at least one tile with a solution
  // colour.
  if (level.tryb == 1) {
    for (const auto& row : level.atiles)
      for (const auto& t : row)
        if (t->td) return "";
    return "no tile has a picture (is data/atiles.dat readable?)";
  }
  for (const auto& row : level.tile)
    for (const auto& t : row)
      if (t->color) return "";
  return "no tile has a colour";
}

}  // namespace

// Both sides must be between 1 and kMaxGridSide: 0 x 5 and 65 x 10 fail, 64 x 1 fits.
bool gridSizeFits(int rows, int cols) { return rows >= 1 && cols >= 1 && rows <= kMaxGridSide && cols <= kMaxGridSide; }

void TLevel::_LOAD_Standard(const TRCMFile& file) {
  // A NaN scale becomes 1 and a NaN position 0; other values are clamped into range.
  scale = readClamped(file, "level::data::scale", 0, 0, kMaxScale, 1);
  x = readClamped(file, "level::data::position", 0, -kMaxOffset, kMaxOffset);
  y = readClamped(file, "level::data::position", 1, -kMaxOffset, kMaxOffset);
  // myX, myY keep the file's position. x and y are overwritten with the grid size at the end of
  // _LoadFrom, and _SAVE_Standard writes myX, myY back unless both are 0.
  myX = Int(x);
  myY = Int(y);
  actMusicN = readCount(file, "level::data::actMusicN");
  score = readCount(file, "level::data::score");
  time = readCount(file, "level::data::time");
  backgroundUrl = file.getString("level::data::background");
  if (backgroundUrl.empty()) backgroundUrl = "gfx/backgrounds/background_1.jpg";
  rows = readInt(file, "level::data::dims", 0);
  cols = readInt(file, "level::data::dims", 1);
  // A size out of range leaves an empty grid; whyUnplayable later reports it from the raw dims.
  if (!gridSizeFits(rows, cols)) rows = cols = 0;
  mistakes = readCount(file, "level::data::mistakes");
  // A stored limit of 0 keeps the default of 5; any other value is clamped to 0 .. kMaxCount, so a
  // negative limit becomes 0.
  if (const int limit = readInt(file, "level::data::maxMistakes"); limit != 0) maxMistakes = std::clamp(limit, 0, kMaxCount);
  // Index 1 holds the number of slots; index 0 holds how many of them were available.
  maxHintsCount = readCount(file, "level::data::hints", 1, kMaxHints);
  hintsCount = readCount(file, "level::data::hints", 0, kMaxHints);
  // size indexes the tile sizes, so it is held to 0 .. kTileSizes - 1.
  size = readCount(file, "level::data::size", 0, kTileSizes - 1);
  // tryb is read unclamped. A value other than 0 or 1 loads no tiles, and whyUnplayable refuses
  // it.
  tryb = readInt(file, "level::data::tryb");
  int flags[kMaxHints];
  // A non-zero flag from h1 .. h9 marks an available slot.
  for (int i = 0; i < kMaxHints; ++i) flags[i] = readInt(file, "level::data::h" + std::to_string(i + 1));
  modAX = readClamped(file, "level::data::modXY", 0, -kMaxOffset, kMaxOffset);
  modAY = readClamped(file, "level::data::modXY", 1, -kMaxOffset, kMaxOffset);

  // Only h1..h3 are saved; the count says how many slots were available.
  if (static_cast<long long>(flags[0]) + flags[1] + flags[2] < hintsCount)
    for (int i = 0; i < kMaxHints; ++i) flags[i] = (hintsCount >= 1 && hintsCount <= kMaxHints && i < hintsCount) ? 1 : 0;
  // modAX shifts centerY and modAY shifts centerX, before any layout reads the centre.
  centerY += modAX;
  centerX += modAY;
  hints = initHints(flags);
}

void TLevel::_LOAD_Tiles2(const TRCMFile& file) {
  // buildPicrossGrid sets tryb to 1 and the size. Each tile reads its data id, uncovered flag and
  // zepsute flag from the first three parts, which are "" when absent.
  buildPicrossGrid(*this, rows, cols, [&file](TATile& t) {
    const auto parts = tileParts(file, t.r, t.c, 3);
    t.td = getTileData(Int(rcmNumber(parts[0])));
    t.odkryte = Int(rcmNumber(parts[1]));
    t.zepsute = Int(rcmNumber(parts[2]));
  });
}

void TLevel::_LOAD_Tiles(const TRCMFile& file) {
  // Each Fill tile hands its five parts to putDataFromString; parts beyond the stored ones are
  // empty.
  buildFillGrid(*this, rows, cols, [&file](TTile& t) {
    const auto parts = tileParts(file, t.r, t.c, 5);
    t.putDataFromString(parts[0], parts[1], parts[2], parts[3], parts[4]);
  });
}

void TLevel::_Load(const std::string& path) { _LoadFrom(*loadRCMFile(path)); }

void TLevel::_LoadFrom(const TRCMFile& file) {
  _LOAD_Standard(file);
  // Read again here, because _LOAD_Standard may have zeroed rows and cols.
  const int rowsAsked = readInt(file, "level::data::dims", 0), colsAsked = readInt(file, "level::data::dims", 1);
  // Fill order: tiles, zero marks, palette, size, then position. An odd column count moves the
  // centre half a tile right before the tiles are placed.
  if (tryb == 0) {
    _LOAD_Tiles(file);
    COUNT_0Tiles();
    COUNT_Colors();
    COUNT_Dims();
    if (cols % 2 == 1) centerX += tileW / 2;
    COUNT_Position();
  } else if (tryb == 1) {
    // Picross needs its clues before COUNT_Dims, because its grid size includes the clue area.
    _LOAD_Tiles2(file);
    COUNT_Numbers();
    COUNT_Dims();
    COUNT_Position_Arizona();
    // Built again on the final tile pitch; the positions just computed stay.
    COUNT_Numbers();
  }
  // From here, x and y hold the grid's size including clues, not the file's position.
  x = width;
  y = height;
  // Runs last, once the tiles exist, so the check sees the grid that was actually built.
  unplayable = whyUnplayable(*this, file, rowsAsked, colsAsked);
}

void TLevel::_SAVE_Standard(TRCMFile& file) {
  file.setFloat("level::data::scale", scale);
  file.setFloat("level::data::size", static_cast<float>(size));
  // A level placed by its file keeps that place; otherwise x and y are written.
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
  // Only the first three slots are saved; on loading, the rest are rebuilt from the count.
  for (int i = 0; i < 3; ++i) {
    const bool available = i < static_cast<int>(hints.size()) && hints[i]->t == 0;
    file.setFloat("level::data::h" + std::to_string(i + 1), available ? 1.0f : 0.0f);
  }
  // The available count is recomputed from the slots and kept in hintsCount as well as being
  // saved.
  hintsCount = static_cast<int>(std::count_if(hints.begin(), hints.end(), [](const auto& h) { return h->t == 0; }));
  file.setFloat("level::data::hints", static_cast<float>(hintsCount), 0);
  file.setFloat("level::data::hints", static_cast<float>(maxHintsCount), 1);
  file.setFloat("level::data::tryb", static_cast<float>(tryb));
  file.setFloat("level::data::modXY", modAX, 0);
  file.setFloat("level::data::modXY", modAY, 1);
}

// Each tile writes its own string under its row's key at its column: the Picross grid when tryb is
// 1, otherwise the Fill grid.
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
  return LoadLevelFrom(*loadRCMFile(path), path);
}

std::shared_ptr<TLevel> LoadLevelFrom(const TRCMFile& file, const std::string& path) {
  auto level = std::make_shared<TLevel>();
  level->_LoadFrom(file);
  // A level that names no music plays one that suits its background.
  if (level->actMusicN == 0 && globalSnd) level->actMusicN = globalSnd->GetMusicNumberForBackground(level->GetBackGroundNr());
  // The level is still returned; callers check unplayable themselves.
  if (!level->unplayable.empty()) std::printf("Level cannot be played: %s\n", level->unplayable.c_str());
  trace::event("level", {{"path", path},
                         {"tryb", static_cast<long long>(level->tryb)},
                         {"rows", static_cast<long long>(level->rows)},
                         {"cols", static_cast<long long>(level->cols)}});
  return level;
}

bool SaveLevel(TLevel& level, const std::string& path) { return level._Save(path); }
