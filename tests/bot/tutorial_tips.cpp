/*
 * Reads every tip of one mode and level from the tutorial file, where each tip sits under
 * "tutorial::tutN::" with N counted from 1 up to "tutorial::i", and its actions and erase
 * conditions are numbered entries after their own counts.
 */
#include "tutorial_tips.h"

#include <stdexcept>

#include "resources/rcm_file.h"

namespace bot {

std::vector<TutorialTip> tipsForLevel(const std::string& tutorialFile, int tryb, int level) {
  const auto file = loadRCMFile(tutorialFile);
  if (!file || file->_status != RcmStatus::READ) throw std::runtime_error("cannot read " + tutorialFile);
  std::vector<TutorialTip> tips;
  // Counts are stored as numbers and cut to int; a count of zero or less gives no tips.
  const int count = static_cast<int>(file->getFloat("tutorial::i"));
  for (int k = 1; k <= count; ++k) {
    // For k = 3 the prefix is "tutorial::tut3::".
    const std::string key = "tutorial::tut" + std::to_string(k) + "::";
    // Tips of other modes or levels are skipped, so the kept ones stay in file order.
    if (static_cast<int>(file->getFloat(key + "tryb")) != tryb || static_cast<int>(file->getFloat(key + "level")) != level)
      continue;
    TutorialTip tip;
    tip.id = file->getString(key + "id");
    const int actions = static_cast<int>(file->getFloat(key + "actions"));
    for (int a = 1; a <= actions; ++a) tip.actions.push_back(file->getString(key + "action" + std::to_string(a)));
    const int conds = static_cast<int>(file->getFloat(key + "eraseConds"));
    for (int c = 1; c <= conds; ++c) tip.eraseConds.push_back(file->getString(key + "eraseCondition" + std::to_string(c)));
    tips.push_back(tip);
  }
  return tips;
}

}  // namespace bot
