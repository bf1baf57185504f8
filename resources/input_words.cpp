/*
 * Rewrites the mouse wording of on-screen texts into key or pad wording, using a table of three
 * lines per phrase.
 */
#include "resources/input_words.h"

#include "resources/data_location.h"
#include "resources/txt_file.h"

TInputWords::TInputWords(const std::vector<std::string>& lines) {
  for (std::size_t k = 0; k + 2 < lines.size(); k += 3)
    if (!lines[k].empty()) phrases_.push_back({lines[k], lines[k + 1], lines[k + 2]});
}

std::string TInputWords::forDevice(const std::string& text, input::Device device) const {
  if (device == input::Device::MOUSE) return text;
  std::string said = text;
  for (const Phrase& phrase : phrases_) {
    const std::string& instead = device == input::Device::PAD ? phrase.pad : phrase.keys;
    // Phrases are applied in table order, and every occurrence is replaced. The search resumes
    // after the inserted words, so a replacement that contains the mouse phrase is not replaced
    // again.
    for (std::size_t at = said.find(phrase.mouse); at != std::string::npos;
         at = said.find(phrase.mouse, at + instead.size()))
      said.replace(at, phrase.mouse.size(), instead);
  }
  return said;
}

std::string saidForDevice(const std::string& text) {
  // The table is read at the first call and kept for the rest of the run.
  static const TInputWords words(loadTxt(dataPrefix + "txt/#LANG#/inputWords.txt")->txt);
  return words.forDevice(text, input::lastDevice());
}
