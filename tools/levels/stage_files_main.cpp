// Writes the quest's stage file from its authored stage list, after checking that the list
// makes a quest of exactly the mode's pictures.
//
//   stage_files --list FILE --pictures DIR --level-folder data/levelSA [--out FILE]
//
// Without --out it only checks.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tools/levels/compiler_io.h"
#include "tools/levels/stage_list.h"

namespace {

// A prefix test: rfind from position 0 can only match at the start, so "level-tutorial-02" and
// "l-tutorial" count, while "a-level-tutorial-" does not.
bool isTutorialPicture(const std::string& stem) {
  return stem.rfind("level-tutorial-", 0) == 0 || stem.rfind("l-tutorial", 0) == 0;
}

// Stems of the ".pic" files directly in the folder, tutorials left out, sorted so their order is
// the one checkStageList compares the played levels against. A folder that cannot be read yields
// an empty list through the error code instead of throwing.
std::vector<std::string> picturesIn(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::filesystem::path& path = entry.path();
    if (path.extension() == ".pic" && !isTutorialPicture(path.stem().string())) names.push_back(path.stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  std::string listPath, picturesFolder, levelFolder, outPath;
  // Options are read in pairs: an unknown option is skipped together with its value, a last option
  // with no value is ignored, and a repeated option keeps its last value.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--list") listPath = argv[i + 1];
    else if (option == "--pictures") picturesFolder = argv[i + 1];
    else if (option == "--level-folder") levelFolder = argv[i + 1];
    else if (option == "--out") outPath = argv[i + 1];
  }
  if (listPath.empty() || picturesFolder.empty() || levelFolder.empty()) {
    std::fprintf(stderr, "usage: stage_files --list FILE --pictures DIR --level-folder FOLDER [--out FILE]\n");
    return 2;
  }
  std::string text, error;
  if (!levelc::readFile(listPath, text)) {
    std::fprintf(stderr, "%s: error: cannot read the file\n", listPath.c_str());
    return 1;
  }
  const std::vector<levelc::StageEntry> stages = levelc::parseStageList(text, error);
  // The check runs only on a clean parse, so at most one error is printed.
  if (error.empty()) error = levelc::checkStageList(stages, picturesIn(picturesFolder));
  if (!error.empty()) {
    std::fprintf(stderr, "%s: error: %s\n", listPath.c_str(), error.c_str());
    return 1;
  }
  // Exit codes: 2 for bad usage, 1 for any read, check or write error, 0 on success.
  if (outPath.empty()) return 0;
  std::error_code folderError;
  // The output's folder is made first; if that fails, the write below fails too and reports it.
  std::filesystem::create_directories(std::filesystem::path(outPath).parent_path(), folderError);
  if (!files::writeTextAtomic(outPath, levelc::stageFileText(stages, levelFolder))) {
    std::fprintf(stderr, "%s: error: cannot write the file\n", outPath.c_str());
    return 1;
  }
  return 0;
}
