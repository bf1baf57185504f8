/*
 * Plays the tutorial level with a fixed seed through scripted mouse and keyboard input, then
 * checks the run's exit status, its JSON-lines trace, the saved settings file and screenshots. The
 * fixture's play appends the level and seed to any extra arguments and runs every script in the
 * fixture's own folder, so a later run in the same test sees the files an earlier one saved.
 * Events are found by substring search in the trace, and their character offsets are compared to
 * check their order. Screenshots are compared by the share of pixels that differ and by the mean
 * brightness difference over blocks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game_run.h"

namespace {

// NONARIA_DATA_ROOT is a compile-time string, so the level path is fixed when the test is built.
const std::string kLevel = std::string(NONARIA_DATA_ROOT) + "/data/levelSA/level-tutorial-1.lvl";

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Counts overlapping matches, because each search restarts one character after the last hit: "aa"
// in "aaa" counts 2.
int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The line of the first event that contains `part`, searched from `from`; npos when none.
std::size_t at(const std::string& trace, const std::string& part, std::size_t from = 0) {
  // Returns a character offset, so offsets from different calls can be compared with < to tell
  // which event comes first in the trace.
  return trace.find(part, from);
}

// The game screen is paused with Escape and the settings have faded in fully.
const std::string kOpenSettings = "frames 30\nkey escape\nwaitscreen options\nframes 20\n";

class SettingsPlay : public testing::Test {
 protected:
  GameFolder folder;
  // extra is taken by value, so appending the level and seed leaves the caller's vector untouched
  // and always puts them after the caller's arguments.
  GameRun play(const std::string& script, std::vector<std::string> extra = {}) const {
    extra.insert(extra.end(), {"--level", kLevel, "--seed", "7"});
    return folder.play(script, extra);
  }
  // Read again on each call, so it always shows the file as the last run left it.
  std::string settingsFile() const { return folder.read("xdg/Nonaria/Data/settings.dat"); }
};

TEST_F(SettingsPlay, MusicDraggedToZeroIsSavedAndStartsTheNextRunSilent) {
  // Presses at (500, 196), drags left to x 100 and releases; the test expects this to set the
  // music volume to 0 before ok closes the settings.
  const GameRun run = play(kOpenSettings +
                           "move 500 196\npress left\nframes 2\n"
                           "move 100 200\nframes 2\nrelease left\nframes 2\n"
                           "clickobj ok\nframes 40\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::size_t opened = at(run.trace, "\"event\":\"screen\",\"name\":\"options\"");
  ASSERT_NE(opened, std::string::npos) << run.trace;
  // The search starts at the options screen, so a music volume event from before the settings
  // opened does not count.
  const std::size_t silent = at(run.trace, "\"event\":\"volume\",\"kind\":\"music\",\"value\":0}", opened);
  ASSERT_NE(silent, std::string::npos) << "the sound manager gets the volume 0\n" << run.trace;
  // Searching from the volume event makes the save count only if it follows the change.
  const std::size_t saved = at(run.trace, "\"event\":\"saved\",\"path\":", silent);
  ASSERT_NE(saved, std::string::npos) << run.trace;
  // Only the text from the save event to the end of its line is checked, so a path in a later
  // event cannot satisfy it.
  EXPECT_TRUE(contains(run.trace.substr(saved, run.trace.find('\n', saved) - saved), "/Nonaria/Data/settings.dat"));
  EXPECT_LT(saved, at(run.trace, "\"event\":\"quit\"")) << "saved when the settings closed, before the end";
  EXPECT_TRUE(contains(settingsFile(), "\tmusicVolume = 0\n")) << settingsFile();
  // Sound volume staying at 0.5 shows that the drag changed only the music.
  EXPECT_TRUE(contains(settingsFile(), "\tsoundVolume = 0.500000000\n")) << settingsFile();

  // Removed so that second.trace holds only the second run's events, never lines left from the
  // first.
  std::filesystem::remove(folder.path("trace.jsonl"));
  // The same folder is used, so this run starts from the settings file the first run saved.
  const GameRun second = play("frames 10\n");
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_TRUE(contains(second.trace, "\"event\":\"volume\",\"kind\":\"music\",\"value\":0}")) << second.trace;
  // No music event at 0.5 means the saved 0 was used from the start, not applied later over a
  // default.
  EXPECT_FALSE(contains(second.trace, "\"kind\":\"music\",\"value\":0.5")) << second.trace;
}

TEST_F(SettingsPlay, TheLeavingButtonsLeadWhereTheySay) {
  struct Case {
    const char* button;
    // An empty answer means the button leads away without asking first.
    const char* answer;  // the question asked first, if any, answered
    const char* where;
  } cases[] = {{"restart", "waitscreen popUp\nframes 20\nclickobj yes\n", "RESTART-LEVEL"},
               {"backToMap", "", "MAP-SCREEN"},
               {"MAINMENU", "", "MAIN-MENU"}};
  for (const Case& c : cases) {
    // Each case starts a fresh run from the paused game screen, so the cases do not affect each
    // other.
    const GameRun run = play(kOpenSettings + "clickobj " + c.button + "\n" + c.answer + "frames 80\n");
    ASSERT_EQ(run.status, 0) << c.button << "\n" << run.err;
    EXPECT_TRUE(contains(run.trace, std::string("\"event\":\"flow\",\"where\":\"") + c.where + "\""))
        << c.button << "\n" << run.trace;
    // The game screen's loop must have ended with reason menu, whichever way it was left.
    EXPECT_TRUE(contains(run.trace, "\"reason\":\"menu\"")) << "the game screen's loop ended\n" << run.trace;
  }
}

TEST_F(SettingsPlay, OkAndEscapeResumePlayAndInputDuringTheFadeInIsIgnored) {
  // The second Escape comes while the panel still fades in: it is dropped, so "ok" is still
  // there to click; then Escape closes and play goes on (the script ends on the game screen).
  const GameRun run = play(
      "frames 30\nkey escape\nwaitscreen options\nkey escape\nframes 30\n"
      "clickobj ok\nframes 30\n"
      "key escape\nwaitscreen options\nframes 20\nkey escape\nframes 30\n");
  ASSERT_EQ(run.status, 0) << run.err;
  // Exactly two options screens: one per Escape that reached the game screen, so the Escape
  // dropped during the fade-in neither closed nor reopened the panel.
  EXPECT_EQ(count(run.trace, "\"name\":\"options\""), 2) << run.trace;
  // The run ended because the script ran out, so play was still going on the game screen.
  EXPECT_TRUE(contains(run.trace, "\"reason\":\"script-end\"")) << run.trace;
  EXPECT_FALSE(contains(run.trace, "\"event\":\"flow\",\"where\":\"RESTART-LEVEL\"")) << run.trace;
  // At least two saves, because each closing of the settings writes the file.
  EXPECT_GE(count(run.trace, "\"event\":\"saved\""), 2) << "each visit rewrites the file\n" << run.trace;
}

// Fraction of pixels that differ by more than a few levels.
double differingShare(const Picture& a, const Picture& b) {
  // Pictures of different sizes count as wholly different.
  if (a.width != b.width || a.height != b.height) return 1;
  long differing = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) differing += std::abs(a.brightness(x, y) - b.brightness(x, y)) > 12;
  return static_cast<double>(differing) / (static_cast<double>(a.width) * a.height);
}

// The largest difference of mean brightness over 16 x 16 blocks: pictures taken at another
// window size differ in their edges' resampling, a missing picture in whole blocks.
int largestBlockDifference(const Picture& a, const Picture& b) {
  // Mismatched sizes return a value above the threshold of 24 that the test checks.
  if (a.width != b.width || a.height != b.height) return 765;
  int largest = 0;
  // Only whole 16 x 16 blocks are compared: an 800 x 600 picture gives 50 x 37 blocks, and its
  // last 8 rows are left out.
  for (int by = 0; by + 16 <= a.height; by += 16)
    for (int bx = 0; bx + 16 <= a.width; bx += 16) {
      long sum = 0;
      for (int y = by; y < by + 16; ++y)
        for (int x = bx; x < bx + 16; ++x) sum += a.brightness(x, y) - b.brightness(x, y);
      // The sum is signed, so opposite differences inside a block cancel; dividing by 256, the
      // block's pixel count, gives its mean difference.
      largest = std::max(largest, static_cast<int>(std::abs(sum) / 256));
    }
  return largest;
}

TEST_F(SettingsPlay, SwitchingToFullScreenAndBackKeepsEveryPicture) {
  const GameRun run = play(
      "frames 60\nscreenshot before.png\n"
      "key f11\nframes 5\nscreenshot-window full-window.png\nscreenshot full.png\n"
      "keydown lalt\nkey enter\nkeyup lalt\nframes 5\nscreenshot-window back-window.png\nscreenshot after.png\n" +
          std::string("key escape\nwaitscreen options\nframes 20\nclickobj off\nframes 5\nscreenshot-window "
                      "switch-window.png\nclickobj on\nframes 5\nclickobj ok\nmove 0 0\nframes 30\nscreenshot last.png\n"),
      {"--window-size", "800x600"});
  ASSERT_EQ(run.status, 0) << run.err;
  Picture before, full, after, last, fullWindow, backWindow, switchWindow;
  for (auto [picture, name] : {std::pair{&before, "before.png"}, {&full, "full.png"}, {&after, "after.png"},
                               {&last, "last.png"}, {&fullWindow, "full-window.png"},
                               {&backWindow, "back-window.png"}, {&switchWindow, "switch-window.png"}})
    ASSERT_TRUE(picture->load(folder.path(name))) << name;

  // The offscreen desktop is 1024 x 768: full screen fills it, the window comes back at its size.
  EXPECT_EQ(fullWindow.width, 1024);
  EXPECT_EQ(fullWindow.height, 768);
  EXPECT_EQ(backWindow.width, 800);
  EXPECT_EQ(backWindow.height, 600);
  // The settings screen's off and on buttons must also change the window size, as F11 and
  // Alt+Enter do.
  EXPECT_EQ(switchWindow.width, 1024) << "the settings screen's switch goes full screen too";

  // Samples every fourth pixel in each direction: at 800 x 600 that is 30000 samples, of which
  // more than 10000 must be brighter than 60.
  int lit = 0;
  for (int y = 0; y < before.height; y += 4)
    for (int x = 0; x < before.width; x += 4) lit += before.brightness(x, y) > 60;
  ASSERT_GT(lit, 10000) << "the game screen shows pictures to compare";
  EXPECT_LT(largestBlockDifference(before, full), 24) << "full screen shows the same pictures";
  // Back in a window, the picture must match the first one almost pixel for pixel: under 1% may
  // differ.
  EXPECT_LT(differingShare(before, after), 0.01);
  EXPECT_LT(differingShare(before, last), 0.01);
  // Switched twice by the player, the display's choice is theirs now: a window.
  EXPECT_TRUE(contains(settingsFile(), "\tfullScreen = 0\n")) << settingsFile();
}

TEST_F(SettingsPlay, ACommandLineDisplayChoiceIsNotSaved) {
  const GameRun run = play("frames 10\n");
  ASSERT_EQ(run.status, 0) << run.err;
  // The saved value stays 1, so a display mode chosen for one run is not written to the file.
  EXPECT_TRUE(contains(settingsFile(), "\tfullScreen = 1\n")) << "windowed only for that run\n" << settingsFile();
}

TEST_F(SettingsPlay, SettingsThatCannotBeWrittenAreReportedOnceAndPlayGoesOn) {
  std::filesystem::create_directories(folder.path("xdg/Nonaria"));
  // A regular file stands where the Data folder should be, so creating the settings file fails
  // with Not a directory.
  folder.write("xdg/Nonaria/Data", "a file where the folder should be");
  const GameRun run = play(kOpenSettings + "clickobj ok\nframes 40\n");
  ASSERT_EQ(run.status, 0) << run.err;
  // However many times the run tries to save, the player is told only once.
  EXPECT_EQ(count(run.trace, "not being saved"), 1) << run.trace;
  EXPECT_EQ(count(run.trace, "\"event\":\"message\""), 1) << run.trace;
  // The backslash-n is the trace's JSON escape for a line break inside the message.
  EXPECT_TRUE(contains(run.trace, "Data/settings.dat\\ncannot be written: Not a directory.")) << run.trace;
  EXPECT_TRUE(contains(run.trace, "\"reason\":\"script-end\"")) << run.trace;
  // The failed save must leave the file that blocked it unchanged.
  EXPECT_EQ(folder.read("xdg/Nonaria/Data"), "a file where the folder should be");
}

}  // namespace
