#pragma once
// Reading a game's trace in end-to-end tests: its lines, the screens it shows, the order.

#include <sstream>
#include <string>
#include <vector>

inline bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// How often `part` occurs in `text`.
inline int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Lines of the trace whose text holds `part`, in order.
inline std::vector<std::string> linesWith(const std::string& trace, const std::string& part) {
  std::vector<std::string> out;
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);)
    if (line.find(part) != std::string::npos) out.push_back(line);
  return out;
}

// The value of the string field `field` of each line holding `part`, in order.
inline std::vector<std::string> fieldOfLinesWith(const std::string& trace, const std::string& part,
                                                 const std::string& field) {
  std::vector<std::string> values;
  const std::string key = "\"" + field + "\":\"";
  for (const std::string& line : linesWith(trace, part)) {
    const std::size_t at = line.find(key);
    if (at == std::string::npos) continue;
    const std::size_t from = at + key.size();
    values.push_back(line.substr(from, line.find('"', from) - from));
  }
  return values;
}

// The `screen` events' names, in order.
inline std::vector<std::string> screensShown(const std::string& trace) {
  return fieldOfLinesWith(trace, "\"event\":\"screen\"", "name");
}

// True when `wanted` appears in `seen` in this order (other names may come between).
inline bool inOrder(const std::vector<std::string>& seen, const std::vector<std::string>& wanted) {
  std::size_t k = 0;
  for (const std::string& name : seen)
    if (k < wanted.size() && name == wanted[k]) ++k;
  return k == wanted.size();
}

inline std::string joined(const std::vector<std::string>& names) {
  std::string s;
  for (const std::string& n : names) s += n + " ";
  return s;
}
