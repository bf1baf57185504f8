/*
 * Builds the file text in memory. open pushes a "has entries" flag for the new group. number and
 * string append indented lines and set that flag. close pops the flag, so calls must nest, and a
 * close without an open throws.
 */
#include "keyvalue_writer.h"

#include <stdexcept>

namespace art {

void KeyValueWriter::open(const std::string& group) {
  // A group whose first child is a sub-group gets one empty line, as the game's writer does.
  if (!hasEntries_.empty() && !hasEntries_.back()) {
    text_ += "\n";
    hasEntries_.back() = true;
  }
  text_ += indent() + group + " {\n";
  ++depth_;
  hasEntries_.push_back(false);
}

void KeyValueWriter::close() {
  if (depth_ == 0) throw std::logic_error("close without open");
  // An empty group still gets one blank line, so open("a") then close() gives "a {\n\n}\n\n".
  if (!hasEntries_.back()) text_ += "\n";
  hasEntries_.pop_back();
  --depth_;
  text_ += indent() + "}\n\n";
}

void KeyValueWriter::number(const std::string& key, const std::vector<int>& values) {
  std::string line = indent() + key + " =";
  for (std::size_t i = 0; i < values.size(); ++i) line += (i ? ", " : " ") + std::to_string(values[i]);
  text_ += line + "\n";
  if (!hasEntries_.empty()) hasEntries_.back() = true;
}

void KeyValueWriter::string(const std::string& key, const std::string& value) {
  // Values are written between double quotes, so quotes and '=' are refused.
  if (value.find('"') != std::string::npos || value.find('=') != std::string::npos)
    throw std::invalid_argument("value cannot hold quotes or '=': " + value);
  text_ += indent() + key + " = \"" + value + "\"\n";
  if (!hasEntries_.empty()) hasEntries_.back() = true;
}

}  // namespace art
