#include "kill_and_resume.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "e2e/game_run.h"
#include "puzzle/color.h"
#include "puzzle/tile_data.h"
#include "quest/level_manager.h"
#include "quest/profile.h"
#include "quest/profile_list.h"
#include "quest_plan.h"
#include "resources/data_location.h"
#include "resources/rcm_file.h"

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file the game saves is a block of braces; one cut short by a kill is left open.
bool isWholeSave(const std::string& text) {
  int depth = 0;
  bool quoted = false, sawBlock = false;
  for (char c : text) {
    if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && c == '{') {
      ++depth;
      sawBlock = true;
    } else if (!quoted && c == '}' && --depth < 0) {
      return false;
    }
  }
  return sawBlock && depth == 0 && !quoted;
}

bool isTemporaryName(const std::string& name) { return name.size() > 1 && name[0] == '.' && name.find(".tmp-") != std::string::npos; }

// What a player's data folder ("$XDG_DATA_HOME/Nonaria") holds, paths relative to it.
struct SavedData {
  std::vector<std::string> files;
  std::vector<std::string> broken;
  std::vector<std::string> temporaries;  // left by a save the kill cut short
};

SavedData inspect(const std::string& dataFolder) {
  SavedData data;
  if (!fs::is_directory(dataFolder)) return data;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dataFolder)) {
    if (!entry.is_regular_file() || entry.path().filename() == "running.lock") continue;  // the lock is no save
    const std::string relative = fs::relative(entry.path(), dataFolder).string();
    if (isTemporaryName(entry.path().filename().string())) {
      data.temporaries.push_back(relative);
      continue;
    }
    data.files.push_back(relative);
    if (!isWholeSave(readFile(entry.path()))) data.broken.push_back(relative);
  }
  std::sort(data.files.begin(), data.files.end());
  return data;
}

std::string joined(const std::vector<std::string>& items) {
  std::string s;
  for (const std::string& item : items) s += item + " ";
  return s;
}

// Where the saved player's quest goes on when the mode is picked again.
struct Resume {
  bool continueBox = false;
  std::string screen = "intro";  // the first screen after the continue box (or the mode pick)
  int progress = 0;              // levels played, stages open, tutorial levels reached
};

std::string screenObjectName(const std::string& flowName) {
  if (flowName == "MAP-SCREEN") return "mapScreen";
  if (flowName == "STAGE-SCREEN") return "stageScreen";
  if (flowName == "MAIN-GAME") return "mainGame";
  return flowName;  // no screen of that name: the restart's wait fails and says so
}

int progressOf(const TProfile& player, QuestMode mode) {
  const bool picross = mode == QuestMode::Picross;
  const int stage = picross ? player.actStageId_Picross : player.actStageId_Fill;
  const int level = picross ? player.actLevelId_Picross : player.actLevelId_Fill;
  int progress = stage == 0 ? level : (picross ? kPicrossTutorialLevels : kFillTutorialLevels) + 1;
  for (const TProfileStagePtr& saved : picross ? player.stagesPicross : player.stagesFill) {
    progress += saved->unlocked != 0;
    for (const TProfileLevelPtr& played : saved->levels) progress += played->played != 0;
  }
  return progress;
}

// A saved level in progress is checked against the tile pictures and colours, as the game does.
void readTileAndColourTables() {
  static const bool read = [] {
    readTileTable(*loadRCMFile(std::string(NONARIA_DATA_ROOT) + "/data/atiles.dat"), false);
    readColorTable(*loadRCMFile(std::string(NONARIA_DATA_ROOT) + "/data/colors.dat"), false);
    return true;
  }();
  (void)read;
}

// The stages of both modes with their levels, as the game's catalogue holds them: a level in
// progress is checked against the level of its position when the player is read.
const TLevelManager& levelCatalogue() {
  static const TLevelManager catalogue = [] {
    TLevelManager made;
    for (QuestMode mode : {QuestMode::Picross, QuestMode::Fill}) {
      const QuestCatalogue read = readCatalogue(NONARIA_DATA_ROOT, mode);
      for (std::size_t s = 0; s < read.stages.size(); ++s) {
        auto stage = std::make_shared<TStage>();
        stage->id = static_cast<int>(s + 1);
        for (std::size_t l = 0; l < read.stages[s].size(); ++l) {
          auto level = std::make_shared<TLevelData>();
          level->id = static_cast<int>(l + 1);
          level->url = read.stages[s][l];
          stage->levels.push_back(level);
        }
        (mode == QuestMode::Picross ? made.stagesArizona : made.stagesNormal).push_back(stage);
      }
    }
    return made;
  }();
  return catalogue;
}

