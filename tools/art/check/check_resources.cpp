// Resource check of a built data root, driven by list files (content/resource-check.txt).
// Usage: nonaria_check_resources DATA_ROOT LIST_FILE...
//
// List lines (blank lines and '#' comments are skipped):
//   PATH-PATTERN                      the file must exist (and decode, if it is a picture or a sound)
//   images-in DATAFILE                every quoted .png/.jpg value in the key/value file must exist
//   stems-in DATAFILE KEY SUFFIX      every quoted value of entries KEY, plus each SUFFIX expansion, must exist
//   same-size PATTERN-A PATTERN-B     pictures pair up in order and must have equal sizes
//   pending PATH-PATTERN              named by data but not made yet: reported, not failed
// Besides the list, every .png/.jpg/.ogg under the root must decode, every atlas reference
// "picture|NAME" written in a data file (.dat .gui .lvl) must name a rectangle of that atlas,
// every file a data file names must exist, and every level's music (its number, or the
// musics of its background) must be in the sound table.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "audio/sound_list.h"
#include "decode.h"
#include "patterns.h"
#include "references.h"
#include "resources/atlas_description.h"

namespace fs = std::filesystem;

namespace {

// Each byte goes through unsigned char before tolower, so bytes above 127 never reach it as
// negative values; upper does the same.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}
std::string upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
  return s;
}
// Every byte of value 32 or less counts as blank, so tabs, carriage returns and other control
// bytes are cut from both ends; an all-blank string gives an empty one.
std::string trim(const std::string& s) {
  std::size_t a = 0, b = s.size();
  while (a < b && static_cast<unsigned char>(s[a]) <= 32) ++a;
  while (b > a && static_cast<unsigned char>(s[b - 1]) <= 32) --b;
  return s.substr(a, b - a);
}
bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
bool isPicture(const std::string& path) {
  const std::string l = lower(path);
  return endsWith(l, ".png") || endsWith(l, ".jpg") || endsWith(l, ".jpeg");
}
// Reads the whole file as bytes; every caller first makes sure the path is an existing regular
// file, either by testing it or by taking it from the directory walk.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// problems_ collects every failure for report; decoded_ is shared by require and decodeEverything,
// so no file is decoded twice. pending_ only softens require calls made after the "pending" line
// that added a path, which is why main reads all list files before following data references.
class Checker {
 public:
  explicit Checker(std::string root) : root_(std::move(root)) {}

  void runList(const std::string& listPath);
  void decodeEverything();
  void checkAtlasReferences();
  void followReferences();
  int report() const;

 private:
  void problem(const std::string& what) {
    problems_.push_back(what);
    std::printf("FAIL %s\n", what.c_str());
  }
  std::string full(const std::string& rel) const { return root_ + "/" + rel; }
  // Existence and, for media, a full decode (cached); returns the decode result.
  check::Decoded require(const std::string& rel, const std::string& because);
  void atlasReference(const std::string& ref, const std::string& where);
  void checkLevelMusic(const check::References& refs, const std::string& where, const std::vector<std::string>& ids);
  std::vector<std::string> dataFiles() const;
  std::vector<std::string> quotedValues(const std::string& dataFile, const std::string& onlyKey);

  std::string root_;
  // Exact relative paths after brace expansion, searched linearly by require.
  std::vector<std::string> pending_;
  // Holds the result for each existing file that require saw (non-media ones marked ok) and each
  // media file the walk decoded; its size is what report prints as decoded files.
  std::map<std::string, check::Decoded> decoded_;
  std::vector<std::string> problems_;
  std::size_t required_ = 0;
};

// A missing file gives a default Decoded with ok false, so callers skip size checks for it, and
// each call reports it again. Non-media files count as ok with a 0 x 0 size. Results are cached,
// so a broken file is reported once however many lines name it.
check::Decoded Checker::require(const std::string& rel, const std::string& because) {
  ++required_;
  if (!fs::is_regular_file(full(rel))) {
    if (std::find(pending_.begin(), pending_.end(), rel) != pending_.end())
      std::printf("PENDING %s (%s)\n", rel.c_str(), because.c_str());
    else
      problem("missing " + rel + " (" + because + ")");
    return {};
  }
  auto it = decoded_.find(rel);
  if (it != decoded_.end()) return it->second;
  bool handled = false;
  check::Decoded d = check::decodeByExtension(full(rel), handled);
  if (!handled) d.ok = true;
  if (handled && !d.ok) problem("cannot decode " + rel + ": " + d.error);
  decoded_[rel] = d;
  return d;
}

