/*
 * Writes the trace as one JSON object per line, appended to a single open file. Each event line
 * holds the current frame, which setFrame stores, and the millisecond clock, followed by the
 * caller's fields in their given order. When no file is open, events are dropped before any
 * formatting happens.
 */
#include "platform/trace.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/system.h"

namespace trace {

namespace {
std::FILE* gFile = nullptr;
long long gFrame = 0;

void appendJsonString(std::string& out, const std::string& text) {
  out += '"';
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          out += escaped;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

void appendValue(std::string& out, const Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) {
    appendJsonString(out, *text);
  } else if (const auto* integer = std::get_if<long long>(&value)) {
    out += std::to_string(*integer);
  } else if (const auto* real = std::get_if<double>(&value)) {
    // JSON has no NaN or infinity, so those values are written as null. %.17g gives enough digits
    // to read the same double back.
    if (!std::isfinite(*real)) {
      out += "null";
    } else {
      char number[64];
      std::snprintf(number, sizeof number, "%.17g", *real);
      out += number;
    }
  } else {
    out += std::get<bool>(value) ? "true" : "false";
  }
}
}  // namespace

bool open(const std::string& path) {
  // Opening again closes the previous file first, so at most one file is ever held.
  if (gFile) std::fclose(gFile);
  gFile = std::fopen(path.c_str(), "a");
  return gFile != nullptr;
}

void close() {
  if (gFile) std::fclose(gFile);
  gFile = nullptr;
}

bool enabled() { return gFile != nullptr; }

std::string formatLine(const std::string& name, long long frameNumber, int ms, const Fields& fields) {
  // For example, name "saved" at frame 3 and 50 ms with a path field "a" gives
  // {"frame":3,"ms":50,"event":"saved","path":"a"}.
  std::string line = "{\"frame\":" + std::to_string(frameNumber) + ",\"ms\":" + std::to_string(ms) + ",\"event\":";
  appendJsonString(line, name);
  for (const auto& [key, value] : fields) {
    line += ',';
    appendJsonString(line, key);
    line += ':';
    appendValue(line, value);
  }
  line += "}\n";
  return line;
}

void event(const std::string& name, const Fields& fields) {
  if (!gFile) return;
  std::string line = formatLine(name, gFrame, sys::millisecs(), fields);
  std::fwrite(line.data(), 1, line.size(), gFile);
  std::fflush(gFile);  // a run that ends abruptly still leaves every event behind
}

void fileSaved(const std::string& path) { event("saved", {{"path", path}}); }

void setFrame(long long frameNumber) { gFrame = frameNumber; }
long long frame() { return gFrame; }

}  // namespace trace
