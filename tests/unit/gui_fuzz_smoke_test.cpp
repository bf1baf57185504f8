// Random and mutated scripts: the parser and the objects it builds must survive anything.

#include <gtest/gtest.h>

#include <random>

#include "gui/gui.h"
#include "core/globals.h"
#include "resources/mouse.h"

namespace {

// Starting scripts for mutation: a class used by OVER, nested and lower-case blocks, quoted
// separators, extreme and nan numbers, a negative STEPDELTA and a FONT value with a bar.
const char* const SEEDS[] = {
    "PROPCLASS c { RGB = \"1 2 3\" ALPHA = 0.5 STEPDELTA = 0.2 }\n"
    "OBJECT a { POSITION = \"10 20\" TXT = hi CUTHALF = 1 OVER = c CLICK { SCALE = \"2 2\" } }\n"
    "OBJECT b { ALIGN = DOWN PINTO = a ADDDIM = \"0 -10\" TEXTRGB = \"9 9\" UNACTIVE { TXT = x } }\n",
    "object q { over { over { click = c } } txt = \"a;b\" position = \"1e30 -1e30\" textscale = \"nan 1\" }",
    "OBJECT z { STEPDELTA = -3 ADDTEXTDIM = \"5 5\" OVER { TXT = y FONT = \"f|0\" } }",
};

// Keywords and punctuation that mutate inserts and that every tenth round strings together, so
// many inputs sit close to valid structure.
const char* const PIECES[] = {"{", "}", "=", "\"", ";", "\n", " ", "OBJECT", "PROPCLASS", "OVER", "CLICK",
                              "UNACTIVE", "TXT", "POSITION", "ALIGN", "PINTO", "c", "a", "-1", "1e9", "FONT"};

std::string mutate(std::string text, std::mt19937& rng) {
  // Between 1 and 8 edits per script.
  int edits = 1 + static_cast<int>(rng() % 8);
  for (int i = 0; i < edits; ++i) {
    // at may equal the size, so inserts can append; an erase is skipped at that point.
    std::size_t at = text.empty() ? 0 : rng() % (text.size() + 1);
    switch (rng() % 4) {
      case 0:
        if (at < text.size()) text.erase(at, 1 + rng() % 6);
        break;
      case 1:
        text.insert(at, PIECES[rng() % std::size(PIECES)]);
        break;
      case 2:
        text.insert(at, 1, static_cast<char>(rng() % 256));
        break;
      case 3:
        // Rotates the text around at, moving its tail to the front.
        if (!text.empty()) text = text.substr(at) + text.substr(0, at);
        break;
    }
  }
  return text;
}

TEST(GuiFuzzSmoke, MutatedScriptsNeverCrash) {
  // A fixed seed gives the same sequence of scripts on every run, so a failure reproduces.
  std::mt19937 rng(12345);
  delta = 1;
  // Captured only to swallow the parser's error messages across all 3000 rounds.
  testing::internal::CaptureStdout();
  for (int round = 0; round < 3000; ++round) {
    std::string text = mutate(SEEDS[round % std::size(SEEDS)], rng);
    if (round % 10 == 0) {
      text.clear();
      for (int i = 0; i < 40; ++i) text += PIECES[rng() % std::size(PIECES)];
    }
    TGui gui;
    gui.parseTokens(text);
    gui.readObjects();
    for (int frame = 0; frame < 3; ++frame) {
      mouse.x = static_cast<float>(rng() % 1100);
      mouse.y = static_cast<float>(rng() % 800);
      // The button is held only in frame 1, so frame 2 sees a release and the click path runs too.
      mouse.leftHolded = frame == 1;
      gui.update();
      gui.draw();
    }
    // Every object that survives parsing must still carry a name.
    for (const auto& o : gui.objects) ASSERT_FALSE(o->id.empty());
  }
  testing::internal::GetCapturedStdout();
}

}  // namespace