Resume resumeOf(const std::string& dataFolder, QuestMode mode) {
  readTileAndColourTables();
  TQuestContext context;
  context.profilesFolder = dataFolder + "/Profiles";
  context.catalogue = &levelCatalogue();
  TProfileList players(&context);
  const std::string prefix = dataPrefix;
  dataPrefix = std::string(NONARIA_DATA_ROOT) + "/";
  players.loadProfiles();
  dataPrefix = prefix;
  Resume resume;
  if (!players.profile) return resume;
  TProfile& player = *players.profile;
  player.tryb = mode == QuestMode::Picross ? TRYB_PICROSS : TRYB_FILL;
  resume.progress = progressOf(player, mode);
  if (!player.QUEST_CanContinue()) return resume;
  resume.continueBox = true;
  resume.screen = screenObjectName(player.GetActScreen());
  return resume;
}

int countSaves(const std::string& trace) {
  int saves = 0;
  for (std::size_t at = trace.find("\"event\":\"saved\""); at != std::string::npos; at = trace.find("\"event\":\"saved\"", at + 1))
    ++saves;
  return saves;
}

// The quest saves the level in progress, then the player, then the list of players: a run
// whose last save was one of the first two was, as far as the trace tells, killed in the
// middle of a save.
bool endsInsideASave(const std::string& trace) {
  const std::size_t last = trace.rfind("\"event\":\"saved\"");
  if (last == std::string::npos) return false;
  const std::string line = trace.substr(last, trace.find('\n', last) - last);
  return line.find("/profile.dat\"") != std::string::npos || line.find(".lvl\"") != std::string::npos;
}

// The screens a trace shows after the first `after` screen.
std::vector<std::string> screensAfter(const std::string& trace, const std::string& after) {
  std::vector<std::string> screens;
  bool seen = false;
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);) {
    if (line.find("\"event\":\"screen\"") == std::string::npos) continue;
    const std::size_t from = line.find("\"name\":\"") + 8;
    const std::string name = line.substr(from, line.find('"', from) - from);
    if (seen) screens.push_back(name);
    seen = seen || name == after;
  }
  return screens;
}

// Reads a trace as the game appends to it, a line at a time.
class TraceFollower {
 public:
  explicit TraceFollower(std::string path) : path_(std::move(path)) {}
  ~TraceFollower() {
    if (fd_ >= 0) ::close(fd_);
  }
  TraceFollower(const TraceFollower&) = delete;
  TraceFollower& operator=(const TraceFollower&) = delete;

  void catchUp() {
    if (fd_ < 0) fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return;
    char buffer[65536];
    for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) {
      pending_.append(buffer, static_cast<std::size_t>(n));
      for (std::size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1)) {
        ++events_;
        if (pending_.find("\"event\":\"saved\"") < end) ++saves_;
      }
    }
  }
  int events() const { return events_; }
  int saves() const { return saves_; }

 private:
  std::string path_;
  int fd_ = -1;
  std::string pending_;
  int events_ = 0, saves_ = 0;
};

const std::vector<std::string> kGameArgs = {"--window-size", "256x192", "--seed", "11"};

}  // namespace

PieceTiming pieceTiming(double seconds, const std::string& trace) {
  return {seconds, static_cast<int>(std::count(trace.begin(), trace.end(), '\n')), countSaves(trace)};
}

void KillAndResume::killDuring(const std::string& dataBefore, const QuestRun& piece, const PieceTiming& timing, int kills,
                               const std::string& name) {
  for (int k = 0; k < kills && !testing::Test::HasFatalFailure(); ++k)
    killOnce(dataBefore, piece, timing, k % 2 == 1 && timing.saves > 0, name + " kill " + std::to_string(k + 1));
}

