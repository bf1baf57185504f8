// The profile list and its file.
#include "quest/profile_list.h"

#include <algorithm>

#include "platform/files.h"
#include "quest/saved_number.h"
#include "resources/rcm_file.h"


std::string profilesListPath(const std::string& profilesFolder) { return profilesFolder + "/profiles.dat"; }

bool isProfileFolderName(const std::string& name) {
  if (name.empty() || name.front() == '_' || name.back() == '_') return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (c == '_' ? name[i - 1] == '_' : c < '0' || c > '9') return false;
  }
  return true;
}

std::string TProfileList::profilesFolder() const { return context_ ? context_->profilesFolder : ""; }

void TProfileList::Check() {
  if (!profile) CreateNewProfile(txtPlayer);
}

TProfilePtr TProfileList::CreateNewProfile(const std::string& name) {
  auto created = std::make_shared<TProfile>(context_);
  created->name = name;
  profiles.push_back(created);
  profile = created;
  return created;
}

void TProfileList::loadProfiles() {
  profiles.clear();
  profile.reset();
  const std::string listPath = profilesListPath(profilesFolder());
  // Before the first profile is made there is no list: that is no fault to report.
  if (files::kind(listPath) == files::Kind::NOTHING) return;
  auto file = loadRCMFile(listPath);
  const int count = savedCount(file->getFloat("profiles::i"), kMaxProfiles);
  std::vector<std::string> seen;
  for (int k = 1; k <= count; ++k) {
    const std::string folderName = file->getString("profiles::profile" + std::to_string(k));
    // Two entries naming one folder would write over each other's files.
    if (std::find(seen.begin(), seen.end(), folderName) != seen.end()) continue;
    seen.push_back(folderName);
    // Only names GetId can make reach the disk; any other entry is a profile without a file.
    profiles.push_back(isProfileFolderName(folderName)
                           ? LoadProfile(profilesFolder() + "/" + folderName + "/profile.dat", context_)
                           : std::make_shared<TProfile>(context_));
  }
  const int picked = truncToInt(file->getFloat("profiles::pickedProfile"));
  if (picked >= 1 && picked <= static_cast<int>(profiles.size())) {
    profile = profiles[picked - 1];
  } else if (!profiles.empty()) {
    // With none picked, Check would add a second profile of the default name, sharing a folder.
    profile = profiles.front();
  }
}

void TProfileList::saveProfiles() {
  if (profiles.empty()) return;
  auto file = newRCMFile();
  file->setFloat("profiles::i", static_cast<float>(profiles.size()));
  file->setFloat("profiles::pickedProfile", 0);
  int picked = 0;
  for (std::size_t k = 0; k < profiles.size(); ++k) {
    profiles[k]->Save();
    file->setString("profiles::profile" + std::to_string(k + 1), profiles[k]->GetId());
    if (profiles[k] == profile) picked = static_cast<int>(k + 1);
  }
  file->setFloat("profiles::pickedProfile", static_cast<float>(picked));
  file->save(profilesListPath(profilesFolder()));
}
