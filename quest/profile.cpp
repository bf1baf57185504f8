// The profile's identity, its progress records and the queries on them.
#include "quest/profile.h"

#include "platform/system.h"
#include "platform/utf8.h"
#include "quest/level_manager.h"
#include "quest/profile_list.h"
#include "resources/rcm_file.h"
#include "resources/split_text.h"

// Each UTF-8 character becomes its UTF-16 code unit or units in decimal. For example, "Ab" gives
// "65_66", and U+1F600 gives 0xF600 after subtracting 0x10000, which splits into 61 and 512,
// giving "55357_56832". An empty name gives "".
std::string profileId(const std::string& name) {
  std::string id;
  auto append = [&](unsigned unit) { id += (id.empty() ? "" : "_") + std::to_string(unit); };
  for (std::size_t i = 0; i < name.size();) {
    const std::uint32_t code = utf8::next(name, i);
    if (code < 0x10000) {
      append(code);
    } else {  // a surrogate pair, as the 16-bit string holds it
      append(0xD800 + ((code - 0x10000) >> 10));
      append(0xDC00 + ((code - 0x10000) & 0x3FF));
    }
  }
  return id;
}

std::string nameOfFolder(const std::string& folder) {
  // Rejecting very long folder names bounds the work done on odd folder names.
  if (!isProfileFolderName(folder) || folder.size() > 4096) return "";
  std::string name;
  std::uint32_t highSurrogate = 0;
  for (const std::string& part : splitText(folder, "_", "", "")) {
    // A 16-bit unit has at most 5 decimal digits (65535).
    if (part.size() > 5) return "";
    const std::uint32_t unit = static_cast<std::uint32_t>(std::stoul(part));
    if (highSurrogate) {
      if (unit < 0xDC00 || unit > 0xDFFF) return "";
      name += utf8::encode(0x10000 + ((highSurrogate - 0xD800) << 10) + (unit - 0xDC00));
      highSurrogate = 0;
    } else if (unit >= 0xD800 && unit <= 0xDBFF) {
      highSurrogate = unit;
    } else if (unit < 32 || unit == 127 || unit > 0xFFFF || (unit >= 0xDC00 && unit <= 0xDFFF)) {
      return "";
    } else {
      name += utf8::encode(unit);
    }
  }
  // The round trip rejects any folder that is not exactly what profileId would write. For example,
  // "065" parses to 65 but re-encodes as "65". A dangling high surrogate is also refused.
  if (highSurrogate || writableText(name) != name || profileId(name) != folder) return "";
  return name;
}

// Counts every byte that is not a continuation byte (10xxxxxx), so "é" (C3 A9) counts as 1.
std::size_t characterCount(const std::string& utf8) {
  std::size_t count = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

// Stops at the lead byte of character most+1. For "abc" with most 2, i=2 hits count 2 and "ab" is
// returned. A string with no more than most characters comes back whole.
std::string firstCharacters(const std::string& utf8, std::size_t most) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i)
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && count++ == most) return utf8.substr(0, i);
  return utf8;
}

std::string TProfile::GetId() const { return profileId(name); }

int TProfile::HaveTip(const std::string& id) const {
  // Tip ids are compared without regard to case.
  const std::string wanted = sys::utf8Upper(id);
  for (const TTipPtr& tip : lekcjeTutoriala)
    if (tip && sys::utf8Upper(tip->id) == wanted) return 1;
  return 0;
}

// In the tutorial (stage 0) the level id gives the number directly. Otherwise the level id is
// taken as a 1-based position in the catalogue stage's list, and that entry's numer less one is
// returned. Returns 0 for an unknown mode or stage.
int TProfile::CountLevelNumber() const {
  const int* stageId = actStageId();
  const int* levelId = actLevelId();
  if (!stageId) return 0;
  if (*stageId == 0) return *levelId - 1;
  const std::shared_ptr<TStage> stage = context_ && context_->catalogue ? context_->catalogue->getStageById(*stageId, tryb) : nullptr;
  if (!stage) return 0;
  int position = 0;
  for (const TLevelDataPtr& level : stage->levels)
    if (++position == *levelId) return level->numer - 1;
  return 0;
}

