#pragma once
// Writes grouped key/value files in the exact layout the game itself saves them:
// "name {", entries indented one tab deeper as "key = value", "}" followed by an empty line.

#include <string>
#include <vector>

namespace art {

class KeyValueWriter {
 public:
  void open(const std::string& group);
  void close();
  void number(const std::string& key, const std::vector<int>& values);
  void string(const std::string& key, const std::string& value);
  const std::string& text() const { return text_; }

 private:
  std::string indent() const { return std::string(depth_, '\t'); }
  std::string text_;
  int depth_ = 0;
  std::vector<bool> hasEntries_;
};

}  // namespace art
