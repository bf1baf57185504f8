// The in-memory tree of the key/value format: groups, entries and their output layout.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <unordered_map>

#include "platform/system.h"
#include "resources/rcm_file.h"
#include "resources/split_text.h"

namespace {

// The first item of `list` whose id equals `name` ignoring case. The lists only ever grow at
// their end, so the index takes in the items added since the last lookup; a list that
// shrank is indexed anew.
template <typename Item>
std::shared_ptr<Item> findById(const std::vector<std::shared_ptr<Item>>& list, const std::string& name,
                               std::unordered_map<std::string, std::size_t>& index, std::size_t& indexed) {
  if (indexed > list.size()) {
    index.clear();
    indexed = 0;
  }
  for (; indexed < list.size(); ++indexed) index.try_emplace(sys::utf8Upper(list[indexed]->_id), indexed);
  auto found = index.find(sys::utf8Upper(name));
  return found == index.end() ? nullptr : list[found->second];
}

std::size_t skipBlanks(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  return i;
}

std::string numberToTxt(const std::string& stored) {
  if (stored.empty()) return "0";
  long long whole = 0;
  if (leadingInteger(stored, whole) && static_cast<double>(whole) == rcmNumber(stored)) return std::to_string(whole);
  return stored;
}

std::string floatText(float value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%#.9g", static_cast<double>(value));
  return buffer;
}

}  // namespace

double rcmNumber(const std::string& text) {
  std::size_t start = skipBlanks(text), i = start;
  auto digits = [&] {
    std::size_t from = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    return i > from;
  };
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  bool whole = digits();
  bool fraction = false;
  if (i < text.size() && text[i] == '.') {
    ++i;
    fraction = digits();
  }
  if (!whole && !fraction) return 0;
  std::size_t mantissaEnd = i;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    if (!digits()) i = mantissaEnd;
  }
  return std::strtod(text.substr(start, i - start).c_str(), nullptr);
}

// A string is written between double quotes on one line and the format knows no escape: a
// quote inside would end it early (an odd number of them hides every brace after it), a
// brace would open or close a group, a line break would end the entry; any of them leaves a
// file that no longer reads. They are left out of the string.
std::string writableText(std::string value) {
  std::erase_if(value, [](char c) { return c == '"' || c == '{' || c == '}' || c == '\n' || c == '\r'; });
  return value;
}

namespace {
std::string quoted(const std::string& value) { return "\"" + writableText(value) + "\""; }
}  // namespace

std::string TRCMEntry::toTxt() const {
  std::string line = _id + " = ";
  for (std::size_t i = 0; i < _value.size(); ++i) {
    if (i) line += ", ";
    line += _type == RCM_TYPE_NUMBER ? numberToTxt(_value[i]) : quoted(_value[i]);
  }
  return line;
}

void TRCMEntry::setValue(const std::string& value, int index) {
  if (index < 0) return;
  if (static_cast<int>(_value.size()) < index + 1) {
    std::vector<std::string> grown = createArray(index + 1);
    std::copy(_value.begin(), _value.end(), grown.begin());
    _value = std::move(grown);
  }
  _value[index] = value;
}

std::vector<std::string> TRCMEntry::createArray(int n) { return std::vector<std::string>(n > 0 ? n : 0); }

std::string TRCMGroup::save(const std::string& indentation) const {
  std::string out;
  if (!_id.empty()) out += indentation + _id + " {\n";
  if (_listaWpisow.empty()) out += "\n";
  for (const auto& entry : _listaWpisow) out += indentation + "\t" + entry->toTxt() + "\n";
  for (const auto& group : _listaGrup) out += group->save(indentation + "\t");
  if (!_id.empty()) out += indentation + "}\n\n";
  return out;
}

void TRCMGroup::showGroup(const std::string& indentation) const {
  std::cout << indentation << _id << "{\n";
  if (_listaWpisow.empty()) std::cout << "\n";
  for (const auto& entry : _listaWpisow) std::cout << indentation << "\t" << entry->toTxt() << "\n";
  for (const auto& group : _listaGrup) group->showGroup(indentation + "\t");
  std::cout << indentation << "}" << std::endl;
}

std::shared_ptr<TRCMGroup> TRCMGroup::getGroup(const std::string& name) const {
  return findById(_listaGrup, name, groupIndex_, groupsIndexed_);
}

std::shared_ptr<TRCMEntry> TRCMGroup::getEntry(const std::string& name) const {
  return findById(_listaWpisow, name, entryIndex_, entriesIndexed_);
}

void TRCMGroup::setStringEntry(const std::string& name, const std::string& value, int index) {
  if (auto entry = getEntry(name)) {
    entry->setValue(value, index);
    return;
  }
  _addEntry(name, value, index)->_type = RCM_TYPE_STRING;
}

void TRCMGroup::setFloatEntry(const std::string& name, float value, int index) {
  if (auto entry = getEntry(name)) {
    entry->setValue(floatText(value), index);
    return;
  }
  _addEntry(name, floatText(value), index)->_type = RCM_TYPE_NUMBER;
}

std::shared_ptr<TRCMEntry> TRCMGroup::_addEntry(const std::string& name, const std::string& value, int index) {
  auto entry = std::make_shared<TRCMEntry>();
  entry->_id = name;
  entry->setValue(value, index);
  _listaWpisow.push_back(entry);
  return entry;
}