// Both pointers are null together for any other tryb, so callers check only one of them.
int* TProfile::actLevelId() { return tryb == TRYB_PICROSS ? &actLevelId_Picross : tryb == TRYB_FILL ? &actLevelId_Fill : nullptr; }
int* TProfile::actStageId() { return tryb == TRYB_PICROSS ? &actStageId_Picross : tryb == TRYB_FILL ? &actStageId_Fill : nullptr; }
const int* TProfile::actLevelId() const { return const_cast<TProfile*>(this)->actLevelId(); }
const int* TProfile::actStageId() const { return const_cast<TProfile*>(this)->actStageId(); }

std::shared_ptr<TLevel>* TProfile::actLevel() {
  return tryb == TRYB_PICROSS ? &levelPicross : tryb == TRYB_FILL ? &levelFill : nullptr;
}
const std::shared_ptr<TLevel>* TProfile::actLevel() const { return const_cast<TProfile*>(this)->actLevel(); }

std::vector<TProfileStagePtr>* TProfile::actStages() {
  return tryb == TRYB_PICROSS ? &stagesPicross : tryb == TRYB_FILL ? &stagesFill : nullptr;
}
const std::vector<TProfileStagePtr>* TProfile::actStages() const { return const_cast<TProfile*>(this)->actStages(); }

const TProfileStage* TProfile::findStage(int stageId) const {
  if (const auto* stages = actStages())
    for (const TProfileStagePtr& stage : *stages)
      if (stage->id == stageId) return stage.get();
  return nullptr;
}

const TProfileLevel* TProfile::findLevel(int stageId, int levelId) const {
  if (const TProfileStage* stage = findStage(stageId))
    for (const TProfileLevelPtr& level : stage->levels)
      if (level->id == levelId) return level.get();
  return nullptr;
}

// Finds the stage record or appends a new one. Any caller therefore also makes QUEST_StageUnlocked
// report the stage as unlocked.
TProfileStagePtr TProfile::QUEST_GetStageData(int stageId) {
  auto* stages = actStages();
  if (!stages) return nullptr;
  for (const TProfileStagePtr& stage : *stages)
    if (stage->id == stageId) return stage;
  auto stage = std::make_shared<TProfileStage>();
  stage->id = stageId;
  stages->push_back(stage);
  return stage;
}

// Creates both the stage and the level records when they are missing.
TProfileLevelPtr TProfile::QUEST_GetLevelData(int stageId, int levelId) {
  TProfileStagePtr stage = QUEST_GetStageData(stageId);
  if (!stage) return nullptr;
  for (const TProfileLevelPtr& level : stage->levels)
    if (level->id == levelId) return level;
  auto level = std::make_shared<TProfileLevel>();
  level->id = levelId;
  stage->levels.push_back(level);
  return level;
}

// Marks the current level, creating its record if needed.
void TProfile::QUEST_PutData(int value) {
  if (!actStageId()) return;
  QUEST_GetLevelData(*actStageId(), *actLevelId())->played = value;
}

TNewRecords TProfile::QUEST_RecordWin(const TLevelResult& win) {
  if (!actStageId()) return {};
  // The last argument is true only in Picross mode.
  return mergeRecords(QUEST_GetLevelData(*actStageId(), *actLevelId())->records, win, tryb == TRYB_PICROSS);
}

const TLevelRecords* TProfile::QUEST_LevelRecords(int stageId, int levelId) const {
  const TProfileLevel* level = findLevel(stageId, levelId);
  // A negative bestTime stands for no record.
  return level && level->records.bestTime >= 0 ? &level->records : nullptr;
}

void TProfile::QUEST_UnlockShowDone(int stageId) {
  if (TProfileStagePtr stage = QUEST_GetStageData(stageId)) stage->unlockShowed = 1;
}

// Unlike QUEST_UnlockShowDone, this marks only a stage already recorded and never creates one.
void TProfile::QUEST_MarkStoryRead(int stageId) {
  if (auto* stages = actStages())
    for (const TProfileStagePtr& stage : *stages)
      if (stage->id == stageId) stage->storyRead = 1;
}

int TProfile::QUEST_StoryRead(int stageId) const {
  const TProfileStage* stage = findStage(stageId);
  return stage ? stage->storyRead : 0;
}

