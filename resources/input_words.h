#pragma once
// The words of on-screen texts that name the mouse ("Click to go on."), said for the keys or
// the pad instead while those are in use ("Press Space to go on.", "Press (A) to go on.").
// The phrases come from "txt/#LANG#/inputWords.txt", three lines each: the mouse's words, the
// keys', the pad's.

#include <string>
#include <vector>

#include "platform/input.h"

class TInputWords {
 public:
  explicit TInputWords(const std::vector<std::string>& lines);
  // `text` with every mouse phrase in it said for `device`.
  std::string forDevice(const std::string& text, input::Device device) const;

 private:
  struct Phrase {
    std::string mouse, keys, pad;
  };
  std::vector<Phrase> phrases_;
};

// `text` said for what the player used last, by the game's table (read at the first call).
std::string saidForDevice(const std::string& text);
