#pragma once
// All player profiles, the current one, and their list file "profiles.dat".

#include <memory>
#include <string>
#include <vector>

#include "quest/profile.h"

constexpr int kMaxProfiles = 8;

// The players and the current one, with the list file; no screen.
class TProfileList {
 public:
  std::vector<TProfilePtr> profiles;
  TProfilePtr profile;  // the current profile
  std::string txtPlayer;  // the name of a profile made by Check
  // What loadProfiles found damaged, missing or left out, one sentence each, for the player.
  std::vector<std::string> loadProblems;

  explicit TProfileList(const TQuestContext* context = nullptr) : context_(context) {}
  virtual ~TProfileList() = default;

  void Check();
  TProfilePtr CreateNewProfile(const std::string& name);
  // Reads the list and every player's files. A list that cannot be read whole, or that names
  // a folder that is not there, is made again from the players' folders on disk; at most
  // kMaxProfiles players are taken in, the current one among them, and the others' files
  // stay where they are.
  void loadProfiles();
  void saveProfiles();

  std::string profilesFolder() const;
  const TQuestContext* context() const { return context_; }

 private:
  void takeInPlayers(const std::vector<std::string>& folders, const std::string& pickedFolder);
  void giveEveryPlayerAName();

  const TQuestContext* context_;
};

// "profiles.dat" in the profiles folder.
std::string profilesListPath(const std::string& profilesFolder);
// A folder name as GetId makes them: digits joined by "_"; nothing else may name a folder.
bool isProfileFolderName(const std::string& name);
