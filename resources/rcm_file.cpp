// Reading, querying and writing whole key/value files.
#include "resources/rcm_file.h"

#include <iostream>

#include "platform/files.h"
#include "platform/trace.h"
#include "resources/split_text.h"

namespace {

// The parts of a path between "::", as splitText(path, "::", "", "") gives them (an empty last
// part is dropped), found without walking the path character by character.
std::vector<std::string> pathParts(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // Example: "a::b::c" gives a, b, c; "a::b::" gives a, b; "::a" gives an empty part, then a.
  for (std::size_t cut; (cut = path.find("::", start)) != std::string::npos; start = cut + 2)
    parts.push_back(path.substr(start, cut - start));
  if (start < path.size()) parts.push_back(path.substr(start));
  return parts;
}

// Drops the first two characters (blank and opening quote) and the last (closing quote).
std::string unquote(const std::string& piece) {
  std::size_t start = 0;
  // Characters are skipped by their UTF-8 length, so a multi-byte first character is never split.
  for (int k = 0; k < 2 && start < piece.size(); ++k) start += utf8CharLength(piece, start);
  if (start >= piece.size()) return "";
  std::size_t end = piece.size() - 1;
  while (end > start && (static_cast<unsigned char>(piece[end]) & 0xC0) == 0x80) --end;
  return piece.substr(start, end - start);
}

}  // namespace

std::shared_ptr<TRCMFile> newRCMFile() { return std::make_shared<TRCMFile>(); }

// A file is always returned, with an empty tree when reading failed. Its _status tells why.
std::shared_ptr<TRCMFile> loadRCMFile(const std::string& path) {
  auto file = newRCMFile();
  file->Load(path);
  return file;
}

std::shared_ptr<TRCMFile> loadRCMFileRecovering(const std::string& path) {
  auto file = newRCMFile();
  file->LoadRecovering(path);
  return file;
}

// Each problem goes both to standard output and to the trace as a "message" event.
void TRCMFile::errorMsg(const std::string& text) const {
  std::string line = "Napotkano problem : " + text;
  std::cout << line << std::endl;
  trace::event("message", {{"text", line}});
}

void TRCMFile::Load(const std::string& path) { load(path, false); }
void TRCMFile::LoadRecovering(const std::string& path) { load(path, true); }

void TRCMFile::load(const std::string& path, bool keepPartial) {
  _path = path;
  _realPath = files::absolutePath(path);
  // Anything but a plain file is reported missing before any read is tried.
  if (files::kind(path) != files::Kind::FILE) {
    _status = RcmStatus::MISSING;
    errorMsg("Nie znaleziono pliku : " + path);
    return;
  }
  std::optional<std::string> text = files::readText(path, RCM_MAX_BYTES);
  if (!text) {
    _status = RcmStatus::UNREADABLE;
    errorMsg("Nie mozna odczytac pliku : " + path);
    return;
  }
  _txt = *text;
  // An empty file keeps status READ and the empty tree.
  if (_txt.empty()) return;
  if (!checkTxt()) {
    _status = RcmStatus::BROKEN;
    bool cutShort = false;
    // With keepPartial, text with unbalanced braces is parsed anyway. The groups read before the
    // damage are kept, and the status stays BROKEN.
    if (keepPartial) _grupa = readAll(_txt, "MAINGROUP", &cutShort);
    return;
  }
  bool cutShort = false;
  // Without cutShort, nesting that is too deep returns a group with an empty id, which the next
  // line takes as a rejection. With it, cutShort reports the cut.
  std::shared_ptr<TRCMGroup> root = readAll(_txt, "MAINGROUP", keepPartial ? &cutShort : nullptr);
  if (root->_id.empty() || cutShort) _status = RcmStatus::BROKEN;  // rejected or cut short while reading
  _grupa = root;
}

bool TRCMFile::checkTxt() {
  if (!_txt.empty() && _txt.back() == '}') _txt += "\n";
  return checkGroups();
}

bool TRCMFile::checkGroups() const {
  int opening = 0, closing = 0;
  bool inQuotes = false;
  // Braces between double quotes are not counted. A quote opens a string and the next one closes
  // it, with no escapes, so `a = "{"` counts nothing.
  for (char c : _txt) {
    if (inQuotes) {
      if (c == '"') inQuotes = false;
    } else if (c == '{') {
      ++opening;
    } else if (c == '}') {
      ++closing;
    } else if (c == '"') {
      inQuotes = true;
    }
  }
  if (opening == closing) return true;
  errorMsg("Blad nawiasow klamrowych! \"{\" - " + std::to_string(opening) + " \"}\" - " + std::to_string(closing));
  return false;
}

