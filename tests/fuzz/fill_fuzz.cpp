// libFuzzer target: any bytes as a .fill puzzle file through the reader. A file that reads
// must write out as text that reads back the same, and a small picture goes through the
// generator, whose level must pass the check every shipped level passes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "puzzle/fill_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto read = fill::readFillText(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!read.file) {
    if (read.error.reason.empty()) std::abort();  // every refusal says why
    return 0;
  }
  const auto again = fill::readFillText(fill::writeFillText(*read.file));
  if (!again.file || !(*again.file == *read.file)) std::abort();
  const fill::Picture& picture = read.file->picture;
  if (picture.rows * picture.cols > 36) return 0;  // the reader is under test, not the generator's patience
  const auto options = fill::generatorOptionsFor(*read.file);
  const auto level = fill::generateLevel(picture, options);
  if (!level.ok) {
    if (level.error.empty()) std::abort();
    return 0;
  }
  std::vector<fill::Number> shown(level.numbers.size());
  for (std::size_t i = 0; i < shown.size(); ++i)
    if (level.shown[i]) shown[i] = level.numbers[i];
  if (!fill::verifyLevel(picture, shown, options.reasoning).empty()) std::abort();
  return 0;
}
