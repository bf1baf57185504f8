#pragma once
// One player's saved state and the rules by which the quest advances. Every QUEST_ operation
// acts on the current mode (`tryb` 1 Picross, 0 Fill); the quest steps return the name of the
// flow step that comes next.

#include <memory>
#include <string>
#include <vector>

#include "puzzle/play_profile.h"
#include "quest/level_records.h"
#include "quest/quest_context.h"

class TLevel;
class TRCMFile;
class TStage;

class TProfileLevel {
 public:
  int id = 0;  // level id within its stage
  int played = 0;
  int unlocked = 0;
  TLevelRecords records;
};
using TProfileLevelPtr = std::shared_ptr<TProfileLevel>;

class TProfileStage {
 public:
  int id = 0;  // catalogue stage id
  int played = 0;
  int unlocked = 0;
  int unlockShowed = 0;
  std::vector<TProfileLevelPtr> levels;
  int storyRead = 0;
};
using TProfileStagePtr = std::shared_ptr<TProfileStage>;

constexpr int kPicrossTutorialLevels = 3;
constexpr std::size_t kMaxNameLength = 15;  // characters
constexpr int kFillTutorialLevels = 7;
// The tutorial's levels in the mode `tryb` (1 Picross, 0 Fill).
inline int tutorialLevels(int tryb) { return tryb == 1 ? kPicrossTutorialLevels : kFillTutorialLevels; }

// How a profile's own file read when it was loaded.
enum class ProfileLoad {
  WHOLE,      // profile.dat read whole
  RECOVERED,  // profile.dat was damaged: what came before the damage was kept
  RESTORED,   // profile.dat was damaged or missing: its backup was read instead
  MISSING,    // neither profile.dat nor its backup could be read: no progress but the levels
};

// The Picross `tool` and the input variant `gameType` are the fields the game screen reads of
// the player it serves; the mode `tryb` is the quest they are on (the game screen plays the
// level's own).
class TProfile : public TPlayProfile {
 public:
  int tryb = 1;
  std::string name;
  std::string screenPicross;
  std::string screenFill;
  int actLevelId_Picross = 0;
  int actStageId_Picross = 0;
  int actLevelId_Fill = 0;
  int actStageId_Fill = 0;
  int trybPicrossEnd = 0;
  int trybFillEnd = 0;
  std::shared_ptr<TLevel> levelPicross;
  std::shared_ptr<TLevel> levelFill;
  std::vector<TProfileStagePtr> stagesPicross;
  std::vector<TProfileStagePtr> stagesFill;
  std::vector<TTipPtr> lekcjeTutoriala;

  explicit TProfile(const TQuestContext* context = nullptr) : context_(context) {}

  std::string GetId() const;
  int HaveTip(const std::string& id) const;
  int CountLevelNumber() const;

  void QUEST_MarkStoryRead(int stageId);
  int QUEST_StoryRead(int stageId) const;
  int QUEST_GetPicrossStagesPassed() const;
  int QUEST_GetFillStagesPassed() const;
  std::string QUEST_StartNewPicross();
  std::string QUEST_StartNewFill();
  void QUEST_PrepareTutorialForActLevel();
  std::shared_ptr<TStage> QUEST_GetActStage() const;
  TProfileLevelPtr QUEST_GetLevelData(int stageId, int levelId);
  TProfileStagePtr QUEST_GetStageData(int stageId);
  void QUEST_PutData(int value);
  // Keeps the current level's records better of its win; says which records it bettered.
  TNewRecords QUEST_RecordWin(const TLevelResult& win);
  // The records of a level of the current mode; null when it has none.
  const TLevelRecords* QUEST_LevelRecords(int stageId, int levelId) const;
  std::string QUEST_RestartLevel();
  std::string QUEST_NextLevel();
  // Whether QUEST_NextLevel after the current level leads to the quest's ending.
  bool QUEST_NextIsEnding() const;
  // The current level's place in the tutorial (1 ..), 0 when the player is not in it.
  int QUEST_TutorialLevel() const;
  int QUEST_LoadActLevel();
  int QUEST_CanContinue() const;
  void QUEST_SetLevelAndStage(int stageId, int levelId);  // stage first
  int QUEST_LevelUnlocked(int stageId, int levelId) const;
  int QUEST_LevelPlayed(int stageId, int levelId) const;
  int QUEST_StageUnlocked(int stageId) const;
  int QUEST_StageUnlockShowed(int stageId) const;
  int QUEST_StageFinished(int stageId) const;
  void QUEST_UnlockShowDone(int stageId);