// Only text after the first '=' is searched, each complete pair of double quotes giving one value;
// with onlyKey set, the trimmed key must match it case-insensitively. Example: `Icons = "a.png",
// "ui.png|STAR"` gives a.png and ui.png|STAR; an unmatched final quote is dropped.
std::vector<std::string> Checker::quotedValues(const std::string& dataFile, const std::string& onlyKey) {
  std::vector<std::string> values;
  if (!fs::is_regular_file(full(dataFile))) {
    problem("missing " + dataFile + " (named in the resource list)");
    return values;
  }
  std::istringstream in(readFile(full(dataFile)));
  std::string line;
  while (std::getline(in, line)) {
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    if (!onlyKey.empty() && lower(trim(line.substr(0, eq))) != lower(onlyKey)) continue;
    const std::string rest = line.substr(eq + 1);
    for (std::size_t open = rest.find('"'); open != std::string::npos; open = rest.find('"', open)) {
      const auto close = rest.find('"', open + 1);
      if (close == std::string::npos) break;
      values.push_back(rest.substr(open + 1, close - open - 1));
      open = close + 1;
    }
  }
  return values;
}

// Everything from the first '#' is dropped, even inside a pattern, and the rest splits on
// whitespace. Each keyword needs its exact word count or the line is reported, except that a lone
// keyword such as "pending" by itself is taken as a one-word path and required as a file.
void Checker::runList(const std::string& listPath) {
  std::ifstream in(listPath);
  if (!in) {
    problem("cannot read resource list " + listPath);
    return;
  }
  std::string line;
  for (int lineNo = 1; std::getline(in, line); ++lineNo) {
    const auto hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    const std::string where = fs::path(listPath).filename().string() + ":" + std::to_string(lineNo);
    // expand throws std::invalid_argument on bad braces; catching it here reports the list
    // position and moves on to the next line.
    try {
      // Values holding '|' go to the atlas check; of the rest only picture names are required, so
      // sound or text values in the same file are ignored.
      if (w[0] == "images-in" && w.size() == 2) {
        for (const std::string& v : quotedValues(w[1], ""))
          if (v.find('|') != std::string::npos)
            atlasReference(v, w[1]);
          else if (isPicture(v))
            require(v, "named in " + w[1]);
      } else if (w[0] == "stems-in" && w.size() == 4) {
        // The suffix pattern is expanded once and appended to every stem: stem "gfx/a" with SUFFIX
        // "_{0..1}.png" requires gfx/a_0.png and gfx/a_1.png.
        const auto suffixes = check::expand(w[3]);
        for (const std::string& stem : quotedValues(w[1], w[2]))
          for (const std::string& suffix : suffixes) require(stem + suffix, w[1] + " " + w[2]);
      } else if (w[0] == "same-size" && w.size() == 3) {
        // Files pair up by index after expansion, so both patterns must list them in the same
        // order; on differing counts the continue skips the whole line.
        const auto a = check::expand(w[1]), b = check::expand(w[2]);
        if (a.size() != b.size()) {
          problem(where + ": same-size patterns expand to different counts");
          continue;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
          const auto da = require(a[i], where), db = require(b[i], where);
          // Sizes are compared only when both files decoded, so a missing or broken file is
          // reported once by require and not again as a size mismatch.
          if (da.ok && db.ok && (da.width != db.width || da.height != db.height))
            problem(a[i] + " is " + std::to_string(da.width) + "x" + std::to_string(da.height) + " but " + b[i] +
                    " is " + std::to_string(db.width) + "x" + std::to_string(db.height));
        }
      } else if (w[0] == "pending" && w.size() == 2) {
        // Paths added here only affect require calls made afterwards: later list lines, later list
        // files and the data-reference pass.
        for (const std::string& path : check::expand(w[1])) pending_.push_back(path);
      } else if (w.size() == 1) {
        for (const std::string& path : check::expand(w[0])) require(path, where);
      } else {
        problem(where + ": cannot read line '" + trim(line) + "'");
      }
    } catch (const std::exception& e) {
      problem(where + ": " + e.what());
    }
  }
}

// Files already decoded through require are skipped, and files that are not pictures or sounds are
// neither decoded nor cached.
void Checker::decodeEverything() {
  if (!fs::is_directory(root_)) {
    problem("data root " + root_ + " does not exist");
    return;
  }
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root_))
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), root_).generic_string());
  std::sort(files.begin(), files.end());
  for (const std::string& rel : files) {
    if (decoded_.count(rel)) continue;
    bool handled = false;
    check::Decoded d = check::decodeByExtension(full(rel), handled);
    if (!handled) continue;
    if (!d.ok) problem("cannot decode " + rel + ": " + d.error);
    decoded_[rel] = d;
  }
}

// The atlas path before the first '|' is kept as written; the rectangle name is trimmed and
// upper-cased. Example: "gfx/ui.png| Star" requires gfx/ui.png, reads gfx/ui.txt and looks for
// STAR. The first rectangle of that name decides; bounds are checked only when the picture
// decoded, so x 90 with w 20 fails on a 100-pixel-wide atlas.
void Checker::atlasReference(const std::string& ref, const std::string& where) {
  const auto bar = ref.find('|');
  const std::string atlas = ref.substr(0, bar), name = upper(trim(ref.substr(bar + 1)));
  const check::Decoded image = require(atlas, "atlas named in " + where);
  const std::string description = fs::path(atlas).replace_extension(".txt").generic_string();
  if (!fs::is_regular_file(full(description))) {
    problem("missing atlas description " + description + " (for " + ref + " in " + where + ")");
    return;
  }
  for (const AtlasRect& r : parseAtlasDescription(readFile(full(description)))) {
    if (r.name != name) continue;
    if (image.ok && (r.x < 0 || r.y < 0 || r.w <= 0 || r.h <= 0 || r.x + r.w > image.width || r.y + r.h > image.height))
      problem("atlas rectangle " + ref + " lies outside " + atlas);
    return;
  }
  problem("atlas " + atlas + " has no rectangle " + name + " (named in " + where + ")");
}

