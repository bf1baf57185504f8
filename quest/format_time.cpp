/*
 * Splits the seconds into whole minutes and the rest, padding each to two digits.
 */
#include "quest/format_time.h"

namespace {
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
}  // namespace

std::string formatTime(int seconds) { return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60); }
