// Saving survives being killed: a process saves profiles over and over and is killed with
// SIGKILL at random moments; every profile.dat and profiles.dat it leaves is a whole file.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "quest/profile_list.h"
#include "resources/rcm_file.h"
#include "temp_folder.h"

namespace {

constexpr int kKills = 200;

// Three players with enough progress that a file takes a while to write.
void saveThreePlayers(const TQuestContext& context) {
  TProfileList manager(&context);
  for (const char* name : {"ANN", "BOB", "CID"}) {
    TProfilePtr profile = manager.CreateNewProfile(name);
    for (int stage = 1; stage <= 10; ++stage)
      for (int level = 1; level <= 10; ++level) profile->QUEST_GetLevelData(stage, level)->unlocked = 1;
  }
  manager.saveProfiles();
}

// Reads the players back, tells the parent through `ready`, then saves them over and over,
// each round changing what they hold.
[[noreturn]] void saveForever(const TQuestContext& context, int ready) {
  TProfileList manager(&context);
  manager.loadProfiles();
  const char byte = 1;
  if (write(ready, &byte, 1) != 1) _exit(1);
  for (int round = manager.profiles[0]->stagesPicross[0]->levels[0]->played + 1;; ++round) {
    for (const TProfilePtr& profile : manager.profiles)
      for (const TProfileStagePtr& stage : profile->stagesPicross)
        for (const TProfileLevelPtr& level : stage->levels) level->played = round;
    manager.profile = manager.profiles[static_cast<std::size_t>(round) % manager.profiles.size()];
    manager.saveProfiles();
  }
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A whole file reads back into exactly the text it was written as.
void expectWhole(const std::filesystem::path& path, const TQuestContext& context) {
  const std::string text = readFile(path);
  auto written = newRCMFile();
  if (path.filename() == "profiles.dat") {
    auto file = loadRCMFile(path.string());
    ASSERT_EQ(file->getFloat("profiles::i"), 3) << path;
    written = file;
  } else {
    auto profile = LoadProfile(path.string(), &context);
    ASSERT_EQ(profile->stagesPicross.size(), 10u) << path;
    profile->_Save_Data(*written);
    profile->_Save_Stages_Picross(*written);
    profile->_Save_Stages_Fill(*written);
    profile->_Save_Tutorial(*written);
  }
  std::string again;
  for (const auto& group : written->_grupa->_listaGrup) again += group->save("");
  EXPECT_EQ(again, text) << path;
}

}  // namespace

TEST(ProfileKill, EverySavedFileIsOldOrNewNeverTruncated) {
  TempFolder scratch;
  TQuestContext context;
  context.profilesFolder = scratch.path("Profiles");
  std::filesystem::create_directories(context.profilesFolder);
  saveThreePlayers(context);
  std::mt19937 random(20261213);
  for (int kill = 0; kill < kKills; ++kill) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) saveForever(context, ready[1]);
    // The random moment is counted from when the child starts saving, so a slow start (a
    // sanitizer build, a loaded machine) still leaves the kill inside the saving.
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    close(ready[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(500, 40000)(random)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    expectWhole(scratch.path("Profiles/profiles.dat"), context);
    for (const char* folder : {"65_78_78", "66_79_66", "67_73_68"})
      if (std::filesystem::exists(context.profilesFolder + "/" + folder + "/profile.dat"))
        expectWhole(context.profilesFolder + "/" + folder + "/profile.dat", context);
    if (HasFailure()) return;
  }
  // The kills landed while the players were being saved, not before the first save.
  TProfileList manager(&context);
  manager.loadProfiles();
  EXPECT_GT(manager.profiles[0]->stagesPicross[0]->levels[0]->played, 1);
}
