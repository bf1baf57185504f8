// A profile's files: profile.dat and the levels in progress beside it.
#include <filesystem>
#include <system_error>

#include "core/globals.h"
#include "platform/files.h"
#include "platform/system.h"
#include "puzzle/level.h"
#include "resources/truncate.h"
#include "quest/level_manager.h"
#include "quest/profile.h"
#include "quest/profile_list.h"
#include "quest/saved_number.h"
#include "resources/rcm_file.h"
#include "resources/split_text.h"

namespace {

// Far above what a quest can reach; they only bound what a damaged file makes the reader do.
constexpr int kMaxStageRecords = 100;
constexpr int kMaxLevelRecords = 200;
constexpr int kMaxPendingTips = 500;

const char* const kLevelPicrossFile = "/levelPicross.lvl";
const char* const kLevelFillFile = "/levelFill.lvl";

int readInt(const TRCMFile& file, const std::string& key, int index = 0) { return truncToInt(file.getFloat(key, index)); }

// A level's record: -1 (none) when the entry lacks it, as entries written before records do,
// or when it holds no sensible value.
int readRecord(const TRCMFile& file, const std::string& key, int index) {
  if (file.getString(key, index).empty()) return -1;
  const int value = readInt(file, key, index);
  return value >= 0 ? value : -1;
}

void setInt(TRCMFile& file, const std::string& key, int value, int index = 0) {
  file.setFloat(key, static_cast<float>(value), index);
}

void saveStages(TRCMFile& file, const std::string& group, const std::vector<TProfileStagePtr>& stages) {
  setInt(file, group + "::i", static_cast<int>(stages.size()));
  for (std::size_t k = 0; k < stages.size(); ++k) {
    const TProfileStage& stage = *stages[k];
    const std::string key = group + "::stage" + std::to_string(k + 1);
    setInt(file, key + "::id", stage.id);
    setInt(file, key + "::played", stage.played);
    setInt(file, key + "::unlocked", stage.unlocked);
    setInt(file, key + "::levels", static_cast<int>(stage.levels.size()));
    setInt(file, key + "::unlockShow", stage.unlockShowed);
    setInt(file, key + "::storyRead", stage.storyRead);
    for (std::size_t j = 0; j < stage.levels.size(); ++j) {
      const std::string levelKey = key + "::level" + std::to_string(j + 1);
      setInt(file, levelKey, stage.levels[j]->id, 0);
      setInt(file, levelKey, stage.levels[j]->played, 1);
      setInt(file, levelKey, stage.levels[j]->unlocked, 2);
      const TLevelRecords& records = stage.levels[j]->records;
      setInt(file, levelKey, records.bestTime, 3);
      setInt(file, levelKey, records.bestMistakes, 4);
      setInt(file, levelKey, records.bestScore, 5);
    }
  }
}

std::vector<TProfileStagePtr> readStages(const TRCMFile& file, const std::string& group) {
  std::vector<TProfileStagePtr> stages;
  const int count = savedCount(file.getFloat(group + "::i"), kMaxStageRecords);
  for (int k = 1; k <= count; ++k) {
    const std::string key = group + "::stage" + std::to_string(k);
    // A record the file lacks (cut off, or never written) is no record: it is left out rather
    // than read as zeros, so a damaged file adds no stage or level of id 0.
    if (!file.getGroup(splitText(key + "::id", "::", "", ""))) continue;
    auto stage = std::make_shared<TProfileStage>();
    stage->id = readInt(file, key + "::id");
    stage->played = readInt(file, key + "::played");
    stage->unlocked = readInt(file, key + "::unlocked");
    stage->unlockShowed = readInt(file, key + "::unlockShow");
    stage->storyRead = readInt(file, key + "::storyRead");
    const int levels = savedCount(file.getFloat(key + "::levels"), kMaxLevelRecords);
    for (int j = 1; j <= levels; ++j) {
      const std::string levelKey = key + "::level" + std::to_string(j);
      if (file.getString(levelKey).empty()) continue;
      auto level = std::make_shared<TProfileLevel>();
      level->id = readInt(file, levelKey, 0);
      level->played = readInt(file, levelKey, 1);
      level->unlocked = readInt(file, levelKey, 2);
      level->records = {readRecord(file, levelKey, 3), readRecord(file, levelKey, 4), readRecord(file, levelKey, 5)};
      stage->levels.push_back(level);
    }
    stages.push_back(stage);
  }
  return stages;
}

std::size_t recordCount(const std::vector<TProfileStagePtr>& stages) {
  std::size_t records = stages.size();
  for (const TProfileStagePtr& stage : stages) records += stage->levels.size();
  return records;
}

// A file with the list's group twice (edited by hand, or pieced together) would be read from
// the first only, and the next save would drop what the others hold: the one with the most
// records is read.
std::vector<TProfileStagePtr> loadStages(const TRCMFile& file, const std::string& group) {
  const auto profile = file._grupa->getGroup("profile");
  if (!profile) return {};
  std::vector<TProfileStagePtr> best;
  const std::string wanted = sys::utf8Upper(group);
  for (const auto& candidate : profile->_listaGrup) {
    if (sys::utf8Upper(candidate->_id) != wanted) continue;
    TRCMFile alone;
    auto holder = std::make_shared<TRCMGroup>();
    holder->_id = "profile";
    holder->_listaGrup.push_back(candidate);
    alone._grupa->_listaGrup.push_back(holder);
    std::vector<TProfileStagePtr> stages = readStages(alone, "profile::" + group);
    if (best.empty() || recordCount(stages) > recordCount(best)) best = std::move(stages);
  }
  return best;
}

// A profile.dat as Save writes it, read without damage.
bool wholeProfileFile(const TRCMFile& file) { return file._status == RcmStatus::READ && file._grupa->getGroup("profile"); }

// A string read with a character the file cannot write back would come back changed after a
// save; it is read as it will be written. No name can be typed with one.
std::string readText(const TRCMFile& file, const std::string& key) { return writableText(file.getString(key)); }

// The screens a quest can be resumed on; any other name in a damaged file would stop the flow.
bool resumableScreen(const std::string& screen) {
  return screen.empty() || screen == "MAIN-GAME" || screen == "MAP-SCREEN" || screen == "STAGE-SCREEN";
}

std::string parentFolderName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return "";
  const std::size_t before = path.rfind('/', slash == 0 ? 0 : slash - 1);
  return path.substr(before == std::string::npos ? 0 : before + 1, slash - (before == std::string::npos ? 0 : before + 1));
}

