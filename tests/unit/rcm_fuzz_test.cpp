// Random and mutated key/value files: the reader must survive anything a player can type,
// and whatever the setters build must read back unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "platform/system.h"
#include "resources/rcm_file.h"
#include "tests/unit/temp_folder.h"

namespace {

// A valid file used as the starting point for mutations: two top groups, a nested group "data", a
// quoted value with escaped quotes and a comma, and a row of three numbers; the later calls
// address profile::data::row and settings::musicVolume in it.
const std::string SEED_FILE =
    "settings {\n\tfullScreen = 0\n\tmusicVolume = 0.699999988\n}\n\n"
    "profile {\n\tname = \"Anna, \\\"B\\\"\", \"x\"\n\tdata {\n\t\trow = 1, -2, 3.5\n\t}\n\n}\n\n";

std::string randomText(std::mt19937& rng, std::size_t length) {
  // The alphabet mixes the format's syntax characters with digits, letters, whitespace and a few
  // high bytes, so random text often comes close to valid structure.
  static const std::string alphabet = "{}=\",:\n\r\t -.0123456789abcXYZ\xC3\xB3\xFF";
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::string text;
  for (std::size_t i = 0; i < length; ++i) text += alphabet[pick(rng)];
  return text;
}

// Applies one to eight random edits: overwrite a byte with any value, delete a byte, insert one of
// six syntax characters, or cut everything from the position on; the loop stops once the text is
// empty, since no position can be picked in it.
std::string mutate(std::mt19937& rng, std::string text) {
  std::uniform_int_distribution<int> kind(0, 3), byte(0, 255);
  int edits = std::uniform_int_distribution<int>(1, 8)(rng);
  for (int e = 0; e < edits && !text.empty(); ++e) {
    std::size_t at = std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(rng);
    switch (kind(rng)) {
      case 0: text[at] = static_cast<char>(byte(rng)); break;
      case 1: text.erase(at, 1); break;
      case 2: text.insert(at, 1, "{}=\",\n"[byte(rng) % 6]); break;
      default: text = text.substr(0, at); break;
    }
  }
  return text;
}

struct TreeSize {
  std::size_t groups = 0, entries = 0;
};

// Counts every group below the given one and every entry in the whole subtree, recursing into each
// subgroup; the given group itself is not counted among the groups.
TreeSize measure(const TRCMGroup& group) {
  TreeSize size{group._listaGrup.size(), group._listaWpisow.size()};
  for (const auto& sub : group._listaGrup) {
    TreeSize inner = measure(*sub);
    size.groups += inner.groups;
    size.entries += inner.entries;
  }
  return size;
}

TEST(RCMFuzz, ReaderSurvivesRandomAndMutatedFiles) {
  TempFolder tmp;
  std::mt19937 rng(20261212);
  testing::internal::CaptureStdout();
  for (int round = 0; round < 2000; ++round) {
    // Odd rounds parse random text of 0 to 299 bytes, even rounds a mutation of SEED_FILE.
    std::string text = round % 2 ? randomText(rng, rng() % 300) : mutate(rng, SEED_FILE);
    // The same steps as Load, without the file system.
    auto file = newRCMFile();
    file->_txt = text;
    // When the text is empty or checkTxt refuses it, readAll is skipped and the tree measured
    // below is the one the fresh file already holds.
    if (!text.empty() && file->checkTxt()) file->_grupa = file->readAll(file->_txt, "MAINGROUP");
    // Every group comes from a "{" and every entry from a line break.
    TreeSize size = measure(*file->_grupa);
    ASSERT_LE(size.groups, static_cast<std::size_t>(std::count(text.begin(), text.end(), '{'))) << text;
    ASSERT_LE(size.entries, static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1) << text;
    // Getters and setters on paths that may not exist; their results are ignored, since only
    // getting through them matters.
    file->getString("profile::data::row", 1);
    file->getFloat("settings::musicVolume", 0, 0);
    file->setFloat("profile::data::row", 7, 5);
    for (const auto& group : file->_grupa->_listaGrup) group->save("");
    if (round % 50 == 0) {  // writing is slow (fsync): now and then is enough
      // Rounds 0, 50, ..., 1950 write the tree out and read it back, 40 times in all.
      ASSERT_TRUE(file->save(tmp.path("out.dat"))) << text;
      loadRCMFile(tmp.path("out.dat"));
    }
  }
  // The reader's console output is discarded.
  testing::internal::GetCapturedStdout();
}

// Values free of the format's own syntax: braces, "=", quotes and line breaks.
std::string randomValue(std::mt19937& rng) {
  static const std::vector<std::string> pieces = {"a", "Z", " ", ",", ", ", "-", "7", ".", "\xC3\xA9", "\xC5\x82",
                                                  "::", "\t", "\xE2\x82\xAC"};
  std::string value;
  // Zero to six pieces, so the empty value is tested too; "::" puts the path separator inside a
  // value.
  int length = std::uniform_int_distribution<int>(0, 6)(rng);
  for (int i = 0; i < length; ++i) value += pieces[rng() % pieces.size()];
  return value;
}

TEST(RCMFuzz, WhatTheSettersBuildReadsBack) {
  TempFolder tmp;
  std::mt19937 rng(7);
  static const std::vector<std::string> groups = {"settings", "Profile", "data", "level", "row1"};
  for (int round = 0; round < 200; ++round) {
    auto file = newRCMFile();
    // Keys are upper-cased because the paths are read back upper-cased; a later write to the same
    // path and index replaces the expected value, and the file must hold that last value too.
    std::map<std::pair<std::string, int>, std::string> strings;  // upper-cased path, index
    std::map<std::pair<std::string, int>, float> numbers;
    for (int op = 0; op < 30; ++op) {
      std::string path;
      int depth = std::uniform_int_distribution<int>(1, 3)(rng);
      // One to three group names, then a leaf s0..s3 for strings or n0..n3 for numbers, so a
      // string and a number never share a path.
      for (int d = 0; d < depth; ++d) path += groups[rng() % groups.size()] + "::";
      int index = std::uniform_int_distribution<int>(0, 3)(rng);
      if (rng() % 2) {
        path += "s" + std::to_string(rng() % 4);
        std::string value = randomValue(rng);
        file->setString(path, value, index);
        strings[{sys::utf8Upper(path), index}] = value;
      } else {
        path += "n" + std::to_string(rng() % 4);
        float value = std::uniform_real_distribution<float>(-1000, 1000)(rng);
        // Half of the numbers are whole, so both integer and fractional values are written.
        if (rng() % 2) value = static_cast<float>(static_cast<int>(value));
        file->setFloat(path, value, index);
        numbers[{sys::utf8Upper(path), index}] = value;
      }
    }
    ASSERT_TRUE(file->save(tmp.path("round.dat")));
    auto back = loadRCMFile(tmp.path("round.dat"));
    for (const auto& [key, value] : strings) {
      ASSERT_EQ(back->getString(key.first, key.second), value) << key.first << " " << key.second;
    }
    for (const auto& [key, value] : numbers) {
      // Exact equality: each float must come back from the saved text unchanged.
      ASSERT_EQ(back->getFloat(key.first, key.second, 0), value) << key.first << " " << key.second;
    }
  }
}

}  // namespace