// The data files of the root (.dat .gui .lvl), relative, sorted.
std::vector<std::string> Checker::dataFiles() const {
  std::vector<std::string> found;
  if (!fs::is_directory(root_)) return found;
  for (const auto& entry : fs::recursive_directory_iterator(root_)) {
    if (!entry.is_regular_file()) continue;
    const std::string ext = lower(entry.path().extension().string());
    if (ext == ".dat" || ext == ".gui" || ext == ".lvl") found.push_back(fs::relative(entry.path(), root_).generic_string());
  }
  std::sort(found.begin(), found.end());
  return found;
}

// Music numbers are 1-based indexes into ids and 0 means none, so with 12 musics 0 to 12 pass and
// 13 or -1 fail. Backgrounds run 1 to 10; background 1 needs three musics and the rest two, so
// background 3 needs background-3_0 and background-3_1, matched case-insensitively. A background
// name without a number gives 0 and is reported.
void Checker::checkLevelMusic(const check::References& refs, const std::string& where,
                              const std::vector<std::string>& ids) {
  auto known = [&](const std::string& id) {
    return std::any_of(ids.begin(), ids.end(), [&](const std::string& k) { return upper(k) == upper(id); });
  };
  for (int n : refs.musicNumbers)
    if (n < 0 || n > static_cast<int>(ids.size()))
      problem("music number " + std::to_string(n) + " of " + where + " is not in data/globalSnd.dat");
  for (int b : refs.backgroundNumbers) {
    if (b < 1 || b > 10) {
      problem("background number " + std::to_string(b) + " of " + where + " has no music");
      continue;
    }
    for (int k = 0; k < (b == 1 ? 3 : 2); ++k) {
      const std::string id = "background-" + std::to_string(b) + "_" + std::to_string(k);
      if (!known(id)) problem("music " + id + " for the background of " + where + " is not in data/globalSnd.dat");
    }
  }
}

// Without data/globalSnd.dat the music checks are skipped and nothing is reported about it; the
// named paths are still required.
void Checker::followReferences() {
  const bool haveSounds = fs::is_regular_file(full("data/globalSnd.dat"));
  std::vector<std::string> ids;  // in the game's order: music number n is ids[n - 1]
  if (haveSounds)
    for (const TSoundListEntry& music : readSoundList(full("data/globalSnd.dat")).musics) ids.push_back(music.id);
  for (const std::string& rel : dataFiles()) {
    const check::References refs = check::referencesIn(rel, readFile(full(rel)));
    for (std::string path : refs.paths) {
      // Text files are named for every language at once; the game ships English.
      for (std::size_t at = path.find("#LANG#"); at != std::string::npos; at = path.find("#LANG#", at))
        path.replace(at, 6, "en");
      // Going through require means each path counts in the listed total, obeys pending entries
      // and shares the decode cache.
      require(path, "named in " + rel);
    }
    if (haveSounds) checkLevelMusic(refs, rel, ids);
  }
}

// The raw text is searched for the four marker spellings only, so a mixed-case extension such as
// ".Png|" is not found. From each hit the reference widens left and right to the nearest quote,
// '=', ';' or blank, and on the right also stops at '}': `icon = "gfx/ui.png|STAR";` yields
// gfx/ui.png|STAR.
void Checker::checkAtlasReferences() {
  for (const std::string& rel : dataFiles()) {
    const std::string text = readFile(full(rel));
    for (const std::string marker : {".png|", ".jpg|", ".PNG|", ".JPG|"}) {
      for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
        auto stop = [](char c) { return c == '"' || c == '=' || c == ';' || std::isspace(static_cast<unsigned char>(c)); };
        std::size_t begin = at;
        while (begin > 0 && !stop(text[begin - 1])) --begin;
        std::size_t end = at + marker.size();
        while (end < text.size() && !stop(text[end]) && text[end] != '}') ++end;
        atlasReference(text.substr(begin, end - begin), rel);
      }
    }
  }
}

int Checker::report() const {
  std::printf("resource check: %zu listed resources, %zu media files decoded, %zu problems\n", required_,
              decoded_.size(), problems_.size());
  return problems_.empty() ? 0 : 1;
}

}  // namespace

// Status 2 means too few arguments. Lists run first so pending entries exist and listed media are
// cached before the walk, the walk decodes only what is left, and data references come last so
// every pending entry applies to them.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s DATA_ROOT LIST_FILE...\n", argv[0]);
    return 2;
  }
  Checker checker(argv[1]);
  for (int i = 2; i < argc; ++i) checker.runList(argv[i]);
  checker.decodeEverything();
  checker.checkAtlasReferences();
  checker.followReferences();
  return checker.report();
}
