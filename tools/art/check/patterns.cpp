/*
 * Expands path patterns recursively: expand splits off the first brace group, turns its contents
 * into alternatives, and joins the text before it with each alternative and each expansion of the
 * remainder, so the last group varies fastest. Malformed braces throw std::invalid_argument for
 * the caller to catch.
 */
#include "patterns.h"

#include <stdexcept>

namespace check {

namespace {

// Text with ".." and no comma is a range whose ends must be whole integers, with to at least from
// and at most 10001 values; "{01..03}" gives 1, 2, 3 without leading zeros. Otherwise commas split
// it and empty parts stay, so "{,_m}" gives "" and "_m".
std::vector<std::string> alternatives(const std::string& inside) {
  const auto dots = inside.find("..");
  if (dots != std::string::npos && inside.find(',') == std::string::npos) {
    std::size_t used1 = 0, used2 = 0;
    const std::string a = inside.substr(0, dots), b = inside.substr(dots + 2);
    int from = 0, to = 0;
    try {
      from = std::stoi(a, &used1);
      to = std::stoi(b, &used2);
    } catch (const std::exception&) {
      throw std::invalid_argument("bad range {" + inside + "}");
    }
    if (used1 != a.size() || used2 != b.size() || to < from || to - from > 10000)
      throw std::invalid_argument("bad range {" + inside + "}");
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(std::to_string(i));
    return out;
  }
  std::vector<std::string> out;
  std::string cur;
  for (char c : inside) {
    if (c == ',') {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  out.push_back(cur);
  return out;
}

}  // namespace

// Braces don't nest: the first '}' after the '{' closes the group. Example: "a{0..1}{x,y}" gives
// a0x, a0y, a1x, a1y.
std::vector<std::string> expand(const std::string& pattern) {
  const auto open = pattern.find('{');
  if (open == std::string::npos) {
    if (pattern.find('}') != std::string::npos) throw std::invalid_argument("stray '}' in " + pattern);
    return {pattern};
  }
  const auto close = pattern.find('}', open);
  if (close == std::string::npos) throw std::invalid_argument("unclosed '{' in " + pattern);
  const std::string head = pattern.substr(0, open);
  std::vector<std::string> out;
  for (const std::string& alt : alternatives(pattern.substr(open + 1, close - open - 1)))
    for (const std::string& rest : expand(pattern.substr(close + 1))) out.push_back(head + alt + rest);
  return out;
}

}  // namespace check