// Walks the text once with a stack of open groups instead of recursing, so nesting depth
// cannot exhaust the call stack; files nested deeper than RCM_MAX_DEPTH are rejected.
std::shared_ptr<TRCMGroup> TRCMFile::readAll(const std::string& text, const std::string& name, bool* cutShort) const {
  auto root = std::make_shared<TRCMGroup>();
  root->_id = name;
  // Each open group is paired with the index just after its "{", so its closing brace can set
  // _pos.
  std::vector<std::pair<std::shared_ptr<TRCMGroup>, std::size_t>> open{{root, 0}};  // group, start of its text
  std::string groupName, line;
  bool sawEquals = false;
  auto clear = [&] {
    groupName.clear();
    line.clear();
    sawEquals = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '{') {
      // open also holds the root, so 64 groups may nest inside it, and the "{" that would open the
      // 65th fails.
      if (static_cast<int>(open.size()) > RCM_MAX_DEPTH) {
        errorMsg("Zbyt gleboko zagniezdzone grupy (wiecej niz " + std::to_string(RCM_MAX_DEPTH) + ")");
        if (!cutShort) return std::make_shared<TRCMGroup>();
        *cutShort = true;
        return root;
      }
      auto group = std::make_shared<TRCMGroup>();
      // The name is everything read since the last brace or entry line, trimmed. Text on earlier
      // lines without "=" therefore joins it, with the line break left out.
      group->_id = trimText(groupName);
      open.back().first->_listaGrup.push_back(group);
      open.emplace_back(group, i + 1);
      clear();
    } else if (c == '}') {
      // Example: for "{a=1\n}" with the "{" at 0, the "}" is at 5, so _pos is 5.
      open.back().first->_pos = static_cast<int>(i + 1 - open.back().second);
      // A "}" with no group open ends the reading, and any text after it is ignored.
      if (open.size() == 1) return root;
      open.pop_back();
      clear();
    } else if (c == '\n') {
      // Only a line holding "=" becomes an entry. Other lines are not cleared and stay in the
      // pending name.
      if (sawEquals) {
        open.back().first->_listaWpisow.push_back(readEntry(trimText(line)));
        clear();
      }
    } else {
      groupName += c;
      line += c;
      if (c == '=') sawEquals = true;
    }
  }
  // Text that ends with groups still open returns what was read so far.
  return root;
}

std::shared_ptr<TRCMEntry> TRCMFile::readEntry(const std::string& line) const {
  auto entry = std::make_shared<TRCMEntry>();
  std::vector<std::string> parts = splitText(line, "=", "", "");
  if (!parts.empty()) entry->_id = trimText(parts[0]);
  // A line with nothing after "=" is an entry without values.
  if (parts.size() < 2) return entry;
  std::string valueText = trimText(parts[1]);
  char first = valueText.empty() ? '\0' : valueText[0];
  // The first character after "=" sets the type of every value: a digit or "-" makes them numbers,
  // anything else quoted strings. "x = -1, 2" is numeric, "x = \"a\"" a string.
  entry->_type = (first >= '0' && first <= '9') || first == '-' ? RCM_TYPE_NUMBER : RCM_TYPE_STRING;
  for (const std::string& piece : splitValues(parts[1], ",", "", ""))
    entry->_value.push_back(entry->_type == RCM_TYPE_STRING ? unquote(piece) : piece);
  return entry;
}

std::shared_ptr<TRCMGroup> TRCMFile::getGroup(const std::vector<std::string>& parts) const {
  std::shared_ptr<TRCMGroup> group = _grupa;
  // All parts but the last are group names, and the last names the entry. A missing group ends the
  // walk with null.
  for (std::size_t i = 0; group && i + 1 < parts.size(); ++i) group = group->getGroup(parts[i]);
  return group;
}

std::shared_ptr<TRCMGroup> TRCMFile::getGroupSet(const std::vector<std::string>& parts) {
  std::shared_ptr<TRCMGroup> group = _grupa;
  // Missing groups along the path are created and appended, so a set always finds its group.
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    auto next = group->getGroup(parts[i]);
    if (!next) {
      next = std::make_shared<TRCMGroup>();
      next->_id = parts[i];
      group->_listaGrup.push_back(next);
    }
    group = next;
  }
  return group;
}

std::string TRCMFile::getString(const std::string& path, int index) const {
  std::vector<std::string> parts = pathParts(path);
  auto group = getGroup(parts);
  // Any missing group, entry or index gives an empty string, which getFloat turns into 0.
  if (!group || parts.empty() || index < 0) return "";
  auto entry = group->getEntry(parts.back());
  if (!entry || index >= static_cast<int>(entry->_value.size())) return "";
  return entry->_value[index];
}

float TRCMFile::getFloat(const std::string& path, int index, int debug) const {
  if (debug) {
    // With debug set, the group holding the entry is dumped before it is read.
    if (auto group = getGroup(pathParts(path))) group->showGroup("");
  }
  return static_cast<float>(rcmNumber(getString(path, index)));
}

void TRCMFile::setString(const std::string& path, const std::string& value, int index) {
  std::vector<std::string> parts = pathParts(path);
  if (parts.empty()) return;
  getGroupSet(parts)->setStringEntry(parts.back(), value, index);
}

void TRCMFile::setFloat(const std::string& path, float value, int index) {
  std::vector<std::string> parts = pathParts(path);
  if (parts.empty()) return;
  getGroupSet(parts)->setFloatEntry(parts.back(), value, index);
}

void TRCMFile::printAll() const { _grupa->showGroup(""); }

std::string TRCMFile::text() const {
  std::string out;
  // Only the root's groups are written, each with its braces. Entries held directly by the root
  // are not written.
  for (const auto& group : _grupa->_listaGrup) out += group->save("");
  return out;
}

bool TRCMFile::save(const std::string& path) const {
  if (files::writeTextAtomic(path, text())) return true;
  // Standard output only: the writer has already told the game's one save-failure notice,
  // which decides what the player reads.
  std::cout << "Napotkano problem : Nie udalo sie zapisac pliku : " << path << std::endl;
  return false;
}
