#pragma once
// The grouped key/value text format of every data and save file:
//
//   settings {
//   	fullScreen = 0
//   	name = "Anna", "Bob"
//   }
//
// Lookups go by paths such as "settings::fullScreen" and ignore case. Reading never fails
// loudly: problems are reported on standard output and the file reads as empty.

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

constexpr int RCM_TYPE_STRING = 0;  // values are quoted strings
constexpr int RCM_TYPE_NUMBER = 1;  // values are numbers written plainly

// `value` without the characters a written string cannot hold (quotes, braces, line breaks).
std::string writableText(std::string value);

class TRCMEntry {
 public:
  std::string _id;
  std::vector<std::string> _value;  // numbers are kept as their text
  int _type = RCM_TYPE_STRING;

  // The output line without indentation and line break.
  std::string toTxt() const;
  // Stores `value` at `index`, growing the array with empty values as needed.
  void setValue(const std::string& value, int index);
  static std::vector<std::string> createArray(int n);
};

class TRCMGroup {
 public:
  std::string _id;
  int _pos = 0;  // after parsing: bytes of its text consumed, up to and including "}"
  std::vector<std::shared_ptr<TRCMGroup>> _listaGrup;
  std::vector<std::shared_ptr<TRCMEntry>> _listaWpisow;

  std::string save(const std::string& indentation) const;
  void showGroup(const std::string& indentation) const;  // debug dump to standard output
  std::shared_ptr<TRCMGroup> getGroup(const std::string& name) const;
  std::shared_ptr<TRCMEntry> getEntry(const std::string& name) const;
  void setStringEntry(const std::string& name, const std::string& value, int index);
  void setFloatEntry(const std::string& name, float value, int index);
  std::shared_ptr<TRCMEntry> _addEntry(const std::string& name, const std::string& value, int index);

 private:
  // Upper-cased id -> position of the first group or entry of that id, so lookups take
  // constant time; the lists keep the file order for writing.
  mutable std::unordered_map<std::string, std::size_t> groupIndex_, entryIndex_;
  mutable std::size_t groupsIndexed_ = 0, entriesIndexed_ = 0;
};

// How Load went; every outcome but READ leaves the file empty, except a BROKEN file read with
// LoadRecovering, which keeps what came before the damage.
enum class RcmStatus { READ, MISSING, UNREADABLE, BROKEN };

class TRCMFile {
 public:
  std::shared_ptr<TRCMGroup> _grupa = std::make_shared<TRCMGroup>();
  RcmStatus _status = RcmStatus::READ;
  std::string _path;
  std::string _realPath;
  std::string _txt;

  // Writes the tree atomically; false (reported on standard output and to the save-failure
  // listener of platform/files.h, old file kept) on failure.
  bool save(const std::string& path) const;
  std::string text() const;  // the file as save writes it
  void Load(const std::string& path);
  // Load, but a file whose braces do not match or that nests too deep keeps the groups and
  // entries read before the damage (an entry counts once its line has ended); the status
  // stays BROKEN. For save files, where a cut file still holds the player's progress.
  void LoadRecovering(const std::string& path);
  bool checkGroups() const;
  bool checkTxt();
  // With `cutShort` given, nesting too deep ends the reading where it is (and sets it) instead
  // of rejecting the whole text.
  std::shared_ptr<TRCMGroup> readAll(const std::string& text, const std::string& name, bool* cutShort = nullptr) const;
  std::shared_ptr<TRCMEntry> readEntry(const std::string& line) const;
  std::shared_ptr<TRCMGroup> getGroupSet(const std::vector<std::string>& parts);
  void setString(const std::string& path, const std::string& value, int index = 0);
  void setFloat(const std::string& path, float value, int index = 0);
  std::string getString(const std::string& path, int index = 0) const;
  float getFloat(const std::string& path, int index = 0, int debug = 0) const;
  std::shared_ptr<TRCMGroup> getGroup(const std::vector<std::string>& parts) const;
  void printAll() const;
  void errorMsg(const std::string& text) const;

 private:
  void load(const std::string& path, bool keepPartial);
};

std::shared_ptr<TRCMFile> newRCMFile();
std::shared_ptr<TRCMFile> loadRCMFile(const std::string& path);
std::shared_ptr<TRCMFile> loadRCMFileRecovering(const std::string& path);

// Larger files are not read: no data or save file comes near it, and the tree of a file
// takes many times its size in memory.
constexpr std::size_t RCM_MAX_BYTES = 8u << 20;

// Deepest nesting of groups a file may have; deeper files are rejected as broken.
constexpr int RCM_MAX_DEPTH = 64;

// Reads a number the way the format does: leading blanks skipped, then as many characters
// as form a decimal number; 0 when there are none.
double rcmNumber(const std::string& text);
