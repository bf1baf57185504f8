/*
 * Parses the authored stage list into StageEntry records, checks them against the mode's picture
 * names, and renders the game's stage file. The tool calls them in that order: parseStageList,
 * then checkStageList only when parsing left no error, then stageFileText only when the check
 * returned "". The check requires the levels of all stages, read in stage order, to be exactly the
 * sorted picture list, so the numbering in the written file follows the file-name order.
 */
#include "tools/levels/stage_list.h"

#include <algorithm>
#include <sstream>

#include "resources/rcm_file.h"

namespace levelc {

namespace {

// The mode pick shows ten pips a mode; the stage screen lays out 25 levels, or up to 10.
constexpr std::size_t kMaxStages = 10;
// A stage holds 1 to kMaxSmallStage levels or exactly kLargeStage; 11 to 24 is refused.
constexpr std::size_t kMaxSmallStage = 10;
constexpr std::size_t kLargeStage = 25;

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Accepts only a token that is wholly an integer: "12" gives 12 and true; "12a" sets value to 12
// but returns false, since 2 of 3 characters were used; non-numbers and out-of-range numbers throw
// and return false.
bool readInt(const std::string& text, int& value) {
  std::size_t used = 0;
  try {
    value = std::stoi(text, &used);
  } catch (...) {
    return false;
  }
  return used == text.size();
}

}  // namespace

std::vector<StageEntry> parseStageList(const std::string& text, std::string& error) {
  std::vector<StageEntry> stages;
  std::istringstream in(text);
  int lineNumber = 0;
  // Each failure names the current line and returns an empty list, so the caller always sees an
  // empty result alongside a set error.
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(lineNumber) + ": " + why;
    return std::vector<StageEntry>{};
  };
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    const std::vector<std::string> w = words(line);
    // w[0] is never empty, because stream extraction yields no empty words; a comment is any line
    // whose first word starts with "#".
    if (w.empty() || w[0][0] == '#') continue;
    const std::string& key = w[0];
    if (key == "stage") {
      StageEntry stage;
      // Every "stage" line opens a new entry; the lines after it fill in that entry until the next
      // one.
      if (w.size() != 2 || !readInt(w[1], stage.id)) return fail("\"stage\" takes one number");
      stages.push_back(stage);
      continue;
    }
    if (stages.empty()) return fail("\"" + key + "\" before the first \"stage\"");
    StageEntry& stage = stages.back();
    // A position or titleAddY with the wrong word count or a non-integer falls through to the
    // chain below and ends in "cannot read".
    if (key == "position" && w.size() == 3 && readInt(w[1], stage.x) && readInt(w[2], stage.y)) continue;
    if (key == "titleAddY" && w.size() == 2 && readInt(w[1], stage.titleAddY)) continue;
    if (key == "marker" && w.size() == 3) {
      stage.marker = w[1];
      stage.markerOver = w[2];
    } else if (key == "preview" && w.size() == 2) {
      stage.preview = w[1];
    } else if (key == "level" && w.size() == 2) {
      stage.levels.push_back(w[1]);
    } else {
      return fail("cannot read \"" + line + "\"");
    }
  }
  // Empty text, or text of only blanks and comments, returns an empty list with "no stages".
  if (stages.empty()) error = "no stages";
  return stages;
}

std::string checkStageList(const std::vector<StageEntry>& stages, const std::vector<std::string>& pictures) {
  if (stages.empty() || stages.size() > kMaxStages) return "a quest has 1 to 10 stages";
  std::vector<std::string> played;
  for (std::size_t k = 0; k < stages.size(); ++k) {
    const StageEntry& stage = stages[k];
    const std::string name = "stage " + std::to_string(stage.id);
    // The quest moves from stage n to n + 1 and ends after the last.
    if (stage.id != static_cast<int>(k + 1)) return name + ": stage ids must run 1, 2, 3 ... in order";
    if (stage.marker.empty() || stage.preview.empty()) return name + ": needs a marker and a preview";
    if (stage.levels.empty()) return name + ": has no levels";
    // With 12 levels, for example, this returns "stage N: has 12 levels; ...".
    if (stage.levels.size() > kMaxSmallStage && stage.levels.size() != kLargeStage)
      return name + ": has " + std::to_string(stage.levels.size()) + " levels; a stage has up to 10, or 25";
    // played gathers every level in stage order; a name must be a known picture and may appear in
    // only one stage.
    for (const std::string& level : stage.levels) {
      if (std::find(pictures.begin(), pictures.end(), level) == pictures.end())
        return name + ": no picture \"" + level + "\"";
      if (std::find(played.begin(), played.end(), level) != played.end())
        return name + ": \"" + level + "\" is played twice";
      played.push_back(level);
    }
  }
  // The level names are written in file-name order; the quest's numbering must follow it.
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    // Every played level is a distinct known picture, so played is never longer than pictures;
    // walking pictures therefore proves the two lists equal. With pictures a, b, c and played a,
    // c, b, it fails at i = 1 with "c comes before b".
    if (i >= played.size()) return "picture \"" + pictures[i] + "\" is in no stage";
    if (played[i] != pictures[i])
      return "\"" + played[i] + "\" comes before \"" + pictures[i] + "\"; levels follow the file-name order of the pictures";
  }
  return "";
}

std::string stageFileText(const std::vector<StageEntry>& stages, const std::string& levelFolder) {
  TRCMFile file;
  // "stages::i" holds the stage count; stage keys are numbered by position from 1, which the check
  // has made equal to each id.
  file.setFloat("stages::i", static_cast<float>(stages.size()));
  for (std::size_t k = 0; k < stages.size(); ++k) {
    const StageEntry& stage = stages[k];
    const std::string key = "stages::stage" + std::to_string(k + 1);
    file.setFloat(key + "::id", static_cast<float>(stage.id));
    // Both coordinates go under one key, as its values 0 and 1.
    file.setFloat(key + "::position", static_cast<float>(stage.x), 0);
    file.setFloat(key + "::position", static_cast<float>(stage.y), 1);
    file.setFloat(key + "::titleAddY", static_cast<float>(stage.titleAddY));
    file.setString(key + "::img", stage.marker);
    file.setString(key + "::overImg", stage.markerOver);
    file.setString(key + "::preview", stage.preview);
    file.setFloat(key + "::levels", static_cast<float>(stage.levels.size()));
    for (std::size_t j = 0; j < stage.levels.size(); ++j)
      file.setString(key + "::level" + std::to_string(j + 1), levelFolder + "/" + stage.levels[j] + ".lvl");
  }
  std::string text;
  // The text is each top-level group's save output, concatenated in list order.
  for (const auto& group : file._grupa->_listaGrup) text += group->save("");
  return text;
}

}  // namespace levelc
