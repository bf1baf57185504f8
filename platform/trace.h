#pragma once
// The trace: one JSON object a line for every observable event of a run.

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace trace {

using Value = std::variant<std::string, long long, double, bool>;
using Fields = std::vector<std::pair<std::string, Value>>;

bool open(const std::string& path);  // appends
bool enabled();
void event(const std::string& name, const Fields& fields = {});
void setFrame(long long frame);      // frames since start, kept by the display's flip
long long frame();

}  // namespace trace