  void _Save_Data(TRCMFile& file) const;
  void _Save_Stages_Picross(TRCMFile& file) const;
  void _Save_Stages_Fill(TRCMFile& file) const;
  void _Save_Level(const std::string& folder) const;
  void _Save_Tutorial(TRCMFile& file) const;
  bool Save();  // false when a file could not be written (the old one is kept)
  void _Load_Data(const TRCMFile& file);
  void _Load_Stages_Picross(const TRCMFile& file);
  void _Load_Stages_Fill(const TRCMFile& file);
  void _Load_Levels(const std::string& folder);
  void _Load_Tutorial(const TRCMFile& file);
  void Load(const std::string& path);

  void SetActScreen(const std::string& screen) override;
  // The game screen entered a level: every profile is saved.
  void levelStarted() override;
  std::string GetActScreen() const;

  // The mode's fields; null when `tryb` is neither 0 nor 1.
  int* actLevelId();
  int* actStageId();
  const int* actLevelId() const;
  const int* actStageId() const;
  std::shared_ptr<TLevel>* actLevel();
  const std::shared_ptr<TLevel>* actLevel() const;
  std::vector<TProfileStagePtr>* actStages();
  const std::vector<TProfileStagePtr>* actStages() const;

  // The folder this profile's files were last read from or written to, "" for a new profile.
  const std::string& folder() const { return folder_; }
  ProfileLoad howLoaded() const { return howLoaded_; }
  // Where the damaged profile.dat was copied before anything is written over it; "" if none.
  const std::string& damagedCopy() const { return damagedCopy_; }
  const TQuestContext* context() const { return context_; }

 private:
  std::string startNew(int newTryb);
  void loadTutorialLevel(int levelId, std::shared_ptr<TLevel>& into);
  int stagesPassed(const std::vector<TProfileStagePtr>& stages, int stagesTryb) const;
  const TProfileStage* findStage(int stageId) const;
  const TProfileLevel* findLevel(int stageId, int levelId) const;
  void readFile(const TRCMFile& file);
  void keepIdentity();
  void keepPositionInCatalogue();
  std::shared_ptr<TLevel> levelOfPosition(int modeTryb, int stageId, int levelId) const;
  void setAsideStaleFolder(const std::string& folder) const;
  bool folderOfAnotherPlayer(const std::string& id) const;

  const TQuestContext* context_;
  std::string folder_;
  ProfileLoad howLoaded_ = ProfileLoad::WHOLE;
  std::string damagedCopy_;
};
using TProfilePtr = std::shared_ptr<TProfile>;

// A level that can be played in the mode: loaded, of that mode, with tiles.
bool playableLevel(const std::shared_ptr<TLevel>& level, int tryb);

// The folder name of a player's name: the 16-bit character codes of the name joined by "_".
std::string profileId(const std::string& name);
// The name a folder name stands for (the inverse of profileId), or "" when no name that can
// be written to a file gives that folder name.
std::string nameOfFolder(const std::string& folder);
// Characters in a UTF-8 string, and the string cut after `most` of them.
std::size_t characterCount(const std::string& utf8);
std::string firstCharacters(const std::string& utf8, std::size_t most);

// A profile read from a profile.dat path.
TProfilePtr LoadProfile(const std::string& path, const TQuestContext* context);

// The path of a tutorial level of a mode (tryb 1 Picross, otherwise Fill), without dataPrefix.
std::string tutorialLevelPath(int tryb, int levelId);