// The rows and columns of a level of the catalogue, read from its file without loading it;
// 0, 0 when it has none.
std::pair<int, int> sizeInCatalogue(const TLevelManager& catalogue, int tryb, int stageId, int levelId) {
  const TStagePtr stage = catalogue.getStageById(stageId, tryb);
  if (!stage) return {0, 0};
  for (const TLevelDataPtr& level : stage->levels) {
    if (level->id != levelId) continue;
    auto file = loadRCMFile(dataPrefix + level->url);
    return {readInt(*file, "level::data::dims", 0), readInt(*file, "level::data::dims", 1)};
  }
  return {0, 0};
}

}  // namespace

bool playableLevel(const std::shared_ptr<TLevel>& level, int tryb) {
  return level && level->tryb == tryb && level->rows > 0 && level->cols > 0;
}

void TProfile::_Save_Data(TRCMFile& file) const {
  file.setString("profile::data::name", name);
  setInt(file, "profile::data::tryb", tryb);
  file.setString("profile::data::gameType", gameType);
  setInt(file, "profile::data::actLevelId_Picross", actLevelId_Picross);
  setInt(file, "profile::data::actStageId_Picross", actStageId_Picross);
  setInt(file, "profile::data::actLevelId_Fill", actLevelId_Fill);
  setInt(file, "profile::data::actStageId_Fill", actStageId_Fill);
  setInt(file, "profile::data::trybPicrossEnd", trybPicrossEnd);
  setInt(file, "profile::data::trybFillEnd", trybFillEnd);
  file.setString("profile::data::screenPicross", screenPicross);
  file.setString("profile::data::screenFill", screenFill);
  setInt(file, "profile::data::tool", tool);
}

void TProfile::_Save_Stages_Picross(TRCMFile& file) const { saveStages(file, "profile::stagesPicross", stagesPicross); }
void TProfile::_Save_Stages_Fill(TRCMFile& file) const { saveStages(file, "profile::stagesFill", stagesFill); }

void TProfile::_Save_Tutorial(TRCMFile& file) const {
  setInt(file, "profile::tutorial::i", static_cast<int>(lekcjeTutoriala.size()));
  for (std::size_t k = 0; k < lekcjeTutoriala.size(); ++k)
    file.setString("profile::tutorial::tip" + std::to_string(k + 1), lekcjeTutoriala[k]->id);
}

void TProfile::_Save_Level(const std::string& folder) const {
  // A mode without a level in progress leaves its older file in place.
  if (levelPicross) SaveLevel(*levelPicross, folder + kLevelPicrossFile);
  if (levelFill) SaveLevel(*levelFill, folder + kLevelFillFile);
}

