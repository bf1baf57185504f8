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

  explicit TProfileList(const TQuestContext* context = nullptr) : context_(context) {}
  virtual ~TProfileList() = default;

  void Check();
  TProfilePtr CreateNewProfile(const std::string& name);
  void loadProfiles();
  void saveProfiles();

  std::string profilesFolder() const;
  const TQuestContext* context() const { return context_; }

 private:
  const TQuestContext* context_;
};

// "profiles.dat" in the profiles folder.
std::string profilesListPath(const std::string& profilesFolder);
// A folder name as GetId makes them: digits joined by "_"; nothing else may name a folder.
bool isProfileFolderName(const std::string& name);
