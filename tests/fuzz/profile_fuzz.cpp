// libFuzzer target: a profiles folder made of fuzzed bytes (the list "profiles.dat", one
// player's "profile.dat" and the level in progress beside it) read through the game's own
// loaders; the loaded players are then asked about their quest, saved and read once more.
//
// The input holds the three files one after the other, separated by lines "----".
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "quest/level_manager.h"
#include "quest/profile_list.h"

namespace {

std::vector<std::string> splitInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t cut; parts.size() < 2 && (cut = text.find("\n----\n", start)) != std::string::npos; start = cut + 6)
    parts.push_back(text.substr(start, cut - start));
  parts.push_back(text.substr(start));
  parts.resize(3);
  return parts;
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Three Picross stages and two Fill stages, whose levels are never loaded from disk.
TLevelManager makeCatalogue() {
  TLevelManager catalogue;
  int counts[] = {3, 2, 4};
  for (int id = 1; id <= 3; ++id) {
    for (auto* stages : {&catalogue.stagesArizona, &catalogue.stagesNormal}) {
      if (stages == &catalogue.stagesNormal && id == 3) continue;
      auto stage = std::make_shared<TStage>();
      stage->id = id;
      for (int j = 1; j <= counts[id - 1]; ++j) {
        auto level = std::make_shared<TLevelData>();
        level->id = j;
        level->numer = j;
        stage->levels.push_back(level);
      }
      stages->push_back(stage);
    }
  }
  return catalogue;
}

struct Scratch {
  std::string root;
  Scratch() {
    // Memory-backed when the system has it: a run writes files millions of times.
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / "nonaria-profile-fuzz-XXXXXX").string();
    root = mkdtemp(pattern.data()) ? pattern : "/tmp";
    std::filesystem::create_directories(root + "/Profiles/1");
    std::filesystem::create_directories(root + "/Saved");
  }
  ~Scratch() {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
};

void askAbout(TProfile& profile) {
  for (int tryb : {0, 1}) {
    profile.tryb = tryb;
    profile.GetActScreen();
    profile.CountLevelNumber();
    profile.QUEST_CanContinue();
    profile.QUEST_GetActStage();
    for (int stage = 0; stage <= 4; ++stage) {
      profile.QUEST_StageFinished(stage);
      profile.QUEST_StageUnlocked(stage);
      profile.QUEST_LevelUnlocked(stage, 1);
    }
  }
  profile.QUEST_GetPicrossStagesPassed();
  profile.QUEST_GetFillStagesPassed();
  profile.GetId();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Scratch scratch;
  static const TLevelManager catalogue = makeCatalogue();
  const std::vector<std::string> files = splitInput(data, size);
  writeFile(scratch.root + "/Profiles/profiles.dat", files[0]);
  writeFile(scratch.root + "/Profiles/1/profile.dat", files[1]);
  writeFile(scratch.root + "/Profiles/1/levelPicross.lvl", files[2]);

  TQuestContext context;
  context.catalogue = &catalogue;
  context.profilesFolder = scratch.root + "/Profiles";
  TProfileList manager(&context);
  manager.loadProfiles();
  for (const TProfilePtr& profile : manager.profiles) askAbout(*profile);

  // The player is read, asked about the quest, saved in a folder of its own and read again:
  // what it holds must come back the same.
  TQuestContext saving = context;
  saving.profilesFolder = scratch.root + "/Saved";
  std::error_code ignored;
  std::filesystem::remove_all(saving.profilesFolder, ignored);
  std::filesystem::create_directories(saving.profilesFolder, ignored);
  TProfilePtr first = LoadProfile(scratch.root + "/Profiles/1/profile.dat", &saving);
  const auto numbers = [](const TProfile& p) {
    std::vector<long long> out = {p.tryb, p.tool, p.actLevelId_Picross, p.actStageId_Picross, p.actLevelId_Fill,
                                  p.actStageId_Fill, p.trybPicrossEnd, p.trybFillEnd};
    for (const auto* stages : {&p.stagesPicross, &p.stagesFill}) {
      out.push_back(static_cast<long long>(stages->size()));
      for (const TProfileStagePtr& stage : *stages) {
        out.insert(out.end(), {stage->id, stage->played, stage->unlocked, stage->unlockShowed, stage->storyRead,
                               static_cast<long long>(stage->levels.size())});
        for (const TProfileLevelPtr& level : stage->levels) out.insert(out.end(), {level->id, level->played, level->unlocked});
      }
    }
    return out;
  };
  const std::vector<long long> read = numbers(*first);
  const std::string id = first->GetId();
  const std::string name = first->name, gameType = first->gameType;
  if (!first->Save()) return 0;
  TProfilePtr again = LoadProfile(saving.profilesFolder + "/" + id + "/profile.dat", &saving);
  if (numbers(*again) != read || again->name != name || again->gameType != gameType) __builtin_trap();
  askAbout(*again);
  return 0;
}
