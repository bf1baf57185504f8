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
void close();
bool enabled();
void event(const std::string& name, const Fields& fields = {});
void setFrame(long long frame);      // frames since start, kept by the display's flip
long long frame();

// Every writer of a player file calls this after its rename succeeded.
void fileSaved(const std::string& path);

// One line of the trace, newline included (exposed for tests).
std::string formatLine(const std::string& name, long long frame, int ms, const Fields& fields);

}  // namespace trace
