// The profile list and its file.
#include "quest/profile_list.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/files.h"
#include "platform/system.h"
#include "quest/saved_number.h"
#include "resources/rcm_file.h"
#include "resources/split_text.h"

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
  // A profile without a name would have no folder of its own.
  created->name = trimText(name).empty() ? "PLAYER" : name;
  profiles.push_back(created);
  profile = created;
  return created;
}

namespace {

// Far beyond kMaxProfiles: entries past the limit are read so that they can be named.
constexpr int kMostListEntries = 100;

// The folders of the profiles folder that hold a player's files, in name order.
std::vector<std::string> playerFoldersOnDisk(const std::string& profilesFolder) {
  std::vector<std::string> found;
  std::error_code error;
  for (std::filesystem::directory_iterator it(profilesFolder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    const std::string dat = profilesFolder + "/" + name + "/profile.dat";
    if (isProfileFolderName(name) &&
        (files::kind(dat) == files::Kind::FILE || files::kind(dat + ".bak") == files::Kind::FILE))
      found.push_back(name);
  }
  std::sort(found.begin(), found.end());
  return found;
}

bool holds(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::string sameNameKey(const std::string& name) { return sys::utf8Upper(trimText(name)); }

std::string problemOfPlayer(const TProfile& player) {
  const std::string kept = player.damagedCopy().empty() ? "" : " The damaged file is kept as " + player.damagedCopy() + ".";
  switch (player.howLoaded()) {
    case ProfileLoad::WHOLE: return "";
    case ProfileLoad::RECOVERED:
      return "The saved progress of " + player.name + " was damaged: what could be read before the damage was kept." + kept;
    case ProfileLoad::RESTORED:
      return "The saved progress of " + player.name + " was damaged or missing: its backup was read instead." + kept;
    case ProfileLoad::MISSING:
      return "The saved progress of " + player.name + " could not be read." + kept;
  }
  return "";
}

}  // namespace

void TProfileList::loadProfiles() {
  profiles.clear();
  profile.reset();
  loadProblems.clear();
  const std::string listPath = profilesListPath(profilesFolder());
  std::vector<std::string> folders;  // listed, each once, in list order
  std::string pickedFolder;
  bool rebuild = false;
  if (files::kind(listPath) == files::Kind::NOTHING) {
    // Before the first profile is made there is no list: that is no fault. Players' folders
    // without a list are.
    rebuild = !playerFoldersOnDisk(profilesFolder()).empty();
  } else {
    auto file = loadRCMFileRecovering(listPath);
    const bool whole = file->_status == RcmStatus::READ && file->_grupa->getGroup("profiles");
    if (!whole) {
      rebuild = true;
      files::keepDamagedCopy(listPath);
    }
    const int count = whole ? savedCount(file->getFloat("profiles::i"), kMostListEntries) : kMostListEntries;
    const int picked = truncToInt(file->getFloat("profiles::pickedProfile"));
    for (int k = 1; k <= count; ++k) {
      const std::string folderName = file->getString("profiles::profile" + std::to_string(k));
      if (!whole && folderName.empty()) continue;
      if (k == picked) pickedFolder = folderName;
      // Only names GetId can make reach the disk; an entry naming anything else, or a folder
      // that is gone, is no player: the folders on disk tell who the players are.
      if (!isProfileFolderName(folderName) || files::kind(profilesFolder() + "/" + folderName) != files::Kind::FOLDER) {
        rebuild = true;
        continue;
      }
      // Two entries naming one folder would write over each other's files.
      if (!holds(folders, folderName)) folders.push_back(folderName);
    }
  }
  if (rebuild) {
    for (const std::string& found : playerFoldersOnDisk(profilesFolder()))
      if (!holds(folders, found)) folders.push_back(found);
    loadProblems.push_back("The list of players was missing, damaged or named a folder that is not there: it was made again from the players' folders.");
  }
  takeInPlayers(folders, pickedFolder);
  giveEveryPlayerAName();
}

void TProfileList::takeInPlayers(const std::vector<std::string>& folders, const std::string& pickedFolder) {
  const bool pickedListed = holds(folders, pickedFolder);
  std::vector<std::string> kept, left;
  for (const std::string& folder : folders) {
    const bool keepRoomForPicked = pickedListed && folder != pickedFolder && !holds(kept, pickedFolder);
    const bool room = kept.size() + (keepRoomForPicked ? 1 : 0) < static_cast<std::size_t>(kMaxProfiles);
    (folder == pickedFolder || room ? kept : left).push_back(folder);
  }
  for (const std::string& folder : kept) {
    TProfilePtr player = LoadProfile(profilesFolder() + "/" + folder + "/profile.dat", context_);
    if (std::string problem = problemOfPlayer(*player); !problem.empty()) loadProblems.push_back(problem);
    profiles.push_back(player);
    if (folder == pickedFolder) profile = player;
  }
  for (const std::string& folder : left) {
    const std::string name = nameOfFolder(folder);
    loadProblems.push_back("Only " + std::to_string(kMaxProfiles) + " players fit in the list: the progress of " +
                           (name.empty() ? folder : name) + " stays on disk, in " + profilesFolder() + "/" + folder + ".");
  }
  // With none picked, Check would add a second profile of the default name, sharing a folder.
  if (!profile && !profiles.empty()) profile = profiles.front();
}

// A player whose name was lost with its file, and whose folder gives none, is named like a new
// player; two players of one name would be told apart by nobody.
void TProfileList::giveEveryPlayerAName() {
  const std::string base = trimText(txtPlayer).empty() ? "PLAYER" : firstCharacters(trimText(txtPlayer), kMaxNameLength - 2);
  std::vector<std::string> taken;
  for (const TProfilePtr& player : profiles) {
    for (int n = 2; trimText(player->name).empty() || holds(taken, sameNameKey(player->name)); ++n)
      player->name = base + std::to_string(n);
    taken.push_back(sameNameKey(player->name));
  }
}

void TProfileList::saveProfiles() {
  if (profiles.empty()) return;
  auto file = newRCMFile();
  file->setFloat("profiles::i", 0);
  file->setFloat("profiles::pickedProfile", 0);
  int listed = 0, picked = 0;
  for (const TProfilePtr& player : profiles) {
    player->Save();
    const std::string id = player->GetId();
    if (id.empty()) continue;  // no folder of its own to name
    file->setString("profiles::profile" + std::to_string(++listed), id);
    if (player == profile) picked = listed;
  }
  file->setFloat("profiles::i", static_cast<float>(listed));
  file->setFloat("profiles::pickedProfile", static_cast<float>(picked));
  file->save(profilesListPath(profilesFolder()));
}