// The folder of an earlier profile of the same name (deleted, or renamed away) is kept for
// the player, under a name no profile can have, so that this profile does not take over its
// level in progress.
void TProfile::setAsideStaleFolder(const std::string& folder) const {
  std::error_code error;
  for (int n = 1; n < 1000; ++n) {
    const std::string aside = folder + ".old" + std::to_string(n);
    if (files::kind(aside) != files::Kind::NOTHING) continue;
    std::filesystem::rename(folder, aside, error);
    return;
  }
}

// A folder that another player of the list reads and writes is never set aside for this one.
bool TProfile::folderOfAnotherPlayer(const std::string& id) const {
  if (!context_ || !context_->profiles) return false;
  for (const TProfilePtr& other : context_->profiles->profiles)
    if (other.get() != this && other->folder() == id) return true;
  return false;
}

bool TProfile::Save() {
  if (!context_ || context_->profilesFolder.empty()) return false;
  const std::string id = GetId();
  // Without a name there is no folder of its own: the files would land in the profiles folder.
  if (id.empty()) return false;
  const std::string folder = context_->profilesFolder + "/" + id;
  if (id != folder_ && files::kind(folder) != files::Kind::NOTHING) {
    if (folderOfAnotherPlayer(id)) return false;
    setAsideStaleFolder(folder);
  }
  if (files::kind(folder) == files::Kind::NOTHING) files::createFolder(folder);
  auto file = newRCMFile();
  _Save_Data(*file);
  _Save_Stages_Picross(*file);
  _Save_Stages_Fill(*file);
  _Save_Tutorial(*file);
  _Save_Level(folder);
  const bool saved = file->save(folder + "/profile.dat");
  if (!saved) return false;
  folder_ = id;
  // The backup is the last file written whole: what the player had, should profile.dat be
  // damaged later.
  file->save(folder + "/profile.dat.bak");
  return true;
}

void TProfile::_Load_Data(const TRCMFile& file) {
  name = readText(file, "profile::data::name");
  tryb = readInt(file, "profile::data::tryb");
  gameType = readText(file, "profile::data::gameType");
  actLevelId_Picross = readInt(file, "profile::data::actLevelId_Picross");
  actStageId_Picross = readInt(file, "profile::data::actStageId_Picross");
  actLevelId_Fill = readInt(file, "profile::data::actLevelId_Fill");
  actStageId_Fill = readInt(file, "profile::data::actStageId_Fill");
  trybPicrossEnd = readInt(file, "profile::data::trybPicrossEnd");
  trybFillEnd = readInt(file, "profile::data::trybFillEnd");
  screenPicross = readText(file, "profile::data::screenPicross");
  screenFill = readText(file, "profile::data::screenFill");
  tool = readInt(file, "profile::data::tool");
}

void TProfile::_Load_Stages_Picross(const TRCMFile& file) { stagesPicross = loadStages(file, "stagesPicross"); }
void TProfile::_Load_Stages_Fill(const TRCMFile& file) { stagesFill = loadStages(file, "stagesFill"); }

void TProfile::_Load_Tutorial(const TRCMFile& file) {
  lekcjeTutoriala.clear();
  const int count = savedCount(file.getFloat("profile::tutorial::i"), kMaxPendingTips);
  if (!context_ || !context_->tips) return;
  for (int k = 1; k <= count; ++k)
    if (TTipPtr tip = context_->tips->getTipById(file.getString("profile::tutorial::tip" + std::to_string(k))))
      lekcjeTutoriala.push_back(tip);
}

void TProfile::_Load_Levels(const std::string& folder) {
  if (files::kind(folder + kLevelPicrossFile) == files::Kind::FILE) levelPicross = LoadLevel(folder + kLevelPicrossFile);
  if (files::kind(folder + kLevelFillFile) == files::Kind::FILE) levelFill = LoadLevel(folder + kLevelFillFile);
}

void TProfile::readFile(const TRCMFile& file) {
  _Load_Data(file);
  _Load_Stages_Picross(file);
  _Load_Stages_Fill(file);
  _Load_Tutorial(file);
}

