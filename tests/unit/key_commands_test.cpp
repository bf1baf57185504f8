// Escape and Enter as commands every screen understands, and no key or click carried over
// from one screen or dialog to the next.

#include <gtest/gtest.h>

#include <vector>

#include "core/ekran.h"
#include "core/key_commands.h"
#include "core/screens.h"
#include "gui_parse.h"
#include "platform/input.h"
#include "platform/system.h"

namespace {

// Empties pending input so one case's presses cannot reach the next. Each test calls it before
// every case and once at the end.
void releaseEverything() {
  input::flushPending();
}

TEST(KeyCommands, KeysBecomeCommands) {
  struct Case {
    const char* what;
    std::vector<int> keys;  // pressed and released in this order
    bool altHeld;
    KeyCommand expected;
    bool spacePresses = true;  // false where Space is typed
  };
  // Escape gives BACK and wins over Enter, and Enter wins over Start. Enter with Alt held gives
  // NONE. Space gives DEFAULT only when spacePresses is true.
  const Case cases[] = {
      {"Escape", {input::KEY_ESCAPE}, false, KeyCommand::BACK},
      {"Enter", {input::KEY_ENTER}, false, KeyCommand::DEFAULT},
      {"both: back wins", {input::KEY_ENTER, input::KEY_ESCAPE}, false, KeyCommand::BACK},
      {"Alt+Enter switches the display instead", {input::KEY_ENTER}, true, KeyCommand::NONE},
      {"Space presses as Enter does", {input::KEY_SPACE}, false, KeyCommand::DEFAULT},
      {"where Space is typed it is no command", {input::KEY_SPACE}, false, KeyCommand::NONE, false},
      {"another key", {'Q'}, false, KeyCommand::NONE},
      {"the pad's Start", {input::KEY_PAD_START}, false, KeyCommand::START},
      {"Enter wins over Start", {input::KEY_PAD_START, input::KEY_ENTER}, false, KeyCommand::DEFAULT},
      {"nothing", {}, false, KeyCommand::NONE},
  };
  for (const Case& c : cases) {
    releaseEverything();
    // Alt is pressed and not released here, so it is down while the case's keys go through.
    if (c.altHeld) input::injectKey(input::KEY_LALT, true);
    for (int key : c.keys) {
      input::injectKey(key, true);
      input::injectKey(key, false);
    }
    // The injected presses are read in only by poll; takeKeyCommand and takeFocusKeys work on what
    // poll has read.
    input::poll();
    EXPECT_EQ(takeKeyCommand(c.spacePresses), c.expected) << c.what;
    EXPECT_EQ(takeKeyCommand(c.spacePresses), KeyCommand::NONE) << c.what << ": a command is taken once";
  }
  releaseEverything();
}

TEST(KeyCommands, TabAndArrowsMoveTheFocus) {
  // Each expected move is {tab, dx, dy}. Tab gives tab 1 and Shift+Tab -1, and each arrow gives dx
  // or dy of ±1. Opposite arrows cancel to 0, while Tab and an arrow add up in separate fields.
  const struct {
    const char* what;
    std::vector<int> keys;  // pressed and released in this order
    bool shiftHeld;
    FocusKeys moves;
  } cases[] = {
      {"Tab", {input::KEY_TAB}, false, {1, 0, 0}},
      {"Shift+Tab", {input::KEY_TAB}, true, {-1, 0, 0}},
      {"right", {input::KEY_RIGHT}, false, {0, 1, 0}},
      {"down", {input::KEY_DOWN}, false, {0, 0, 1}},
      {"left", {input::KEY_LEFT}, false, {0, -1, 0}},
      {"up", {input::KEY_UP}, false, {0, 0, -1}},
      {"up and down cancel", {input::KEY_UP, input::KEY_DOWN}, false, {}},
      {"Tab with an arrow", {input::KEY_TAB, input::KEY_LEFT}, false, {1, -1, 0}},
      {"another key", {'Q'}, false, {}},
  };
  for (const auto& c : cases) {
    releaseEverything();
    if (c.shiftHeld) input::injectKey(input::KEY_LSHIFT, true);
    for (int key : c.keys) {
      input::injectKey(key, true);
      input::injectKey(key, false);
    }
    input::poll();
    const FocusKeys taken = takeFocusKeys();
    EXPECT_EQ(taken.tab, c.moves.tab) << c.what;
    EXPECT_EQ(taken.dx, c.moves.dx) << c.what;
    EXPECT_EQ(taken.dy, c.moves.dy) << c.what;
    EXPECT_EQ(takeFocusKeys(), FocusKeys{}) << c.what << ": a move is taken once";
  }
  releaseEverything();
}

// The pad's buttons arrive as keys: A as Space, B and Back as Escape; Start is its own command.
TEST(KeyCommands, PadButtonsBecomeCommands) {
  // A gives DEFAULT even when spacePresses is false. B and Back give BACK, Start gives START, and
  // Y gives no command.
  const struct {
    const char* what;
    int button;
    bool spacePresses;
    KeyCommand expected;
  } cases[] = {
      {"A", input::PAD_A, true, KeyCommand::DEFAULT},
      {"A where Space is typed: the pad types nothing, so it presses", input::PAD_A, false, KeyCommand::DEFAULT},
      {"B", input::PAD_B, true, KeyCommand::BACK},
      {"Back", input::PAD_BACK, true, KeyCommand::BACK},
      {"Start", input::PAD_START, true, KeyCommand::START},
      {"Y is no command", input::PAD_Y, true, KeyCommand::NONE},
  };
  for (const auto& c : cases) {
    releaseEverything();
    input::injectPadButton(c.button, true);
    input::injectPadButton(c.button, false);
    input::poll();
    EXPECT_EQ(takeKeyCommand(c.spacePresses), c.expected) << c.what;
  }
  releaseEverything();
}

TEST(KeyCommands, AScreenOrDialogStartingOrEndingDropsEveryPendingPress) {
  TEkran menu, dialog;
  // Runs once with the presses already read by poll and once with them still queued, since the
  // dialog's start and end must drop both kinds.
  for (bool polled : {true, false}) {
    SCOPED_TRACE(polled ? "presses already read from the queue" : "presses still queued");
    releaseEverything();
    // menuVisit lasts for the whole loop body, while dialogVisit lasts only for the inner block,
    // so the dialog opens and closes inside the menu's visit.
    screens::Visit menuVisit("menu", &menu);
    auto press = [polled] {
      input::injectKey(input::KEY_ESCAPE, true);
      input::injectMouseButton(input::MOUSE_LEFT, true);
      input::injectChar('A');
      if (polled) input::poll();
    };
    press();
    {
      screens::Visit dialogVisit("dialog", &dialog);
      // Polling after the dialog opens would bring in any press still queued, so the checks below
      // see whether opening the visit dropped them.
      input::poll();
      EXPECT_EQ(input::keyHit(input::KEY_ESCAPE), 0) << "on opening";
      EXPECT_EQ(input::mouseHit(input::MOUSE_LEFT), 0) << "on opening";
      EXPECT_FALSE(input::mouseDown(input::MOUSE_LEFT)) << "on opening";
      EXPECT_EQ(input::getChar(), 0u) << "on opening";
      // These presses are made inside the dialog, and leaving the block ends its visit before the
      // next poll.
      press();
    }
    input::poll();
    EXPECT_EQ(input::keyHit(input::KEY_ESCAPE), 0) << "on closing";
    EXPECT_EQ(input::mouseHit(input::MOUSE_LEFT), 0) << "on closing";
    EXPECT_EQ(input::getChar(), 0u) << "on closing";
  }
  releaseEverything();
}

// Each case sets up a screen with OK and CANCEL objects, sends one command to keyCommand, and
// reads which object, if any, ended up in gui->click. No click is expected while the default
// button is off, while dFade is 1 or while dAlpha is 0. With startGoesBack, Start clicks the back
// button instead of the default one.
TEST(KeyCommands, ACommandPressesTheScreensButtonForIt) {
  struct Case {
    const char* what;
    KeyCommand command;
    bool okActive;
    float dFade, dAlpha;  // where the screen is going
    const char* clicked;  // "" for nothing
    bool startGoesBack = false;
  };
  const Case cases[] = {
      {"back", KeyCommand::BACK, true, 0, 1, "CANCEL"},  // GUI object names are kept upper case
      {"default", KeyCommand::DEFAULT, true, 0, 1, "OK"},
      {"default while its button is off", KeyCommand::DEFAULT, false, 0, 1, ""},
      {"the pad's Start presses as Enter", KeyCommand::START, true, 0, 1, "OK"},
      {"where Start is the pause, it goes back", KeyCommand::START, true, 0, 1, "CANCEL", true},
      {"back while fading out", KeyCommand::BACK, true, 1, 1, ""},
      {"default while closing", KeyCommand::DEFAULT, true, 0, 0, ""},
  };
  for (const Case& c : cases) {
    TEkran screen;
    // The objects are written in lower case, while backButton is given in upper case and
    // defaultButton in lower case, so the buttons are found whatever their case.
    screen.gui = parse("OBJECT ok { POSITION = \"10 10\" }\nOBJECT cancel { POSITION = \"50 10\" }\n");
    screen.backButton = "CANCEL";
    screen.defaultButton = "ok";
    screen.startGoesBack = c.startGoesBack;
    // okActive false passes 0 to setState, which the "default while its button is off" case
    // expects to leave the OK button unclicked.
    screen.gui->GetObject("ok")->setState(1, c.okActive ? 1 : 0);
    screen.dFade = c.dFade;
    screen.dAlpha = c.dAlpha;
    screen.keyCommand(c.command);
    // Object names are read in any case.
    const std::string clicked = screen.gui->click ? sys::utf8Upper(screen.gui->click->id) : "";
    EXPECT_EQ(clicked, sys::utf8Upper(c.clicked)) << c.what;
  }
}

}  // namespace
