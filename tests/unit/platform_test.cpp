/*
 * Unit tests for the platform layer: seeded random ranges, the fixed-step clock, JSON trace lines,
 * injected keyboard, mouse and window events, UTF-8 decoding and upper-casing, non-blocking
 * message boxes and web-link checks. Tests that switch on a process-wide mode, such as fixed step,
 * non-blocking messages or an open trace file, switch it off before they end so later tests see
 * the defaults.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/input.h"
#include "platform/system.h"
#include "platform/trace.h"
#include "platform/utf8.h"
#include "temp_folder.h"

namespace {

TEST(Random, DrawsInclusiveRangesEitherWayRound) {
  // 500 draws over at most five values are expected to hit each one, which the size check below
  // relies on.
  sys::seedRnd(7);
  const struct {
    int a, b, low, high;
  } cases[] = {{1, 3, 1, 3}, {3, 1, 1, 3}, {-2, 2, -2, 2}, {5, 5, 5, 5}};
  for (const auto& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(sys::rnd(c.a, c.b));
    EXPECT_EQ(*seen.begin(), c.low);
    EXPECT_EQ(*seen.rbegin(), c.high);
    // For {-2, 2} this is 2 - (-2) + 1 = 5 distinct values, so any gap inside the range fails.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.high - c.low + 1));
  }
}

TEST(Random, SameSeedSameNumbers) {
  sys::seedRnd(42);
  const int first[3] = {sys::rnd(0, 1000), sys::rnd(0, 1000), sys::rnd(0, 1000)};
  sys::seedRnd(42);
  for (int value : first) EXPECT_EQ(sys::rnd(0, 1000), value);
}

TEST(Clock, FixedStepAccumulatesExactly) {
  sys::setFixedStep(true);
  const struct {
    int frames, ms;
  } marks[] = {{1, 16}, {2, 33}, {3, 50}, {60, 1000}, {120, 2000}, {121, 2016}};
  int done = 0;
  for (const auto& mark : marks) {
    while (done < mark.frames) {
      sys::advanceFixedFrame();
      ++done;
    }
    EXPECT_EQ(sys::millisecs(), mark.ms) << mark.frames;
  }
  sys::setFixedStep(false);
}

TEST(Trace, LinesAreJsonWithEscapedText) {
  EXPECT_EQ(trace::formatLine("message", 12, 200, {{"text", std::string("a \"b\"\\\n\x01")}}),
            "{\"frame\":12,\"ms\":200,\"event\":\"message\",\"text\":\"a \\\"b\\\"\\\\\\n\\u0001\"}\n");
  EXPECT_EQ(trace::formatLine("level", 0, 0,
                              {{"rows", 10LL}, {"ok", true}, {"x", 0.5}, {"path", std::string("l.lvl")}}),
            "{\"frame\":0,\"ms\":0,\"event\":\"level\",\"rows\":10,\"ok\":true,\"x\":0.5,\"path\":\"l.lvl\"}\n");
}

TEST(Input, InjectedEventsCountHitsAndTypedCharacters) {
  input::flushKeys();
  input::flushMouse();
  input::injectKey(input::KEY_LSHIFT, true);
  input::injectKey(input::KEY_ENTER, true);
  input::injectKey(input::KEY_ENTER, false);
  input::injectKey(input::KEY_ENTER, true);
  input::injectChar(U'\u00e9');
  input::injectMouseButton(input::MOUSE_LEFT, true);
  input::injectMouseButton(input::MOUSE_LEFT, false);
  input::injectMouseButton(input::MOUSE_LEFT, true);
  // Injected events reach the queries only after poll.
  input::poll();
  EXPECT_TRUE(input::keyDown(input::KEY_LSHIFT));
  EXPECT_TRUE(input::keyDown(input::KEY_SHIFT));  // either side counts as Shift
  EXPECT_EQ(input::keyHit(input::KEY_ENTER), 2);
  EXPECT_EQ(input::keyHit(input::KEY_ENTER), 0);  // reading clears
  EXPECT_EQ(input::getChar(), 13u);               // Enter also reaches the typed characters
  EXPECT_EQ(input::getChar(), 13u);
  // Typed characters come out in injection order, and 0 means the queue is empty.
  EXPECT_EQ(input::getChar(), 0xE9u);
  EXPECT_EQ(input::getChar(), 0u);
  EXPECT_EQ(input::mouseHit(input::MOUSE_LEFT), 2);
  EXPECT_TRUE(input::mouseDown(input::MOUSE_LEFT));
  input::flushMouse();
  EXPECT_FALSE(input::mouseDown(input::MOUSE_LEFT));
  input::flushKeys();
  EXPECT_FALSE(input::keyDown(input::KEY_SHIFT));
}

TEST(Input, FocusAndCloseRequests) {
  // Focus changes show at once without a poll; the close request below needs one.
  input::injectFocus(false);
  EXPECT_TRUE(input::suspended());
  input::injectFocus(true);
  EXPECT_FALSE(input::suspended());
  input::injectClose();
  input::poll();
  EXPECT_TRUE(input::closeRequested());
  EXPECT_FALSE(input::closeRequested());  // reading clears the request
}

TEST(Utf8, DecodesAndReplacesBrokenBytes) {
  const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xC3(\xE2\x82";
  std::u32string decoded;
  // next advances i itself, which is what ends this loop.
  for (std::size_t i = 0; i < text.size();) decoded += static_cast<char32_t>(utf8::next(text, i));
  // A broken lead byte yields one replacement and the byte after it is read again on its own; the
  // cut-off tail yields two.
  EXPECT_EQ(decoded, (std::u32string{U'a', 0xE9, 0x20AC, 0x1F600, 0xFFFD, U'(', 0xFFFD, 0xFFFD}));
}

TEST(Text, UpperCasesAsciiAndLatin1) {
  EXPECT_EQ(sys::utf8Upper("play \xC3\xA9t\xC3\xA9 \xC3\xB7"), "PLAY \xC3\x89T\xC3\x89 \xC3\xB7");
}

TEST(MessageBox, NeverBlocksUnderAScript) {
  TempFolder folder;
  ASSERT_TRUE(trace::open(folder.path("trace.jsonl")));
  sys::setNonBlockingMessages(true);
  testing::internal::CaptureStderr();
  sys::messageBox("Cannot load gfx/missing.png");
  const std::string err = testing::internal::GetCapturedStderr();
  // Restored and closed before reading, so the trace file is complete and later tests get blocking
  // messages.
  sys::setNonBlockingMessages(false);
  trace::close();
  EXPECT_NE(err.find("Cannot load gfx/missing.png"), std::string::npos);
  EXPECT_NE(folder.read("trace.jsonl").find("\"event\":\"message\",\"text\":\"Cannot load gfx/missing.png\"}"),
            std::string::npos);
}

TEST(OpenUrl, RefusesAnythingButWebLinks) {
  // Each refused input fails a different way: another scheme, an option-like argument, no host, or
  // spaces, quotes, line breaks, shell characters or non-ASCII bytes in an otherwise web-shaped
  // link.
  for (const char* url : {"file:///etc/passwd", "-h", "javascript:alert(1)", "", "ftp://example.org/x",
                          "HTTP//example.org", "https://", "http:///etc/passwd", "https://example.org/a b",
                          "https://example.org/`reboot`", "https://example.org/$(id)", "https://example.org/;rm",
                          "https://example.org/a|b", "https://example.org/\n", "https://example.org/\"x\"",
                          "https://example.org/x\nfile:///etc", "https://example.org/\xC3\xA9"})
    EXPECT_FALSE(sys::openUrl(url)) << url;
}

TEST(OpenUrl, KnowsAWebLink) {
  const struct {
    const char* url;
    bool web;
  } cases[] = {{"https://wiki.gnome.org/Apps/Sudoku", true},
               {"https://www.chiark.greenend.org.uk/~sgtatham/puzzles/", true},
               {"http://example.org/search?q=a+b&page=2#top", true},
               {"https://example.org/%20x", true},
               {"https://example.org/a b", false},
               {"file:///etc/passwd", false},
               {"https://example.org/`id`", false}};
  for (const auto& c : cases) EXPECT_EQ(sys::isWebLink(c.url), c.web) << c.url;
}

}  // namespace
