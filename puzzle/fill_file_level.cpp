/*
 * Loads a Fill puzzle file as a playable level. It reads the file, rejects pictures too big for
 * the screen, generates the level and times it, then builds the game level through the ordinary
 * level loader. Every failure becomes a refused level that carries the reason.
 */
#include "puzzle/fill_file.h"
#include "puzzle/fill_level_setup.h"
#include "puzzle/level.h"
#include "puzzle/puzzle_file_level.h"

#include <chrono>
#include <cstdio>

std::shared_ptr<TLevel> loadFillFileLevel(const std::string& path) {
  const auto read = fill::readFillFile(path);
  if (!read.file) return refusedLevel("unreadable: " + read.error.text());
  const fill::Picture& picture = read.file->picture;
  std::string why;
  // Checked before generating: a picture too large to show is not worth the wait.
  if (!fill::chooseLayout(picture.rows, picture.cols, std::nullopt, why))
    return refusedLevel("the picture of " + std::to_string(picture.cols) + " x " + std::to_string(picture.rows) +
                        " is too large for the game screen: " + why);
  // Generation is timed with the steady clock, and the time is logged whether the picture became a
  // level or was refused.
  const auto started = std::chrono::steady_clock::now();
  const auto generated = fill::generateLevel(picture, fill::generatorOptionsFor(*read.file));
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  std::printf("Fill puzzle file %s in %.0f ms: %s\n", generated.ok ? "made a level" : "refused", ms, path.c_str());
  if (!generated.ok) return refusedLevel("the picture cannot be made a fair puzzle: " + generated.error);
  auto level = fill::levelFromGenerated(generated, path, why);
  // levelFromGenerated writes its reason into `why` when it returns nothing, so that text becomes
  // the refusal message.
  return level ? level : refusedLevel(why);
}