// Waits for the moment to kill the piece's run: just after the n-th save of the run, or just
// after a random event of it and a random moment more. The runs of a piece are alike frame for
// frame, so the clean run tells how many events and saves there are. Says which moment it was.
std::string waitForKillMoment(const GameFolder& scratch, const PieceTiming& timing, bool atASave, std::mt19937& random) {
  TraceFollower trace(scratch.path("trace.jsonl"));
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(timing.seconds * 2 + 30);
  const auto waitUntil = [&](const auto& reached) {
    for (trace.catchUp(); !reached() && std::chrono::steady_clock::now() < giveUp; trace.catchUp())
      std::this_thread::sleep_for(std::chrono::microseconds(500));
  };
  if (atASave) {
    const int target = std::uniform_int_distribution<int>(1, timing.saves)(random);
    waitUntil([&] { return trace.saves() >= target; });
    return "at save " + std::to_string(target);
  }
  const int target = std::uniform_int_distribution<int>(1, std::max(1, timing.events - 1))(random);
  waitUntil([&] { return trace.events() >= target; });
  const int extraMs = std::uniform_int_distribution<int>(0, 200)(random);
  std::this_thread::sleep_for(std::chrono::milliseconds(extraMs));
  return "event " + std::to_string(target) + " and " + std::to_string(extraMs) + " ms";
}

void KillAndResume::killOnce(const std::string& dataBefore, const QuestRun& piece, const PieceTiming& timing,
                             bool atASave, const std::string& name) {
  GameFolder scratch;
  const std::string data = scratch.path("xdg/Nonaria");
  const auto copyDataBefore = [&] {
    fs::remove_all(scratch.path("xdg"));
    fs::remove(scratch.path("trace.jsonl"));
    if (fs::exists(dataBefore)) fs::copy(dataBefore, scratch.path("xdg"), fs::copy_options::recursive);
  };
  copyDataBefore();
  const SavedData before = inspect(data);
  const int progressBefore = resumeOf(data, mode_).progress;

  // A kill meant for the very end can come after the game has ended: that run is played again
  // with another moment.
  GameRun killed;
  std::string when;
  for (int attempt = 0; attempt < 3 && killed.status != 128 + SIGKILL; ++attempt) {
    if (attempt > 0) copyDataBefore();
    const pid_t game = scratch.launch(scratch.playArgs(piece.script, kGameArgs));
    when = waitForKillMoment(scratch, timing, atASave, random_);
    ::kill(game, SIGKILL);
    killed = scratch.finish(game);
  }
  const std::string context = name + " (" + when + ")";
  ASSERT_EQ(killed.status, 128 + SIGKILL) << context << ": the game ended before the kill\n" << killed.err;
  ++killsLanded_;
  if (endsInsideASave(killed.trace)) ++killsInsideASave_;

  const SavedData left = inspect(data);
  EXPECT_TRUE(left.broken.empty()) << context << ": cut short: " << joined(left.broken);
  for (const std::string& file : before.files)
    EXPECT_TRUE(std::find(left.files.begin(), left.files.end(), file) != left.files.end()) << context << ": lost " << file;
  const Resume resume = resumeOf(data, mode_);
  EXPECT_GE(resume.progress, progressBefore) << context << ": progress went back";

  // The next start: the mode picked again goes where the saved player says.
  std::string script = kToMainMenu + "frames 90\nclickobj play\nwaitscreen pickTryb\nframes 20\n";
  script += mode_ == QuestMode::Picross ? "clickobj arizona\n" : "clickobj normal\n";
  if (resume.continueBox) script += "waitscreen questContinue\nframes 30\nclickobj resume\n";
  script += "waitscreen " + resume.screen + " 600\nframes 30\n";
  script += ++restarts_ % 2 ? "close\nframes 10\n" : "keydown lalt\nkey f4\nkeyup lalt\nframes 10\n";
  fs::remove(scratch.path("trace.jsonl"));  // the trace is appended to
  const GameRun restarted = scratch.play(script, kGameArgs);
  ASSERT_EQ(restarted.status, 0) << context << ": the restart failed\n" << restarted.err;
  std::vector<std::string> expected;
  if (resume.continueBox) expected.push_back("questContinue");
  expected.push_back(resume.screen);
  std::vector<std::string> seen = screensAfter(restarted.trace, "pickTryb");
  seen.resize(std::min(seen.size(), expected.size()));
  EXPECT_EQ(seen, expected) << context;
  ++resumedOn_[joined(expected)];
  EXPECT_EQ(restarted.trace.find("\"event\":\"message\""), std::string::npos) << context << "\n" << restarted.trace;
  EXPECT_NE(restarted.trace.find("\"event\":\"quit\",\"reason\":\"close\""), std::string::npos) << context;

  const SavedData after = inspect(data);
  EXPECT_TRUE(after.broken.empty()) << context << ": after the restart: " << joined(after.broken);
  EXPECT_TRUE(after.temporaries.empty()) << context << ": left over: " << joined(after.temporaries);
}