// A damaged profile.dat keeps what was read before the damage; its backup, the last file
// written whole, is read instead when it holds at least as many progress records. Either way
// the damaged file is copied aside before a save can write over it.
void TProfile::Load(const std::string& path) {
  folder_ = parentFolderName(path);
  damagedCopy_.clear();
  auto file = loadRCMFileRecovering(path);
  readFile(*file);
  howLoaded_ = ProfileLoad::WHOLE;
  if (!wholeProfileFile(*file)) {
    damagedCopy_ = files::keepDamagedCopy(path);
    howLoaded_ = file->_grupa->getGroup("profile") ? ProfileLoad::RECOVERED : ProfileLoad::MISSING;
    const std::string backupPath = path + ".bak";
    if (files::kind(backupPath) == files::Kind::FILE) {
      auto backup = loadRCMFileRecovering(backupPath);
      TProfile fromBackup(context_);
      fromBackup.readFile(*backup);
      if (wholeProfileFile(*backup) && recordCount(fromBackup.stagesPicross) + recordCount(fromBackup.stagesFill) >=
                                           recordCount(stagesPicross) + recordCount(stagesFill)) {
        readFile(*backup);
        howLoaded_ = ProfileLoad::RESTORED;
      }
    }
  }
  const std::size_t slash = path.rfind('/');
  _Load_Levels(slash == std::string::npos ? "." : path.substr(0, slash));
  keepIdentity();
  keepPositionInCatalogue();
}

// The folder is the player's identity: it was made from the name, and the list names it. A
// name that no longer gives the folder (damaged, or edited by hand) is read from the folder;
// a name beyond what can be typed is cut, so that its folder name stays one the disk takes.
void TProfile::keepIdentity() {
  name = firstCharacters(name, kMaxNameLength);
  if (GetId() == folder_) return;
  const std::string fromFolder = nameOfFolder(folder_);
  if (!fromFolder.empty()) name = firstCharacters(fromFolder, kMaxNameLength);
}

// What a damaged or hand-edited file says is brought back to what the game can play: the mode
// is Picross or Fill, the tool one of the two, a level in progress belongs to its mode, the
// resume screen is one a quest can be resumed on, and a position outside the catalogue
// falls back to the start of the map. A level in progress that cannot be resumed as the
// level of its position (missing, damaged, of the other mode or of another size than the
// catalogue's) is read again from the catalogue, and the quest resumes on the map.
void TProfile::keepPositionInCatalogue() {
  if (tryb != TRYB_PICROSS) tryb = TRYB_FILL;
  if (tool != 1) tool = 0;
  const TLevelManager* catalogue = context_ ? context_->catalogue : nullptr;
  struct Mode {
    int tryb, tutorialLevels;
    int &levelId, &stageId;
    std::string& screen;
    std::shared_ptr<TLevel>& level;
  };
  for (Mode mode : {Mode{TRYB_PICROSS, kPicrossTutorialLevels, actLevelId_Picross, actStageId_Picross, screenPicross, levelPicross},
                    Mode{TRYB_FILL, kFillTutorialLevels, actLevelId_Fill, actStageId_Fill, screenFill, levelFill}}) {
    const bool hadLevel = playableLevel(mode.level, mode.tryb);
    const bool resumesInLevel = mode.screen == "MAIN-GAME" || (mode.screen.empty() && mode.level);
    if (!playableLevel(mode.level, mode.tryb)) mode.level.reset();
    if (!resumableScreen(mode.screen) || (mode.screen == "MAIN-GAME" && !mode.level)) mode.screen.clear();
    bool inCatalogue;
    if (mode.stageId == 0) {
      // 0, 0 is a quest not started yet, which has no level in progress.
      inCatalogue = (mode.levelId >= 1 && mode.levelId <= mode.tutorialLevels) || (mode.levelId == 0 && !hadLevel);
    } else {
      // Without a catalogue nothing can be checked.
      inCatalogue = !catalogue || catalogue->stagesOf(mode.tryb)->empty() ||
                    (catalogue->getStageById(mode.stageId, mode.tryb) && mode.levelId >= 1 &&
                     mode.levelId <= catalogue->CountLevelsForStage(mode.stageId, mode.tryb));
    }
    if (!inCatalogue) {
      mode.stageId = 1;
      mode.levelId = 1;
      mode.screen = "MAP-SCREEN";
      mode.level.reset();
      continue;
    }
    // The tutorial's level is read again from its file whenever the quest resumes.
    if (mode.stageId == 0 || !catalogue || !resumesInLevel) continue;
    if (mode.level && sizeInCatalogue(*catalogue, mode.tryb, mode.stageId, mode.levelId) ==
                          std::pair{mode.level->rows, mode.level->cols})
      continue;
    std::shared_ptr<TLevel> fresh = levelOfPosition(mode.tryb, mode.stageId, mode.levelId);
    if (!playableLevel(fresh, mode.tryb)) {
      if (mode.level) continue;  // nothing to check it against
      fresh.reset();
    }
    mode.level = fresh;
    mode.screen = "MAP-SCREEN";
  }
}

TProfilePtr LoadProfile(const std::string& path, const TQuestContext* context) {
  auto profile = std::make_shared<TProfile>(context);
  profile->Load(path);
  return profile;
}
