#pragma once
// A small XML document read whole into a tree of elements, for files a player brings.
// Entity declarations are refused, so a document cannot grow beyond its bytes.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace xml {

struct Element {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::string text;  // the character data directly inside, pieces joined
  int line = 0;      // where the start tag is
  std::vector<Element> children;

  // The value of an attribute, or `fallback` when it is absent.
  std::string attribute(const std::string& key, const std::string& fallback = "") const;
  std::vector<const Element*> childrenNamed(const std::string& key) const;
  const Element* firstChild(const std::string& key) const;
};

// Deeper nesting than any file the game reads is refused rather than followed.
constexpr int kMaxDepth = 64;

struct Document {
  Element root;
  bool ok = false;
  int errorLine = 0;
  std::string error;
};

Document parse(std::string_view bytes);

}  // namespace xml
