// Reading "data/tutorial.dat": the tips, their texts and their scripts. The file is the
// player's to edit: a line the tutorial cannot run is reported and its tip left out.

#include <array>

#include "platform/files.h"
#include "platform/system.h"
#include "resources/data_location.h"
#include "resources/rcm_file.h"
#include "resources/split_text.h"
#include "resources/truncate.h"
#include "resources/txt_file.h"
#include "tutorial/tutorial.h"

namespace {

// Far above what a tutorial needs; a larger count is a damaged file.
constexpr int kMaxTips = 1000;
// Each of a tip's conds, actions and eraseConds counts is held to this; a larger count leaves the
// whole tip out, because lines() calls fail().
constexpr int kMaxLines = 1000;

const std::array<const char*, 3> kConditions = {"FADE", "TIP-EXECUTED", "LEVEL"};
const std::array<const char*, 12> kActions = {"GUI-OFF", "WAIT", "SHOW-ME", "HIDE-ME", "ARROW", "DOUBLE-ARROW",
                                              "LIGHT-UP", "SET-ZADANIE", "TURN-OFF", "TURN-ON",
                                              "TURN-ON-WITH-LIGHT", "SHOW-ROW-POSIBILITY"};
const std::array<const char*, 8> kEraseConditions = {"MOUSE",    "ROW-CLEAR", "COL-CLEAR", "CLEARED",
                                                     "LEVEL-FINISHED", "6-DONE", "9-DONE", ""};

// Exact, case-sensitive comparison with each keyword in turn, so callers pass the upper-cased
// first word of a line.
template <std::size_t N>
bool known(const std::array<const char*, N>& keywords, const std::string& keyword) {
  for (const char* k : keywords)
    if (keyword == k) return true;
  return false;
}

// Reads the one tip numbered i from the keys "tutorial::tut<i>::<suffix>" and keeps the first
// problem it meets; loadTips builds a new reader for each tip.
class TipReader {
 public:
  TipReader(const TRCMFile& file, TTutorial& tutorial, const TTxtFile& texts, int i)
      : file_(file), tutorial_(tutorial), texts_(texts), key_("tutorial::tut" + std::to_string(i) + "::") {}

  // The tip, or none when a line of it cannot run (reported).
  TTutorialTipPtr read() {
    // Every step runs even after a failure, and fail() keeps only the first problem, so the report
    // names the earliest fault in the order id, position, conditions, actions, erase conditions.
    tip_ = std::make_shared<TTutorialTip>(tutorial_);
    standards();
    image();
    fontAndPosition();
    tip_->conditions = lines("conds", "condition");
    tip_->allActions = lines("actions", "action");
    tip_->eraseConds = lines("eraseConds", "eraseCondition");
    return problem_.empty() ? tip_ : nullptr;
  }
  const std::string& problem() const { return problem_; }

 private:
  int number(const std::string& suffix) const { return truncToInt(file_.getFloat(key_ + suffix)); }
  std::string text(const std::string& suffix) const { return file_.getString(key_ + suffix); }

  // title and txt are line numbers in the tip texts. The text is split at each "#ENTER#", and txts
  // always gets at least one entry so the band always has a line to draw; a tip without an id
  // fails.
  void standards() {
    tip_->id = sys::utf8Upper(text("id"));
    tip_->title = getLine(texts_, number("title"));
    tip_->txt = getLine(texts_, number("txt"));
    tip_->tryb = number("tryb");
    tip_->screen = sys::utf8Upper(text("screen"));
    tip_->numerLevelu = number("level");
    tip_->rememberMe = number("rememberMe");
    tip_->txts = splitText(tip_->txt, "#ENTER#", "", "");
    if (tip_->txts.empty()) tip_->txts.push_back("");
    if (tip_->id.empty()) fail("it has no id");
  }

  // An empty path means no image; a failed load is not reported, and midHandle runs only on a
  // loaded image.
  void image() {
    const std::string path = text("img");
    if (path.empty()) return;
    tip_->img = gfx::loadImage(dataPrefix + path);
    if (tip_->img) gfx::midHandle(*tip_->img);
  }

  // A font other than MEDIUM or BIG gives 0. For the position, "POSITION 120 80" gives dim (120,
  // 80) and words after the third are ignored; an empty pos keeps (400, 300), and any other text
  // fails the tip.
  void fontAndPosition() {
    const std::string size = sys::utf8Upper(text("font"));
    tip_->fontSize = size == "MEDIUM" ? 1 : size == "BIG" ? 2 : 0;
    const std::string pos = text("pos");
    const std::vector<std::string> words = splitWords(pos);
    tip_->dim.x = 400;
    tip_->dim.y = 300;
    if (words.size() >= 3 && sys::utf8Upper(words[0]) == "POSITION") {
      tip_->dim.x = static_cast<float>(textToInt(words[1]));
      tip_->dim.y = static_cast<float>(textToInt(words[2]));
    } else if (!pos.empty()) {
      fail("its position \"" + pos + "\" is not POSITION x y");
    }
  }

