// Texts that name the mouse, said for the keys or the pad while those are in use.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "resources/input_words.h"

namespace {

TEST(InputWords, MousePhrasesAreSaidForTheDeviceInUse) {
  const TInputWords words({"Click to go on.", "Press Space to go on.", "Press (A) to go on.",  //
                           "the left button", "Space, or the left button", "(A)"});
  const struct {
    const char* text;
    input::Device device;
    const char* said;
  } cases[] = {
      {"Well done. Click to go on.", input::Device::MOUSE, "Well done. Click to go on."},
      {"Well done. Click to go on.", input::Device::KEYBOARD, "Well done. Press Space to go on."},
      {"Well done. Click to go on.", input::Device::PAD, "Well done. Press (A) to go on."},
      {"the left button, then the left button", input::Device::PAD, "(A), then (A)"},
      // A saying that holds the mouse's words is not said over again.
      {"with the left button", input::Device::KEYBOARD, "with Space, or the left button"},
      {"Nothing to say here.", input::Device::PAD, "Nothing to say here."},
  };
  for (const auto& c : cases) EXPECT_EQ(words.forDevice(c.text, c.device), c.said) << c.text;
}

std::string fileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A phrase that no shipped text holds any longer (its text was reworded) would leave the
// mouse's words on screen for the keys and the pad.
TEST(InputWords, EveryPhraseIsInAShippedText) {
  const std::string root = std::string(NONARIA_DATA_ROOT) + "/txt/en/";
  std::string shipped;
  for (const char* file : {"tutorial.txt", "intro.txt", "mainGame.txt"}) shipped += fileText(root + file);
  std::istringstream table(fileText(root + "inputWords.txt"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(table, line);) lines.push_back(line);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.size() % 3, 0u) << "three lines a phrase: the mouse's, the keys', the pad's";
  for (std::size_t k = 0; k < lines.size(); k += 3)
    EXPECT_NE(shipped.find(lines[k]), std::string::npos) << "\"" << lines[k] << "\" is in no shipped text";
}

}  // namespace