int TProfile::QUEST_LevelUnlocked(int stageId, int levelId) const {
  if (!actStages()) return 0;
  // Level 1 of stage 1 is open in either mode without any record.
  if (stageId == 1 && levelId == 1) return 1;
  const TProfileLevel* level = findLevel(stageId, levelId);
  return level ? level->unlocked : 0;
}

int TProfile::QUEST_LevelPlayed(int stageId, int levelId) const {
  const TProfileLevel* level = findLevel(stageId, levelId);
  return level ? level->played : 0;
}

int TProfile::QUEST_StageUnlocked(int stageId) const {
  if (!actStages()) return 0;
  // Stage 1 is always open; any other stage is open once it has a record.
  return stageId == 1 || findStage(stageId) ? 1 : 0;
}

int TProfile::QUEST_StageUnlockShowed(int stageId) const {
  const TProfileStage* stage = findStage(stageId);
  return stage && stage->unlockShowed != 0 ? 1 : 0;
}

int TProfile::QUEST_StageFinished(int stageId) const {
  const TProfileStage* stage = findStage(stageId);
  if (!stage) return 0;
  // Without a catalogue, needed is 0, so a recorded stage counts as finished when all its recorded
  // levels are played, even when it has none.
  const int needed = context_ && context_->catalogue ? context_->catalogue->CountLevelsForStage(stageId, tryb) : 0;
  if (static_cast<int>(stage->levels.size()) < needed) return 0;
  for (const TProfileLevelPtr& level : stage->levels)
    if (level->played == 0) return 0;
  return 1;
}

int TProfile::stagesPassed(const std::vector<TProfileStagePtr>& stages, int stagesTryb) const {
  if (!context_ || !context_->catalogue) return 0;
  int passed = 0;
  for (const TProfileStagePtr& stage : stages) {
    std::shared_ptr<TStage> catalogueStage = context_->catalogue->getStageById(stage->id, stagesTryb);
    // Only the counts are compared; whether each level was played is not checked.
    if (catalogueStage && stage->levels.size() == catalogueStage->levels.size()) ++passed;
  }
  return passed;
}

int TProfile::QUEST_GetPicrossStagesPassed() const { return stagesPassed(stagesPicross, TRYB_PICROSS); }
int TProfile::QUEST_GetFillStagesPassed() const { return stagesPassed(stagesFill, TRYB_FILL); }

std::shared_ptr<TStage> TProfile::QUEST_GetActStage() const {
  if (!actStageId() || !context_ || !context_->catalogue) return nullptr;
  return context_->catalogue->getStageById(*actStageId(), tryb);
}

// Any trace of a quest under way counts, not only a level in progress: a level file lost or
// damaged must not make the menu start the quest anew over the player's records.
int TProfile::QUEST_CanContinue() const {
  if (!actStages()) return 0;
  const int endFlag = tryb == TRYB_PICROSS ? trybPicrossEnd : trybFillEnd;
  // Any one of these signs is enough to offer continuing.
  return *actLevel() || endFlag || !actStages()->empty() || *actStageId() > 0 || *actLevelId() > 1 ? 1 : 0;
}

void TProfile::QUEST_SetLevelAndStage(int stageId, int levelId) {
  // Only the current mode's position changes; the other mode keeps its own.
  if (!actStageId()) return;
  *actStageId() = stageId;
  *actLevelId() = levelId;
}

void TProfile::SetActScreen(const std::string& screen) {
  // A tryb other than the two modes stores nothing.
  if (tryb == TRYB_PICROSS) screenPicross = screen;
  if (tryb == TRYB_FILL) screenFill = screen;
}

void TProfile::levelStarted() {
  // Saves every profile in the list, not only this one.
  if (context_ && context_->profiles) context_->profiles->saveProfiles();
}

std::string TProfile::GetActScreen() const {
  const std::string* screen = tryb == TRYB_PICROSS ? &screenPicross : tryb == TRYB_FILL ? &screenFill : nullptr;
  if (!screen) return "";
  if (!screen->empty()) return *screen;
  // With no stored screen, a level in progress resumes the game and anything else resumes on the
  // map; "" comes back only for an unknown mode.
  return *actLevel() ? "MAIN-GAME" : "MAP-SCREEN";
}