  // Reads "<countSuffix>" and then "<lineSuffix>1" up to "<lineSuffix><count>"; with conds 2,
  // "condition1" and "condition2" are read. A count of zero or less reads nothing. Empty action
  // lines are dropped, while empty condition lines are kept, and checkCondition lets them hold.
  std::vector<TWords> lines(const std::string& countSuffix, const std::string& lineSuffix) {
    const int count = number(countSuffix);
    if (count > kMaxLines) fail("it counts " + std::to_string(count) + " " + countSuffix);
    std::vector<TWords> result;
    for (int k = 1; k <= std::min(count, kMaxLines); ++k) {
      TWords words = splitScriptLine(text(lineSuffix + std::to_string(k)));
      check(lineSuffix, words);
      if (lineSuffix != "action" || !words.empty()) result.push_back(std::move(words));
    }
    return result;
  }

  // An empty condition or action line passes, but an empty erase condition fails.
  // SHOW-ROW-POSIBILITY needs at least six words, since its patterns start at word 5, and a
  // positive interval in word 3.
  void check(const std::string& kind, const TWords& words) {
    const std::string keyword = upperWord(words, 0);
    bool ok = true;
    if (kind == "condition") ok = words.empty() || known(kConditions, keyword);
    else if (kind == "eraseCondition") ok = !words.empty() && known(kEraseConditions, keyword);
    else ok = words.empty() || known(kActions, keyword);
    if (!ok) {
      fail("unknown " + kind + " \"" + joinWords(words) + "\"");
    } else if (keyword == "SHOW-ROW-POSIBILITY") {
      if (words.size() < 6) fail("no patterns in \"" + joinWords(words) + "\"");
      else if (numberWord(words, 3) <= 0) fail("no interval in \"" + joinWords(words) + "\"");
    }
  }

  // Only the first problem is kept, so later failures never hide the earliest one.
  void fail(const std::string& why) {
    if (problem_.empty()) problem_ = why;
  }

  const TRCMFile& file_;
  TTutorial& tutorial_;
  const TTxtFile& texts_;
  std::string key_;
  TTutorialTipPtr tip_;
  std::string problem_;
};

// The tip texts; an empty file (every line reads as the placeholder) when it cannot be read.
std::shared_ptr<TTxtFile> loadTipTexts(const std::string& pathWithLang, TTutorial& tutorial) {
  // Each "#LANG#" is replaced by the current language, and the result is used to check that the
  // file exists and to name it in the report.
  const std::string path = dataPrefix + pathWithLang;
  std::string real = path;
  for (std::size_t at = real.find("#LANG#"); at != std::string::npos; at = real.find("#LANG#", at))
    real.replace(at, 6, language);
  // Anything other than a regular file is reported, and an empty text file is returned so the tips
  // still load.
  if (files::kind(real) != files::Kind::FILE) {
    tutorial.report("cannot read the tip texts \"" + real + "\"");
    return std::make_shared<TTxtFile>();
  }
  return loadTxt(path);
}

}  // namespace

// Empties both lists and the current tip first, so an unreadable file leaves a tutorial with no
// tips and no report from here. Tips are numbered from 1 up to tutorial::i, held to kMaxTips. When
// findTip finds a tip's id, the later tip is reported and dropped and the earlier one stays. Tips
// with a level number go to levelTipList and the others to freeTips.
void TTutorial::loadTips(const std::string& path) {
  levelTipList.clear();
  freeTips.clear();
  actTip = nullptr;
  TRCMFile file;
  file.Load(path);
  if (file._status != RcmStatus::READ) return;
  const std::shared_ptr<TTxtFile> texts = loadTipTexts(file.getString("tutorial::txtFile"), *this);
  const int count = truncToInt(file.getFloat("tutorial::i"));
  if (count > kMaxTips) report("tutorial::i is " + std::to_string(count) + "; only the first " + std::to_string(kMaxTips) + " tips are read");
  for (int i = 1; i <= std::min(count, kMaxTips); ++i) {
    TipReader reader(file, *this, *texts, i);
    TTutorialTipPtr tip = reader.read();
    if (!tip) {
      report("tip " + std::to_string(i) + " is left out: " + reader.problem());
      continue;
    }
    if (findTip(tip->id)) {
      report("tip " + std::to_string(i) + " is left out: the id " + tip->id + " is taken");
      continue;
    }
    (tip->numerLevelu != 0 ? levelTipList : freeTips).push_back(tip);
  }
}
